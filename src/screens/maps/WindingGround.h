#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/effects/Gradient.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/scene/Component.h"

/// Flat ground that runs along x and swings from side to side: a road, a river, or a whole region between two rivers.
class WindingGround final : public Component {
public:
    /// Each band lies on the one before, and each of its triangles takes one of its shades.
    struct Band {
        float width = 0;
        Gradient colors;
    };

private:
    void Bind(Binder& layout) override;
    void Awake() override;

    void AddBand(MeshBuilder& mesh, const Band& band, float height);
    Vec3 PointAt(float x, float across) const;

    Vec2 _x{0};
    /// The middle lies at z = amplitude * sin(2 pi (x - crossing) / wavelength).
    float _amplitude = 0, _wavelength = 1, _crossing = 0;
    float _cell = 24;
    /// Widths are measured along z and not across the bends, so that wide neighbours meet without a gap.
    bool _sheared = false;
    std::vector<Band> _bands;
    RandomSource _random;
};

void Read(const DataNode& node, WindingGround::Band& band);
