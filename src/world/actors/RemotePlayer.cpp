/*
 * Builds another player's actor and decides which relayed changes may interrupt it. Moves and hits
 * are dropped while certain states last, and a change of visibility is passed on to the pet.
 */
#include "world/actors/RemotePlayer.h"

#include "world/actors/ActorMgr.h"
#include "world/actors/RemotePlayerProperty.h"
#include "world/actors/states/PlayerFSM.h"
#include "world/presentation/plates/sp2dTopInfoRemoterPlayer.h"

namespace kelm {

// SceneSprite::Assemble calls this before it creates the plate, so the record exists by then.
void RemotePlayer::OnInit() {
  m_enumSceneType = enumSceneSpriteType::REMOTEPLAYER;
  m_property = New<RemotePlayerProperty>();
  iFSM = New<PlayerFSM>(*this);
}

Ptr<sp2dTopInfo> RemotePlayer::creatTopInfo() { return New<sp2dTopInfoRemoterPlayer>(); }

sp2dTopInfoRemoterPlayer* RemotePlayer::Plate() const {
  // The cast holds because creatTopInfo is final and makes this type.
  return static_cast<sp2dTopInfoRemoterPlayer*>(m_topInfo.Get());
}

void RemotePlayer::Prefetch() const {
  __builtin_prefetch(&m_topInfo);
  __builtin_prefetch(&m_property);
}

void RemotePlayer::ToRun() {
  if (!NoMixSkillMove) Actor::ToRun();
}

void RemotePlayer::ToWalkBack() {
  if (!NoMixSkillMove) Actor::ToWalkBack();
}

void RemotePlayer::ToIdle() {
  if (!InUseSkill()) {
    Actor::ToIdle();
    return;
  }
  // The skill plays on, but the move states end now, so that the player does not still count as
  // moving.
  m_logic->SetLogicState(enumActorLogicState::Move, false);
  m_logic->SetLogicState(enumActorLogicState::MoveBack, false);
}

void RemotePlayer::ToHurt() {
  if (!InUseSkill() && !InRunAttack() && !InRoll()) Actor::ToHurt();
}

void RemotePlayer::ToInvisible() {
  Actor::ToInvisible();
  if (const Ref<Actor> pet = FindPet()) pet->ToInvisible();
}

void RemotePlayer::ToVisible() {
  Actor::ToVisible();
  if (const Ref<Actor> pet = FindPet()) pet->ToVisible();
}

Ref<Actor> RemotePlayer::FindPet() const {
  const uint64_t petId = GetProperty<RemotePlayerProperty>()->petid;
  // A pet id of 0 means no pet.
  if (petId == 0) return nullptr;
  const Ref<Actor> pet = ActorMgr::Inst().FindActor(petId);
  // Players who were one another's pets would pass the change round for ever.
  return As<RemotePlayer>(pet) ? nullptr : pet;
}

}  // namespace kelm
