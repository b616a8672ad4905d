/*
 * Shows the guild war's standings in two places: a rank window with both sides and the commands,
 * and a tip panel with a clock and, after the result, a countdown to leaving. Both draw from the
 * situation that GuildCombatMgr keeps and redraw on its OnRevInfo signal, with blue as the
 * player's side. A command goes from a click through the start check and a confirmation dialog to
 * the manager, which tests it again before sending. The panel's clock and its leave countdown
 * share one timer, so one must be freed before the other starts.
 */
#include "features/guild/war/UIGuildCombatRank.h"

#include <cstdlib>
#include <utility>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Guild.h"
#include "config/tables/Ui.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildData.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/blocks/BlockMgr.h"

namespace kelm {

COMPONENT(UIGuildCombatRankItem, BaseItem, FIELDS(rankItem, rankText, rname, rlevel, rKill, rCombo, rRes));
// The own row is optional, as a template may lack it; HasSelf must be asked before it is used.
COMPONENT(UIGuildCombatRankSide, Component,
          FIELDS(gname, tprogress, towers, combos, kills, attends, resources, level, progress, list, Buttons, btnRaise,
                 btnRepair),
          OPTIONAL(self), HANDLERS(OnClickRepair, OnClickRaise, OnClickUp, OnClickMiddle, OnClickDown));
COMPONENT(UIGuildCombatRank, IWin, FIELDS(left, right), HANDLERS(OnClickClose));
COMPONENT(UIGuildCombatTip, Component,
          FIELDS(bIcon, bName, bTowers, bBase, rIcon, rName, rTowers, rBase, gTime, gTimeDesc, leaveTip, leaveTime),
          HANDLERS(OnClickLeave, OnClickMenu));

namespace {

using RoadType = ProtoBuf::UnionWarDispatchArmyReq::RoadType;

constexpr int kMsgNotStarted = 100987;
constexpr int kMsgConfirmRaise = 101000;
constexpr int kMsgConfirmUp = 101001;
constexpr int kMsgConfirmMiddle = 101002;
constexpr int kMsgConfirmDown = 101003;
constexpr int kMsgConfirmRepair = 101004;
constexpr int kMsgSeconds = 100104;
constexpr int kMsgMinutes = 100105;

float LifeFraction(uint32_t percent) {
  // The life is in hundredths of a percent, so 9876 becomes 0.9876; the clamp keeps the progress
  // bar in range for values above kFullLife.
  return std::clamp(static_cast<float>(percent) / GuildCombatMgr::kFullLife, 0.0f, 1.0f);
}

// A count in its message, whichever of the two placeholders the message uses.
std::string Counted(int id, int count) {
  // The count goes into the lookup first, and Format runs only if "{0}" is still in the text
  // afterwards.
  const std::string text = Utility::getMsgContentFromId(id, count);
  return text.find("{0}") == std::string::npos ? text : Format(text, count);
}

void InitBadge(const Ref<GuildBadge>& badge, uint32_t id) {
  const auto& badges = GuildData::Inst().GuildBadgeList;
  // Ids beyond the badge list are skipped, which leaves the badge as it was.
  if (id < static_cast<uint32_t>(badges.Count())) badge->Init(badges[static_cast<int>(id)]);
}

}  // namespace

// --- A member's row.

void UIGuildCombatRankItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto member = As<ProtoBuf::UnionWarMember>(data);
  // SetData passes an empty value when the player is not on the side, and the row's labels then
  // keep their old text.
  if (!member) return;
  // The place comes from the manager's index, since the member carries no rank here. It counts
  // from 0, so place 0 is shown as rank 1, and -1 leaves the rank untouched.
  const int place = GuildCombatMgr::Inst().GetPlayerIndex(member->charId());
  if (place >= 0) UIUtility::SetRank(rankItem, rankText, place + 1);
  rname->SetText(member->charName());
  rlevel->SetText(ToText(member->level()));
  rKill->SetText(ToText(member->killNum()));
  rCombo->SetText(ToText(member->curContinuousKiLL()));
  rRes->SetText(ToText(member->resourceNum()));
}

// --- A side.

void UIGuildCombatRankSide::OnShown() { SetButtons(); }

// Goes by the guild post alone. SetData may hide the raise button again afterwards through
// SetBtnRaise, once the morale is at its top.
void UIGuildCombatRankSide::SetButtons() {
  const bool right = GuildCombatMgr::Inst().HasRight();
  for (const Ref<Button>& button : Buttons) button->SetActive(right);
  btnRaise->SetActive(right);
  btnRepair->SetActive(right);
}

