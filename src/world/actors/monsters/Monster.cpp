#include "world/actors/monsters/Monster.h"

#include "combat/GameHelper.h"
#include "config/tables/Monster.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Clock.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/movement/Movebase.h"
#include "world/actors/states/MonsterFSM.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfoMonster.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {
namespace {

constexpr int kBossType = 3;
constexpr int kDeathWithStayTime = 1;

// In seconds.
constexpr float kEffectTime = 2;
constexpr float kBodyCheckInterval = 3;
constexpr float kBossCameraStay = 4;
constexpr float kRestBeforeSinking = 3;
constexpr float kTimeToSinkOwnHeight = 1.5f;
constexpr float kBodyTimeBesidesHeight = 2;  // a body lasts one more second for each unit of its height

}  // namespace

void Monster::OnInit() {
  m_enumSceneType = enumSceneSpriteType::MONSTER;
  m_property = New<MonsterProperty>();
  iFSM = New<MonsterFSM>(*this);
  Actor::OnInit();
}

Ptr<sp2dTopInfo> Monster::creatTopInfo() { return New<sp2dTopInfoMonster>(); }

const MonsterMonsterConfig& Monster::Config() const {
  static const MonsterMonsterConfig kBlank{};
  const Ptr<MonsterProperty> record = GetProperty<MonsterProperty>();
  return record && record->config() ? *record->config() : kBlank;
}

void Monster::ReSet() {
  ActorMgr::Inst().checkBossCamera();
  Actor::ReSet();
}

bool Monster::OnLoadComplete(const Ref<Node>& model) {
  if (Config().isViewVisible == 1) GameHelper::ShowVision(this);
  return Actor::OnLoadComplete(model);
}

void Monster::newCreateToScene() {
  Actor::newCreateToScene();
  const MonsterMonsterConfig& row = Config();
  Present(row.bornEffect, row.bornTrigger, row.bornAudio);
}

void Monster::Present(const std::string& effect, const std::string& triggers, int audioId) {
  EffectMgr::Inst().CreateEffect2(effect, m_property->position, kEffectTime);
  EffectTrigger::execTrigger(triggers);
  const int group = Config().monsterType == kBossType ? AudioMgr::Type5_boss : AudioMgr::Type6_eff;
  AudioMgr::Inst().PlayEffectId(group, audioId, GetTransform(), 1, audioRatio);
}

bool Monster::IsSelectable() const {
  const Ptr<MonsterProperty> record = GetProperty<MonsterProperty>();
  return !IsDead() && (!record || record->SelectAble());
}

// The walk is wanted even towards a monster that may not be selected. But a body that is about to go, or a monster
// that has already left the view, would only start a route that finds no actor to walk to.
void Monster::Selected(bool needMove) {
  if (IsSelectable()) Actor::Selected(needMove);
  if (needMove && !IsDead() && ActorMgr::Inst().FindActor(GetActorId(), true).Get() == this) {
    MapFindCross::Inst().StartActor(GetActorId());
  }
}

void Monster::_MoveStart(Movebase& mover, const List<Vec3>&, int) {
  // Even if it runs already: the new path may be at another pace.
  if (mover.m_type == enumMoveType::MoveByMap) ToRun();
}

bool Monster::InUseSkill() const { return false; }

void Monster::ToRun() {
  if (IsDead()) return;
  // Compared as speeds, since multiplying one back into thousandths can round it up past its own row.
  const bool chases = GetMoveSpeed() > static_cast<float>(Config().mSpeed) / Property::kSpeedScale;
  ChangeState(chases ? enumActorState::ATTACK_RUN : enumActorState::RUN);
}

void Monster::ToHurt() {
  if (Config().isAttackedShowOff == 0 && m_logic->IsIdle()) Actor::ToHurt();
}

void Monster::ToSkill(enumActorState state) { EnforceChangeState(state, 0, true); }

void Monster::OnDeadLogic(bool already) {
  Actor::OnDeadLogic(already);
  m_minimap->set_visible(false);
  m_topInfo->set_visible(false);
  const MonsterMonsterConfig& row = Config();
  Present(row.deathEffect, row.deathTrigger, row.deathAudio);
  ScheduleRemoval();
  if (row.isHighCamera == 1) {
    GameTimer::Inst().AddCallBack([] { ActorMgr::Inst().checkBossCamera(); }, kBossCameraStay);
  }
}

// The timers fall silent when this object goes back to its pool, so they never reach its next monster.
void Monster::ScheduleRemoval() {
  const MonsterMonsterConfig& row = Config();
  if (row.deathType == kDeathWithStayTime) {
    GameTimer::Inst().AddCallBack({this, &Monster::onAutoDestroy}, static_cast<float>(row.bodyStayTime) / 1000);
  } else {
    GameTimer::Inst().AddCallBack({this, &Monster::onAutoDestroy2}, kBodyCheckInterval);
  }
}

void Monster::onAutoDestroy() {
  if (IsDead()) RemoveBody();
}

// Removes a body that will never sink, because it does not show the death.
void Monster::onAutoDestroy2() {
  if (!IsDead()) return;
  if (!loadGameObject()) return GameTimer::Inst().AddCallBack({this, &Monster::onAutoDestroy2}, kBodyCheckInterval);
  if (!GetAnimator() || GetCurrentState() != enumActorState::DEAD) RemoveBody();
}

void Monster::TryDead(float animatorTime) {
  if (animatorTime < kRestBeforeSinking || Config().isSkin != 0 || !IsDead()) return;
  const float height = GetHeight();
  if (animatorTime > height + kBodyTimeBesidesHeight) return RemoveBody();
  set_pos(pos() - Vec3(0, Clock::DeltaTime() * height / kTimeToSinkOwnHeight, 0));
  _bubbleCallBack();
}

void Monster::RemoveBody() { ActorMgr::Inst().RemoveActor(GetActorId(), m_enumSceneType); }

}  // namespace kelm
