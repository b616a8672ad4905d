/*
 * Puts the player at a fixed place in an emptied world, brings in other actors through the sandbox
 * server, and casts skills directly on the client in whichever form their casting stage asks for.
 * The two muted messages stay unanswered, and Reports collects the target lists among them for a
 * test to examine. A usual run adds actors, calls CastAt, then Finish to wait the cast out, and
 * PutBack before the next cast.
 */
#include "tests/combat/skills/CastTest.h"

#include "combat/effects/SkillBall.h"
#include "combat/skills/SkillMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/EffectMgr.h"

namespace kelm {

constexpr int kBoar = 150100001;
constexpr float kRingTime = 3;

CastTest::CastTest() {
  server.Mute<UseSkillReq>();
  server.Mute<SyncSkillTargetList>();
  world.Clear();
  server.Settle();
  PutBack(Me());
}

Ref<Actor> CastTest::Me() { return ActorMgr::Inst().GetPlayerMain(); }

Ref<Actor> CastTest::Arrival(const SandboxWorld::Creature& creature) {
  const auto find = [&] { return ActorMgr::Inst().FindActor(creature->id); };
  // An actor can be found before it has its animator, so the wait asks for both.
  Await("an actor", [&] { return find() && find()->GetAnimator(); });
  return find();
}

Ref<Actor> CastTest::AddBoar(Vec3 offset) { return Arrival(world.AddMonster(kBoar, start + offset)); }

Ref<Actor> CastTest::AddPlayer(Vec3 offset) { return Arrival(world.AddPlayer("Brann", 1, 1, start + offset)); }

void CastTest::Remove(const Ref<Actor>& actor) { ActorMgr::Inst().RemoveActor(actor->GetActorId()); }

void CastTest::PutBack(const Ref<Actor>& caster) const {
  caster->SetPositionMapAuto(start.x, start.y, start.z, true);
  // The caster looks at a fixed point one step ahead of the start, so it has to stand there first;
  // from elsewhere the same point would turn it another way.
  caster->LookPoint(start + kForward);
}

Ref<ISkill> CastTest::CastAt(int skillId, const Ref<Actor>& caster, const List<Ref<Actor>>& targets) {
  const Ref<ISkill> skill = SkillMgr::Inst().CreateSkillPtr(skillId);
  const Ptr<SkillDB> data = skill->GetSkillDB();
  // Read for every form of cast, so the list of targets must not be empty even for a skill that
  // takes none.
  const Vec3 point = targets.First()->GetPosition();
  if (data->processtype == SkillProcess::Ball) {
    const Ref<Effect> ring = EffectMgr::Inst().CreateEffect(data->prepeffect[0], caster->GetPosition(), kRingTime);
    const Ref<SkillBall> ball = ring->gameObject()->AddComponent<SkillBall>();
    ball->Init(caster, data, false);
    // The main player's ring casts by itself, with the first idle object.
    if (caster->IsMain()) {
      // The ring picks its own moment to cast, so the target is selected before the wait. Another
      // caster's ring does not do this, and its skill goes on to the direct cast below.
      caster->CurrentSelectedActorId = targets.First()->GetActorId();
      Await("the ring's cast", [&] { return skill->GetSkillState() == enumSkillState::ST_Busy; });
      return skill;
    }
  }
  const ICastSkillStage& aim = *skill->GetCastSkillStagePtr();
  if (aim.NeedSelectActor() || aim.NeedSelectPointScopeActors()) {
    skill->CastSkill(caster->GetActorId(), IdsOf(targets));
  } else if (aim.NeedSelectPoint()) {
    skill->CastSkill(caster->GetActorId(), point);
  } else {
    // The points have to be there before the cast begins; two are given, the target's place and
    // one step to its right.
    if (aim.NeedMultiPoint()) skill->NetPoints = {point, point + kRight};
    skill->CastSkill(caster->GetActorId());
  }
  return skill;
}

void CastTest::Finish(const Ref<ISkill>& skill) {
  constexpr float kLongestCast = 1.8f;
  RunSeconds(kLongestCast);
  LetTimePass(4.5f);
  // A null skill is allowed and simply waits the time out.
  EXPECT_TRUE(!skill || skill->GetSkillState() == enumSkillState::ST_Idle);
}

List<SyncSkillTargetList> CastTest::Reports() {
  List<SyncSkillTargetList> reports;
  // The number is read once, before the loop, and each Expect then takes one message away.
  for (int left = server.Unexpected<SyncSkillTargetList>(); left > 0; --left) {
    reports.Add(server.Expect<SyncSkillTargetList>());
  }
  return reports;
}

List<uint64_t> CastTest::IdsOf(const List<Ref<Actor>>& actors) {
  List<uint64_t> ids;
  for (const Ref<Actor>& actor : actors) ids.Add(actor->GetActorId());
  return ids;
}

}  // namespace kelm
