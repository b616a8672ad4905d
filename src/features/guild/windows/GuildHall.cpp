/*
 * Fills and drives the hall panel from the hall data held by GuildData. Init wires the member
 * list, sets the red points, fills the info and manage tabs and applies the rights of the player's
 * post; the handlers then open other panels or send requests. A tap on an online member stores its
 * index, and the operation panel's buttons look the member up again through Touched. The notice
 * editor remembers the text it started from, so that only a real change can be confirmed.
 */
#include "features/guild/windows/GuildHall.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/SensitiveWords.h"
#include "config/tables/Guild.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/totems/UIGuildTotem.h"
#include "features/guild/windows/UIGuild.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "features/trade/windows/WinMallParam.h"
#include "net/Refusal.h"
#include "protocol/Guild.h"
#include "protocol/ReturnCodes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(GuildHall, Component,
          FIELDS(GGuildInfo, GGuildManage, BGuildInfo, BGuildManage, LIMember, LOnlineNum, LGuildName, LMasterName,
                 LGuildNO, LGuildLevel, LGuildPower, LGuildMemberNum, LGuildNotice, BGuildBadge, PGuildCapital,
                 PWarnBar, LGuildCapital, LWarn, LWarnValue, WarnFlag, LHallLevel, LCoffersLevel, LEscortLevel,
                 LShopLevel, LWarehouseLevel, LAltarLevel, LCollegeLevel, LMagicdoorLevel, LGuildCost, BEditNotice,
                 GEditNoticePanel, TINotice, LNoticeRoom, BConfirm, BLevelUp, BSet, BChangeName, RedPointActivity,
                 RedPointWelfare, RedPointApply, VOperatePanel, BFriend, BFriendUnavailable),
          HANDLERS(GuildInfoEvent, GuildManageEvent, MemberListEvent, BackEvent, UpgradeEvent, SetupEvent,
                   ChangeNameEvent, ChangeBadgeEvent, GuildActivityEvent, GuildWelfareEvent, OnClickTotem,
                   LookMemberEvent, MessageMemberEvent, FriendEvent, HideOperatePanel, ShowEditNoticePanel,
                   HideEditNoticePanel, NoticeTextChange, ConfirmNoticeEvent));

namespace {

using J = GuildData::Jurisdiction;

constexpr int kMsgInPrison = 101007;
constexpr int kMsgNoticeNotAllowed = 100436;
constexpr int kMsgNoticeEmpty = 100123;
constexpr int kHallBuilding = 1;
constexpr int kRenameForGuild = 1;
constexpr int kLookAtPlayer = 1;
constexpr const char* kTabChosen = "common_fenyeqian_1";
constexpr const char* kTabOther = "common_fenyeqian_2";
// Where the warning bar starts and how wide it is, in the hall's own space.
constexpr float kWarnBarLeft = -150;
constexpr float kWarnBarWidth = 300;

GuildData& Guilds() { return GuildData::Inst(); }

// Each member is copied into an object of its own for the list. The order of online_lst must be
// kept, since Touched uses the list's index on that same field.
List<Ptr<ProtoBuf::UnionOnlineInfoProto>> OnlineMembers() {
  List<Ptr<ProtoBuf::UnionOnlineInfoProto>> members;
  const auto hall = Guilds().UnionHallData();
  if (!hall || !hall->has_online()) return members;
  for (const auto& member : hall->online().online_lst()) members.Add(New<ProtoBuf::UnionOnlineInfoProto>(member));
  return members;
}

}  // namespace

void GuildHall::Init() {
  // With -1 Touched returns null until a member is tapped.
  CurrentMemberIndex = -1;
  LIMember->m_selIndexRes += {this, &GuildHall::MemberSelectEvent};
  LIMember->selIndex = 0;
  LIMember->ShowNewItems(OnlineMembers(), ItemContainer::kNoneYet);
  TINotice->wideUnits = 3;
  GuildData& guilds = Guilds();
  RedPointActivity->SetActive(guilds.RedPointFlagActivity());
  RedPointWelfare->SetActive(guilds.RedPointFlagWelfare());
  RedPointApply->SetActive(guilds.ApplyRedPoint);
  // Both overlays are closed on each Init, so none stays open from an earlier showing.
  HideOperatePanel();
  HideEditNoticePanel();
  InitGuildInfo();
  InitGuildManage();
  ShowGuildInfo();
  Jurisdiction();
  Show();
}

