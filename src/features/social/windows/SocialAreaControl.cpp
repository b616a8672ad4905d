/*
 * Switches between areas found by child name, hiding the previous one as the next is shown. The
 * contact area opens first, when the component is created. For the list areas the cached library
 * of SocialMgr is set before any bind, because BindData reads whichever library is cached at that
 * moment.
 */
#include "features/social/windows/SocialAreaControl.h"

#include "engine/scene/Registration.h"
#include "features/social/SocialMgr.h"
#include "features/social/windows/BindSocialData.h"
#include "features/social/windows/SocialChatControl.h"

namespace kelm {

COMPONENT(SocialAreaControl, Component);

void SocialAreaControl::OnCreated() {
  chatlist = FindChild("chatlist");
  applylist = FindChild("applylist");
  addfriend = FindChild("addfriend");
  physical = FindChild("physical");
  blacklist = FindChild("blacklist");
  current = nullptr;
  ShowArea(chatlist);
  if (!chatlist) return;
  if (const auto left = chatlist->FindChild("left")) chatBind = left->GetComponent<BindSocialData>();
  if (const auto right = chatlist->FindChild("right")) chatControl = right->GetComponent<SocialChatControl>();
}

void SocialAreaControl::ShowArea(const Ref<Node>& area) {
  // A missing area returns before anything is hidden, so the area on show stays instead of leaving
  // the window blank.
  if (!area) return;
  if (current && current != area) current->SetActive(false);
  current = area;
  area->SetActive(true);
}

void SocialAreaControl::SwitchButtonClick(int index, uint64_t contactId) {
  auto& social = SocialMgr::Inst();
  switch (index) {
    case 0:
      social.SetCacheLibrary(SocialType::Friend);
      social.RelationInfoRequest(SocialGroupType::Friend);
      ShowArea(chatlist);
      // The selection is set before BindData, which uses it to pick the row and open the
      // conversation; 0 selects nobody.
      social.currentUserID = contactId;
      if (chatBind) chatBind->BindData();
      if (chatControl) chatControl->ResetChatArea(contactId);
      break;
    case 1:
      // The list is bound when the reply's refresh arrives.
      social.SetCacheLibrary(SocialType::Temporary);
      social.RecentChatListRequest();
      ShowArea(chatlist);
      social.currentUserID = contactId;
      if (chatControl) chatControl->ResetChatArea(contactId);
      break;
    // Cases 2 to 4 leave the cached library and the selected contact as they were.
    case 2:
      social.ApplyListRequset();
      ShowArea(applylist);
      break;
    case 3:
      ShowArea(addfriend);
      break;
    case 4:
      ShowArea(physical);
      break;
    case 5:
      // No request is sent here; the list shows what the manager already holds.
      social.SetCacheLibrary(SocialType::Blacklist);
      ShowArea(blacklist);
      if (blacklist) {
        if (const auto list = blacklist->GetComponent<BindSocialData>()) list->BindData();
      }
      break;
    default:
      break;
  }
}

}  // namespace kelm
