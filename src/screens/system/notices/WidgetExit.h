/*
 * Declares the exit pop-up with its sound source and a quit step that needs no instance.
 */
#pragma once

#include "gui/navigation/CenteredPopup.h"

class AudioSource;

/// Asks before the game is left.
class WidgetExit final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;
    void btnExit_Clicked();
    static void QuitGame();

    Ref<AudioSource> _sound;
};
