/*
 * Switches between the four pickers and gives them a common way to report a choice. ShowPanel
 * keeps one panel active and remembers it in current, which OnCreated sets to the emoji panel. The
 * pickers do not call ChatExtend; they use Raise, which sends the choice out as a UI_ChatRefresh
 * event.
 */
#include "features/chat/extend/ChatExtend.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/extend/ChatBagDataBind.h"
#include "features/chat/extend/ChatPositionExtend.h"
#include "features/chat/extend/ChatRecordInfo.h"
#include "features/chat/extend/EmojiDataBind.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(ChatExtend, Component, FIELDS(emoji, record, objects, position),
          HANDLERS(EmojiButtonClick, RecordButtonClick, ObjectsButtonClick, PositionButtonClick, SpriteButtonClick,
                   Close));

void ChatExtendNotice::Raise(List<Any> payload) {
  const auto notice = New<ChatMgr::ChatRefreshObj>();
  // Listeners tell this notice from the other chat refreshes by its type, so it is set before the
  // dispatch.
  notice->type = ChatMgr::ChatRefreshType::ExtendInput;
  notice->obj = std::move(payload);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_ChatRefresh, notice);
}

void ChatExtend::OnCreated() {
  record->SetActive(false);
  objects->SetActive(false);
  position->SetActive(false);
  current = emoji->GetNode();
  current->SetActive(true);
}

void ChatExtend::ShowPanel(const Ref<Node>& panel) {
  // A tap on the open panel's button changes nothing; going on would switch the panel off and on
  // again.
  if (panel == current) return;
  if (current) current->SetActive(false);
  current = panel;
  current->SetActive(true);
}

void ChatExtend::EmojiButtonClick() { ShowPanel(emoji->GetNode()); }
void ChatExtend::RecordButtonClick() { ShowPanel(record->GetNode()); }
void ChatExtend::ObjectsButtonClick() { ShowPanel(objects->GetNode()); }
void ChatExtend::PositionButtonClick() { ShowPanel(position->GetNode()); }
void ChatExtend::SpriteButtonClick() {}

void ChatExtend::Close() { UIUtility::CloseUIWithAnimation(GetNode(), {this, &ChatExtend::Hide}); }

// Leaves current as it is, so the same panel is up when the node is activated again.
void ChatExtend::Hide() { SetActive(false); }

}  // namespace kelm
