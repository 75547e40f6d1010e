/*
 * Runs the whole game on a headless platform. Step advances the engine by one frame, and the waits
 * are loops of steps measured on the platform's clock, which is virtual unless the options ask for
 * a server.
 */
#include "drive/Driver.h"

#include "app/GameManager.h"
#include "drive/ScriptLine.h"
#include "engine/render/Renderer.h"

Driver::Driver(const GameOptions& options)
    : _platform(options.size, options.server ? HeadlessPlatform::Clock::Real : HeadlessPlatform::Clock::Virtual),
      _game(_platform, options)
{
    if (!options.server)
        Network::GoOffline();
    GameManager::ClientLoaded.connect([this] { _hasProfile = true; });
}

void Driver::Step()
{
    if (_platform.IsQuitting())
        throw LineFailed("the game has quit");
    _game.Engine().Step();
    if (_drawsEveryFrame) {
        _game.Engine().Draw();
        Renderer::Finish();
    }
    _meter.CountFrame();
}

void Driver::Wait(float seconds)
{
    // Quitting ends the wait quietly: it is tested before each step, so Step does not get to
    // throw.
    WaitUntil([this] { return _platform.IsQuitting(); }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds)
{
    // With 0 seconds the condition is tested once and no frame is stepped.
    for (const double end = _platform.Now() + seconds; !done(); Step()) {
        if (_platform.Now() >= end)
            return false;
    }
    return true;
}

void Driver::WaitForProfile()
{
    if (!WaitUntil([this] { return _hasProfile; }))
        throw LineFailed("the game did not get as far as its player");
}

void Driver::WaitForStart()
{
    if (!WaitUntil([] { return !Game::IsOnSplashScreen; }))
        throw LineFailed("the game did not leave its splash screen");
}

void Driver::SaveShot(const std::filesystem::path& file)
{
    _game.Engine().Draw();
    if (!Renderer::CaptureScreen().SavePng(file))
        throw BadLine("cannot write " + file.string());
}
