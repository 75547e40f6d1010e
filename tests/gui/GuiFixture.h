/*
 * Gives the interface tests a running scene with a finger to touch it, and screens that record
 * calls instead of drawing content. Tests act, call Settle and then read what the screens received
 * or show.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/GUIManager.h"
#include "gui/messages/ShopStrip.h"
#include "support/CoreFixture.h"
#include "support/TestFinger.h"

/// A screen that remembers what it was told.
class RecordingScreen final : public MenuWidget, public ShopStrip {
public:
    void SetData(std::string_view serializedData) override;
    void SettledDown() override { ++timesSettled; }
    void JumpTo(ShopPart part) override { jumpedTo = part; }

    std::vector<std::string> received;
    int timesSettled = 0;
    std::optional<ShopPart> jumpedTo;
};

/// The shared interface with plain screens, settled on the home section.
class GuiFixture : public CoreFixture {
protected:
    explicit GuiFixture(EnumLangs language = EnumLangs::En);

    // One second is meant to outlast the showing and hiding of a screen; use RunFrames to stop in
    // between.
    void Settle() { RunSeconds(1); }
    SceneObject& Find(std::string_view path) const;
    // The object must carry a RecordingScreen, since the result is dereferenced unchecked.
    RecordingScreen& ScreenCalled(std::string_view name) const { return *Find(name).Get<RecordingScreen>(); }
    bool IsShown(std::string_view path) const { return Find(path).ActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const;

    TestFinger finger{runtime};
    SceneObject* root = nullptr;
};
