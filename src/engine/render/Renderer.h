#pragma once

#include <cstddef>

#include "engine/render/Image.h"

class ViewPlan;

/// How much a frame asks of the graphics card.
struct FrameCost {
    int draws = 0;
    std::size_t triangles = 0;
};

/// Draws the running cameras. Nothing touches OpenGL before the first frame that is drawn.
class Renderer {
public:
    /// Culls, batches and sorts for every camera, as drawing would, but with no OpenGL.
    static FrameCost PrepareFrame();

    /// Smooth edges on the screen. They are on at first, and dear without a graphics card.
    static void SetAntiAliasing(bool on);

    /// Draws the cameras that have textures of their own.
    static void DrawTextures();
    /// Clears the screen and draws every camera that lies under the interface.
    static void DrawWorld();
    /// Draws the cameras that lie over the interface, and ends the frame.
    static void DrawOverlay();

    /// Draws one view into a picture.
    static Image Snapshot(const ViewPlan& plan);
    /// Waits until the graphics card has drawn everything, so that a frame can be timed.
    static void Finish();
    /// What has been drawn on the screen.
    static Image CaptureScreen();

    /// The meshes that are on the graphics card.
    static std::size_t UploadedMeshCount();
    /// Frees everything on the graphics card, while its context still stands.
    static void Shutdown();
};
