// The ladder and the panels inside an instance, from the player's side: the ladder window with its stages and
// records, a stage entered and won, the next one entered by itself, its goal, time, waves, a tip and the damage
// ranking.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/Graphic.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::IsSupersetOf;

constexpr int kTrialHall = 7400103;
constexpr int kGate = 7400211;  // a defence with waves
constexpr int kPit = 7400212;
constexpr int kWardens = 7400213;  // two named bosses

class LadderTrip : public InWorld {
 protected:
  void AwaitStage(int stage) {
    Await("the stage", [stage] {
      return IsInWorld() && SceneMgr::Inst().m_sceneID == kTrialHall && SceneMgr::Inst().IsLoadComplete() &&
             InstanceMgr::Inst().curInstanceId == stage;
    });
    player.Settle();
  }
  void Win() {
    SandboxInstances::Of(server).Finish(server, true);
    server.Settle();
    player.Settle();
  }
};

JOURNEY(LadderTrip, InstanceLadderClimb) {
  player.Open(WinID::SingleChallenge);
  EXPECT_THAT(player.Texts(WinID::SingleChallenge),
              IsSupersetOf({"Ladder: the Gate", "Ladder: the Pit", "Ladder: the Twin Wardens", "Ada Brook"}));
  EXPECT_TRUE(player.Find("slock"));
  EXPECT_FALSE(player.Find("spass"));
  player.Shot("ladder");
  player.Tap("Enter");
  EXPECT_EQ(server.Expect<ProtoBuf::Duplicate_EnterReq>().duplicate_id(), static_cast<uint32_t>(kGate));
  server.Settle();
  AwaitStage(kGate);
  // A defence: its wave count-down gives way to the mark of the monsters.
  EXPECT_TRUE(player.Sees("Got through"));
  EXPECT_TRUE(player.Sees("Wave"));
  Await("the wave", [this] { return player.Sees("They are coming"); });
  // The mark takes the count-down's place on the wave's line, clear of the line below it.
  const Ref<Node> coming = player.Find("Coming");
  const Ref<Node> below = player.Find("GotThrough");
  ASSERT_TRUE(coming);
  ASSERT_TRUE(below);
  const Bounds mark = coming->GetComponent<Graphic>()->WorldBounds();
  const Bounds line = below->GetComponent<Graphic>()->WorldBounds();
  EXPECT_TRUE(mark.Min().y >= line.Max().y || line.Min().y >= mark.Max().y || mark.Min().x >= line.Max().x ||
              line.Min().x >= mark.Max().x)
      << "the mark lies over the line below";
  RunSeconds(1);
  player.Shot("ladder-gate");

  Win();
  EXPECT_TRUE(SingleChallengeMgr::Inst().GoNext());
  // The server hears of the win when it next looks at the run, a moment later.
  Await("the climb", [] { return SingleChallengeMgr::Inst().SingleLayer() == 1; });
  RunSeconds(1);
  player.Shot("ladder-won");
  // The next stage is entered when the count-down of the win ends.
  LetTimePass(16);
  EXPECT_EQ(server.Expect<ProtoBuf::Duplicate_EnterReq>().duplicate_id(), static_cast<uint32_t>(kPit));
  server.Settle();
  AwaitStage(kPit);
  EXPECT_TRUE(player.Sees("Keep the gate standing") || player.Sees("100%"));
}

JOURNEY(LadderTrip, InstancePanels) {
  // Straight to the Wardens, the way the server would let a climber who got there.
  server.Push(ProtoBuf::Duplicate_SingleLadderUpdateRsp());
  InstanceMgr::Inst().RequestEnterInstance(kWardens, 0, 0);
  server.Settle();
  AwaitStage(kWardens);
  EXPECT_THAT(player.Texts(), IsSupersetOf({"Defeat the bosses", "Warden of Dawn", "Warden of Dusk", "Time left"}));
  RunSeconds(1);
  player.Shot("instance-bosses");

  ProtoBuf::Duplicate_NotifyTipsRsp tip;
  tip.set_tip_id(7400001);
  tip.set_sec(3);
  server.Push(tip);
  EXPECT_TRUE(player.Sees("The wardens wake. Strike while they stand apart!"));
  LetTimePass(3.5f);
  EXPECT_FALSE(player.Sees("The wardens wake. Strike while they stand apart!"));
}

}  // namespace
}  // namespace kelm
