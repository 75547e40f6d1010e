/*
 * Puts a commander's name and portrait on screen; Bind has to link both objects before Show writes
 * to them.
 */
#include "screens/battle/NameAndFace.h"

#include "core/profile/GameClient.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"

void NameAndFace::Bind(Binder& layout, std::string_view side)
{
    layout.Link(Format("lbl{0}Name", side), _name);
    layout.Link(Format("icon{0}Avatar", side), _avatar);
}

// Const, because it changes the linked objects and not the links.
void NameAndFace::Show(const GameClient& commander) const
{
    _name->SetText(GUIManager::LangFix(commander.name));
    _avatar->SetSpriteName(GUIFiller::AvatarSprite(commander.avatar_no));
}
