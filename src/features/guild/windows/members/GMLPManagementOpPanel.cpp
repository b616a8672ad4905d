/*
 * Runs the menu of actions on one guild member, with a sub-menu for changing the member's post.
 * Init takes the member and lays out both parts through Jurisdiction, which shows buttons by the
 * member's post and the viewer's rights. InitPostNum separately sets how many places each post has
 * left, when the sub-menu opens or on ReFresh. The handlers send their requests for the member
 * held in MemInfo, which stays in place after Hide.
 */
#include "features/guild/windows/members/GMLPManagementOpPanel.h"

#include "base/Format.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GMLPManagementOpPanel, Component,
          FIELDS(BLook, BMessage, BFriend, BFriendUnavailable, BAppointDismiss, BKickout, GSubPanel, BVice, BElder,
                 BElite, BDismiss, BViceUnavailable, BElderUnavailable, BEliteUnavailable, LViceNum, LElderNum,
                 LEliteNum, mainSlicedSprite, subSlicedSprite),
          HANDLERS(Hide, LookEvent, MessageEvent, FriendEvent, AppointDismissEvent, KickoutEvent, ViceEvent, ElderEvent,
                   EliteEvent, DismissEvent));

namespace {

using J = GuildData::Jurisdiction;
using Post = GuildData::GuildPost;

constexpr int kMsgReallyExpel = 100798;
constexpr int kLookAtPlayer = 1;
// The main panel's height with only the three buttons, with the appoint button, and what the expel button adds.
constexpr float kMainBase = 220;
constexpr float kMainWithAppoint = 290;
// One button's share of the height in both the main panel and the sub-menu, and the distance
// between stacked buttons.
constexpr float kButtonStep = 70;
// The sub-menu's rim, and where its buttons stack up from.
constexpr float kSubRim = 10;
constexpr float kSubFirstY = 40;
constexpr float kSubButtonZ = -0.3f;

GuildData& Guilds() { return GuildData::Inst(); }

void SetShown(const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); }

}  // namespace

void GMLPManagementOpPanel::Init(const ProtoBuf::UnionMemInfoProto& member) {
  // The menu keeps its own copy, since the handlers and the answer to the expel question use it
  // after this call has returned.
  MemInfo = New<ProtoBuf::UnionMemInfoProto>(member);
  GSubPanel->SetActive(false);
  Jurisdiction();
  Show();
  // Any relation other than Normal blocks the request, not friendship alone. This is settled here
  // only; ReFresh does not look at it again.
  const bool related = SocialMgr::Inst().GetSocialInteractType(MemInfo->cid()) != SocialInteractType::Normal;
  BFriendUnavailable->SetActive(related);
  BFriend->SetClickable(!related);
}

// Looks the member up by cid in the current member list, so that a changed post is picked up. If
// the list is absent or no longer holds the member, the held record is returned, and MemInfo does
// not turn null.
Ptr<ProtoBuf::UnionMemInfoProto> GMLPManagementOpPanel::Member() const {
  const auto members = Guilds().UnionMemberListData();
  if (MemInfo && members && members->has_member_lst()) {
    for (const auto& member : members->member_lst().mem_lst()) {
      if (member.cid() == MemInfo->cid()) return New<ProtoBuf::UnionMemInfoProto>(member);
    }
  }
  return MemInfo;
}

void GMLPManagementOpPanel::Jurisdiction() {
  // Without a member list or a member, the buttons and sizes stay as they were.
  if (!Guilds().UnionMemberListData() || !MemInfo) return;
  // The record is renewed before the switch, because both the main panel and SetSubOp go by its
  // duty.
  MemInfo = Member();
  switch (static_cast<Post>(MemInfo->duty())) {
    case Post::President:
      OpPresident();
      break;
    case Post::VicePresident:
      OpVicePresident();
      break;
    case Post::Elders:
      OpElders();
      break;
    case Post::Elite:
      OpElite();
      break;
    case Post::Member:
      OpMember();
      break;
    default:
      break;
  }
  SetSubOp();
}

