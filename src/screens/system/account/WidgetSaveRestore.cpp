/*
 * Shows the player's own code for copying and sends a typed code off to restore another account.
 * SetData empties the input, and UpdateGUIInfo writes the own code from the main client id. On a
 * click the trimmed input is sorted by length alone: one length goes through the old format's
 * parser, any other goes to PacketManager whole.
 */
#include "screens/system/account/WidgetSaveRestore.h"

#include "core/language/GameDic.h"
#include "core/profile/GameClient.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "screens/system/account/PlayerCode.h"

REGISTER_COMPONENT(WidgetSaveRestore);

namespace {

constexpr std::size_t kOldCodeLength = 12;

/// An old code is an invitation id, "-" and a number.
void RestoreFromOldCode(std::string_view code)
{
    // "abcdefg-1234" has 7 + 1 + 4 = 12 characters and gives the id "abcdefg" and the number 1234.
    // Without a "-" there is no second part, so the password stays empty and the toast appears.
    const std::vector<std::string> parts = Split(code, '-');
    const int clientNo = PacketManager::InvID2ClientNo(ToLower(parts[0]));
    const std::optional<int> password = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (clientNo != -1 && password)
        PacketManager::ClientRestore_Old(clientNo, *password);
    else
        GUIManager::ShowToast(GameDic::tr(Dic::restore_incorrect_id), 1);
}

} // namespace

void WidgetSaveRestore::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    inputCode->SetValue("");
}

void WidgetSaveRestore::UpdateGUIInfo()
{
    CenteredPopup::UpdateGUIInfo();
    lblMyCode->SetText(GameClient::IdToRes(GameClient::MainId()));
}

void WidgetSaveRestore::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("lblMyCode", lblMyCode);
    layout.Link("inputCode", inputCode);
    layout.OnClick("btnCopy", [this] { CopyPlayerCode(lblMyCode->Text()); });
    layout.OnClick("btnRestore", &WidgetSaveRestore::btnRestore_Clicked);
}

void WidgetSaveRestore::btnRestore_Clicked()
{
    // Trimmed before measuring, since a pasted space would make 12 characters 13 and send an old
    // code down the other path.
    const std::string_view code = Trim(inputCode->Value());
    if (code.size() == kOldCodeLength)
        RestoreFromOldCode(code);
    else
        PacketManager::ClientRestore(code);
}
