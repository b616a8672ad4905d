/*
 * Drives the wait for a relive from one counter, t, which the open parameter fills and each call
 * of CountDown lowers by one. When the counter runs out the free request goes out by itself,
 * through the same handler as the free button. The window also listens for instance notices, and
 * one that reports a relive closes it.
 */
#include "features/guild/war/UIGuildCombatRelive.h"

#include "config/ConfigMgr.h"
#include "config/tables/Msg.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UIGuildCombatRelive, IWin, FIELDS(tip, diamond), HANDLERS(OnClickRelive, OnClickDiamondRelive));

namespace {
constexpr int kFreeRelive = 0;
constexpr int kPaidRelive = 1;
}  // namespace

void UIGuildCombatRelive::Open(const Ptr<IWinParam>& winParam) {
  param = As<ReliveParam>(winParam);
  IWin::Open(winParam);
  // The base Open has already run by now, so a missing or foreign parameter has to close the
  // window again through UIMgr.
  if (!param) {
    UIMgr::Inst().Close(WinID::GuildWarRelive);
    return;
  }
  t = param->time;
  const auto text = ConfigMgr::GetMsgMsgCfg(param->msgid);
  format = text ? text->content : std::string();
  // A timer left from an earlier Open is freed first, or two timers would lower t together.
  GameTimer::Inst().FreeTimer(timer);
  timer = GameTimer::Inst().CreateTimer({this, &UIGuildCombatRelive::CountDown}, 1, 1);
  const uint64_t held = UIUtility::CoinTransform().Diamond;
  diamond->SetText(UIUtility::GetConditionNum(param->cost, static_cast<int>(held)));
  Listen(enumGameEvent::Instance, {this, &UIGuildCombatRelive::Relive});
  // The first call is made at once, so the text is filled before the timer's first tick. With a
  // time of 3, the calls show 3, 2 and 1, and the fourth finds t at 0 and asks for the free
  // relive.
  CountDown();
}

void UIGuildCombatRelive::Close() {
  GameTimer::Inst().FreeTimer(timer);
  IWin::Close();
}

void UIGuildCombatRelive::CountDown() {
  if (t < 1) {
    GameTimer::Inst().FreeTimer(timer);
    OnClickRelive();
  }
  tip->SetText(Utility::getContentFromString(format, t));
  --t;
}

void UIGuildCombatRelive::OnClickRelive() {
  InstanceMgr::Inst().RequestInstanceRelive(kFreeRelive);
  UIMgr::Inst().Close(WinID::GuildWarRelive);
}

// Unlike the free relive this leaves the window open; it closes when Relive receives the notice.
void UIGuildCombatRelive::OnClickDiamondRelive() { InstanceMgr::Inst().RequestInstanceRelive(kPaidRelive); }

void UIGuildCombatRelive::Relive(const Any& notice) {
  const auto news = As<InstanceMgr::InstanceRetnObj>(notice);
  if (news && news->type == InstanceMgr::InstanceRetnType::Relive) UIMgr::Inst().Close(WinID::GuildWarRelive);
}

}  // namespace kelm