void GuildHall::InitGuildInfo() {
  const auto hall = Guilds().UnionHallData();
  // Without hall data the labels keep what they show. Hall data that lacks its info part is read
  // as an empty message instead, which clears the old values.
  if (!hall) return;
  LOnlineNum->SetText(ToText(hall->has_online() ? hall->online().online_lst().Count() : 0));
  const ProtoBuf::UnionProto info = hall->has_info() ? hall->info() : ProtoBuf::UnionProto();
  LGuildName->SetText(info.name());
  LMasterName->SetText(info.leader_name());
  LGuildNO->SetText(ToText(info.union_id()));
  LGuildLevel->SetText(ToText(info.level()));
  LGuildPower->SetText(ToText(info.fight()));
  LGuildMemberNum->SetText(Format("{0}/{1}", info.cur_count(), Guilds().MemberLimit(info.level())));
  LGuildNotice->SetText(info.notice());
  const auto& badges = Guilds().GuildBadgeList;
  // An icon id outside the badge list hides the badge, and the same test below keeps the list from
  // being read out of range.
  BGuildBadge->GetNode()->SetActive(badges.HasIndex(info.icon_id()));
  if (badges.HasIndex(info.icon_id())) BGuildBadge->Init(badges[info.icon_id()]);
}

void GuildHall::InitGuildManage() {
  const auto hall = Guilds().UnionHallData();
  if (!hall) return;
  const ProtoBuf::UnionMgrProto mgr = hall->has_mgr() ? hall->mgr() : ProtoBuf::UnionMgrProto();
  uint64_t capacity = 0;
  // The capacity is the divisor for both bars, so a missing config or a capacity of 0 takes the
  // other branch, where the bars are set to 0 and the funds label shows 0 as the capacity.
  if (const auto coffers = Guilds().GetCoffersConfig(); coffers && coffers->exchequerCapacity > 0) {
    capacity = static_cast<uint64_t>(coffers->exchequerCapacity);
    // The cast keeps the division from cutting off the fraction: funds of 250 with a capacity of
    // 1000 give 0.25, where an integer division would give 0.
    PGuildCapital->SetValue(static_cast<float>(static_cast<double>(mgr.money()) / capacity));
    PWarnBar->SetValue(static_cast<float>(static_cast<double>(coffers->cordon) / capacity));
    LWarnValue->SetText(ToText(coffers->cordon));
    // Turns the bar's share into a place along its width: a cordon of 200 with a capacity of 1000
    // gives 0.2, so x is -150 + 0.2 * 300 = -90. This has to come before the bar is cut down
    // below, or the markers would leave the warning line.
    const float x = kWarnBarLeft + PWarnBar->Value() * kWarnBarWidth;
    for (const Ref<Node>& marker : {LWarn, LWarnValue->GetNode(), WarnFlag}) {
      UIUtility::SetLocalXYZ(marker, x, marker->LocalPosition().y, marker->LocalPosition().z);
    }
    // Funds under the line cut the warning bar to their own length: with funds at 0.1 and the line
    // at 0.2 the bar ends at 0.1, while the markers stay at 0.2.
    if (PGuildCapital->Value() < PWarnBar->Value()) PWarnBar->SetValue(PGuildCapital->Value());
  } else {
    PGuildCapital->SetValue(0);
    PWarnBar->SetValue(0);
    LWarnValue->SetText("");
  }
  LGuildCapital->SetText(Format("{0}/{1}", mgr.money(), capacity));
  LHallLevel->SetText(ToText(mgr.hall_lev()));
  LCoffersLevel->SetText(ToText(mgr.vault_lev()));
  LEscortLevel->SetText(ToText(mgr.escort_lev()));
  LShopLevel->SetText(ToText(mgr.shop_lev()));
  LWarehouseLevel->SetText(ToText(mgr.warehouse_lev()));
  LAltarLevel->SetText(ToText(mgr.altar_lev()));
  LCollegeLevel->SetText(ToText(mgr.college_lev()));
  LMagicdoorLevel->SetText(ToText(mgr.magic_lev()));
  LGuildCost->SetText(ToText(mgr.charge()));
}

// Reads the rights as they are at the call, so a change of post shows only after another call.
void GuildHall::Jurisdiction() {
  const GuildData& guilds = Guilds();
  BLevelUp->SetActive(guilds.Has(J::buildingUpgrade));
  BSet->SetActive(guilds.Has(J::joinCondition));
  // Shown to every member, but greyed for one who may not write the notice; a tap on it then says why.
  for (const auto& sprite : BEditNotice->GetNode()->GetComponentsInChildren<Sprite>(Inactive::Include)) {
    sprite->SetGrey(!guilds.Has(J::announcementEditing));
  }
  // Renaming has no right of its own here; the button follows changeBadge, the right that
  // ChangeBadgeEvent also asks for.
  BChangeName->SetActive(guilds.Has(J::changeBadge));
}