void GMLPManagementOpPanel::ReFresh() {
  // Counting places sets whether the post buttons can be clicked, and Jurisdiction sets whether
  // they are shown. An open sub-menu stays open.
  InitPostNum();
  Jurisdiction();
}

// Nobody can appoint, dismiss or expel the president from this menu, whatever rights they hold.
void GMLPManagementOpPanel::OpPresident() {
  SetShown(BAppointDismiss, false);
  SetShown(BKickout, false);
  mainSlicedSprite->SetDimensions({kMainWidth, kMainBase});
}

void GMLPManagementOpPanel::OpVicePresident() { SetMainOp(J::appointAndRemoveVP, J::expelVP); }

void GMLPManagementOpPanel::OpElders() { SetMainOp(J::appointAndRemoveElder, J::expelElder); }

void GMLPManagementOpPanel::OpElite() { SetMainOp(J::appointAndRemoveElite, J::expelElite); }

// A plain member has no post to lose, so the button for posts hangs on the right over the elite
// post, while expelling has a right of its own, expelMass.
void GMLPManagementOpPanel::OpMember() { SetMainOp(J::appointAndRemoveElite, J::expelMass); }

void GMLPManagementOpPanel::SetMainOp(J appoint, J expel) {
  const GuildData& guilds = Guilds();
  const bool mayAppoint = guilds.Has(appoint);
  const bool mayExpel = guilds.Has(expel);
  SetShown(BAppointDismiss, mayAppoint);
  // The height follows the buttons shown: 220 with neither, 290 with one of the two, and 360 with
  // both.
  float height = mayAppoint ? kMainWithAppoint : kMainBase;
  SetShown(BKickout, mayExpel);
  if (mayExpel) height += kButtonStep;
  mainSlicedSprite->SetDimensions({kMainWidth, height});
}

void GMLPManagementOpPanel::SetSubOp() {
  const GuildData& guilds = Guilds();
  const auto post = static_cast<Post>(MemInfo->duty());
  List<Ref<Button>> stacked;
  // The height grows by one step for each offered button. For an elder seen with all the rights,
  // dismiss, elite and vice are offered: the height is 10 + 3 * 70 = 220 and the buttons sit at
  // 40, 110 and 180.
  float height = kSubRim;
  const auto offer = [&](const Ref<Button>& button, bool shown) {
    SetShown(button, shown);
    if (!shown) return;
    height += kButtonStep;
    // Only shown buttons join the stack, so a hidden one leaves no gap.
    stacked.Add(button);
  };
  if (post == Post::Member) {
    SetShown(BDismiss, false);
    offer(BElite, guilds.Has(J::appointAndRemoveElite));
  } else {
    // No right is tested here, as the button that opens the sub-menu is itself shown only with the
    // right over the member's present post.
    offer(BDismiss, true);
    offer(BElite, post != Post::Elite && guilds.Has(J::appointAndRemoveElite));
  }
  offer(BElder, post != Post::Elders && guilds.Has(J::appointAndRemoveElder));
  offer(BVice, post != Post::VicePresident && guilds.Has(J::appointAndRemoveVP));
  subSlicedSprite->SetDimensions({kSubWidth, height});
  for (int i = 0; i < stacked.Count(); ++i) {
    UIUtility::SetLocalXYZ(stacked[i]->GetNode(), 0, kSubFirstY + kButtonStep * static_cast<float>(i), kSubButtonZ);
  }
}

