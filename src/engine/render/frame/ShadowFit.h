#pragma once

#include "engine/render/frame/Lighting.h"
#include "engine/render/frame/Viewpoint.h"

constexpr glm::ivec2 kShadowMapSize{2048, 1024};

/// The projection of the shadow map. It slides each point along the sunlight onto level ground and keeps its height as
/// depth, so the map lies square on the part of the field in view and wastes no texels on the sun's bearing.
Mat4 FitShadowMap(const Viewpoint& viewpoint, const Sunlight& sun);
