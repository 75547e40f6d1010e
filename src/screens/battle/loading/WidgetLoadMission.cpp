/*
 * Carries a scene change from its caller to the listeners of two signals. ShowLoadScene packs the
 * request into a string, SetData arms LoadLevel, and Update fades the panel in until it covers the
 * screen; RequestScene then unpacks the string and emits the matching signal.
 */
#include "screens/battle/loading/WidgetLoadMission.h"

#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "services/ads/VideoADManager.h"
#include "services/career/Missions.h"

REGISTER_COMPONENT(WidgetLoadMission);

namespace {

// Just below 1, so that the request does not hang on ShowPercent reaching 1 exactly.
constexpr float kCoversAbove = 0.99f;

} // namespace

void WidgetLoadMission::ShowLoadScene(SceneType sceneType, OperationKind opKind, int missionNo, int checkPoint)
{
    Missions::StopCareer();
    // The field order must match RequestScene: a OneVSOne of a kind with value 3, mission 12 and
    // checkpoint 2 travels as "1;3;12;2".
    GUIManager::GoToSection(SECTION::LoadMission, Format("{0};{1};{2};{3}", static_cast<int>(sceneType),
                                                         static_cast<int>(opKind), missionNo, checkPoint));
}

void WidgetLoadMission::SetData(std::string_view serializedData)
{
    MenuWidget::SetData(serializedData);
    objEffects->SetActive(true);
    LoadLevel = true;
}

void WidgetLoadMission::Hide()
{
    MenuWidget::Hide();
    objEffects->SetActive(false);
}

void WidgetLoadMission::Bind(Binder& layout)
{
    MenuWidget::Bind(layout);
    layout.Sibling(MyPanel);
    layout.Link("lblTipOfTheDay", lblTipOfTheDay);
    layout.Link("objEffects", objEffects);
}

void WidgetLoadMission::Start()
{
    // With no tips the label keeps the text it already has.
    if (!CommonDB::TipOfTheDays.empty())
        lblTipOfTheDay->SetText(Random::Pick(CommonDB::TipOfTheDays));
}

void WidgetLoadMission::Update()
{
    MenuWidget::Update();
    MyPanel->SetAlpha(ShowPercent);
    if (LoadLevel && ShowPercent > kCoversAbove) {
        // Cleared before the request, so that the following frames do not ask again.
        LoadLevel = false;
        RequestScene();
    }
}

void WidgetLoadMission::RequestScene() const
{
    // A field that does not parse counts as 0.
    const auto number = [this](std::size_t field) { return ParseInt(DataField(field)).value_or(0); };
    if (DataField(0) == "0") {
        BaseRequested.emit();
    } else if (DataField(0) == "1") {
        BattleRequested.emit(static_cast<OperationKind>(number(1)), number(2), number(3));
        ++VideoADManager::MissionPlayCounter;
    }
}
