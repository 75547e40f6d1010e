#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A mission on a map. Selecting it opens that mission's pop-up.
class GUIMissionIcon final : public Component {
public:
    void Initialize(int missonNo) { MissionNo = missonNo; }

    bool IsSelected() const { return _IsSelected; }
    void SetIsSelected(bool selected);

    int MissionNo = 1;
    /// A sprite name.
    std::string SplashTexture;

private:
    void Bind(Binder& layout) override;

    bool _IsSelected = false;
};
