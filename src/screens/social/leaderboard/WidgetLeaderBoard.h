#pragma once

#include "gui/navigation/CenteredPopup.h"

class Label;
class LeaderBoardList;
class ScrollView;
class Sprite;

/// The hundred best players. Its data is the board: "0" for trophies, "1" for the weekly tournament.
class WidgetLeaderBoard final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;

    void GotoPositionLeaderBoard();

    Ref<LeaderBoardList> _list;
    Ref<ScrollView> scrlLeaderBoard;
    Ref<Label> lblMyName;
    Ref<Sprite> _myAvatar;
    Ref<SceneObject> _trophyHeading, _weeklyHeading;
};
