#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// What is laid out on one side's half of the field: its line, its slots, and the areas that light up for a held card.
class FieldHalf final : public Component {
public:
    /// Paints the line for a side of the model palette, and hides the areas.
    void Reset(std::string_view team);

    std::vector<Ref<SceneObject>> trapPoses, towerPoses;
    Ref<SceneObject> buildArea, towerArea;

private:
    void Bind(Binder& layout) override;

    Ref<SceneObject> line;
};
