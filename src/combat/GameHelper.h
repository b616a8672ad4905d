// The rules of combat that belong to no one object. Relations and buff bits are defined in GameHelper.cpp, aiming and
// approaching in targets/Targeting.cpp, the automatic fight's step in autofight/AutoFightStep.cpp, and what is merely
// shown in effects/CombatDisplay.cpp.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;
class SkillDB;

namespace GameHelper {

// L is camp 1 and D is camp 2.
enum class ActorFlag { Player, LPlayer, DPlayer, LMonster, DMonster, Monster, LNpc, DNpc, Npc, Pet, Other };
enum class RelationType { Ignore, Friendly, Enemy };

// Who may fight whom.

ActorFlag GetActorFlag(const Ref<Actor>& actor);
// Whether the actor's level allows fights between players.
bool isOpenPk(const Ref<Actor>& actor);
// As `me` sees it, which need not be mutual.
RelationType Relation(const Ref<Actor>& me, const Ref<Actor>& other);
// A monster that anybody may attack, whatever its camp.
bool IsFairGame(const Ref<Actor>& actor);
// Whether `self` may attack the actor, and help it. A missing actor is neither.
bool BeatenAble(const Ref<Actor>& self, const Ref<Actor>& actor, bool includeInvisible = false,
                bool IgnoreDead = false);
bool BlessAble(const Ref<Actor>& self, const Ref<Actor>& actor, bool includeInvisible = false, bool IgnoreDead = false);
// The same, of the dead alone.
bool BeatenAbleDead(const Ref<Actor>& self, const Ref<Actor>& actor);
bool BlessAbleDead(const Ref<Actor>& self, const Ref<Actor>& actor);
// It can take no further part in a hit.
bool IsUnavailable(const Ref<Actor>& self);
bool IsFollow(const Ref<Actor>& actor);
bool LockedNpc(const Ref<Actor>& actor);
// The delay of a hit, brought forward by the round trip to the server.
float GetHitPoint(float configDelayHit);

// Buff bits: one for each effect type from 1 to 128.

bool InBuff(const Ref<Actor>& actor, int t);
void AddBuff(const Ref<Actor>& actor, int buffStateBagId);
void RemoveBuff(const Ref<Actor>& actor, int buffStateBagId);

// What is shown.

void ChargePower(const Ref<Actor>& self, const NotifySkillXuqiStart& data);
void ChargePowerBreak(const Ref<Actor>& self, const NotifySkillXuqiStop& data);
// Marks the ground where a skill is about to land.
void SkillWarning(const Ref<Actor>& actor, Vec3 targetPos, uint32_t skillId, const List<Vector3PB>& netPoints);
// Draws on the ground how far the monster sees.
void ShowVision(const Ref<Actor>& actor);
void SkillRotate(const Ref<Actor>& actor, float angle);

// Aiming and approaching. A button sets the actor's current skill and AllowApproach, and calls CheckTarget.

// Casts at once, or walks into range first, or looks for a better target.
void CheckTarget(const Ref<Actor>& actor);
void AutoSearchOneTarget(const Ref<Actor>& actor);
void StartApproachOneTarget(const Ref<Actor>& actor);
// Every frame of an approach.
void ApproachOneTarget(const Ref<Actor>& actor);
void TriggerSkill(const Ref<Actor>& actor);
void StopSeekAI(const Ref<Actor>& actor);
// Drops a target that has left the area of the automatic fight.
void ConstraintTraceScope(const Ref<Actor>& actor);
// The best target for the skill, if any. With `fixedPoint` it has to be within reach of the actor's FixedPoint.
Ref<Actor> AutoLockRightSkillTarget(const Ref<Actor>& actor, const Ptr<SkillDB>& skilldb, float fireDistance,
                                    bool fixedPoint);
// Aims at the selected target, or at a better one.
void SkillCommonCalculate(const Ref<Actor>& actor, const Ptr<SkillDB>& skilldb, bool fixedDirection);
void CalculateSkillPointAndDirection(const Ref<Actor>& actor, const Ref<Actor>& targetActor, float attackDistance,
                                     float fireDistance, const Ptr<SkillDB>& skilldb, bool fixedDirection);
// How far the skill reaches.
float AttackDistance(const SkillDB& skill);

// The automatic fight.

void AutoFightLogic(const Ref<Actor>& actor);
void AutoAttack(const Ref<Actor>& actor, int skillIndex);
// The next slot of the rotation. 0 is the basic attack.
int GetFreeSkillIndex(const Ref<Actor>& actor);
// True while the actor walks to a drop.
bool PickUpLogic(const Ref<Actor>& actor);

}  // namespace GameHelper
}  // namespace kelm
