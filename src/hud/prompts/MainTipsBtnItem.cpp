/*
 * Shows either a prompt with its cooldown or a running progress on one button, each with a timer
 * of its own. The two ShowData methods switch between these modes through SetBtn, and
 * mIsInProgress records which one is on. Press and the timers decide nothing about the prompts
 * themselves: they report through clickRes and progressRes, and the owner then calls ShowData
 * again.
 */
#include "hud/prompts/MainTipsBtnItem.h"

#include "combat/controls/SkillTimer.h"
#include "config/tables/Button.h"
#include "engine/scene/Registration.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {

COMPONENT(MainTipsBtnItem, Component, FIELDS(bgIcon, descObj, show, effObj, progress, waitTimeObj), HANDLERS(Press));

constexpr char kReadyEffect[] = "efx5550427";

void MainTipsBtnItem::OnCreated() {
  skillTimer = show->AddComponent<SkillTimer>();
  skillTimer->SetFillSprite(progress);
  skillTimer->FinishCallback = {this, &MainTipsBtnItem::WorkingFinish};
  waitSkillTimer = bgIcon->GetNode()->AddComponent<SkillTimer>();
  waitSkillTimer->SetFillSprite(waitTimeObj);
  waitSkillTimer->FinishCallback = {this, &MainTipsBtnItem::ProgressFinish};
}

void MainTipsBtnItem::OnHidden() {
  RemoveEffect();
  PlayerAction::setAutoActiveNull({this, &MainTipsBtnItem::Press});
}

void MainTipsBtnItem::Press() {
  // A running progress takes no presses. During a cooldown the press is still reported, as CDing,
  // while a player who cannot use a skill gets no report at all.
  if (mIsInProgress) return;
  if (skillTimer->GetWorking()) {
    clickRes(MainBtnState::CDing);
  } else if (GameData::player()->CanSkill()) {
    // Runs before clickRes, because the owner may answer that call with another prompt, and
    // retnObj would then belong to the new one.
    if (const auto row = retnObj->config()) EffectTrigger::execTrigger(row->clickEffect);
    clickRes(MainBtnState::Click);
  }
}

void MainTipsBtnItem::ShowData(const Ptr<MainBtnTipsParam>& prompt) {
  SetBtn(prompt, false);
  // Stops the progress ring, which may still be running from the other mode.
  waitSkillTimer->SetWorking(false, 0);
  // Only a cooldown with time left counts: with a maximum of 10 and 4 already past, the ring
  // starts at 4 and has 6 to go. With both at 0 the button is ready at once.
  const bool cooling = prompt->maxCDTime > prompt->beginCDTime;
  skillTimer->SetDurationTime(prompt->maxCDTime);
  skillTimer->SetWorking(cooling, prompt->beginCDTime);
  if (cooling) {
    RemoveEffect();
  } else {
    WorkingFinish();
  }
}

void MainTipsBtnItem::ShowData(const Ptr<MainBtnProgressParam>& running) {
  SetBtn(running->btnTipsParam, true);
  RemoveEffect();
  waitSkillTimer->SetDurationTime(running->ProgressTime());
  // Starts at the time already elapsed, so a button shown again 2 seconds into a 5-second action
  // carries on from there.
  waitSkillTimer->SetWorking(true, running->CurProgressTime());
}

void MainTipsBtnItem::SetBtn(const Ptr<MainBtnTipsParam>& prompt, bool isProgress) {
  mIsInProgress = isProgress;
  retnObj = prompt;
  UIUtility::SetCommonIcon(bgIcon, prompt->Icon());
  descObj->SetText(prompt->BtnDesc());
}

void MainTipsBtnItem::WorkingFinish() {
  // Reached at the end of a cooldown and from ShowData without one. The check keeps a second
  // effect from being laid over the first.
  if (!effect) effect = UIEffectMgr::Inst().CreateEffect(kReadyEffect, effObj);
}

void MainTipsBtnItem::ProgressFinish() { progressRes(); }

void MainTipsBtnItem::RemoveEffect() { UIEffectMgr::Inst().RemoveEffect(effect); }

}  // namespace kelm
