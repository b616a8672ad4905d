/*
 * Lends out pooled skill objects and uses them to replay what the server broadcasts. A cast is
 * checked against its caster and table row, the caster's combo and target state is filled in, and
 * an idle object is then cast with the targets or points from the message. A result is shown
 * through the caster's running object if there is one, or else through an idle one. Skill data and
 * costs are cached by id and outlive the pools, which UnInit and GC empty.
 */
#include "combat/skills/SkillMgr.h"

#include "base/Text.h"
#include "combat/ActorSkill.h"
#include "combat/GameHelper.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/controls/SkillScopeProjector.h"
#include "combat/skills/UniversalSkill.h"
#include "combat/skills/stages/IOneHit.h"
#include "config/tables/Chat.h"
#include "config/tables/Skill.h"
#include "core/Log.h"
#include "core/utility/Formulas.h"
#include "protocol/Combat.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Property.h"

namespace kelm {

namespace {

constexpr float kMillisecond = 0.001f;
constexpr int kComboSteps = 3;

// The caster's state machine plays the later steps of a combo by itself.
void NoteCombo(Actor& caster, const SkillDB& skill) {
  // The chain follows the relation ids: this skill, its relation, then the relation of that one.
  // If the second has no row, the third step keeps its earlier value.
  ActorSkill& skills = *caster.GetActorSkill();
  skills.attackSkillId = skill.id;
  skills.attack01SkillId = skill.relation;
  if (const Row<SkillSkillConfig> second = SkillMgr::Inst().GetSkillCfg(skill.relation)) {
    skills.attack02SkillId = second->Relation;
  }
  caster.m_attackuse = kComboSteps;
}

// The target state is set even if no target came. Only the first target counts: it becomes the
// selected actor whether or not it is present here, but enters the normal-attack cache only if it
// is found.
void NoteTarget(Actor& caster, const SkillDB& skill, const List<uint64_t>& targets) {
  caster.attackSkillTargetState = 1;
  if (targets.IsEmpty()) return;
  const uint64_t first = targets.First();
  if (skill.isNormalAttack() && ActorMgr::Inst().FindActor(first)) caster.GetActorSkill()->m_normalCache.Add(first);
  caster.CurrentSelectedActorId = first;
}

// False if the message lacks the point that the skill needs.
bool Replay(ISkill& skill, const BroadcastSkillUse& use) {
  // The kinds of aim are tested in this order, and the first that fits decides which CastSkill is
  // used. A skill that aims at actors but got none is not cast, yet the answer is still true.
  const ICastSkillStage& aim = *skill.GetCastSkillStagePtr();
  if (aim.NeedSelectActor() || aim.NeedSelectPointScopeActors()) {
    if (!use.targetCids().IsEmpty()) skill.CastSkill(use.userCid(), use.targetCids());
  } else if (aim.NeedSelectPoint()) {
    if (!use.has_targetPos()) return false;
    skill.CastSkill(use.userCid(), ActorStatic::ToVector3(use.targetPos()));
  } else {
    // The points must be stored before the cast, since CastSkill enters the cast stage at once.
    if (aim.NeedMultiPoint()) skill.NetPoints = ActorStatic::ToVector3List(use.MutTargetPos());
    skill.CastSkill(use.userCid());
  }
  return true;
}

// A skill with a warning has shown its tip then.
void ShowTip(const SkillSkillConfig& skill) {
  if (skill.infomationId < 1 || skill.prepare != 0) return;
  const Row<ChatInformationConfig> tip = ConfigMgr::GetChatInformationCfg(skill.infomationId);
  if (tip) FightHelper::Inst().ShowSkillTip(tip->content, tip->time * kMillisecond);
}

}  // namespace

bool SkillMgr::UnInit() {
  EndAll(&ISkill::Dispose);
  return true;
}

void SkillMgr::GC() { EndAll(&ISkill::GC); }

void SkillMgr::EndAll(void (ISkill::*end)()) {
  // The map is swapped for an empty one first, so an object that asks for a skill while it ends
  // gets a new pool and does not disturb this loop.
  for (const auto& [id, pool] : std::exchange(mSkillid2Skillpool, {})) {
    for (const Ptr<ISkill>& skill : pool) ((*skill).*end)();
  }
}

Ptr<SkillDB> SkillMgr::GetSkillDB(int skillId) {
  Ptr<SkillDB>& data = mSkiDbDict.GetOrAdd(skillId);
  if (!data) data = New<SkillDB>(skillId);
  return data;
}

// Takes the first idle object or adds one, so a pool grows to the largest number of casts that
// overlapped. Asking twice without casting in between can give the same object;
// UniversalSkill::Begin deals with that when both are cast.
Ref<ISkill> SkillMgr::CreateSkillPtr(int skillid) {
  List<Ptr<ISkill>>& pool = mSkillid2Skillpool.GetOrAdd(skillid);
  Ptr<ISkill> skill = pool.Find([](const Ptr<ISkill>& one) { return one->GetSkillState() == enumSkillState::ST_Idle; });
  if (!skill) skill = pool.Add(New<UniversalSkill>(skillid));
  skill->SetIdentity();
  return skill;
}

Ref<ISkill> SkillMgr::FindSkillPtr(uint64_t actorId, int skillid) const {
  if (!mSkillid2Skillpool.Contains(skillid)) return nullptr;
  return mSkillid2Skillpool[skillid].Find([=](const Ptr<ISkill>& skill) {
    return skill->GetSkillState() == enumSkillState::ST_Busy && skill->GetCasterId() == actorId;
  });
}

// Id 0 stands for no skill and is not logged; any other id without a row is.
Row<SkillSkillConfig> SkillMgr::GetSkillCfg(int skillId) const {
  const Row<SkillSkillConfig> row = ConfigMgr::GetSkillSkillCfg(skillId);
  if (!row && skillId != 0) Log::Error("Not-existed skillid: {0}", skillId);
  return row;
}

std::string SkillMgr::GetSkillName(int skillId) const {
  const Row<SkillSkillConfig> row = GetSkillCfg(skillId);
  return row ? row->name : "Not-Existed";
}

// A readyTime of 500 and an attackTime of 700 give 1.2 seconds. Without a row it is 1 second.
float SkillMgr::GetSkillPersist(int skillId) const {
  const Row<SkillSkillConfig> row = ConfigMgr::GetSkillSkillCfg(skillId);
  return row ? (row->readyTime + row->attackTime) / 1000.0f : 1;
}

int SkillMgr::GetSkillType(int skillId) const {
  const Row<SkillSkillConfig> row = ConfigMgr::GetSkillSkillCfg(skillId);
  return row ? row->skillType : 0;
}

float SkillMgr::GetSkillCD(int skillId) const {
  const Row<SkillSkillConfig> row = GetSkillCfg(skillId);
  return row ? row->cd / 1000.0f : 1;
}

int SkillMgr::GetSkillCost(int skillId, int skillLv) {
  Dict<int, int>& costs = SkillCostDict.GetOrAdd(skillId);
  // Each cost is worked out once per skill and level, by putting the level into the formula text.
  // A 0 for a missing row or unreadable text is kept as well, so it is not tried again.
  if (!costs.Contains(skillLv)) {
    const Row<SkillSkillConfig> row = GetSkillCfg(skillId);
    costs.Set(skillLv, row ? ParseInt(Utility::GetSkillDescription(row->costValue, {skillLv})).value_or(0) : 0);
  }
  return costs[skillLv];
}

void SkillMgr::OnSkillUseBroadCast(const BroadcastSkillUse& skillUse) {
  // The main player's own casts were played when they were made. Things and drops have no record, and cast nothing.
  const Ref<Actor> caster = ActorMgr::Inst().FindActor(skillUse.userCid());
  if (!caster || !caster->GetProperty() || caster->IsMain() || caster->IsDead()) return;
  const Row<SkillSkillConfig> row = GetSkillCfg(skillUse.skillId());
  if (!row) return;
  if (skillUse.has_dir() && caster->GetProperty()->canRoate()) {
    caster->SkillLookPoint(caster->GetPosition() + ActorStatic::ToVector3(skillUse.dir()));
  }

  const Ref<ISkill> skill = CreateSkillPtr(row->skillID);
  const SkillDB& data = *skill->GetSkillDB();
  // Must come before NoteTarget, which adds the target of this cast.
  caster->GetActorSkill()->m_normalCache.Clear();
  if (data.isNormalAttack()) NoteCombo(*caster, data);
  // The CastSkill that takes targets reads its point from the caster, so the landing point has to
  // be set before Replay. Without one in the message the caster leaps on the spot.
  if (data.rangetype == SkillRange::TargetLeap && data.IsDisplaced()) {
    caster->CurrentSelectedPoint =
        skillUse.has_targetPos() ? ActorStatic::ToVector3(skillUse.targetPos()) : caster->GetPosition();
  }
  if (skill->GetCastSkillStagePtr()->NeedSelectActor()) NoteTarget(*caster, data, skillUse.targetCids());
  if (Replay(*skill, skillUse)) ShowTip(*row);
}

void SkillMgr::OnSkillResultBroadCast(const UseSkillResult& skillResult) {
  // Buffs begin first and in any case, even if the caster is not here or the skill is not shown.
  for (const BuffBagDetailInfo& bag : skillResult.statebags()) BuffMgr::Inst().OnBeginBuffBroadCast(bag);
  if (!ActorMgr::Inst().FindActor(skillResult.userCid())) return;
  const int skillId = skillResult.skillId();
  const Row<SkillSkillConfig> row = GetSkillCfg(skillId);
  if (!row || row->type == SkillType::Unshown || row->type == SkillType::UnshownToo) return;

  // Showing a result does not make an object busy, so a borrowed one need not be given back.
  const Ref<ISkill> running = FindSkillPtr(skillResult.userCid(), skillId);
  const Ptr<IOneHit> hit = (running ? running : CreateSkillPtr(skillId))->GetOneHitPtr();
  hit->NetHit(skillResult);
}

void SkillMgr::UpdateCasts(uint64_t actorId, int skillId) {
  // An actor can have several objects of one skill, because a finished cast lingers before its
  // object is free, so all that match are told.
  for (const Ptr<ISkill>& skill : mSkillid2Skillpool.GetOrAdd(skillId)) {
    if (skill->GetCasterId() == actorId) skill->UpdateData();
  }
}

void SkillMgr::SkillReady(const SkillReadyRsp& data) {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(data.userCid());
  if (!actor || !SkillScopeProjector::Instance) return;
  // Without a point the warning is placed at the caster's feet.
  const Vec3 point = data.has_targetPos() ? ActorStatic::ToVector3(data.targetPos()) : actor->GetPosition();
  GameHelper::SkillWarning(actor, point, data.skillId(), data.MutTargetPos());
}

}  // namespace kelm