void UIGuildCombatRankSide::SetData(const ProtoBuf::UnionWarSituation& data) {
  gname->SetText(data.unionName());
  const float life = LifeFraction(data.baseLifePercent());
  progress->SetValue(life);
  // The cast cuts the fraction off, so 9999 reads 99% and only a full base reads 100%.
  tprogress->SetText(Format("{0}%", static_cast<int>(life * 100)));
  towers->SetText(ToText(data.towerNum()));
  combos->SetText(ToText(data.maxContinuousKill()));
  kills->SetText(ToText(data.killNum()));
  attends->SetText(ToText(data.memberNum()));
  resources->SetText(ToText(data.resourceNum()));
  level->SetText(ToText(data.moraleLev()));
  list->ShowNewItems(data.member(), ItemContainer::kNone);
  // Everything below belongs to the side that owns the row. Without this stop the other side would
  // find no own member in its list and hide the shared row.
  if (!HasSelf()) return;
  const auto me = GameData::playerProperty();
  const uint64_t id = me ? me->id : 0;
  const int place =
      data.member().FindIndex([&](const ProtoBuf::UnionWarMember& member) { return member.charId() == id; });
  if (place >= 0) {
    self->BindData(data.member()[place]);
  } else {
    self->BindData(Any());
  }
  self->SetActive(place >= 0);
  SetBtnRaise(static_cast<int>(data.moraleLev()));
}

// A template that gives only one side its own row binds the other side's field to that same row.
bool UIGuildCombatRankSide::HasSelf() const {
  // The nearest side above the row in the node tree is its owner, so the comparison is true for
  // one side only, even if both fields point to the row.
  return self && self->GetNode()->GetComponentInParent<UIGuildCombatRankSide>().Get() == this;
}

void UIGuildCombatRankSide::SetBtnRaise(int morale) {
  const GuildCombatMgr& war = GuildCombatMgr::Inst();
  btnRaise->SetActive(war.HasRight() && morale != war.MaxRaiseLevel());
}

// Not a plain query: it also shows the message when the battle has not begun, so callers just
// return.
bool UIGuildCombatRankSide::Started() const {
  if (GuildCombatMgr::Inst().IsStarted()) return true;
  AlertMgr::Inst().ShowMsg(kMsgNotStarted);
  return false;
}

void UIGuildCombatRankSide::OnClickRepair() {
  if (!Started()) return;
  const auto row = GuildCombatMgr::Inst().Config();
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgConfirmRepair, {this, &UIGuildCombatRankSide::OnRepairAnswered},
                        row ? row->renewBaseCost : 0);
}

void UIGuildCombatRankSide::OnClickRaise() {
  if (!Started()) return;
  const GuildCombatMgr& war = GuildCombatMgr::Inst();
  // An empty situation stands in when none has arrived, so the dialog still opens, with level 1 as
  // the target and a stock of 0.
  const ProtoBuf::UnionWarSituation own =
      war.CurrentInfo && war.CurrentInfo->has_blueSude() ? war.CurrentInfo->blueSude() : ProtoBuf::UnionWarSituation();
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgConfirmRaise, {this, &UIGuildCombatRankSide::OnRaiseAnswered},
                        war.GetRaiseCost(), own.moraleLev() + 1, own.resourceNum());
}

void UIGuildCombatRankSide::OnClickUp() { NeedBuddy(kMsgConfirmUp, RoadType::Up); }
void UIGuildCombatRankSide::OnClickMiddle() { NeedBuddy(kMsgConfirmMiddle, RoadType::Middle); }
void UIGuildCombatRankSide::OnClickDown() { NeedBuddy(kMsgConfirmDown, RoadType::Down); }

void UIGuildCombatRankSide::NeedBuddy(int eid, RoadType road) {
  if (!Started()) return;
  // The dialog's callback carries only the answer, so the road waits here until OnBuddyAnswered
  // reads it.
  pendingRoad = road;
  const auto row = GuildCombatMgr::Inst().Config();
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, eid, {this, &UIGuildCombatRankSide::OnBuddyAnswered},
                        row ? row->soldierCostMaterial : 0);
}

void UIGuildCombatRankSide::OnRepairAnswered(AlertReturnType answer) {
  // Life and resources may have changed while the dialog was open; ReqRepair tests them against
  // the situation of this moment.
  if (answer == AlertReturnType::OK) GuildCombatMgr::Inst().ReqRepair();
}

void UIGuildCombatRankSide::OnRaiseAnswered(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) GuildCombatMgr::Inst().ReqRaise();
}

void UIGuildCombatRankSide::OnBuddyAnswered(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) GuildCombatMgr::Inst().ReqBuddy(pendingRoad);
}

// --- The window.

void UIGuildCombatRank::Open(const Ptr<IWinParam>& winParam) {
  GuildCombatMgr& war = GuildCombatMgr::Inst();
  // Listening starts before the request, so the reply is sure to reach RefreshUI. Close must
  // remove the same pair, or a closed window would go on being refreshed.
  war.OnRevInfo += {this, &UIGuildCombatRank::RefreshUI};
  war.ReqInfo();
  IWin::Open(winParam);
}

void UIGuildCombatRank::Close() {
  GuildCombatMgr::Inst().OnRevInfo -= {this, &UIGuildCombatRank::RefreshUI};
  IWin::Close();
}

void UIGuildCombatRank::OnClickClose() { UIMgr::Inst().Close(WinID::GuildCombatRank); }

