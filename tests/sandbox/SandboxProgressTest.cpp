// Kills give the role experience, and enough of it a level, as the client sees them.
#include <gmock/gmock.h>

#include <memory>

#include "core/events/GameEvent.h"
#include "features/guides/Unlocks.h"
#include "features/tasks/TaskNet.h"
#include "protocol/Attributes.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxCombat.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxTasks.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum PlayerAttr;

constexpr int kBoar = 150100001;
constexpr int kStrike = 290000111;
// As the tables have them.
constexpr uint32_t kBoarExperience = 25;
constexpr uint32_t kFirstLevelExperience = 100;
constexpr uint32_t kLastLevel = 30;

class Growing : public InWorld {
 protected:
  void KillABoar() {
    SandboxWorld& world = SandboxWorld::Of(server);
    const auto boar = world.AddMonster(kBoar, world.PlayerPosition() + Vec3(2, 0, 0));
    boar->health = 1;
    SandboxCombat::Of(server).RoleHits(kStrike, {boar->id});
    server.Settle();
    player.Settle();
  }
  static uint32_t Seen(PlayerAttr attribute) { return GameData::playerProperty()->GetAttr(attribute); }
};

TEST_F(Growing, EachKillGivesExperienceAndEnoughOfItALevel) {
  KillABoar();
  EXPECT_EQ(Seen(P_EXP), kBoarExperience);
  EXPECT_EQ(Seen(P_LEVEL), 1u);
  // The experience overlay's font draws "A" as its sign.
  Await("the notice of the gain", [&] { return player.Sees("+25 XP"); });

  const uint32_t maxHealth = Seen(P_MAX_HP);
  for (int kill = 1; kill < 5; ++kill) KillABoar();
  // 125 of the 100 that the first level takes.
  EXPECT_EQ(Seen(P_LEVEL), 2u);
  EXPECT_EQ(Seen(P_EXP), 5 * kBoarExperience - kFirstLevelExperience);
  EXPECT_GT(Seen(P_MAX_HP), maxHealth);
  EXPECT_EQ(Seen(P_HP), Seen(P_MAX_HP)) << "a new level heals";
  EXPECT_EQ(Role().Attribute(P_LEVEL), 2u) << "the server keeps it";
  player.Shot("sandbox/level-two");
}

TEST_F(Growing, AGreatGainRisesSeveralLevelsAndStopsAtTheLast) {
  SandboxProgress::GainExperience(server, 700);
  server.Settle();
  // 100 + 300 + 600 would be three levels; 700 makes two, with 300 towards the third.
  EXPECT_EQ(Seen(P_LEVEL), 3u);
  EXPECT_EQ(Seen(P_EXP), 300u);

  SandboxProgress::GainExperience(server, 10'000'000);
  server.Settle();
  EXPECT_EQ(Seen(P_LEVEL), kLastLevel);
  EXPECT_EQ(Seen(P_EXP), Seen(P_EXPMAX)) << "the bar of the last level stays full";
}

// Player killing opens at its level, when the role rises to it in play, not only at the next entry.
TEST_F(Growing, RisingToTheLevelOfPlayerKillingOpensIt) {
  constexpr uint32_t kPkLevel = 20;
  EXPECT_FALSE(Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PK, false));
  while (Seen(P_LEVEL) < kPkLevel) {
    SandboxProgress::GainExperience(server, SandboxProgress::ExperienceOfLevel(Seen(P_LEVEL)));
    server.Settle();
    player.Settle();
  }
  EXPECT_TRUE(Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_PK, false));
}

// A task's level condition counts the role's level; only a level that moves the count tells the client of the task.
TEST_F(Growing, ALevelTellsOfATaskOnlyWhereItMovesItsLevelCount) {
  constexpr uint32_t kReachLevelThree = 940030;
  SandboxTasks::Role& tasks = SandboxTasks::Of(server).Playing(server);
  ASSERT_TRUE(tasks.Accept(server, kReachLevelThree));
  server.Settle();
  player.Settle();
  const auto news = std::make_shared<int>(0);  // outlives the test, as the listener does
  GameEvent::Inst().AddEventListener(enumGameEvent::Task_Update, [news](const Any&) { ++*news; });
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto count = [&] { return tasks.Find(kReachLevelThree)->itemInfo()[0].curValue(); };
  ASSERT_EQ(Seen(P_LEVEL), 1u);
  ASSERT_EQ(count(), 1u);
  world.SetPlayerAttribute(P_LEVEL, 1);  // as a level set where it stands
  server.Settle();
  player.Settle();
  EXPECT_EQ(*news, 0);
  world.SetPlayerAttribute(P_LEVEL, 2);
  server.Settle();
  player.Settle();
  EXPECT_EQ(count(), 2u);
  EXPECT_GE(*news, 1);
}

// A task's value rewards are paid on its hand-in: its experience raises levels as kills do.
TEST_F(Growing, AHandedInTaskGivesItsExperience) {
  constexpr uint32_t kBackAtTheSquare = 910014;  // 31,000 experience and three draughts
  SandboxTasks::Role& tasks = SandboxTasks::Of(server).Playing(server);
  tasks.Accept(server, kBackAtTheSquare);
  tasks.Find(kBackAtTheSquare)->set_status(3);
  server.Settle();
  player.Settle();
  TaskNet::TrySubmit(static_cast<int>(kBackAtTheSquare), 0);
  server.Expect<CGSubmitMissionReq>();
  server.Settle();
  player.Settle();
  // 28,600 take the role up eleven levels; 2,400 go towards the thirteenth.
  EXPECT_EQ(Seen(P_LEVEL), 12u);
  EXPECT_EQ(Seen(P_EXP), 2'400u);
  EXPECT_EQ(Role().Attribute(P_LEVEL), 12u);
}

}  // namespace
}  // namespace kelm
