/*
 * Turns a pet's cast into a UseSkillReq for the logic server. DoSkill finds the target through
 * CurrentSelectedActorId, turns the pet to it and passes both to SendSkillUse, which fills in the
 * request from the attacker as it then stands.
 */
#include "world/actors/pets/PlayerPetSkill.h"

#include "combat/AttackLib.h"
#include "combat/autofight/FightHelper.h"
#include "combat/skills/ISkill.h"
#include "net/GameNetWork.h"
#include "protocol/Combat.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Player.h"

namespace kelm {

// The list is the main player's, but it is searched from the pet's own position. The main player
// must exist.
uint64_t PlayerPetSkill::CurrentSelectedActorId() const {
  return ActorMgr::Inst().GetPlayerMain()->attackList->GetNestActorID(mpOwner.pos());
}

bool PlayerPetSkill::DoSkill(const Ref<ISkill>& skill) {
  mpOwner.AttackedTargetNum = 0;
  if (!skill->GetCastSkillStagePtr()->NeedSelectActor()) return true;
  const Ref<Actor> target = ActorMgr::Inst().FindActor(CurrentSelectedActorId());
  // The result is true here too, so a caller cannot tell from it whether a request was sent.
  if (!target) return true;
  // The turn comes before the request, which reads the pet's direction while it is being filled
  // in.
  mpOwner.LookPoint(target->GetPosition());
  SendSkillUse(skill->GetSkillDB()->id, mpOwner, target->GetPosition(), {target});
  return true;
}

void PlayerPetSkill::SendSkillUse(uint32_t skillId, const Actor& attacker, Vec3 targetPos,
                                  const List<Ref<Actor>>& targets) {
  UseSkillReq request;
  request.set_skillId(skillId);
  request.set_dir(ActorStatic::ToVector3PB(attacker.GetForwad()));
  request.set_currentPos(ActorStatic::ToVector3PB(attacker.GetPosition()));
  for (const Ref<Actor>& target : targets) request.targetCids().Add(target->GetActorId());
  request.set_targetPos(ActorStatic::ToVector3PB(targetPos));
  request.set_isLeiGua(FightHelper::Inst().InIntelligenceFight());
  request.set_cid(attacker.id());
  GameNetWork::Inst().SendDataToLogicServer(request);
}

}  // namespace kelm