static Ref<Sprite> SpriteOf(const Ref<Button>& button) { return button->GetNode()->GetComponent<Sprite>(); }

// This method and ShowGuildManage each set both tab sprites and both panels, so the result does
// not depend on which tab was open before.
void GuildHall::ShowGuildInfo() {
  UIUtility::SetSpriteName(SpriteOf(BGuildInfo), kTabChosen);
  UIUtility::SetSpriteName(SpriteOf(BGuildManage), kTabOther);
  GGuildInfo->SetActive(true);
  GGuildManage->SetActive(false);
}

void GuildHall::ShowGuildManage() {
  UIUtility::SetSpriteName(SpriteOf(BGuildInfo), kTabOther);
  UIUtility::SetSpriteName(SpriteOf(BGuildManage), kTabChosen);
  GGuildInfo->SetActive(false);
  GGuildManage->SetActive(true);
}

void GuildHall::GuildInfoEvent() { ShowGuildInfo(); }

void GuildHall::GuildManageEvent() { ShowGuildManage(); }

void GuildHall::Show() { SetActive(true); }

void GuildHall::Hide() { SetActive(false); }

// --- Online members and the operation panel.

const ProtoBuf::UnionOnlineInfoProto* GuildHall::Touched() const {
  // The returned pointer leads into the message that the hall data holds. Callers use it at once
  // and do not keep it, as new hall data may replace that message.
  const auto hall = Guilds().UnionHallData();
  if (!hall || !hall->has_online()) return nullptr;
  const auto& online = hall->online().online_lst();
  // Turns away both -1 and an index past the end of a list that has become shorter, so callers
  // need to check only for null.
  return online.HasIndex(CurrentMemberIndex) ? &online[CurrentMemberIndex] : nullptr;
}

void GuildHall::MemberSelectEvent(int index, const Any&) {
  CurrentMemberIndex = index;
  const ProtoBuf::UnionOnlineInfoProto* member = Touched();
  if (!member) return;
  const Ref<Player> self = ActorMgr::Inst().GetPlayerMain();
  // The player's own entry opens no operation panel, as its actions are aimed at another player.
  if (self && member->cid() == self->GetActorId()) return;
  // Without a camera the panel opens at the hall's origin.
  Vec3 local{0, 0, 0};
  if (const Ref<Camera> camera = BFriend->GetCamera()) {
    const glm::vec2 pointer = Input::MousePosition();
    // The pointer goes from screen to world and then into the hall's own space, because the panel
    // is placed by a local position.
    local = GetNode()->ToLocal(camera->ScreenToWorldPoint(Vec3(pointer.x, pointer.y, 0)));
  }
  ShowOperatePanel(local.x, local.y);
  // Any tie other than Normal rules out a friend request. Both controls are set at each tap, since
  // one panel serves all members and would otherwise keep the state of the last one.
  const bool related = SocialMgr::Inst().GetSocialInteractType(member->cid()) != SocialInteractType::Normal;
  BFriendUnavailable->SetActive(related);
  BFriend->SetClickable(!related);
}

void GuildHall::ShowOperatePanel(float x, float y) {
  // Only y is limited: a tap at -200 opens the panel at -115, one at 40 stays at 40.
  UIUtility::SetLocalXYZ(VOperatePanel, x, std::max(y, kLowestOperatePanel), -15);
  VOperatePanel->SetActive(true);
}

void GuildHall::HideOperatePanel() { VOperatePanel->SetActive(false); }

void GuildHall::LookMemberEvent() {
  const ProtoBuf::UnionOnlineInfoProto* member = Touched();
  // The member may have left the online list since the tap; the button then does nothing, and the
  // two handlers below act alike.
  if (!member) return;
  const auto query = New<QueryWinParam>();
  query->m_Type = kLookAtPlayer;
  query->cid = member->cid();
  query->userName = member->name();
  UIMgr::Inst().Open(WinID::Query, query);
}

void GuildHall::MessageMemberEvent() {
  if (const ProtoBuf::UnionOnlineInfoProto* member = Touched())
    SocialMgr::Inst().OpenSocial(member->cid(), member->name());
}

void GuildHall::FriendEvent() {
  if (const ProtoBuf::UnionOnlineInfoProto* member = Touched()) {
    SocialMgr::Inst().ApplyRelationRequest(member->cid(), SocialGroupType::Friend, "");
  }
}

// --- The buttons.

