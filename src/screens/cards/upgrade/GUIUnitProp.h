#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct UnitPropertyText;

/// One row of a card's data sheet.
class GUIUnitProp final : public Component {
public:
    /// An upgradable row is marked, and shows its gain, if it has one.
    void Show(const UnitPropertyText& property, bool upgradable);
    void Hide();
    /// Fills as many rows as there are properties, and hides the rest.
    static void ShowAll(const std::vector<Ref<GUIUnitProp>>& rows, const std::vector<UnitPropertyText>& properties,
                        bool upgradable);

private:
    void Bind(Binder& layout) override;

    Ref<Sprite> iconProp;
    Ref<Label> lblPropName, lblPropValue;
    Ref<SceneObject> effUpgrade;
};
