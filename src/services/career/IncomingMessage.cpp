/*
 * Shows the assistant's words over a stopped game. ShowMessage fills the box and sets the time
 * scale to 0; a tap goes to HideMessage, which first completes the typing and on a later tap
 * closes the box, and Close lets time run again. Init is run by GUIManager::Started and must have
 * set Me before ShowMessage is called.
 */
#include "services/career/IncomingMessage.h"

#include "core/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "gui/text/GUITypeWrite.h"

REGISTER_COMPONENT(IncomingMessage);

void IncomingMessage::Init()
{
    Me = this;
    lblMain->SetText("");
    Object().SetActive(false);
}

void IncomingMessage::ShowMessage(ASSISTANT /*assistant*/, VOICE voice, std::string_view message)
{
    const std::string addressed = ReplaceAll(message, "#PLAYERNAME#", GUIManager::LangFix(Game::Client.name));
    Me->Object().SetActive(true);
    Time::SetScale(0);
    // Ends any typing left from an earlier message before the new text goes in.
    Me->lblMain->FinishSooner();
    Me->lblMain->SetText(ReplaceAll(addressed, "\n", "\n\n"));
    if (voice != VOICE::None)
        Me->_audVoice->Play(Me->voices.at(static_cast<std::size_t>(voice)));
}

void IncomingMessage::Close()
{
    // Without this test, closing a box that is not up would set the time scale to 1 and undo a
    // stop made elsewhere.
    if (!IsShown())
        return;
    Me->Object().SetActive(false);
    if (GUIManager::SectionNow() != SECTION::Pause)
        Time::SetScale(1);
}

bool IncomingMessage::IsShown()
{
    return Me && Me->Object().ActiveSelf();
}

void IncomingMessage::Bind(Binder& layout)
{
    layout.Link("lblMain", lblMain);
    layout.Link("lblTaptoContinue", lblTaptoContinue);
    layout.Sibling(_audVoice);
    layout.Field("curvTap", curvTap);
    layout.Field("adjTap", adjTap);
    layout.Field("voices", voices);
    layout.OnClick("HideMessage", &IncomingMessage::HideMessage);
    Listen(GUIManager::Started, [this] { Init(); });
}

void IncomingMessage::Update()
{
    // Real time drives the hint, because game time stands still while the box is up.
    lblTaptoContinue->SetAlpha(curvTap(Time::RealNow() * adjTap.x) * adjTap.y);
}

void IncomingMessage::HideMessage()
{
    if (lblMain->WritingOnScreen)
        lblMain->FinishSooner();
    else
        Close();
}
