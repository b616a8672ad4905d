// A first stroll: through the town and out to the field, doing all that can be done on the way without a fight.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Bag.h"
#include "protocol/Progress.h"
#include "tests/support/Gestures.h"
#include "tests/support/Journey.h"
#include "tests/support/Walking.h"
#include "world/actors/movement/MoveByMap.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

constexpr int kField = 100002;
constexpr uint32_t kHorse = 290100001;
// A click leads to the first walkable point on the way back from it, and those are sought half a unit apart.
constexpr float kClickTolerance = 0.6f;
const Vec3 kByTheHerbs{39.5f, 0, 62};
const Vec3 kTeleporter{106, 0, 60};

// The steps of one walk, sharing the hero, the sandbox world and the server's record of requests.
// A step begins where the one before it left the hero, so their order in Walk matters. A failed
// ASSERT ends its own step, and the next still runs.
class Stroll : public InWorld {
 protected:
  void StandAmongOthers() {
    Await("the player's model", [&] { return bool(hero->GetAnimator()); });
    RunSeconds(1);
    EXPECT_EQ(ActorMgr::Inst().GetCount(enumSceneSpriteType::NPC),
              SceneJsonMgr::Inst().getScene(SandboxRole::kTown)->npc.Count());
    EXPECT_GT(ActorMgr::Inst().GetCount(enumSceneSpriteType::REMOTEPLAYER), 0);
    player.Shot("walk-1-town");
  }

  void WalkToAClick() {
    const Vec3 goal = hero->GetPosition() + Vec3(-5, 0, 3);
    const Vec2 onScreen = SceneCameraMgr::Inst().camera()->WorldToScreenPoint(goal);
    TapAt(onScreen);
    // A walk is told in two messages: this one with the path at the start, and one with an empty
    // path when the hero stops.
    const ActorMove start = server.Expect<ActorMove>();
    EXPECT_EQ(start.cid(), world.PlayerId());
    ASSERT_FALSE(start.path().IsEmpty());
    EXPECT_LT(GroundDistance(ToVec3(start.path().Last()), goal), kClickTolerance);
    RunSeconds(0.3f);
    EXPECT_EQ(hero->GetCurrentState(), enumActorState::RUN);
    player.Shot("walk-2-click");

    AwaitRest();
    EXPECT_TRUE(server.Expect<ActorMove>().path().IsEmpty());
    EXPECT_LT(GroundDistance(world.PlayerPosition(), goal), kClickTolerance);
    EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);
  }

  void WalkByKeys() {
    const Vec3 from = hero->GetPosition();
    // The key goes down without coming up, so the hero keeps walking for the half second; covering
    // more than 2 units takes about 4 units a second.
    Input::Post(KeyEvent{Key('w'), true});
    EXPECT_EQ(server.Expect<ActorRockerMove>().moveType(), ActorRockerMove::Type::Up);
    RunSeconds(0.5f);
    Input::Post(KeyEvent{Key('w'), false});
    RunSeconds(0.2f);
    server.Settle();
    EXPECT_GT(GroundDistance(hero->GetPosition(), from), 2);
    EXPECT_LT(GroundDistance(world.PlayerPosition(), hero->GetPosition()), 0.01f);
  }

  // The server's word on the position wins over the client's. It also fixes where the next walk
  // starts, about 8.7 units from the herbs.
  void BeCorrected() {
    const Vec3 truth{48, 0, 60};
    world.CorrectPlayer(truth);
    Await("the correction", [&] { return GroundDistance(hero->GetPosition(), truth) < 0.1f; });
  }

  void Gather() {
    WalkTo(kByTheHerbs);
    const Ref<NormalThings> herb = things.FindNormalThings(things.normalTempID);
    ASSERT_TRUE(herb);
    things.MainBtnCallback({}, MainBtnState::Click);
    EXPECT_EQ(server.Expect<CollectOperateReq>().collect_cid(), herb->serverID);
    RunSeconds(1);
    EXPECT_EQ(hero->GetCurrentState(), enumActorState::COLLECT);
    player.Shot("walk-3-gather");
    // Nothing reassigns herb here: the reference itself turns false once the thing is gone.
    Await("the herb to be gathered", [&] { return !herb; });
    EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);
  }

  void PickUp() {
    // The gold falls about 4.9 units from where the hero gathered, so it still lies there after a
    // second, and the walk to it brings the pickup.
    const auto gold = world.DropGold(25, {44, 0, 60});
    RunSeconds(1);
    ASSERT_EQ(things.DropThingsList().Count(), 1);
    player.Shot("walk-4-drop");
    WalkTo(gold->position);
    EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), List<uint64_t>{gold->id});
    // Expect has taken the one request; none left over shows that the pickup was not asked for
    // twice.
    EXPECT_EQ(server.Unexpected<PakcagePickupDropReq>(), 0);
    EXPECT_TRUE(things.DropThingsList().IsEmpty());
  }

  void RideToTheField() {
    Role().info.mutable_facade().set_cur_horse_id(kHorse);
    world.SendPlayerLooks();
    Await("the horse", [&] { return hero->hasRide(); });
    EXPECT_FALSE(hero->TryRoll());
    // Clears the earlier requests, so that the position updates counted below belong to this ride.
    server.ForgetRequests();
    ASSERT_TRUE(moves.Map_Search(kTeleporter, hero));
    // From the gold at x = 44 the teleporter is 62 units off, so a horse slower than about 8.8
    // units a second is still running after 7 seconds.
    RunSeconds(7);
    EXPECT_EQ(hero->GetCurrentState(), enumActorState::RIDE_RUN);
    EXPECT_GE(server.Unexpected(ClientToServerCmd::CLIENT_TO_LOGIC_CHARACTER_POS_UPDATE), 3);
    player.Shot("walk-5-ride");

    ASSERT_TRUE(RunUntil([] { return SceneMgr::Inst().m_sceneID == kField && IsInWorld(); }, 30));
    RunSeconds(3);
    EXPECT_EQ(SceneMgr::Inst().m_sceneID, kField);
    EXPECT_FALSE(hero->IsMove());
    EXPECT_GT(ActorMgr::Inst().GetCount(enumSceneSpriteType::MONSTER), 0);
    player.Shot("walk-6-field");
  }

  void WalkTo(Vec3 goal) {
    ASSERT_TRUE(moves.Map_Search(goal, hero));
    AwaitRest();
  }

  // A finished walk leaves the hero without a move in the manager; Settle then lets the server
  // take in the last message before a caller looks at its position.
  void AwaitRest() {
    Await("the end of the walk", [&] { return !moves.GetMove(hero); });
    server.Settle();
  }

  SandboxWorld& world = SandboxWorld::Of(server);
  ActorMoveMgr& moves = ActorMoveMgr::Inst();
  ThingsResourceMgr& things = ThingsResourceMgr::Inst();
  Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
};

JOURNEY(Stroll, Walk) {
  StandAmongOthers();
  WalkToAClick();
  WalkByKeys();
  BeCorrected();
  Gather();
  PickUp();
  RideToTheField();
}

}  // namespace
}  // namespace kelm
