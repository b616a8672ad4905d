/*
 * Shows the count that UI_MonsterAttackBox brings and hides the box when a scene other than the
 * attacked one loads. Only the root node is switched on and off, while the component itself
 * listens from creation to destruction.
 */
#include "features/activities/badges/UIMonsterAttackReward.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Activity.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(UIMonsterAttackReward, Component, FIELDS(num, root, efx), HANDLERS(OnClick, CheckEfx));

namespace {

constexpr int kMonsterAttack = 530200012;  // the activity: its argument is the attacked scene
constexpr int kMsgBoxInfo = 101041;
constexpr float kOpeningSeconds = 2;
constexpr float kCheckSeconds = 6;

}  // namespace

void UIMonsterAttackReward::OnCreated() {
  root->SetActive(false);
  // Registered here and not on showing, since root starts hidden and it is a count that makes it
  // appear.
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_MonsterAttackBox, {this, &UIMonsterAttackReward::RefreshUI});
  GameEvent::Inst().AddEventListener(enumGameEvent::SceneLoad, {this, &UIMonsterAttackReward::OnSceneChange});
}

// The listeners point to this object, so they have to be removed before it is gone.
void UIMonsterAttackReward::OnDestroyed() { GameEvent::Inst().RemoveListenersOf(this); }

void UIMonsterAttackReward::RefreshUI(const Any& count) {
  // A payload that is not an int becomes -1 and hides the box. A count of 0 keeps it visible and
  // shows 0.
  const int boxes = As<int>(count).value_or(-1);
  root->SetActive(boxes >= 0);
  if (boxes < 0) return;
  // The opening effect plays only for the first count in this component's life; later counts just
  // change the number.
  if (firstTime) {
    UIEffectMgr::Inst().CreateEffect(UIEffectDefine::onBoxShow, efx, kOpeningSeconds);
    firstTime = false;
  }
  num->SetText(ToText(boxes));
}

// Coming back to the attacked scene shows nothing until the next count.
void UIMonsterAttackReward::OnSceneChange(const Any&) {
  const auto activity = ConfigMgr::GetActivityDailyCfg(kMonsterAttack);
  // Without a table row the attacked scene is unknown, and the box is hidden on every scene load.
  if (activity && SceneMgr::Inst().m_sceneID == activity->typeArgs) return;
  root->SetActive(false);
}

void UIMonsterAttackReward::OnClick() { AlertMgr::Inst().Show(AlertType::OK, kMsgBoxInfo); }

// Plays the same effect as the first showing, but for 6 seconds instead of 2.
void UIMonsterAttackReward::CheckEfx() {
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::onBoxShow, efx, kCheckSeconds);
}

}  // namespace kelm
