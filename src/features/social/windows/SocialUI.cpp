/*
 * Runs the tabbed social window: code picks a tab through SetPages, the player through the click
 * handlers, and both end in SwitchTo, which tracks the shown panel in currentObj. An opening with
 * a parameter waits for the slide-in before OpenSel picks the tab, while one without goes straight
 * to the contacts. The chosen tab, sub-tab and player live in parentIndex, childIndex and the
 * social manager's currentUserID, from which Register and the refresh events set the page again.
 * Closing runs from CloseBtn through the animation to OnClosed and the window manager.
 */
#include "features/social/windows/SocialUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/instances/WildReliveMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/friends/SocialAddFriendControl.h"
#include "features/social/physical/PhysicalExchangeUI.h"
#include "features/social/query/QueryDataLibrary.h"
#include "features/social/query/QueryInfoItem.h"
#include "features/social/query/QueryMgr.h"
#include "features/social/windows/BindSocialData.h"
#include "features/social/windows/IntimacyInfoUI.h"
#include "features/social/windows/SocialButtonControl.h"
#include "features/social/windows/SocialRightControl.h"
#include "features/social/windows/WinSocialParam.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/screen/FullScreen.h"
#include "ui/framework/windows/UISideAnimation.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr uint32_t kRoleReply = 2;  // the query library's entry of a role

// The values are the numbers kept in parentIndex, passed in by WinSocialParam and handed to the
// toggle group, so the order must stay in step with the toggles: 2 is the gifts tab everywhere.
enum Tab { kContact, kAddFriend, kGifts, kBlacklist, kEnemies, kMarriage };

SocialMgr& Social() { return SocialMgr::Inst(); }

}  // namespace

COMPONENT(SocialUI, IWin,
          FIELDS(buttonControl, group, contact, addFriend, physical, blacklist, enemylist, marrylist, right),
          OPTIONAL(IntimacyObj),
          HANDLERS(CloseBtn, ContactClicked, AddFriendClicked, GiftClicked, BlacklistClicked, EnemyListClicked,
                   MarryClicked, OnRightClosed, IntimacyOpen, IntimacyClose, ShowDeathInfo));

bool SocialUI::Init() { return true; }

bool SocialUI::UnInit() { return true; }

void SocialUI::Open(const Ptr<IWinParam>& winParam) {
  Social().RefreshListRequest(true);
  const auto param = As<WinSocialParam>(winParam);
  // Shown before the pages are set, so that showing does not set them a second time.
  IWin::Open(winParam);
  if (buttonControl) {
    if (param) {
      socialParam = param;
      // The pages are set once the slide-in has ended; a window without one sets none.
      if (const auto slide = GetComponent<UISideAnimation>()) slide->OnEnterFinish = {this, &SocialUI::OpenSel};
    } else {
      SetPages(kContact, 0, 0);
      hasOpen = true;
    }
  }
  for (const auto& screen : GetNode()->GetComponentsInChildren<FullScreen>(Inactive::Include)) screen->Show();
}

// Runs at the end of the slide-in. hasOpen turns true only here for an opening with a parameter,
// so a Register before that moment sets no page.
void SocialUI::OpenSel() {
  if (!socialParam) return;
  hasOpen = true;
  parentIndex = socialParam->parentIndex;
  childIndex = socialParam->childIndex;
  actorName = socialParam->actorName;
  Social().currentUserID = socialParam->actorID;
  RequestData(socialParam->requestData, socialParam->actorID);
  SetPages(socialParam->parentIndex, socialParam->childIndex, socialParam->actorID);
}

// Only stores the target and leaves the visible tab alone; the stored values count when a later
// Register or refresh event calls SetPages. The parameter's requestData is not read here.
void SocialUI::SetParam(const Ptr<WinSocialParam>& param) {
  if (!param) return;
  parentIndex = param->parentIndex;
  childIndex = param->childIndex;
  actorName = param->actorName;
  Social().currentUserID = param->actorID;
}

void SocialUI::RequestData(bool request, uint64_t actorID) {
  if (request)
    QueryMgr::Inst().RequestCharacterInfo(actorID, static_cast<int>(ProtoBuf::CLIENT_QUERY_TYPE_E::CQTE_ROLE_TYPE), "");
}

void SocialUI::Close() {
  // Cleared so that a Register during the next opening does not bring back the old tab before the
  // new one is chosen.
  hasOpen = false;
  isClosing = false;
  IWin::Close();
}

void SocialUI::Register() {
  if (hasOpen) SetPages(parentIndex, childIndex, Social().currentUserID);
  Listen(enumGameEvent::UI_Query_Event, {this, &SocialUI::TempRefresh});
  Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &SocialUI::TempInfoRefresh});
}

// The next SetPages shows its panel afresh, and binds it again.
void SocialUI::UnRegister() {
  if (currentObj) currentObj->SetActive(false);
  currentObj = nullptr;
}

