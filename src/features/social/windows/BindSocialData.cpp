/*
 * Fills one list from whichever library SocialMgr has cached, and turns the whisper panel beside
 * it to the selected contact. A tab method switches the cached library, asks the server for fresh
 * data (the spouse tab does not) and binds at once what the manager already holds. The answer
 * comes back as UI_SocialDataRefresh_Event, which binds again only when its kind matches the
 * cached library. The selection is kept in SocialMgr::currentUserID, so it outlives a rebind and
 * is shared with other users of the manager.
 */
#include "features/social/windows/BindSocialData.h"

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/windows/BindSocialChatData.h"
#include "features/social/windows/SocialRightControl.h"
#include "features/social/windows/SocialUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kMarriageTab = 5;
constexpr int kMatchmakerNpc = 240170038;
constexpr int kTextFindPartner = 10;  // of Ui_Marriage, with the closeness a marriage needs
constexpr int kConstMarriageIntimacy = 130100259;
// The caps are only text written after the count, so 12 friends read 12/100; nothing here enforces
// them.
constexpr std::string_view kFriendsCap = "/100";
constexpr std::string_view kOtherCap = "/50";

SocialMgr& Social() { return SocialMgr::Inst(); }

// The nodes are optional in the layout, so a missing one is passed over.
void ShowNode(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

COMPONENT(BindSocialData, Component, FIELDS(listItemContainer),
          OPTIONAL(count, chat, chatObj, rightControl, buttonGroup),
          HANDLERS(BindDataByFriend, BindDataByTemp, OnChatWinCloseChick, ChatExtendClicked, ToMarry));

void BindSocialData::OnCreated() { socialUI = GetNode()->GetComponentInParent<SocialUI>(); }

void BindSocialData::OnShown() {
  ShowNode(chatObj, false);
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &BindSocialData::RefreshSocialData});
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialSelected_Event, {this, &BindSocialData::SelectedData});
}

void BindSocialData::SetButtonGroup(int index) {
  if (buttonGroup) buttonGroup->SetSelectedIndex(index);
  if (index != 0) {
    TempData();
  } else {
    FriendData();
  }
}

void BindSocialData::FriendData() {
  // The library must be switched before BindData, which reads the cached one, and the cap must be
  // set before WriteCount appends it.
  Social().SetCacheLibrary(SocialType::Friend);
  Social().RelationInfoRequest(SocialGroupType::Friend);
  cap = kFriendsCap;
  BindData();
  WriteCount();
}

void BindSocialData::TempData() {
  Social().SetCacheLibrary(SocialType::Temporary);
  Social().RecentChatListRequest();
  cap = kOtherCap;
  BindData();
  WriteCount();
}

void BindSocialData::BindDataByBlacklist() {
  Social().SetCacheLibrary(SocialType::Blacklist);
  Social().RelationInfoRequest(SocialGroupType::BlackList);
  cap = kOtherCap;
  BindData();
  WriteCount();
}

void BindSocialData::BindDataByEnemylist() {
  Social().SetCacheLibrary(SocialType::Enemy);
  Social().RelationInfoRequest(SocialGroupType::Enemy);
  cap = kOtherCap;
  BindData();
  WriteCount();
}

// Nothing is requested here, and the count is blanked because a spouse list has no cap to show.
void BindSocialData::BindDataByMarry() {
  Social().SetCacheLibrary(SocialType::Marry);
  cap = {};
  BindData();
  if (count) count->SetText("");
}

void BindSocialData::WriteCount() {
  if (count) count->SetText(ToText(dataLists.Count()) + std::string(cap));
}

void BindSocialData::BindData() {
  const auto list = Social().CacheLibrary();
  // Sorting comes before the list is taken over, so that the indices found in Rebind and received
  // by Sel refer to the sorted rows.
  list->SortOrder();
  dataLists = list->mList;
  if (socialUI && socialUI->parentIndex == kMarriageTab) ShowMatchmaking();
  Rebind(false);
}

void BindSocialData::RefreshBindData() {
  const auto list = Social().CacheLibrary();
  list->SortOrder();
  dataLists = list->mList;
  Rebind(true);
}

// Binds dataLists and decides which row is marked and whether the whisper panel shows. On a fresh
// bind selIndex names the selected row, or row 0 without a selection; with keepScroll it is kNone,
// so that the refresh does not move the list.
void BindSocialData::Rebind(bool keepScroll) {
  // An empty list clears the rows and hides the panel but leaves currentUserID alone, so a later
  // refresh that brings the contact can select it again.
  if (dataLists.IsEmpty()) {
    ShowNode(chatObj, false);
    listItemContainer->BindData(List<Any>());
    listItemContainer->Show();
    return;
  }
  const uint64_t selected = Social().currentUserID;
  if (selected != 0) {
    // With the contact in the third row the index is 2 and the panel opens on it. A contact that
    // is not in this list gives a negative index, and the panel is hidden.
    const int index =
        dataLists.FindIndex([selected](const Ptr<SocialItem>& entry) { return entry->actorID == selected; });
    listItemContainer->clickSelIndex = index;
    listItemContainer->selIndex = keepScroll ? ItemContainer::kNone : index;
    if (index >= 0 && chat) {
      ShowChat(dataLists[index]);
    } else {
      ShowNode(chatObj, false);
    }
  } else {
    listItemContainer->selIndex = keepScroll ? ItemContainer::kNone : 0;
    listItemContainer->clickSelIndex = ItemContainer::kNoneYet;
    ShowNode(chatObj, false);
  }
  listItemContainer->m_selIndexRes += {this, &BindSocialData::Sel};
  listItemContainer->BindData(dataLists);
  listItemContainer->Show();
}

