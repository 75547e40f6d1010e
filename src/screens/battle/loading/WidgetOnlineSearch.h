#pragma once

#include "gui/navigation/MenuWidget.h"

class AudioSource;
class Widget;

/// The radar that the player watches while the server looks for an opponent.
class WidgetOnlineSearch final : public MenuWidget {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void btnClose_Clicked();

    Ref<SceneObject> objWaiting;
    Ref<Widget> _container;
    Ref<AudioSource> _sound;
};
