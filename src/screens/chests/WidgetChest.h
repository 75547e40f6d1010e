#pragma once

#include <string>

#include "gui/navigation/CenteredPopup.h"

class GUIRotScale;
class Label;
class Sprite;
struct ChestData;

/// Shows what a chest holds. With "slot;N" it starts, hurries or opens the chest in that slot; with "buy;UID" it sells
/// one.
class WidgetChest final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    void btnOK_Clicked();

private:
    /// What the button offers, as of the last refresh.
    enum class Offer { Nothing, Start, Hurry, Open, Buy, AlreadyOpened };

    void Bind(Binder& layout) override;

    void ShowContents(const ChestData& chest);
    void ShowPrice(int gold);
    Offer FindOffer() const;
    void StartUnlock();
    void OpenSlot();
    void Buy();

    Ref<Label> lblHeader, lblGold, lblMoney, lblCards, lblDescription;
    Ref<Sprite> iconChest;
    Ref<GUIRotScale> ChestRotScale;
    Ref<SceneObject> obj2xReward, objStart, objOpenNow, objOpen, objOK;
    Ref<Label> lblChestTime, lblHurryGold;

    std::string _reason;
    int _slotNo = -1;
    /// The chest's row in the database, which may be no row at all.
    int _chestUid = -1;
    Offer _offer = Offer::Nothing;
};