void UIGuildCombatRank::RefreshUI() {
  const auto& info = GuildCombatMgr::Inst().CurrentInfo;
  if (!info) return;
  // A missing side is drawn from an empty message, which overwrites the figures of an earlier one.
  left->SetData(info->has_blueSude() ? info->blueSude() : ProtoBuf::UnionWarSituation());
  right->SetData(info->has_redSide() ? info->redSide() : ProtoBuf::UnionWarSituation());
}

// --- The tip panel.

// The outcome may come while a window hides the panel, so the panel hears of it for as long as it lives.
void UIGuildCombatTip::OnCreated() { GuildCombatMgr::Inst().OnRevResult += {this, &UIGuildCombatTip::ShowLeave}; }

// Takes back what OnCreated added and frees the timer, as both hold a callback into this object.
void UIGuildCombatTip::OnDestroyed() {
  GuildCombatMgr::Inst().OnRevResult -= {this, &UIGuildCombatTip::ShowLeave};
  Stop();
}

void UIGuildCombatTip::OnShown() {
  RefreshUI();
  WhileShown::Of(this).Listen(GuildCombatMgr::Inst().OnRevInfo, {this, &UIGuildCombatTip::RefreshUI});
  // Once the result is in, the countdown's timer is already running and has survived OnHidden, so
  // only the display is switched; creating the clock timer here would replace it.
  if (leaving) return SetState(true);
  GameTimer::Inst().FreeTimer(timer);
  timer = GameTimer::Inst().CreateTimer({this, &UIGuildCombatTip::SetTime}, 1, 1);
  // Called once directly so that the label is right before the first tick.
  SetTime();
  SetState(false);
}

void UIGuildCombatTip::OnHidden() {
  // The clock can stop while hidden, as it is worked out afresh from the current time. The
  // countdown lives in ltick and has to keep running.
  if (!leaving) Stop();
}

void UIGuildCombatTip::Stop() { GameTimer::Inst().FreeTimer(timer); }

void UIGuildCombatTip::RefreshUI() {
  const auto& info = GuildCombatMgr::Inst().CurrentInfo;
  if (!info) return;
  const auto side = [](const ProtoBuf::UnionWarSituation& data, const Ref<GuildBadge>& icon,
                       const Ref<sp2dUILabel>& name, const Ref<sp2dUILabel>& towers, const Ref<sp2dUILabel>& base) {
    InitBadge(icon, data.iconId());
    name->SetText(data.unionName());
    towers->SetText(ToText(data.towerNum()));
    base->SetText(Format("{0}%", ToText(static_cast<double>(data.baseLifePercent()) / 100, "F2")));
  };
  side(info->has_blueSude() ? info->blueSude() : ProtoBuf::UnionWarSituation(), bIcon, bName, bTowers, bBase);
  side(info->has_redSide() ? info->redSide() : ProtoBuf::UnionWarSituation(), rIcon, rName, rTowers, rBase);
}

void UIGuildCombatTip::SetTime() {
  const GuildCombatMgr& war = GuildCombatMgr::Inst();
  const bool started = war.IsStarted();
  const auto text = ConfigMgr::GetUiActivityUICfg(started ? kBeforeEndText : kBeforeStartText);
  gTimeDesc->SetText(text ? text->notesContent : std::string());
  const DateTime now = GameData::Inst().CurDateTime();
  // The distance to the start before the battle and to the end during it, without its sign. 754
  // seconds give 12 minutes and 34 seconds.
  const int64_t d = std::llabs((now - (started ? war.endTime() : war.startTime())).Ticks()) / TimeSpan::kTicksPerSecond;
  sb.clear();
  sb += Counted(kMsgMinutes, static_cast<int>(d / 60 % 60));
  sb += Counted(kMsgSeconds, static_cast<int>(d % 60));
  gTime->SetText(sb);
  if (started) BlockMgr::Inst().DisapperAllBlock();
}

void UIGuildCombatTip::ShowLeave() {
  // Only the first result starts the countdown; a second one would otherwise set ltick back to its
  // full length.
  if (std::exchange(leaving, true)) return;
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(kWarInstance);
  ltick = row ? row->endTimes : 0;
  SetState(true);
  GameTimer::Inst().FreeTimer(timer);
  timer = GameTimer::Inst().CreateTimer({this, &UIGuildCombatTip::Leaving}, 1, 1);
  // The direct call shows the first number at once. With endTimes 3 the label reads 3 now, then 2
  // and 1 on the next ticks, and the third tick leaves. A missing row gives 0 and leaves
  // immediately.
  Leaving();
}

void UIGuildCombatTip::Leaving() {
  if (ltick < 1) {
    Stop();
    OnClickLeave();
  }
  leaveTime->SetText(Counted(kMsgSeconds, ltick));
  --ltick;
}

void UIGuildCombatTip::OnClickLeave() {
  // Also reached from the leave button. A zero count sends the next tick of a running countdown
  // into the branch that stops the timer.
  ltick = 0;
  InstanceMgr::Inst().RequestInstanceLeave();
}

void UIGuildCombatTip::SetState(bool val) {
  leaveTip->SetActive(val);
  gTime->SetActive(!val);
}

void UIGuildCombatTip::OnClickMenu() { UIMgr::Inst().Open(WinID::GuildCombatRank); }

}  // namespace kelm
