/*
 * Decides which shortcuts around the mini chat show, and opens what lies behind them. OnShown sets
 * them from the scene, the instance, the bag and the sub-packages, then listens for changes. A
 * repeating call to ShowInviteList both blinks the icons and looks again for invitations and
 * advice. The online gift works the other way round: WelfareData calls in through two callbacks,
 * which OnHidden takes back.
 */
#include "hud/panels/ChatInfoUI.h"

#include "engine/scene/Registration.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/UIPackageParam.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/guides/Unlocks.h"
#include "features/guild/GuildData.h"
#include "features/guild/UnionInviteItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/RoomInviteItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/mail/windows/WinMailParam.h"
#include "features/shared/invites/InviteLibrary.h"
#include "features/social/windows/WinSocialParam.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/welfare/WelfareData.h"
#include "login/sharing/ShareMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/SBasePanel.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "update/SubPackageMgr.h"
#include "update/preload/PrefabLoad.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

// A template may leave out the two optional fields, so the code tests each before using it. The
// other fields are used without a test and must be bound.
COMPONENT(ChatInfoUI, Component,
          FIELDS(m_HideChat, m_ShowChat, bagBtn1, bagEffect1, inviteBtnObj, inviteIconObj, deathInfoBtnObj,
                 deathInfoIconObj, cameraBtn, subPackageGift),
          OPTIONAL(m_ChatUI, OnlineGiftMinUI),
          HANDLERS(FriendClickEvent, GoToBackPackClickEvent, MailClick, inviteBtnClick, deathInfoBtnClick, CameraClick,
                   OnClickTrumpetBtn, OnClickSubPackageGift, HideChat, ShowChat));

namespace {

using enum FunctionUnlock_ID_TYPE;

constexpr char kFullBagEffect[] = "Effect/UI/New/efx990003";
// The time between two switches, so a full blink of on and off takes 0.4 seconds.
constexpr float kBlinkSeconds = 0.2f;
constexpr int kHornItem = 180109004;

void SetAllActive(const List<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) node->SetActive(active);
}

// Drops those that have expired.
bool IsAnyInvitationPending() {
  bool pending = static_cast<bool>(UITeamMgr::Inst().nowInviteItem());
  for (const Ptr<InviteLibrary>& invitations :
       {Ptr<InviteLibrary>(RoomMgr::Inst().InviteLib()), Ptr<InviteLibrary>(UITeamMgr::Inst().TeamInviteLib()),
        Ptr<InviteLibrary>(GuildData::Instance().UnionInviteLib())}) {
    if (!invitations) continue;
    // Expired invitations go before the count, or they would keep the button up. The loop does not
    // stop at the first hit, so every library that exists gets cleared.
    invitations->ClearOutTimeItem();
    pending |= invitations->Count() > 0;
  }
  return pending;
}

}  // namespace

void ChatInfoUI::OnCreated() { bagEffect1->LoadPrefab(kFullBagEffect); }

void ChatInfoUI::OnShown() {
  WelfareData& welfare = WelfareData::Instance();
  welfare.OpenMainUIOnlineGift = {this, &ChatInfoUI::ShowOnlineGift};
  welfare.CloseMainUIOnlineGift = {this, &ChatInfoUI::CloseOnlineGift};
  welfare.CheckMainUIOnlineGift();
  // Comes after the check above, so that the gift stays closed here whatever the check has opened.
  if (SceneMgr::Inst().IsDuplicate()) CloseOnlineGift();

  const InstanceMgr& place = InstanceMgr::Inst();
  const bool inContest = place.IsArenaInstance() || place.IsCompeteInstance();
  bagBtn1->SetActive(!inContest);
  // The camera has one exclusion more than the bag, the challenge instance, and ShowPhoto also
  // asks whether the platform supports sharing.
  ShowPhoto(!inContest && !place.IsChallengeInstance());
  BagNewObject({});
  ShowSubPackage();
  // ShowInviteList flips the phase before using it, so starting from false makes the icons visible
  // at once.
  lastShow = false;
  ShowInviteList();

  WhileShown& events = WhileShown::Of(this);
  events.Listen(enumGameEvent::Room, {this, &ChatInfoUI::RoomRetn});
  events.Listen(enumGameEvent::BagDataChange, {this, &ChatInfoUI::BagNewObject});
  events.Listen(enumGameEvent::SubPackage, {this, &ChatInfoUI::SubPackageRetn});
  // Of the invitations, only those to a room have an event here. Team and guild invitations,
  // expired ones and new advice are noticed by this repeat, about 0.2 seconds late at most.
  events.Repeat(kBlinkSeconds, kBlinkSeconds, {this, &ChatInfoUI::ShowInviteList});
}