void GMLPManagementOpPanel::InitPostNum() {
  GuildData& guilds = Guilds();
  const auto constant = guilds.GetConstantConfig();
  const auto hall = guilds.UnionHallData();
  const int level = hall && hall->has_info() ? hall->info().level() : 0;
  // Level 1 reads row 0. Missing hall data gives level 0 and so index -1, which is treated like an
  // unknown level.
  if (!constant || !constant->guildLevel.HasIndex(level - 1)) {
    // A guild level the table does not know offers no place.
    InitVicePost(0);
    InitElderPost(0);
    InitElitePost(0);
    return;
  }
  const auto& limits = constant->guildLevel[level - 1];
  // Free places are the level's limit less the present holders: a limit of 2 with one holder
  // leaves 1.
  InitVicePost(limits.VP - guilds.GuildPostCount.GetOr(Post::VicePresident));
  InitElderPost(limits.Elder - guilds.GuildPostCount.GetOr(Post::Elders));
  InitElitePost(limits.Elite - guilds.GuildPostCount.GetOr(Post::Elite));
}

void GMLPManagementOpPanel::InitVicePost(int free) { InitPost(BVice, BViceUnavailable, LViceNum, free); }

void GMLPManagementOpPanel::InitElderPost(int free) { InitPost(BElder, BElderUnavailable, LElderNum, free); }

void GMLPManagementOpPanel::InitElitePost(int free) { InitPost(BElite, BEliteUnavailable, LEliteNum, free); }

// A full post looks unavailable and ignores clicks; more holders than places leave it usable, as the server decides.
void GMLPManagementOpPanel::InitPost(const Ref<Button>& button, const Ref<Node>& unavailable,
                                     const Ref<sp2dUILabel>& label, int free) {
  // The number is shown as it is, so two holders of a single place read -1.
  label->SetText(ToText(free));
  unavailable->SetActive(free == 0);
  button->SetClickable(free != 0);
}

void GMLPManagementOpPanel::Show() { SetActive(true); }

void GMLPManagementOpPanel::Hide() {
  // The sub-menu is closed as well, so it does not reappear when the panel is next shown.
  GSubPanel->SetActive(false);
  SetActive(false);
}

void GMLPManagementOpPanel::LookEvent() {
  const auto query = New<QueryWinParam>();
  query->m_Type = kLookAtPlayer;
  query->cid = MemInfo->cid();
  query->userName = MemInfo->name();
  UIMgr::Inst().Open(WinID::Query, query);
}

void GMLPManagementOpPanel::MessageEvent() { SocialMgr::Inst().OpenSocial(MemInfo->cid(), MemInfo->name()); }

void GMLPManagementOpPanel::FriendEvent() {
  SocialMgr::Inst().ApplyRelationRequest(MemInfo->cid(), SocialGroupType::Friend, "");
}

void GMLPManagementOpPanel::AppointDismissEvent() {
  // Init does not count the places, so they are brought up to date before the sub-menu appears.
  InitPostNum();
  GSubPanel->SetActive(true);
}

void GMLPManagementOpPanel::KickoutEvent() {
  // Nothing is sent yet: the request waits for KickoutAnswer, and an answer other than OK drops
  // it.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgReallyExpel, {this, &GMLPManagementOpPanel::KickoutAnswer});
  Hide();
}

void GMLPManagementOpPanel::KickoutAnswer(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) Guilds().UnionKickReq(MemInfo->cid());
}

void GMLPManagementOpPanel::ViceEvent() {
  Hide();
  AppointReq(Post::VicePresident);
}

void GMLPManagementOpPanel::ElderEvent() {
  Hide();
  AppointReq(Post::Elders);
}

void GMLPManagementOpPanel::EliteEvent() {
  Hide();
  AppointReq(Post::Elite);
}

void GMLPManagementOpPanel::DismissEvent() {
  Hide();
  Guilds().UnionRelieveReq(MemInfo->cid());
}

// Sends the chosen post as its number. The menu has been hidden by then, and its buttons change
// only when Jurisdiction or InitPostNum runs again.
void GMLPManagementOpPanel::AppointReq(Post post) { Guilds().UnionAppointReq(MemInfo->cid(), static_cast<int>(post)); }

}  // namespace kelm
