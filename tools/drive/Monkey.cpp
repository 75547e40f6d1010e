#include "drive/Monkey.h"

#include "core/Game.h"
#include "drive/ScriptLine.h"
#include "drive/Widgets.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/InputField.h"
#include "gui/GUIManager.h"

namespace {

/// Far more than a whole battle takes.
constexpr int kInputsBeforeStuck = 4000;

constexpr std::array kTexts{
    "Maverick", "", " ", "{0} {1:N0}", "[FF0000]red[-]", "a,b;c:d#e\"f'", "../../etc", "%Shop%$Left", "\xFF\xD8",
    "سلام فرمانده", "مرحبا 123 يا قائد", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

} // namespace

Monkey::Monkey(Driver& driver) : _driver(driver), _finger(driver), _random(Random::Source().Next()) {}

void Monkey::Play(int inputs)
{
    for (int i = 0; i < inputs; ++i) {
        Act();
        // Mostly in a hurry, to catch screens in the middle of their animations.
        _driver.Wait(_random.Value() < 0.7f ? 0 : _random.Range(0.0f, 0.6f));
        Check();
    }
}

void Monkey::Act()
{
    const float choice = _random.Value();
    if (choice < 0.06f || GUIManager::PopupNow() == POPUP::Exit) {
        _finger.PressKey(Key::Back);
    } else if (InputField::Focused() && choice < 0.6f) {
        _finger.Type(kTexts[_random.Range(0, static_cast<int>(kTexts.size()))]);
    } else if (choice < 0.75f) {
        _finger.Tap(AnyControl());
    } else if (choice < 0.8f) {
        _finger.Tap(AnyPoint());
    } else {
        const Vec2 from = AnyControl();
        _finger.Drag(from, AnyPoint());
    }
}

Vec2 Monkey::AnyPoint()
{
    return Vec2{_random.Value(), _random.Value()} * Screen::Size();
}

Vec2 Monkey::AnyControl()
{
    std::vector<ShownWidget> controls;
    for (const ShownWidget& shown : Canvas::Arrange()) {
        if (shown.widget->Object().Get<TouchArea>())
            controls.push_back(shown);
    }
    while (!controls.empty()) {
        const auto control = controls.begin() + _random.Range(0, static_cast<int>(controls.size()));
        if (const std::optional<Vec2> point = Widgets::TouchPoint(*control))
            return *point;
        controls.erase(control);
    }
    return AnyPoint();
}

void Monkey::Check()
{
    if (Game::Client.gold < 0 || Game::Client.money < 0)
        throw LineFailed(Format("the player has {0} gold and {1} money", Game::Client.gold, Game::Client.money));

    const std::string screen = Format("{0} with the pop-up {1}", EnumName(GUIManager::SectionNow()), EnumName(GUIManager::PopupNow()));
    _inputsOnScreen = std::exchange(_screen, screen) == screen ? _inputsOnScreen + 1 : 0;
    if (_inputsOnScreen > kInputsBeforeStuck)
        throw LineFailed("there is no way out of " + screen);
}
