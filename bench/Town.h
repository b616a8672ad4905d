// The sandbox's town, filled with other players who show their models, and made to run about or to fight.
#pragma once

#include "bench/BenchClient.h"
#include "combat/skills/SkillMgr.h"
#include "features/settings/SettingData.h"
#include "protocol/Combat.h"
#include "sandbox/server/SandboxWorld.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"

namespace kelm {

inline constexpr auto kOthers = enumSceneSpriteType::REMOTEPLAYER;
inline constexpr float kGoldenAngle = 137.5f;

class Town {
 public:
  // Other players in the town for as long as a benchmark runs. When it goes they leave, and the setting of how many
  // are shown is put back, so that the next benchmark finds the town as the ones before left it.
  class [[nodiscard]] Crowd {
   public:
    explicit Crowd(Town& town) : m_town(town) {}
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd() { m_town.Disperse(); }

   private:
    Town& m_town;
  };

  Crowd Populate(int size) {
    SandboxWorld& world = SandboxWorld::Of(BenchClient::Get().server);
    m_shownBefore = SettingData::Inst().sameScreenNumber;
    SettingData::Inst().sameScreenNumber = size;
    world.Clear();
    for (int i = 0; i < size; ++i) {
      m_runners.Add(world.AddPlayer("Runner", 1 + i % 5, 1 + i % 2, world.PlayerPosition()));
    }
    const auto allShown = [size] {
      const auto players = ActorMgr::Inst().GetActorList(kOthers);
      return players.Count() == size && !players.Exists([](const Ref<Actor>& actor) { return !actor->GetAnimator(); });
    };
    // Bodies come through the load queue, one after another.
    if (!RunUntil(allShown, size)) Fail("the crowd has no models");
    m_centre = world.PlayerPosition();
    return Crowd(*this);
  }

  // Sends whoever has arrived on to another point of a ring.
  void KeepEverybodyRunning() {
    constexpr float kRadius = 10;
    for (const Ref<Actor>& actor : ActorMgr::Inst().GetActorList(kOthers)) {
      if (actor->IsMove()) continue;
      m_heading += kGoldenAngle;
      ActorMoveMgr::Inst().Map_SetMoveData({actor->GetPosition(), m_centre + HeadingDirection(m_heading) * kRadius},
                                           actor);
    }
  }

  // Each casts once a second at the next, in turn a blow, a missile, a salvo and a lob, and then hears that it has hit.
  void KeepEverybodyCasting() {
    constexpr int kSkills[] = {290001000, 290001002, 290001007, 290001005};
    constexpr int kFramesPerCast = 30;
    const List<Ref<Actor>> actors = ActorMgr::Inst().GetActorList(kOthers);
    ++m_frame;
    for (int i = 0; i < actors.Count(); ++i) {
      const int beat = m_frame + i * 7;
      const int skillId = kSkills[beat / kFramesPerCast % std::size(kSkills)];
      const Ref<Actor>& target = actors[(i + 1) % actors.Count()];
      if (beat % kFramesPerCast == 0) Broadcast(skillId, actors[i], target);
      if (beat % kFramesPerCast == kFramesPerCast / 2) ShowHit(skillId, actors[i], target);
    }
  }

  void StandApart() {
    constexpr float kRadius = 5;
    for (const Ref<Actor>& actor : ActorMgr::Inst().GetActorList(kOthers)) {
      m_heading += kGoldenAngle;
      const Vec3 place = m_centre + HeadingDirection(m_heading) * kRadius;
      actor->SetPositionMapAuto(place.x, place.y, place.z, true);
    }
  }

 private:
  static void Broadcast(int skillId, const Ref<Actor>& caster, const Ref<Actor>& target) {
    BroadcastSkillUse use;
    use.set_skillId(skillId);
    use.set_userCid(caster->GetActorId());
    use.targetCids().Add(target->GetActorId());
    use.mutable_targetPos() = ToMessage(target->GetPosition());
    SkillMgr::Inst().OnSkillUseBroadCast(use);
  }

  static void ShowHit(int skillId, const Ref<Actor>& caster, const Ref<Actor>& target) {
    UseSkillResult result;
    result.set_skillId(skillId);
    result.set_userCid(caster->GetActorId());
    UseSkillResult::Target& entry = result.targets().Emplace();
    entry.set_targetCid(target->GetActorId());
    entry.digPerfors().Emplace().set_type(static_cast<uint32_t>(DigPerfor::Type::reduceHp));
    SkillMgr::Inst().OnSkillResultBroadCast(result);
  }

  void Disperse() {
    SandboxWorld& world = SandboxWorld::Of(BenchClient::Get().server);
    for (const SandboxWorld::Creature& runner : m_runners) world.Remove(runner);
    const auto allGone = [this] {
      return !m_runners.Exists([](const SandboxWorld::Creature& runner) {
        return static_cast<bool>(ActorMgr::Inst().FindActor(runner->id));
      });
    };
    if (!RunUntil(allGone)) Fail("the crowd does not leave");
    m_runners.Clear();
    SettingData::Inst().sameScreenNumber = m_shownBefore;
  }

  List<SandboxWorld::Creature> m_runners;
  int m_shownBefore = 0;
  Vec3 m_centre{0};
  float m_heading = 0;
  int m_frame = 0;
};

// A process can start the client only once.
inline Town& TheTown() {
  static Town& town = *new Town;
  return town;
}

}  // namespace kelm
