/*
 * Keeps up to two badges under one node: one for the automatic state that UI_Auto_Event reports,
 * one for the automatic fight that the Instance event reports. OnShown subscribes and draws the
 * current state, Update hides both while floating tips show, and OnHidden removes them. The static
 * ShowTaskFinishEffect stands apart and uses the reference set in OnCreated only to tell whether
 * the component exists.
 */
#include "hud/panels/AutoEffectUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(AutoEffectUI, Component, FIELDS(UIEffectPos));

namespace {

using AutoType = UIAutoEffectMgr::AutoType;

constexpr int kSoundTaskFinished = 580140034;
constexpr int kSoundTaskAccepted = 580140035;
constexpr int kFightByHand = 0;
constexpr int kFightByItself = 2;
constexpr char kFightBadge[] = "efx310014";

struct Badge {
  AutoType state;
  const char* effect;
};
constexpr Badge kBadges[] = {
    {AutoType::Move, "efx310013"},    {AutoType::Fight, kFightBadge},        {AutoType::Mining, "efx110002"},
    {AutoType::Fishing, "efx110003"}, {AutoType::Flaying, "efx110004"},      {AutoType::HerbGathering, "efx110001"},
    {AutoType::Follow, "efx470006"},  {AutoType::AutoFightSet, "efx470007"},
};

}  // namespace

void AutoEffectUI::ShowTaskFinishEffect() {
  if (!script) return;
  AudioMgr::Inst().PlayAudioUI(kSoundTaskFinished, kSoundTaskAccepted);
  UIMgr& windows = UIMgr::Inst();
  // A window that is still open from the last quest is closed first, so that it opens afresh for
  // this one.
  if (windows.GetWinShow(WinID::TaskStateEffect)) windows.Close(WinID::TaskStateEffect);
  windows.Open(WinID::TaskStateEffect);
}

void AutoEffectUI::OnCreated() { script = this; }

void AutoEffectUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Instance, {this, &AutoEffectUI::Fight});
  WhileShown::Of(this).Listen(enumGameEvent::UI_Auto_Event, {this, &AutoEffectUI::Auto});
  // The events tell only of changes, so a state that began before the panel showed is read here.
  CreateEffect(UIAutoEffectMgr::Inst().autoType());
}

void AutoEffectUI::OnHidden() {
  UIEffectMgr::Inst().RemoveEffect(fightEffect);
  UIEffectMgr::Inst().RemoveEffect(effect);
}

void AutoEffectUI::Update() {
  // Only the node of a badge is switched, not the badge itself, so it comes back by itself once
  // the tips are gone.
  const bool clear = UIEffectMgr::Inst().ShownFloatTips().IsEmpty();
  for (const Ref<UIEffect>& badge : {effect, fightEffect}) {
    if (badge && badge->effectBaseTran) badge->effectBaseTran->SetActive(clear);
  }
}

void AutoEffectUI::Auto(const Any& notice) {
  const auto change = Cast<UIAutoEffectMgr::AutoEffectRetnObj>(notice);
  // An Add draws the badge for the state in obj. Any other update removes the badge, unless obj is
  // 0, which leaves it standing.
  if (change->update == UIAutoEffectMgr::AutoUpdate::Add) {
    CreateEffect(AutoType(change->obj));
  } else if (change->obj != 0) {
    UIEffectMgr::Inst().RemoveEffect(effect);
  }
}

void AutoEffectUI::CreateEffect(AutoType state) {
  // The old badge goes first, so a state without a row in kBadges ends with no badge at all.
  UIEffectMgr::Inst().RemoveEffect(effect);
  for (const Badge& badge : kBadges) {
    if (badge.state == state) effect = UIEffectMgr::Inst().CreateEffect(badge.effect, UIEffectPos);
  }
}

void AutoEffectUI::Fight(const Any& notice) {
  const auto news = Cast<InstanceMgr::InstanceRetnObj>(notice);
  if (news->type == InstanceMgr::InstanceRetnType::AutoFight) ExecuteFight(InstanceMgr::Inst().curFightType);
}

void AutoEffectUI::ExecuteFight(int kind) {
  // A badge that already stands is kept, so repeated notices do not stack badges. A kind other
  // than these two changes nothing.
  if (kind == kFightByItself && !fightEffect) fightEffect = UIEffectMgr::Inst().CreateEffect(kFightBadge, UIEffectPos);
  if (kind == kFightByHand) UIEffectMgr::Inst().RemoveEffect(fightEffect);
}

}  // namespace kelm