void GuildHall::MemberListEvent() {
  auto& stack = Guilds().BackStack;
  // The hall is noted as the place to return to only if the stack is empty, so going back and
  // forth does not pile up entries.
  if (stack.IsEmpty()) stack.Add(GuildData::GuildViewName::Hall);
  Hide();
  Guilds().UnionMemberListReq();
}

void GuildHall::BackEvent() {
  // In prison the player gets a message and the window stays open, as the way to the guild's map
  // is barred.
  if (SceneMgr::Inst().IsPrison()) return AlertMgr::Inst().ShowMsg(kMsgInPrison);
  GuildData& guilds = Guilds();
  // The window is closed before the journey to the guild's map begins, the same order as in
  // GuildGuideEntry::Go.
  guilds.CloseMainSecondLayer();
  guilds.Dispatch(GuildData::GuildUIEventType::QuitGuild);
  guilds.FindEnterGuildResident(GuildData::GuildMapId);
}

void GuildHall::UpgradeEvent() {
  // Without a guild window instance the tap does nothing; the other handlers that open its panels
  // keep the same rule.
  if (UIGuild::Instance) UIGuild::Instance->OpenGuildUpgrade(kHallBuilding);
}

void GuildHall::SetupEvent() {
  if (UIGuild::Instance) UIGuild::Instance->OpenGuildSetup();
}

void GuildHall::ChangeNameEvent() {
  const auto param = New<WinMallParam>();
  param->m_Type = kRenameForGuild;
  UIMgr::Inst().Open(WinID::ChangeName, param);
}

void GuildHall::ChangeBadgeEvent() {
  // Jurisdiction does not touch the badge, so the right is checked at the tap, which without it
  // has no effect.
  if (Guilds().Has(J::changeBadge) && UIGuild::Instance) UIGuild::Instance->OpenGuildChangeBadge();
}

void GuildHall::GuildActivityEvent() {
  if (UIGuild::Instance) UIGuild::Instance->OpenGuildActivity();
}

void GuildHall::GuildWelfareEvent() {
  if (UIGuild::Instance) UIGuild::Instance->OpenGuildWelfare();
}

void GuildHall::OnClickTotem() { UIGuildTotem::Open(GetNode()); }

// --- The notice editor.

void GuildHall::ShowEditNoticePanel() {
  // What the server would answer, said at once.
  if (!Guilds().Has(J::announcementEditing)) {
    RefusedWithMessage(ProtoBuf::ERetCode::RET_UNION_HAS_NO_PERMISSION);
    return;
  }
  GEditNoticePanel->SetActive(true);
  InitEditNoticePanel();
}

void GuildHall::InitEditNoticePanel() {
  const auto hall = Guilds().UnionHallData();
  // Set before the field is filled, because checkBConfirmState compares against it. The editor
  // thus opens with the confirm button dead.
  tempNoticeStr = hall && hall->has_info() ? hall->info().notice() : std::string();
  TINotice->SetText(tempNoticeStr);
  checkBConfirmState(tempNoticeStr);
}

void GuildHall::HideEditNoticePanel() { GEditNoticePanel->SetActive(false); }

void GuildHall::NoticeTextChange(const Ref<TextInput>& input) {
  // The text is passed through InputStringSpecial and written back first, so the button and the
  // count are judged by what the field will really send.
  input->SetText(Utility::InputStringSpecial(input->GetText(), false));
  checkBConfirmState(input->GetText());
}

void GuildHall::checkBConfirmState(const std::string& text) {
  // With "Hi" stored, both "Hi" and an empty field keep the button dead, while "Hi!" enables it. A
  // text of blanks alone passes here and is caught in ConfirmNoticeEvent.
  const bool changed = !text.empty() && text != tempNoticeStr;
  BConfirm->SetClickable(changed);
  UIUtility::SetSpriteGray(SpriteOf(BConfirm), !changed);
  // The field takes nothing past its room, so the count says why a letter did not come.
  LNoticeRoom->SetText(Format("{0}/{1}", TINotice->Units(), TINotice->maxLength));
}

void GuildHall::ConfirmNoticeEvent() {
  const std::string text = TINotice->GetText();
  // A refused text leaves the editor open, so the player can correct it.
  if (Utility::ContainRestrict(text)) return AlertMgr::Inst().ShowMsg(kMsgNoticeNotAllowed);
  if (Trim(text).empty()) return AlertMgr::Inst().ShowMsg(kMsgNoticeEmpty);
  // Trimming serves only the test for emptiness; the text is sent as typed. The panel closes
  // without waiting for the answer, and the hall's notice label changes only when InitGuildInfo
  // runs again.
  Guilds().UnionEditNoticeReq(text);
  HideEditNoticePanel();
}

}  // namespace kelm