void ChatInfoUI::OnHidden() {
  // Left in place, the callbacks would let WelfareData open or close the gift of a hidden panel.
  WelfareData::Instance().OpenMainUIOnlineGift = nullptr;
  WelfareData::Instance().CloseMainUIOnlineGift = nullptr;
}

void ChatInfoUI::ShowInviteList() {
  // Every call moves the blinking on, also the one from RoomRetn, which merely shifts the rhythm
  // once.
  lastShow = !lastShow;
  const bool outside = !SceneMgr::Inst().IsDuplicate();
  // The pending test stands first because it also drops expired invitations, which should happen
  // even where the button stays hidden. Inside an instance the button shows only for the cloud
  // train; the advice button below shows only outside.
  SetAllActive(inviteBtnObj, IsAnyInvitationPending() && (outside || InstanceMgr::Inst().IsCloudTrain()));
  SetAllActive(inviteIconObj, lastShow);
  SetAllActive(deathInfoBtnObj, outside && StrengthenTipMgr::Inst().Showtip);
  SetAllActive(deathInfoIconObj, lastShow);
}

void ChatInfoUI::ShowOnlineGift() {
  if (OnlineGiftMinUI) OnlineGiftMinUI->InitView();
}

void ChatInfoUI::CloseOnlineGift() {
  if (OnlineGiftMinUI) OnlineGiftMinUI->Hide();
}

void ChatInfoUI::ShowPhoto(bool allowed) { SetAllActive(cameraBtn, allowed && ShareMgr::IsPlatformSupport()); }

void ChatInfoUI::ShowSubPackage() { SetAllActive(subPackageGift, SubPackageMgr::Inst().isShowDownOnMain()); }

void ChatInfoUI::BagNewObject(const Any&) { bagEffect1->grid->SetActive(BagMgr::Inst().IsFull()); }

void ChatInfoUI::RoomRetn(const Any& notice) {
  if (Cast<RoomMgr::RoomRetnObj>(notice)->type == RoomMgr::RoomRetnType::NotifyRecvInvite) ShowInviteList();
}

void ChatInfoUI::SubPackageRetn(const Any& notice) {
  const auto news = As<SubPackageMgr::SubPackageRetnObj>(notice);
  // A notice with another payload is ignored, and so is a mere UpdateState, which does not affect
  // whether the gift shows.
  if (news && news->type != SubPackageMgr::SubPackageRetnType::UpdateState) ShowSubPackage();
}

void ChatInfoUI::FriendClickEvent() {
  if (Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_FRIEND)) UIMgr::Inst().Open(WinID::Social, New<WinSocialParam>());
}

void ChatInfoUI::GoToBackPackClickEvent() {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_PACKAGE)) return;
  // The effect goes out on the click even if the bag is still full. The next BagDataChange, or
  // showing the panel again, brings it back.
  bagEffect1->grid->SetActive(false);
  UIMgr::Inst().Open(WinID::Package, New<UIPackageParam>());
}

void ChatInfoUI::MailClick() {
  if (Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_MAIL)) UIMgr::Inst().Open(WinID::Mail, New<WinMailParam>());
}

void ChatInfoUI::inviteBtnClick() { UIMgr::Inst().Open(WinID::RecvRoomInvite); }

void ChatInfoUI::deathInfoBtnClick() {
  // Opening the advice uses it up: with the flag cleared, the next ShowInviteList hides the
  // button.
  StrengthenTipMgr::Inst().Showtip = false;
  UIMgr::Inst().Open(WinID::StrengthenOnRelive);
}

void ChatInfoUI::CameraClick() { UIMgr::Inst().Open(WinID::Share); }

void ChatInfoUI::OnClickTrumpetBtn() {
  // Without a horn in the bag the click leads to the mall for that item instead of the input
  // window.
  if (BagMgr::Inst().GetBagItemCount(kHornItem) < 1) {
    UIMallMgr::Inst().ChangeToMallByItemID(kHornItem);
  } else {
    UIMgr::Inst().Open(WinID::HornInput);
  }
}

void ChatInfoUI::OnClickSubPackageGift() {
  const auto param = New<SubPackageParam>();
  param->type = SubPackageParam::Type::Reward;
  SubPackageMgr::Inst().OpenPackageUI(param);
}

void ChatInfoUI::HideChat() {
  HandlerChatActive(true);
  // The toggles are swapped so that just one of them shows. OnShown does not touch them, so which
  // one shows first is up to the template.
  m_HideChat->SetActive(false);
  m_ShowChat->SetActive(true);
}

void ChatInfoUI::ShowChat() {
  HandlerChatActive(false);
  m_ShowChat->SetActive(false);
  m_HideChat->SetActive(true);
}

void ChatInfoUI::HandlerChatActive(bool active) {
  if (m_ChatUI) m_ChatUI->SetActive(active);
}

}  // namespace kelm
