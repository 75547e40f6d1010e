/*
 * Lays out a sideways map of missions and leaves it to subclasses to say how many there are, how
 * many are won and what a node shows. Awake clones the node and line templates along the route,
 * and UpdateGUIInfo later refreshes the nodes kept in scrollItems. SetData adds the landscape on
 * the first showing. ResetScrollview is left for a subclass to call once its data is ready.
 */
#include "screens/maps/MissionMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Game.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollView.h"
#include "gui/GUIManager.h"
#include "screens/maps/MissionNode.h"

void MissionMap::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    // The exchange empties the path as it is used, so showing the map again does not build a
    // second landscape.
    if (!_landscape.empty())
        Scene::Instantiate(std::exchange(_landscape, ""), &scrlviewMission->Content());
}

void MissionMap::UpdateGUIInfo()
{
    SlidingScreen::UpdateGUIInfo();
    for (MissionNode* node : scrollItems)
        node->UpdateGUI();
}

void MissionMap::ResetScrollview()
{
    if (scrollItems.empty())
        return;
    // Missions count from 0, so the number won is also the index of the next one: 3 wins centre
    // node 3. With all 20 won, the clamp stays on node 19. The empty check must come first, or the
    // upper bound would be -1.
    const int next = std::clamp(MissionsWon(), 0, static_cast<int>(scrollItems.size()) - 1);
    scrlviewMission->CenterOn(scrollItems[next]->Object().LocalPosition().x);
}

void MissionMap::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    RefreshesEverySecond = true;
    layout.Link("sampleScrollItem", sampleScrollItem);
    layout.Link("SampleLine", SampleLine);
    layout.Link("texBack", texBack);
    layout.Link("scrlviewMission", scrlviewMission);
    layout.Field("landscape", _landscape);
    layout.Field("ItemDistant", ItemDistant);
    layout.Field("DownDistant", DownDistant);
    layout.Field("LineDegree", LineDegree);
    layout.OnClick("btnBack", &MissionMap::btnBack_Clicked);
}

void MissionMap::Awake()
{
    sampleScrollItem->SetActive(false);
    SampleLine->SetActive(false);
    const Vec3 start = sampleScrollItem->LocalPosition();
    const int count = MissionCount();

    for (int i = 0; i < count; ++i) {
        // The side alternates: with a DownDistant of 50, even nodes get -50 on y and odd nodes
        // +50.
        const int side = i % 2 == 0 ? -1 : 1;
        const Vec3 onAxis{std::trunc(start.x) + static_cast<float>(i * ItemDistant), start.y, 0};

        SceneObject& node = sampleScrollItem->Clone(sampleScrollItem->Parent());
        node.SetName(Format("Mission{0}", i + 1));
        node.SetLocalPosition(onAxis + Vec3(0, side * DownDistant, 0));
        // The node must have its mission before UpdateGUIInfo reaches it, because its UpdateGUI
        // reads that mission.
        InitializeNode(node, i);
        scrollItems.emplace_back(node.Get<MissionNode>());
        if (i == count - 1)
            break;

        SceneObject& line = SampleLine->Clone(SampleLine->Parent());
        // The offsets of two neighbouring nodes cancel out, so the middle of the line lies on the
        // axis, half a step along. The last node has no line after it.
        line.SetLocalPosition(onAxis + Vec3(ItemDistant, 0, 0) / 2.0f);
        line.SetLocalEulerAngles(Vec3(0, 0, side * LineDegree));
        // A falling leg bends as the mirror image of a rising one.
        line.SetLocalScale(Vec3(1, -side, 1));
    }
    texBack->SetSize({count * ItemDistant, texBack->Size().y});
}

int MissionMap::SecondsUntil(int time)
{
    const int now = Game::CurrentTimeRough();
    return time > now ? time - now : 0;
}

void MissionMap::btnBack_Clicked()
{
    // The section changes first, so that the pop-up opens over Home and not over the map.
    GUIManager::GoToSection(SECTION::Home);
    GUIManager::ShowPopup(POPUP::SinglePlayerOperations);
}