// The player is stored before the panel is set up. For example, SetPages(0, 2, 77) leaves
// childIndex 2 and currentUserID 77, then shows the contacts on sub-tab 2. A parent outside 0 to 5
// is stored too, but changes no panel.
void SocialUI::SetPages(int parent, int child, uint64_t actorID) {
  parentIndex = parent;
  Social().currentUserID = actorID;
  buttonControl->currentIndex = parent;
  group->SetSelectedIndex(parent);
  switch (parent) {
    case kContact:
      // The sub-tab is kept too: a talk that switches the shown window to the friends would otherwise come back on
      // the recent contacts when a screen above closes, or when a query reply re-sets the page.
      childIndex = child;
      // Contact and not ContactClicked, which would reset the sub-tab and the selected player to
      // 0.
      Contact();
      contact->SetButtonGroup(child);
      break;
    case kAddFriend:
      AddFriendClicked();
      // Must follow AddFriendClicked, which puts the panel on sub-tab 0.
      addFriend->SetButtonGroup(child);
      break;
    case kGifts:
      GiftClicked();
      break;
    case kBlacklist:
      BlacklistClicked();
      break;
    case kEnemies:
      EnemyListClicked();
      break;
    case kMarriage:
      MarryClicked();
      break;
    default:
      break;
  }
}

// Switching to the panel already shown does not toggle it, but the right side panel is hidden in
// either case.
void SocialUI::SwitchTo(const Ref<Node>& panel) {
  if (currentObj != panel) {
    if (currentObj) currentObj->SetActive(false);
    currentObj = panel;
    if (panel) panel->SetActive(true);
  }
  right->SetActive(false);
}

void SocialUI::Contact() { SwitchTo(contact->GetNode()); }

// A tap on the tab starts over: sub-tab 0 with nobody selected. The player is cleared before the
// sub-tab is set, as SetPages also settles the player first.
void SocialUI::ContactClicked() {
  parentIndex = childIndex = 0;
  Contact();
  Social().currentUserID = 0;
  contact->SetButtonGroup(0);
}

void SocialUI::AddFriendClicked() {
  parentIndex = kAddFriend;
  childIndex = 0;
  SwitchTo(addFriend->GetNode());
  addFriend->SetButtonGroup(0);
}

// The panel is shown before it is refreshed, since a list binds its cells only while it is shown.
void SocialUI::GiftClicked() {
  Social().SetGiftRed(false);
  parentIndex = kGifts;
  childIndex = 0;
  SwitchTo(physical->GetNode());
  physical->SetButtonGroup();
}

void SocialUI::BlacklistClicked() {
  parentIndex = kBlacklist;
  childIndex = 0;
  // Read before SwitchTo, which makes this panel the current one; read afterwards it would be true
  // each time and the list would never be bound.
  const bool shown = currentObj == blacklist->GetNode();
  SwitchTo(blacklist->GetNode());
  if (!shown) blacklist->BindDataByBlacklist();
}

void SocialUI::EnemyListClicked() {
  parentIndex = kEnemies;
  childIndex = 0;
  const bool shown = currentObj == enemylist->GetNode();
  SwitchTo(enemylist->GetNode());
  if (!shown) enemylist->BindDataByEnemylist();
}

void SocialUI::MarryClicked() {
  parentIndex = kMarriage;
  childIndex = 0;
  SwitchTo(marrylist->GetNode());
  // Bound on every call, even when the panel is already shown, unlike the blacklist and the
  // enemies.
  marrylist->BindDataByMarry();
}

void SocialUI::OnRightClosed() { right->SetActive(false); }

void SocialUI::IntimacyOpen() {
  if (!IntimacyObj) return;
  IntimacyObj->SetActive(true);
  IntimacyObj->BindData();
}

void SocialUI::IntimacyClose() {
  if (IntimacyObj) IntimacyObj->SetActive(false);
}

void SocialUI::ShowDeathInfo() {
  WildReliveMgr::Inst().ShowDeathTips = false;
  UIMgr::Inst().Open(WinID::DeathInfo);
}

// Copies a role reply into the matching temporary contact, if there is one, and closes the window
// when the library holds no such reply. The page is set again only on a contact sub-tab other than
// 0, so a reply that arrives on sub-tab 0 or on the gifts tab updates the entry alone.
void SocialUI::TempRefresh(const Any&) {
  const auto reply = QueryMgr::Inst().QueryInfoLib()->GetItemByType(kRoleReply);
  if (!reply) return CloseBtn();
  const auto& record = reply->property;
  if (const auto entry = Social().TemporaryLibrary()->GetItemById(record->id)) {
    entry->name = record->name;
    entry->level = record->level();
    entry->sex = static_cast<int>(record->sex());
    entry->fightForce = static_cast<int>(record->GetAttr(ProtoBuf::PlayerAttr::P_FIGHT_POWER));
    entry->vocation = static_cast<int>(record->prof());
  }
  if (parentIndex == kContact && buttonControl->currentIndex == kContact && childIndex != 0) {
    SetPages(kContact, childIndex, Social().currentUserID);
  }
}

void SocialUI::TempInfoRefresh(const Any& change) {
  const auto notice = As<SocialMgr::SocialRetnObj>(change);
  // Other kinds of notice, and a payload of another type, are ignored. On the gifts tab this leads
  // through SetPages to GiftClicked, which clears the gift red point and sets the panel's buttons
  // again.
  if (notice && notice->type == SocialMgr::SocialRetnType::Physical) {
    SetPages(parentIndex, childIndex, Social().currentUserID);
  }
}

void SocialUI::CloseBtn() {
  // The window stays up while the closing animation plays, so a second call in that time must not
  // start another one. Close lowers the flag again, ready for the next opening.
  if (isClosing) return;
  if (addFriend->IsActiveSelf()) addFriend->SetActive(false);
  isClosing = true;
  contact->OnChatWinCloseChick();
  right->SetActive(false);
  UIUtility::CloseUIWithAnimation(GetNode(), {this, &SocialUI::OnClosed});
}

void SocialUI::OnClosed() { UIMgr::Inst().Close(WinID::Social); }

}  // namespace kelm
