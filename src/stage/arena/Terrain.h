#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/effects/Gradient.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/scene/Component.h"

/// Makes an arena's ground when it is first shown: uneven triangles, each of its own shade, with the lanes on top.
class Terrain final : public Component {
public:
    /// A band with ragged edges along x.
    struct Strip {
        std::vector<float> depths; ///< of its middle; those of the lanes when none are given
        float width = 0;
        float ragged = 0;
        Gradient colors;
        /// When above 0, the band is broken into dashes this long, with gaps as long between them.
        float dash = 0;
        float reach = 0; ///< how far it runs to each side; the whole ground when 0
    };

private:
    void Bind(Binder& layout) override;
    void Awake() override;

    void AddGround();
    void AddStrip(const Strip& strip, float depth, float height);
    Color GroundColorAt(Vec3 point);
    /// The piece of the ground that holds this x. Pieces out of sight are not drawn.
    MeshBuilder& PieceAt(float x);

    float _halfWidth = 1500;
    Vec2 _depths{-420, 192}; ///< the near edge and the far one
    float _cell = 25;
    Gradient _colors;
    /// Covers the ground by its alpha, more and more from the lanes to the near edge of the view.
    Color _foreground = Color::Clear();
    std::vector<Strip> _strips;

    RandomSource _random;
    std::vector<MeshBuilder> _pieces;
};

void Read(const DataNode& node, Terrain::Strip& strip);
