/*
 * Builds one line for each chat template on the first Show, then reuses the lines. Show resets the
 * list and starts Reveal, which brings the lines in one by one; a line's choice is passed on
 * through `Chosen`.
 */
#include "screens/battle/display/chat/GUIChatContainer.h"

#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "screens/battle/display/chat/GUIChatSingle.h"

REGISTER_COMPONENT(GUIChatContainer);

namespace {

constexpr float kItemLifeTime = 100;

} // namespace

void GUIChatContainer::Bind(Binder& layout)
{
    layout.Link("sampleChatItem", sampleChatItem);
    layout.Field("itemDist", itemDist);
    layout.Field("delay", delay);
}

void GUIChatContainer::Show()
{
    if (_chatItems.empty())
        CreateItems();
    // Hide also switches this object off, so switching it on has to follow.
    Hide();
    Object().SetActive(true);
    StartCoroutine(Reveal());
}

void GUIChatContainer::Hide()
{
    for (GUIChatSingle* item : _chatItems)
        item->Hide();
    Object().SetActive(false);
}

void GUIChatContainer::CreateItems()
{
    for (int uid = 0; uid < CommonDB::ChatTemplates.Count(); ++uid) {
        GUIChatSingle& item = CloneOf(*sampleChatItem);
        item.Object().SetName(Format("ChatItem{0}", uid));
        item.Object().SetLocalPosition(item.Object().LocalPosition() + Vec3(0, itemDist * uid, 0));
        Listen(item.Chosen, [this](int chosen) { Chosen.emit(chosen); });
        _chatItems.emplace_back(&item);
    }
}

Routine GUIChatContainer::Reveal()
{
    for (int uid = 0; GUIChatSingle * item : _chatItems) {
        // The count doubles as the template id, because CreateItems made the lines in table order.
        // No button waits for these lines, hence the null.
        item->Show(GUIChatSingle::ChatEffect::Fade, uid++, kItemLifeTime, nullptr);
        co_await Seconds{delay};
    }
}