// Callers must have checked chat, which is used here without a test. TalkTo has to come before
// RefreshData, because the panel ignores an entry whose actorID is not its current contact.
void BindSocialData::ShowChat(const Ptr<SocialItem>& entry) {
  ShowNode(chatObj, true);
  if (!chat->IsActiveSelf()) chat->SetActive(true);
  chat->TalkTo(entry->actorID);
  chat->RefreshData(entry);
}

// The matchmaking corner shows only while there is no spouse, and never where nobody may marry.
void BindSocialData::ShowMatchmaking() {
  const auto corner = FindChild("anchorLowerLeft/button");
  if (!corner) return;
  // In these places only the inner button is hidden; the corner around it keeps the state it had.
  if (SceneMgr::Inst().IsPrison() || SceneMgr::Inst().IsDuplicate() || ActivityMgr::Inst().IsInCampWarScene() ||
      InstanceMgr::Inst().IsCloudTrain()) {
    ShowNode(corner->FindChild("button"), false);
    return;
  }
  if (!Social().MarryLibrary()->mList.IsEmpty()) {
    corner->SetActive(false);
    return;
  }
  corner->SetActive(true);
  // Back from such a place, the way to the matchmaker is offered again.
  ShowNode(corner->FindChild("button"), true);
  const auto desc = corner->FindChild("desc");
  const auto label = desc ? desc->GetComponent<sp2dUILabel>() : nullptr;
  const auto text = ConfigMgr::GetUiMarriageCfg(kTextFindPartner);
  if (!label || !text) return;
  label->SetText(Utility::changeEnterString(
      Utility::getContentFromString(text->notesContent, ConfigMgrEx::GetConstant(kConstMarriageIntimacy))));
}

// Clears the selection first, so the list opens with no conversation. SetButtonGroup reaches the
// same list but keeps the selected contact.
void BindSocialData::BindDataByFriend() {
  Social().currentUserID = 0;
  if (socialUI) socialUI->childIndex = 0;
  FriendData();
}

void BindSocialData::BindDataByTemp() {
  Social().currentUserID = 0;
  if (socialUI) socialUI->childIndex = 1;
  TempData();
}

void BindSocialData::Sel(int index, const Any&) {
  // The choice is stored in the manager, where the next Rebind looks for it; an index without an
  // entry changes nothing.
  if (const auto entry = dataLists.GetOr(index)) Social().currentUserID = entry->actorID;
}

void BindSocialData::OnChatWinCloseChick() {
  ShowNode(chatObj, false);
  // This has to be zero before the refresh, or Rebind would find the contact again and reopen the
  // panel just closed.
  Social().currentUserID = 0;
  RefreshBindData();
}

void BindSocialData::ChatExtendClicked() {
  if (!rightControl) return;
  rightControl->SetActive(true);
  rightControl->ShowChat();
}

// The window closes on the way, so that the matchmaker's dialog shows when the player reaches her.
void BindSocialData::ToMarry() {
  UIMgr::Inst().Close(WinID::Social);
  MapFindCross::Inst().StartNpc(kMatchmakerNpc, 0, 0);
}

// Binds again only when the changed list is the one on show. A notice about another list can be
// dropped, since its tab binds from the manager when it is opened.
void BindSocialData::RefreshSocialData(const Any& change) {
  const auto notice = As<SocialMgr::SocialRetnObj>(change);
  if (!notice) return;
  const SocialType shown = Social().CacheType();
  using Type = SocialMgr::SocialRetnType;
  switch (notice->type) {
    case Type::BlackList:
      if (shown != SocialType::Blacklist) return;
      break;
    case Type::TemporaryList:
      if (shown != SocialType::Temporary) return;
      break;
    case Type::FriendList:
    case Type::Physical:
      if (shown != SocialType::Friend) return;
      break;
    case Type::TrackEnemy:
      if (shown != SocialType::Enemy) return;
      break;
    case Type::Marry:
      // Returns without WriteCount, which would put a bare number such as 1 into the label that
      // the spouse tab keeps blank.
      if (shown == SocialType::Marry) RefreshBindData();
      return;
    default:
      return;
  }
  RefreshBindData();
  WriteCount();
}

void BindSocialData::SelectedData(const Any& selection) {
  // The selection is a list: the kind at 0 and the chosen cell at 1. Kinds other than FriendList
  // are ignored.
  const auto parts = As<List<Any>>(selection);
  if (!parts || parts->IsEmpty()) return;
  const auto kind = As<SocialSelectedType>(parts->GetOr(0));
  if (!kind || *kind != SocialSelectedType::FriendList) return;
  const auto cell = As<BaseItem>(parts->GetOr(1));
  const auto entry = cell ? As<SocialItem>(cell->m_Data) : nullptr;
  // No entry means nothing is chosen. Contact 0 makes the panel drop a draft meant for the
  // previous contact and refuse to send.
  if (!entry) {
    ShowNode(chatObj, false);
    if (chat) chat->TalkTo(0);
    return;
  }
  if (chat) ShowChat(entry);
}

}  // namespace kelm
