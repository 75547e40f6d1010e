/*
 * Fades, scrolls and decorates the backdrop according to the section that GUIManager reports in
 * each frame. The fade runs in real time, the map and the magnifier in game time.
 */
#include "gui/navigation/MenuBackground.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextureWidget.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(MenuBackground);

namespace {

constexpr float kFadesPerSecond = 4;

} // namespace

void MenuBackground::Bind(Binder& layout)
{
    layout.Sibling(_panel);
    layout.Link("MapBack", MapBack);
    layout.Link("MagnifyParent", MagnifyParent);
    layout.Link("Magnify", Magnify);
    layout.Field("MagnifyPosHome", MagnifyPosHome);
    layout.Field("MagnifyPosSearch", MagnifyPosSearch);
    layout.Field("mapSpeed", mapSpeed);
    layout.Field("magnifySpeed", magnifySpeed);
}

void MenuBackground::Update()
{
    // Before there is a current section, the map is shown.
    const bool wanted = !GUIManager::CurrentSection || GUIManager::CurrentSection->ShowsMap;
    // At 4 fades a second, a full fade takes a quarter of a second.
    _panel->SetAlpha(MoveTowards(_panel->Alpha(), wanted ? 1 : 0, Time::RealDelta() * kFadesPerSecond));
    ScrollMap();
    MoveMagnifier();
}

void MenuBackground::ScrollMap()
{
    const Vec2 offset = MapBack->Uv().min;
    // Wrapping at 1 keeps the offset small; at a speed of 0.01 that happens every 100 seconds.
    MapBack->SetUvOffset({Repeat(offset.x + Time::Delta() * mapSpeed, 1), offset.y});
}

void MenuBackground::MoveMagnifier()
{
    const SECTION section = GUIManager::SectionNow();
    const bool isSearching = section == SECTION::OnlineSearch || section == SECTION::Arenas;
    // In other sections the magnifier stays where it was.
    if (!isSearching && section != SECTION::Home)
        return;
    const Vec3 target = isSearching ? MagnifyPosSearch : MagnifyPosHome;
    // Covers a share of what is left, a tenth at speed 5 and 0.02 seconds a frame, so it slows as
    // it nears.
    MagnifyParent->SetLocalPosition(Lerp(MagnifyParent->LocalPosition(), target, Time::Delta() * magnifySpeed));
    if (section != SECTION::OnlineSearch)
        Magnify->Rotate({0, 0, magnifySpeed * Time::Delta()});
}
