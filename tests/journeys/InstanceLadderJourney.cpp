// The ladder and the panels inside an instance, from the player's side: the ladder window with its stages and
// records, a stage entered and won, the next one entered by itself, its goal, time, waves, a tip and the damage
// ranking.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Graphic.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/windows/ChangeEquipTipsUI.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "features/instances/scene/InstanceSceneBaseUI.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::IsSupersetOf;

bool Apart(const Bounds& a, const Bounds& b) {
  return a.Min().y >= b.Max().y || b.Min().y >= a.Max().y || a.Min().x >= b.Max().x || b.Min().x >= a.Max().x;
}

constexpr int kTrialHall = 7400103;
constexpr int kGate = 7400211;  // a defence with waves
constexpr int kPit = 7400212;
constexpr int kWardens = 7400213;  // two named bosses
constexpr int kDawn = 7400501;     // the first of them

class LadderTrip : public InWorld {
 protected:
  // The texts of the goal panel of that kind, while it shows.
  template <class Panel>
  std::vector<std::string> PanelTexts() {
    player.Settle();
    return PanelTextsNow<Panel>();
  }
  // The same at this very frame, for a count-down.
  template <class Panel>
  static std::vector<std::string> PanelTextsNow() {
    std::vector<std::string> texts;
    for (const auto& panel : Scene::FindComponents<Panel>()) {
      if (!panel->GetNode()->IsActiveInHierarchy()) continue;
      for (const auto& label : panel->GetNode()->template GetComponentsInChildren<sp2dUILabel>())
        texts.push_back(label->GetText());
    }
    return texts;
  }
  void AwaitStage(int stage) {
    Await("the stage", [stage] {
      return IsInWorld() && SceneMgr::Inst().m_sceneID == kTrialHall && SceneMgr::Inst().IsLoadComplete() &&
             InstanceMgr::Inst().curInstanceId == stage;
    });
    player.Settle();
  }
  // A drop's better-equipment prompt leaves the shown goal panel readable, on a large screen and a small one, and
  // stays on the screen.
  void ExpectPromptClearOfTheGoal() {
    Ref<Node> back;
    for (const auto& panel : Scene::FindComponents<InstanceSceneBaseUI>()) {
      if (panel->GetNode()->IsActiveInHierarchy()) back = panel->FindChild("Back");
    }
    ASSERT_TRUE(back) << "no goal panel is shown";
    const auto prompts = Scene::FindComponents<ChangeEquipTipsUI>();
    ASSERT_FALSE(prompts.IsEmpty());
    prompts.First()->Show(BagMgr::Inst().NewBagItemFromId(180101001, 1, ItemBindType::OutBind));
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{854, 480}}) {
      Screen::Resize(width, height);
      RunFrames(2);
      const Ref<Node> offer = player.Find("Offer");
      ASSERT_TRUE(offer) << "the prompt is not shown";
      const Bounds prompt = offer->GetComponent<Graphic>()->WorldBounds();
      const Bounds goal = back->GetComponent<Graphic>()->WorldBounds();
      EXPECT_TRUE(Apart(prompt, goal)) << "the prompt covers the goal at " << width << "x" << height;
      EXPECT_THAT(player.CutTexts(), testing::Not(testing::Contains("Better equipment")))
          << "cut at " << width << "x" << height;
    }
    Screen::Resize(1280, 720);
    RunFrames(2);
    player.Shot("instance-goal-and-prompt");
    prompts.First()->Close();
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
  // Each stage shows its own bosses, and none of another's.
  EXPECT_TRUE(player.Sees("Gatebreaker"));
  player.Tap("Ladder: the Twin Wardens");
  EXPECT_THAT(player.Texts(WinID::SingleChallenge), IsSupersetOf({"Warden of Dawn", "Warden of Dusk"}));
  EXPECT_FALSE(player.Sees("Gatebreaker"));
  player.Tap("Ladder: the Gate");
  EXPECT_TRUE(player.Sees("Gatebreaker"));
  EXPECT_FALSE(player.Sees("Warden of Dawn"));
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
  EXPECT_TRUE(Apart(mark, line)) << "the mark lies over the line below";
  RunSeconds(1);
  player.Shot("ladder-gate");
  ExpectPromptClearOfTheGoal();

  // Each monster that gets through is counted on the panel as the server tells it, from the entry on.
  ProtoBuf::Duplicate_EnterRsp atTheGate;
  atTheGate.set_duplicate_id(kGate);
  atTheGate.set_dup_sec(120);
  atTheGate.set_trans_num(3);
  server.Push(atTheGate);
  EXPECT_THAT(PanelTexts<InstanceSceneTowerDefendUI>(), testing::Contains("3"));
  ProtoBuf::Duplicate_TransMonsNumRsp through;
  through.set_trans_num(7);
  server.Push(through);
  EXPECT_THAT(PanelTexts<InstanceSceneTowerDefendUI>(), testing::Contains("7"));

  // A new wave as the server tells it: its number, and its own count-down in place of the mark until it runs out.
  ProtoBuf::Duplicate_MonsWaveRsp wave;
  wave.set_wave(2);
  wave.set_sec(4);
  server.Push(wave);
  RunFrames(1);
  EXPECT_THAT(PanelTextsNow<InstanceSceneTowerDefendUI>(), testing::IsSupersetOf({"2", "00:04"}));
  EXPECT_FALSE(player.Find("Coming"));
  RunSeconds(2);
  EXPECT_THAT(PanelTextsNow<InstanceSceneTowerDefendUI>(), testing::Contains("00:02"));
  RunSeconds(3);
  EXPECT_TRUE(player.Find("Coming")) << "the wave is on its way";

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
  EXPECT_TRUE(player.Sees("Keep the gate standing"));
  // What is defended shows its health as a share of the most it has, which the enter reply gives.
  EXPECT_THAT(PanelTexts<InstanceSceneDefendUI>(), testing::Contains("100%")) << "no health told yet";
  ProtoBuf::Duplicate_EnterRsp entered;
  entered.set_duplicate_id(kPit);
  entered.set_dup_sec(120);
  entered.set_tower_hp(800);
  entered.set_tower_max_hp(1000);
  server.Push(entered);
  EXPECT_THAT(PanelTexts<InstanceSceneDefendUI>(), testing::Contains("80%"));
  ProtoBuf::Duplicate_TowerHpRsp hit;
  hit.set_hp(250);
  server.Push(hit);
  EXPECT_THAT(PanelTexts<InstanceSceneDefendUI>(), testing::Contains("25%"));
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
  ExpectPromptClearOfTheGoal();

  // The last wave brings the first boss that the information panel names, not another instance's.
  SandboxInstances& instances = SandboxInstances::Of(server);
  SandboxWorld& world = SandboxWorld::Of(server);
  Await("the first wave", [&] { return instances.run && !instances.run->alive.IsEmpty(); });
  for (const uint64_t id : List<uint64_t>(instances.run->alive)) {
    world.SetHealth(world.Find(id), 0);
    instances.Killed(server, id);
  }
  Await("the warden", [] { return ActorMgr::Inst().GetMonsterbyId(kDawn) != nullptr; });

  ProtoBuf::Duplicate_NotifyTipsRsp tip;
  tip.set_tip_id(7400001);
  tip.set_sec(3);
  server.Push(tip);
  EXPECT_TRUE(player.Sees("The wardens wake. Strike while they stand apart!"));
  LetTimePass(3.5f);
  EXPECT_FALSE(player.Sees("The wardens wake. Strike while they stand apart!"));

  // An instance whose bosses are counted, not named: the defeated of all, from the enter reply and then from each
  // notice of their state.
  constexpr int kCounted = 7499213;
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = kCounted,
                                            .duplicateName = "Ladder: the Counted",
                                            .duplicateType = 63,
                                            .duplicateConditionType = "1,Defeat the bosses",
                                            .condShowType = 7400001});
  ProtoBuf::Duplicate_EnterRsp entered;
  entered.set_duplicate_id(kCounted);
  entered.set_dup_sec(120);
  ProtoBuf::DupMonsNumProto& count = entered.mutable_mons_lst().info_lst().Emplace();
  count.set_total_num(3);
  count.set_die_num(1);
  server.Push(entered);
  EXPECT_TRUE(player.Sees("Bosses defeated: 1 / 3"));
  EXPECT_FALSE(player.Sees("Warden of Dawn")) << "the named list gives way";
  ProtoBuf::Duplicate_MonsStateRsp state;
  state.mon_state().Emplace().set_die_num(2);
  server.Push(state);
  EXPECT_TRUE(player.Sees("Bosses defeated: 2 / 3"));
}

}  // namespace
}  // namespace kelm
