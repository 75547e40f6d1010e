/*
 * Prepares a player and a request queue for each test, and clears the global state of queue,
 * mission and server settings after it. Draining runs frames until the queue reports that it is
 * idle.
 */
#include "support/LinkFixture.h"

#include <thread>

#include "battle/Mission.h"
#include "engine/scene/Time.h"
#include "link/PacketManager.h"

LinkFixture::LinkFixture()
{
    ServerManager::UseHttps = false;
    ServerManager::IPAddress = "game.example";
    ServerManager::ProjectName = "p1";
    ServerManager::PortNo = "7";
    GameClient::SetMainId(kPlayerId);
    Time::SetFixedStep(0.025f);
    Build("{name: Queue, PacketManager: {}}");
}

LinkFixture::~LinkFixture()
{
    Scene::Reset();
    PacketManager::Reset();
    Mission::ResetState();
    ServerManager::CommonDBInfo.reset();
}

void LinkFixture::Drain()
{
    const auto isIdle = [this] {
        // Frames take no time here, and a real server needs some.
        if (!server)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return PacketManager::IsIdle();
    };
    // A failed ASSERT leaves only this method; the test body that called it runs on.
    ASSERT_TRUE(RunUntil(isIdle));
}
