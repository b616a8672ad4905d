// The newcomer trial from a new role's side: it begins in the trial, is asked whether to play it, plays it to the end
// and comes to the town, where nobody asks again; or skips it and comes to the town at once.
#include <gmock/gmock.h>

#include "config/tables/Map.h"
#include "features/guides/NewDuplicateSkip.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kTown = 100001;
constexpr int kTrialGround = 7200103;

class ANewRole : public LoggingIn {
 protected:
  ANewRole() : LoggingIn(LoginScene::Skipped) {
    NewDuplicateSkip::isRun = false;
    server.State<Accounts>().newRolesTakeTheTrial = true;
    EnterWorld();
    Await("the trial's question", [&] { return player.Shows(WinID::FreshManDuplicateSkip); });
  }

  static int MapId() { return SceneMgr::Inst().mapConfig ? SceneMgr::Inst().mapConfig->mapId : 0; }
  void AwaitTheTown() {
    Await("the town", [] { return MapId() == kTown && IsInWorld(); });
    server.Settle();
    player.Settle();
  }

  SandboxWorld& world = SandboxWorld::Of(server);
};

JOURNEY(ANewRole, TrialPlayedToItsEndLeadsToTheTown) {
  EXPECT_EQ(MapId(), kTrialGround);
  Await("the trial's run", [] { return InstanceMgr::Inst().IsNewRoleInstance(); });
  EXPECT_GT(InstanceMgr::Inst().CurInstanceData()->leftMonster, 0) << "the rats to come, before they come";
  player.Shot("journey/trial-1-question");
  SandboxInstances& instances = SandboxInstances::Of(server);
  player.Tap("Play it");
  EXPECT_FALSE(player.Shows(WinID::FreshManDuplicateSkip));
  Await("the trial's rats", [&] { return instances.run && !instances.run->alive.IsEmpty(); });
  EXPECT_TRUE(InstanceMgr::Inst().IsNewRoleInstance());
  EXPECT_FALSE(player.CanTap("Exit")) << "the trial is left by its end";
  player.Shot("journey/trial-2-rats");

  // As the hero's blows would: the rats die, and each brings its experience.
  for (const uint64_t id : instances.run->alive) {
    SandboxProgress::GainExperience(server, SandboxProgress::ExperienceOfMonster(world.Find(id)->configId));
    world.SetHealth(world.Find(id), 0);
    instances.Killed(server, id);
  }
  server.Expect<Duplicate_LeaveReq>();
  AwaitTheTown();
  EXPECT_FALSE(player.Shows(WinID::FreshManDuplicateSkip)) << "a role that has fought is not asked again";
  EXPECT_GT(world.PlayerAttribute(PlayerAttr::P_EXP), 0u);
  EXPECT_FALSE(SandboxInstances::Of(server).run);
}

JOURNEY(ANewRole, TrialSkippedLeadsToTheTownAtOnce) {
  player.Tap("Skip it");
  server.Expect<SkipGuideDupReq>();
  AwaitTheTown();
  EXPECT_FALSE(player.Shows(WinID::FreshManDuplicateSkip));
  EXPECT_FALSE(InstanceMgr::Inst().IsNewRoleInstance());
}

}  // namespace
}  // namespace kelm
