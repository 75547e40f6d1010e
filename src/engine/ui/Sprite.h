#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/draw/SpriteMesh.h"

struct SpriteArt;

/// Shows a sprite by name: stretched, sliced or tiled, and whole or partly filled.
class Sprite final : public Widget {
public:
    /// What a button shows in place of the sprite while it is pressed or disabled.
    struct StandIn {
        const SpriteArt* art = nullptr;
        bool greyed = false;
    };

    const std::string& SpriteName() const { return _name; }
    /// An empty name shows nothing; an unknown one shows nothing and is logged.
    void SetSpriteName(std::string_view name);
    /// Takes the size the sprite was drawn in.
    void UseOwnSize();

    FillDirection Fill() const { return _shape.fill; }
    float FillAmount() const { return _shape.fillAmount; }
    void SetFillAmount(float amount) { _shape.fillAmount = Clamp01(amount); }
    void SetFill(FillDirection direction, bool inverted = false);
    void SetFlip(bool horizontally, bool vertically = false);
    void SetGradient(Color top, Color bottom) { _gradient = {top, bottom}; }
    bool IsGreyed() const { return _greyed; }
    void SetGreyed(bool greyed) { _greyed = greyed; }
    void SetStandIn(const StandIn& standIn) { _standIn = standIn; }

    /// Also "fillAmount".
    bool SetProperty(std::string_view name, float value) override;
    void Draw(Painter& painter) override;

private:
    void Bind(Binder& layout) override;

    std::string _name;
    const SpriteArt* _art = nullptr;
    StandIn _standIn;
    std::array<Color, 2> _gradient;
    bool _greyed = false;
    bool _additive = false;
    SpriteShape _shape, _meshShape;
    std::vector<MeshQuad> _mesh;
    SpriteAtlas::Memo _found;
};
