/*
 * Turns the whisper panel to the friend named by a selection event, and shows a hint when the
 * selection has no entry. It listens only while shown. ResetChatArea returns the area to the hint
 * until the next selection arrives.
 */
#include "features/social/windows/SocialChatControl.h"

#include "config/lookups/Texts.h"
#include "engine/scene/Registration.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialItem.h"
#include "features/social/cells/SocialItemData.h"
#include "features/social/windows/BindSocialChatData.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgChooseFriend = 100160;

}  // namespace

COMPONENT(SocialChatControl, Component);

void SocialChatControl::OnCreated() {
  if (const Ref<Node> node = GetNode()->FindChild("chat")) chat = node->GetComponent<BindSocialChatData>();
  if (const Ref<Node> node = GetNode()->FindChild("txt")) txt = node->GetComponent<sp2dUILabel>();
}

void SocialChatControl::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialSelected_Event, {this, &SocialChatControl::RefreshData});
}

void SocialChatControl::ShowHint() {
  if (!txt) return;
  txt->GetNode()->SetActive(true);
  txt->SetText(Utility::getMsgContentFromId(kMsgChooseFriend));
}

void SocialChatControl::RefreshData(const Any& selection) {
  const auto parts = As<List<Any>>(selection);
  if (!parts) return;
  // The kind of selection is at 0 and the chosen cell at 1.
  const auto kind = As<SocialSelectedType>(parts->GetOr(0));
  if (!kind || *kind != SocialSelectedType::FriendList) return;
  currentItem = As<SocialItemData>(parts->GetOr(1));
  const Ptr<SocialItem> entry = currentItem ? currentItem->Entry() : nullptr;
  if (!entry) {
    ShowHint();
    if (chat) {
      chat->GetNode()->SetActive(false);
      // Contact 0 clears a draft written for the previous contact, so it cannot reach the next
      // one.
      chat->TalkTo(0);
    }
    return;
  }
  if (txt) txt->GetNode()->SetActive(false);
  if (!chat) return;
  // The contact is set first, because RefreshData ignores an entry whose actorID differs from the
  // panel's.
  chat->TalkTo(entry->actorID);
  chat->GetNode()->SetActive(true);
  chat->RefreshData(entry);
}

void SocialChatControl::ResetChatArea(uint64_t contactId) {
  currentItem = nullptr;
  ShowHint();
  // With another id the panel keeps its present visibility beside the hint.
  if (contactId == 0 && chat) chat->GetNode()->SetActive(false);
}

}  // namespace kelm
