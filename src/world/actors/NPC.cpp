/*
 * Runs an NPC's side of meeting the main player: greeting, bubbles, and being selected. Selected
 * either sends the player walking here or, like selectByTips, goes on to onSelectScene, which
 * halts the NPC, turns it to the player and hands over to NpcLogic. Its config row, held by
 * NPCProperty, decides how it runs and which camp it greets.
 */
#include "world/actors/NPC.h"

#include "config/ConfigMgr.h"
#include "config/tables/Battlenpc.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "features/tasks/npc/NpcLogic.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/Player.h"
#include "world/actors/states/NpcFSM.h"
#include "world/presentation/plates/sp2dTopInfoNPC.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

constexpr float kBubbleSeconds = 5;
constexpr float kGreetingRange = 5;
constexpr float kGreetingInterval = 6;
constexpr float kPauseWhenSpokenTo = 1.3f;
constexpr int kNoSound = 0;

void NPC::Assemble() {
  Actor::Assemble();
  ratioRotate = 0;
}

void NPC::OnInit() {
  m_enumSceneType = enumSceneSpriteType::NPC;
  m_property = New<NPCProperty>();
  iFSM = New<NpcFSM>(*this);
}

Ptr<sp2dTopInfo> NPC::creatTopInfo() { return New<sp2dTopInfoNPC>(); }

void NPC::ReSet() {
  GetProperty<NPCProperty>()->set_config({});
  Actor::ReSet();
}

int NPC::GetConfigId() const {
  const Row<NpcNpcConfig>& row = GetProperty<NPCProperty>()->config();
  return row ? row->npcID : 0;
}

void NPC::UpdateBubbleData() {
  // An empty line means that there is nothing to say, so no bubble is opened.
  const std::string line = NpcLogic::Inst().bubbleOne(GetProperty<NPCProperty>()->config());
  if (!line.empty()) UpdateBubbleData(line, kBubbleSeconds);
}

void NPC::ToRun() {
  if (!IsDead()) ChangeState(IsHurrying() ? enumActorState::ATTACK_RUN : enumActorState::RUN);
}

// Faster than its fighting self walks.
bool NPC::IsHurrying() const {
  const Row<NpcNpcConfig>& row = GetProperty<NPCProperty>()->config();
  if (!row || row->linkBattlenpc == 0) return false;
  const Row<BattlenpcBattlenpcConfig> fighter = ConfigMgr::GetBattlenpcBattlenpcCfg(row->linkBattlenpc);
  // The row's speed is in the finer unit of the attributes, so the actor's speed is scaled up to
  // it first. Equal speeds do not count as hurrying.
  return fighter && GetMoveSpeed() * Property::kSpeedScale > static_cast<float>(fighter->mSpeed);
}

void NPC::ToSkill(enumActorState state) { EnforceChangeState(state, 0, true); }

// Camp 0 greets everybody. The time is noted only once all checks have passed, so a refused
// greeting does not start the wait: after one at second 10 the next can come at 16. The initial
// minus infinity lets the first one through.
void NPC::jingli(uint32_t camp) {
  const double now = Clock::RealTime();
  if (_dis_player > kGreetingRange || IsMove() || now - jlTime < kGreetingInterval || !GetAnimator()) return;
  if (m_property->campID() != 0 && m_property->campID() != camp) return;
  jlTime = now;
  ChangeState(enumActorState::NEAR, kNoSound);
}

void NPC::Selected(bool needMove) {
  if (!visible()) {
    Log::Error("npc.visible=false but also use selected{0} {1}", m_property->configId, GetActorName());
    return;
  }
  Actor::Selected(needMove);
  // Only the walk starts here; the talk is not opened in this call.
  if (needMove) {
    MapFindCross::Inst().StartActor(GetActorId());
    return;
  }
  // Takes a walking NPC out of its walk before the talk starts.
  if (ActorMoveMgr::Inst().atMove(this)) ChangeState(enumActorState::POWER);
  onSelectScene();
}

void NPC::selectByTips() {
  Actor::Selected(false);
  onSelectScene();
}

void NPC::onSelectScene() {
  // Figures shown anywhere but on the scene map neither turn nor talk.
  if (m_showtype != enumActorShowType::SceneMap) return;
  ActorMoveMgr::Inst().SleepActorMove(this, kPauseWhenSpokenTo);
  if (m_property->canRoate()) {
    // With `ratioRotate` at 0 during LookPoint the turn is not eased; the former value is put back
    // for later turns.
    const int easing = std::exchange(ratioRotate, 0);
    LookPoint(ActorMgr::Inst().GetPlayerMain()->GetPosition());
    ratioRotate = easing;
  }
  NpcLogic::Inst().SelectedNpc(this, true);
}

}  // namespace kelm
