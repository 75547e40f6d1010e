#pragma once

#include <string>

#include "engine/scene/Component.h"

class Sprite;

/// Shows a value from 0 to 1 as one of a sprite's numbered frames.
class GUILoadingBar final : public Component {
public:
    float Value() const { return _Value; }
    void SetValue(float value);

private:
    void Bind(Binder& layout) override;

    std::string SpriteName;
    int SpriteCount = 5;
    Ref<Sprite> sprMain;
    float _Value = 0;
};
