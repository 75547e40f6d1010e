/*
 * Opens the engine's parts, runs the frame loop and closes the parts again. Run alternates Step
 * and Draw and then presents; Draw shows the layout that Step arranged, so Step comes first.
 */
#include "engine/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/base/Paths.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFiles.h"

void Runtime::RequireInstallation()
{
    for (const std::filesystem::path& folder : {Paths::Data(), Paths::Assets()}) {
        if (!std::filesystem::is_directory(folder))
            throw std::runtime_error("The game's files are missing: there is no " + folder.string());
    }
}

Runtime::Runtime(Platform& platform, const std::filesystem::path& dataFolder) : _platform(platform)
{
    // Checked before a part is opened, because a throwing constructor never reaches ~Runtime to
    // close it.
    RequireInstallation();
    UserFiles::SetFolder(dataFolder);
    Preferences::Open(dataFolder);
    Audio::Open(platform.HasSpeakers() ? AudioOutput::Device : AudioOutput::Silent);
}

Runtime::~Runtime()
{
    // The scene goes first, while audio, renderer and preferences are still open to whatever its
    // teardown calls.
    Scene::Reset();
    Http::AbandonAll();
    Audio::Close();
    Renderer::Shutdown();
    Input::Reset();
    Preferences::Close();
}

void Runtime::Run()
{
    while (!_platform.IsQuitting()) {
        Step();
        Draw();
        _platform.Present();
    }
}

void Runtime::Step()
{
    _platform.WaitForNextFrame();
    _platform.PollEvents();
    Input::BeginFrame();
    Network::Poll();
    _interface.HandleInput();
    Scene::RunFrame(_platform.Now());
    Audio::Update(Time::RealDelta());
    // Arranged after the scene's frame, so that the layout takes in what the scene just changed.
    // The commit follows for the same reason.
    _interface.Arrange();
    Preferences::Commit();
}

void Runtime::Draw()
{
    _platform.BeginDrawing();
    _interface.BeginFrame();
    Renderer::DrawTextures();
    if (!_interface.HidesWorld())
        Renderer::DrawWorld();
    _interface.Draw();
    Renderer::DrawOverlay();
}
