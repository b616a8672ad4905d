#include <gmock/gmock.h>

#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "features/instances/ladder/SingleChellengeItem.h"
#include "features/instances/rewards/CommonRewardUI.h"
#include "features/instances/rewards/InstanceFlopUI.h"
#include "features/instances/scene/InstanceSceneUI.h"
#include "features/instances/scene/InstnaceBossKillLib.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Resources.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::ElementsAre;

class Panels : public InterfaceTest {
 protected:
  // The sandbox's own ladder stays out of the way.
  Panels() { ConfigMgr::Inst().DuplicateDuplicate.Clear(); }
  static void Reach(int layer, uint32_t next) {
    ProtoBuf::Duplicate_SingleLadderUpdateRsp notice;
    notice.mutable_single_ladder().set_single_layer(layer);
    notice.mutable_single_ladder().set_next_dup(next);
    SingleChallengeMgr::Inst().RecvLadderUpdate(notice);
  }
  static bool Shown(const Ref<Node>& node, std::string_view part) {
    const Ref<Node> found = node->FindInTree(part);
    return found && found->IsActiveInHierarchy();
  }
};

TEST_F(Panels, LadderStagesArePassedUpToTheLayerAndLockedBeyondTheNext) {
  // Only a stage that has a picture shows one, grey while the stage is locked.
  // The next stage asks more than the player has; the first asks no more.
  for (const int id : {3005, 3001, 3003, 3004}) {
    ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = id,
                                              .duplicateName = std::to_string(id),
                                              .recommendPower = id == 3004 ? 90000 : 0,
                                              .itemsShow = id == 3001 ? "180101001,180101002" : "",
                                              .duplicateType = 63,
                                              .smallPic = id == 3003 || id == 3005 ? "crypt" : "",
                                              .levelLimit = id == 3004 ? 99 : 0});
  }
  Reach(2, 3004);
  player.Open(WinID::SingleChallenge);
  const Ref<ListItemContainer> stages = player.Find("stageList")->GetComponent<ListItemContainer>();
  std::vector<std::string> marks;
  for (int i = 0; i < 4; ++i) {
    const Ref<BaseItem> cell = stages->getBaseItem(i);
    ASSERT_TRUE(cell) << i;
    marks.push_back(Shown(cell->GetNode(), "spass") ? "passed" : Shown(cell->GetNode(), "slock") ? "locked" : "next");
  }
  EXPECT_THAT(marks, ElementsAre("passed", "passed", "next", "locked"));
  for (int i = 0; i < 4; ++i) {
    const Ref<BaseItem> cell = stages->getBaseItem(i);
    const auto pictures = cell->GetNode()->GetComponentsInChildren<PicLoadUI>();
    ASSERT_EQ(pictures.Count(), i == 1 || i == 3 ? 1 : 0) << i;
    if (!pictures.IsEmpty()) EXPECT_EQ(pictures[0]->IsGray(), i == 3) << "the locked stage's picture is grey";
  }

  EXPECT_EQ(stages->clickSelIndex, 2);
  EXPECT_TRUE(player.Sees("3004"));
  // The chosen stage alone wears the frame, and the frame follows a tap.
  const auto framed = [&] {
    std::vector<int> on;
    for (int i = 0; i < 4; ++i) {
      if (Shown(stages->getBaseItem(i)->GetNode(), "sselect")) on.push_back(i);
    }
    return on;
  };
  EXPECT_THAT(framed(), ElementsAre(2));
  const auto label = [&](std::string_view name) { return player.Find(name)->GetComponent<sp2dUILabel>()->GetText(); };
  const auto rewards = [&] { return player.Find("rewardList")->GetComponentsInChildren<BaseItemUi>().Count(); };
  EXPECT_EQ(label("slevel"), "[fc5858]99[-]") << "short of the level";
  EXPECT_EQ(label("sfight"), "[fc5858]90000[-]") << "short of the power";
  EXPECT_EQ(rewards(), 0);
  player.Tap("3001");
  EXPECT_THAT(framed(), ElementsAre(0));
  EXPECT_EQ(label("title"), "3001");
  EXPECT_EQ(label("slevel"), "[2ab46e]0[-]");
  EXPECT_EQ(label("sfight"), "[2ab46e]0[-]");
  EXPECT_EQ(rewards(), 2) << "the stage's two rewards";

  // A layer that the tables do not reach chooses the last stage.
  player.Close(WinID::SingleChallenge);
  Reach(40, 3005);
  player.Open(WinID::SingleChallenge);
  EXPECT_EQ(stages->clickSelIndex, 3);
}

TEST_F(Panels, TheLadderWindowListensOnlyWhileShownAndShowsEachLayersRecord) {
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 3001, .duplicateName = "First", .duplicateType = 63});
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 3002, .duplicateName = "Second", .duplicateType = 63});
  SingleChallengeMgr& ladder = SingleChallengeMgr::Inst();
  Reach(0, 3001);
  for (int i = 0; i < 3; ++i) {
    player.Open(WinID::SingleChallenge);
    player.Close(WinID::SingleChallenge);
  }
  EXPECT_FALSE(ladder.OnLadderUpdate.HasListeners());
  EXPECT_FALSE(ladder.OnRecordUpdate.HasListeners());

  player.Open(WinID::SingleChallenge);
  EXPECT_FALSE(player.Find("pname")) << "no record for the first layer";
  ProtoBuf::Duplicate_NotifySLadderPassInfo update;
  ProtoBuf::DupPassInfoProto record;
  record.set_layer(1);
  record.set_name("Ada Brook");
  update.mutable_pass_info().info().Add(record);
  ladder.RevRecordUpdate(update);
  player.Settle();
  EXPECT_TRUE(player.Sees("Ada Brook"));
}

TEST_F(Panels, TheLadderEntryNamesTheNextStagesLevelAndGoesWhenAllArePassed) {
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 3001, .duplicateType = 63, .levelLimit = 10});
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 3002, .duplicateType = 63, .levelLimit = 20});
  ConfigMgr::Inst().UiCommon.Put({.notesId = 33, .notesContent = "Next at xxx"});
  const Ref<Node> entry = As<Node>(LoadAndWait("UI/Prefab/Main/Places/Ladder"));
  const Ref<Node> unseen = As<Node>(LoadAndWait("UI/Prefab/Main/Places/Ladder"));
  ASSERT_TRUE(entry);
  ASSERT_TRUE(unseen);
  const Ref<sp2dUILabel> tip = entry->FindInTree("tip")->GetComponent<sp2dUILabel>();
  Reach(1, 3002);
  RunFrames(2);
  EXPECT_EQ(tip->GetText(), "Next at 20");
  // Shown again while a stage is still ahead, as when a window over the main screen closes, the entry stays.
  unseen->SetActive(false);
  unseen->SetActive(true);
  RunFrames(2);
  ASSERT_TRUE(unseen && unseen->IsActiveInHierarchy()) << "a ladder with a stage ahead keeps its entry";
  unseen->SetActive(false);  // out of sight, as while the player climbs the last stage
  Reach(9, 3002);            // a layer past the stages names no level
  EXPECT_EQ(tip->GetText(), "");
  Reach(2, 0);
  EXPECT_FALSE(entry->IsActiveSelf());
  // Shown again once the whole ladder is passed, the entry goes for good.
  unseen->SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(unseen && unseen->IsActiveInHierarchy()) << "a passed ladder names no next step";
}

// Below the ladder's level the entry is hidden; the level-up that reaches it shows the entry at once.
TEST_F(Panels, TheLadderEntryShowsOnTheLevelUpThatOpensTheLadder) {
  ConfigMgr::Inst().FunctionunlockFunctionUnlock.Put(
      {.functionId = static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_LADDER),
       .unlockLevel = 30});
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 3001, .duplicateType = 63, .levelLimit = 30});
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  me->SetAttr(PlayerAttr::P_LEVEL, 28);
  const Ref<Node> entry = As<Node>(LoadAndWait("UI/Prefab/Main/Places/Ladder"));
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->IsActiveSelf());
  me->SetAttr(PlayerAttr::P_LEVEL, 29);
  me->OnLevelUp();
  EXPECT_FALSE(entry->IsActiveSelf()) << "a level short";
  me->SetAttr(PlayerAttr::P_LEVEL, 30);
  me->OnLevelUp();
  EXPECT_TRUE(entry->IsActiveSelf());
}

TEST_F(Panels, TheNamedBossesArePartsTwoFourAndSixOfTheGoal) {
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = 7400299, .duplicateConditionType = "1,Defeat,7001,and,7002,x"});
  InstanceMgr::Inst().curInstanceId = 7400299;
  List<ProtoBuf::DupMonsStateProto> states;
  for (const auto& [boss, state] : {std::pair{7002, 1}, {7002, 0}, {9, 1}}) {
    ProtoBuf::DupMonsStateProto entry;
    entry.set_mons_id(static_cast<uint32_t>(boss));
    entry.set_state(state);
    states.Add(entry);
  }
  InstnaceBossKillLib lib;
  lib.Init(states);
  ASSERT_EQ(lib.GetItemCount(), 2);
  EXPECT_EQ(lib.mList[0]->bossId, 7001);
  EXPECT_EQ(lib.mList[0]->state, 0) << "none was sent";
  EXPECT_EQ(lib.mList[1]->bossId, 7002);
  EXPECT_EQ(lib.mList[1]->state, 1) << "its first entry counts";
  // Told again without states, the bosses are no longer dead: no row keeps the state of the list before.
  lib.Init({});
  ASSERT_EQ(lib.GetItemCount(), 2);
  EXPECT_EQ(lib.mList[0]->state, 0);
  EXPECT_EQ(lib.mList[1]->state, 0);
  InstanceMgr::Inst().curInstanceId = 0;
}

TEST_F(Panels, ANewTipReplacesTheShownOneAndKeepsItsOwnTime) {
  ConfigMgr::Inst().UiDuplicateTipsUI.Put({.notesId = 1, .notesContent = "First tip"});
  ConfigMgr::Inst().UiDuplicateTipsUI.Put({.notesId = 2, .notesContent = "Second tip"});
  const Ref<Node> tips = As<Node>(LoadAndWait("UI/Prefab/Instance/InstanceTips"));
  const Ref<sp2dUILabel> content = tips->FindInTree("contentObj")->GetComponent<sp2dUILabel>();
  const auto code = New<InstanceMgr::InstanceRetnObj>();
  code->type = InstanceMgr::InstanceRetnType::NotifyTips;
  const auto Tip = [&](int id, int seconds) {
    const auto tip = New<ProtoBuf::Duplicate_NotifyTipsRsp>();
    tip->set_tip_id(id);
    tip->set_sec(seconds);
    code->obj = tip;
    GameEvent::Inst().DispatchEvent(enumGameEvent::Instance, code);
  };
  EXPECT_FALSE(content->GetNode()->IsActiveSelf());
  Tip(1, 2);
  EXPECT_EQ(content->GetText(), "First tip");
  RunSeconds(1.5f);
  Tip(2, 3);
  EXPECT_EQ(content->GetText(), "Second tip");
  RunSeconds(1);
  EXPECT_TRUE(content->GetNode()->IsActiveSelf()) << "the first tip's time does not end the second";
  RunSeconds(2.5f);
  EXPECT_FALSE(content->GetNode()->IsActiveSelf());
  // A tip that the table lacks leaves the box hidden, rather than showing the last one again.
  Tip(2, 3);
  Tip(99, 3);
  EXPECT_FALSE(content->GetNode()->IsActiveSelf());
}

// Back from the background, the goal panel shows the time left at once, not at its next second.
TEST_F(Panels, TheTimeLeftIsShownAtOnceWhenTheGameComesBack) {
  const Ref<Node> scene = As<Node>(LoadAndWait("UI/Prefab/Instance/InstanceScene"));
  ASSERT_TRUE(scene);
  const Ref<Node> bosses = scene->FindInTree("Bosses");
  bosses->SetActive(true);
  const Ref<sp2dUILabel> time = bosses->FindInTree("timeText")->GetComponent<sp2dUILabel>();
  ProtoBuf::Duplicate_EnterRsp enter;
  enter.set_duplicate_id(7200201);
  enter.set_dup_sec(90);
  InstanceMgr::Inst().InstanceEnterRetn(enter);
  ASSERT_TRUE(RunUntil([&] { return time->GetText() == "01:30"; }, 1.5f)) << time->GetText();
  RunSeconds(0.3f);
  Application::SetPaused(true);
  // The server's count went on while the game was away.
  const Ptr<InstanceData> run = InstanceMgr::Inst().CurInstanceData();
  run->dataTime = GameData::Inst().CurTime();
  run->setInstanceLeftTime(60);
  Application::SetPaused(false);
  EXPECT_EQ(time->GetText(), "01:00");
  scene->Destroy();
}

// In a run whose goal is to clear the monsters, the goal panel counts those left: from the entry's own count, then
// from each count that the server sends.
TEST_F(Panels, TheGoalPanelCountsTheMonstersLeftFromTheEntryOn) {
  constexpr int kFloor = 7299211;
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = kFloor, .duplicateConditionType = "2,Clear the floor"});
  SceneMgr::Inst().mapConfig = ConfigMgr::GetMapMapCfg(7200102);  // the spire's map, an instance's
  ASSERT_TRUE(SceneMgr::Inst().IsDuplicate());
  const Ref<Node> scene = As<Node>(LoadAndWait("UI/Prefab/Instance/InstanceScene"));
  ASSERT_TRUE(scene);
  const Ref<Node> panel = scene->FindInTree("Monsters");
  const Ref<sp2dUILabel> left = panel->FindInTree("killMonsterObj")->GetComponent<sp2dUILabel>();
  ProtoBuf::Duplicate_EnterRsp enter;
  enter.set_duplicate_id(kFloor);
  enter.set_mons_num(6);
  InstanceMgr::Inst().InstanceEnterRetn(enter);
  RunFrames(1);
  EXPECT_TRUE(panel->IsActiveInHierarchy());
  EXPECT_EQ(left->GetText(), "6");
  ProtoBuf::Duplicate_MonsNumRsp count;
  count.set_num(5);
  InstanceMgr::Inst().InstanceMonsterNumRetn(count);
  RunFrames(1);
  EXPECT_EQ(left->GetText(), "5");
  scene->Destroy();
  SceneMgr::Inst().mapConfig = nullptr;
}

// The goal panel shows the one part that the instance's goal asks for: its bosses by name, the bosses counted, the
// monsters left, what is defended, or the waves; and the goal's help, except in a kind of instance without it.
TEST_F(Panels, TheGoalPanelShowsThePartItsGoalAsksForAndItsHelp) {
  SceneMgr::Inst().mapConfig = ConfigMgr::GetMapMapCfg(7200102);  // the spire's map, an instance's
  ASSERT_TRUE(SceneMgr::Inst().IsDuplicate());
  const Ref<Node> scene = As<Node>(LoadAndWait("UI/Prefab/Instance/InstanceScene"));
  ASSERT_TRUE(scene);
  const struct {
    const char* goal;
    int condShowType;
    int duplicateType;
    std::string_view part;
    bool help;
  } cases[] = {{"1,Defeat,7001", 0, 1, "Bosses", true},       {"1,Defeat,7001", 2, 1, "BossCount", true},
               {"2,Clear the floor", 0, 1, "Monsters", true}, {"3,1,Keep the brazier lit", 0, 1, "Defend", true},
               {"4,Hold the gate", 0, 1, "Tower", true},      {"6,Hold the gate", 0, 32, "Tower", false}};
  int id = 7299300;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goal + std::string(" ") + std::string(c.part));
    DuplicateDuplicateConfig row;
    row.duplicateID = ++id;
    row.duplicateConditionType = c.goal;
    row.condShowType = c.condShowType;
    row.duplicateType = c.duplicateType;
    ConfigMgr::Inst().DuplicateDuplicate.Put(row);
    ProtoBuf::Duplicate_EnterRsp enter;
    enter.set_duplicate_id(static_cast<uint32_t>(id));
    InstanceMgr::Inst().InstanceEnterRetn(enter);
    RunFrames(1);
    for (const std::string_view part : {"Bosses", "BossCount", "Monsters", "Defend", "Tower"}) {
      EXPECT_EQ(Shown(scene, part), part == c.part) << part;
    }
    EXPECT_EQ(Shown(scene, "GoalHelp"), c.help);
  }
  scene->Destroy();
  SceneMgr::Inst().mapConfig = nullptr;
}

// In a run for several players, the goal panel's button shows the damage ranking below it, and a second tap puts the
// ranking away; a run alone has no such button.
TEST_F(Panels, TheDamageButtonOfARunTogetherShowsAndHidesTheRanking) {
  SceneMgr::Inst().mapConfig = ConfigMgr::GetMapMapCfg(7200102);
  DuplicateDuplicateConfig row;
  row.duplicateID = 7299310;
  row.duplicateConditionType = "2,Clear the floor";
  row.duplicateType = 1;
  ConfigMgr::Inst().DuplicateDuplicate.Put(row);
  for (const uint32_t flag : {1u, 2u}) {
    SCOPED_TRACE(flag);
    ProtoBuf::Duplicate_EnterRsp enter;
    enter.set_duplicate_id(7299310);
    enter.set_dup_flag(flag);
    InstanceMgr::Inst().InstanceEnterRetn(enter);
    const Ref<Node> scene = As<Node>(LoadAndWait("UI/Prefab/Instance/InstanceScene"));
    ASSERT_TRUE(scene);
    RunFrames(1);
    EXPECT_EQ(Shown(scene, "Damage"), flag == 2);
    if (flag == 2) {
      scene->GetComponent<InstanceSceneUI>()->dataBtn_OnClick();
      player.Settle();
      ASSERT_TRUE(player.Shows(WinID::InstanceHurt));
      EXPECT_TRUE(player.Window<IWin>(WinID::InstanceHurt)->GetNode()->IsWithin(scene->FindInTree("dataPos")))
          << "below the goal panel";
      scene->GetComponent<InstanceSceneUI>()->dataBtn_OnClick();
      player.Settle();
      EXPECT_FALSE(player.Shows(WinID::InstanceHurt));
    }
    scene->Destroy();
    RunFrames(1);
  }
  SceneMgr::Inst().mapConfig = nullptr;
}

// A wave's count-down runs down to 00:00 a second at a time beside the wave's number; then the mark of the monsters
// takes its place, until the run's result.
TEST_F(Panels, AWavesCountDownGivesWayToItsMonstersUntilTheResult) {
  SceneMgr::Inst().mapConfig = ConfigMgr::GetMapMapCfg(7200102);
  DuplicateDuplicateConfig row;
  row.duplicateID = 7299320;
  row.duplicateConditionType = "4,Hold the gate";
  row.duplicateType = 1;
  ConfigMgr::Inst().DuplicateDuplicate.Put(row);
  const Ref<Node> scene = As<Node>(LoadAndWait("UI/Prefab/Instance/InstanceScene"));
  ASSERT_TRUE(scene);
  ProtoBuf::Duplicate_EnterRsp enter;
  enter.set_duplicate_id(7299320);
  InstanceMgr::Inst().InstanceEnterRetn(enter);
  RunFrames(1);
  const Ref<Node> tower = scene->FindInTree("Tower");
  ASSERT_TRUE(tower && tower->IsActiveInHierarchy());
  ProtoBuf::Duplicate_MonsWaveRsp wave;
  wave.set_wave(2);
  wave.set_sec(2);
  InstanceMgr::Inst().InstanceMonsterWaveRetn(wave);
  RunSeconds(0.5f);
  EXPECT_EQ(tower->FindInTree("waveNumber")->GetComponent<sp2dUILabel>()->GetText(), "2");
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(Shown(tower, "Coming")     ? "coming"
                    : Shown(tower, "waveTime") ? tower->FindInTree("waveTime")->GetComponent<sp2dUILabel>()->GetText()
                                               : "nothing");
    RunSeconds(1);
  }
  EXPECT_THAT(shown, ElementsAre("00:02", "00:01", "00:00", "coming"));
  EXPECT_FALSE(Shown(tower, "waveTime")) << "the mark in the count-down's place";

  // Once the run has its result no more monsters come: the line keeps the wave's number alone, also when the panel
  // is shown again.
  ProtoBuf::Duplicate_ResultRsp result;
  result.set_duplicate_id(7299320);
  result.set_result(0);
  InstanceMgr::Inst().InstanceResultRetn(result);
  RunSeconds(1);
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again ? "shown again" : "at the result");
    if (again) {
      tower->SetActive(false);
      tower->SetActive(true);
      RunSeconds(1);
    }
    EXPECT_FALSE(Shown(tower, "Coming"));
    EXPECT_FALSE(Shown(tower, "waveTime"));
    EXPECT_TRUE(Shown(tower, "waveNumber"));
  }
  scene->Destroy();
  SceneMgr::Inst().mapConfig = nullptr;
}

TEST_F(Panels, ADurationIsMinutesAndSeconds) {
  const auto minutes = [](int n) { return Utility::getMsgContentFromId(100105, n); };
  const auto seconds = [](int n) { return Utility::getMsgContentFromId(100104, n); };
  EXPECT_EQ(TimeScrollUI::Text(125), minutes(2) + seconds(5));
  EXPECT_EQ(TimeScrollUI::Text(120), minutes(2));
  EXPECT_EQ(TimeScrollUI::Text(59), seconds(59));
}

TEST_F(Panels, StarsLightOneAfterAnotherAndNoMoreThanTheRowHas) {
  const Ref<Node> panels = As<Node>(LoadAndWait("UI/Prefab/Instance/EndPanels"));
  const Ref<InstanceStarUI> stars = panels->FindInTree("Stars")->GetComponent<InstanceStarUI>();
  const auto Lit = [&] {
    int lit = 0;
    for (const Ref<Node>& star : panels->FindInTree("Stars")->FindInTree("Row")->Children())
      lit += star->IsActiveSelf();
    return lit;
  };
  stars->SetStarsCount(3);
  EXPECT_EQ(Lit(), 0);
  RunFrames(1);
  std::vector<int> steps = {Lit()};
  for (int i = 0; i < 3; ++i) {
    RunSeconds(0.2f);
    steps.push_back(Lit());
  }
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 3));
  stars->SetStarsCount(9);
  RunSeconds(2);
  EXPECT_EQ(stars->MaxCount, 3);
  EXPECT_EQ(Lit(), 3);
}

// The cards show what they hold for two seconds, turn over for two with the cards hidden under the turn, and then lie
// face down, each offered free.
TEST_F(Panels, TheCardsShowTheirThingsThenLieFaceDownAndFree) {
  const Ref<Node> panels = As<Node>(LoadAndWait("UI/Prefab/Instance/EndPanels"));
  const Ref<Node> place = panels->FindInTree("Cards");
  const Ref<InstanceFlopUI> cards = place->GetComponent<InstanceFlopUI>();
  List<Ptr<BagItem>> items;
  for (const uint64_t id : {180101001u, 180101002u})
    items.Add(BagMgr::Inst().NewBagItemFromId(id, 1, ItemBindType::OutBind));
  cards->SetData(items);
  RunFrames(1);
  const auto faces = [&] {
    std::vector<std::string> out;
    for (const auto& card : place->GetComponentsInChildren<InstanceFlopItemUI>()) {
      const bool front = Shown(card->GetNode(), "frontObj");
      const bool back = Shown(card->GetNode(), "backObj");
      // Face down, a card says it is free and shows no price.
      const bool free = Shown(card->GetNode(), "freeObj") && !Shown(card->GetNode(), "goldObj") &&
                        !Shown(card->GetNode(), "dimaondObj");
      out.push_back(front == back ? "both or neither" : front ? "front" : free ? "free" : "back");
    }
    return out;
  };
  EXPECT_THAT(faces(), ElementsAre("front", "front"));
  RunSeconds(1.8f);
  EXPECT_THAT(faces(), ElementsAre("front", "front"));
  RunSeconds(0.4f);
  EXPECT_TRUE(faces().empty()) << "hidden while they turn";
  RunSeconds(1.6f);
  EXPECT_TRUE(faces().empty());
  RunSeconds(0.4f);
  EXPECT_THAT(faces(), ElementsAre("free", "free"));
  panels->Destroy();
}

TEST_F(Panels, AClickDuringTheTurnShowsTheCardsAtOnceAndEndsIt) {
  const Ref<Node> panels = As<Node>(LoadAndWait("UI/Prefab/Instance/EndPanels"));
  const Ref<InstanceFlopUI> cards = panels->FindInTree("Cards")->GetComponent<InstanceFlopUI>();
  int ended = 0;
  cards->FlopEndRetn = [&] { ++ended; };
  List<Ptr<BagItem>> items = {nullptr, nullptr, nullptr};
  cards->SetData(items);
  RunSeconds(2.5f);  // turning now
  EXPECT_TRUE(cards->isShowBack);
  EXPECT_FALSE(cards->isClicked);
  cards->bgBtn_OnClick();
  EXPECT_TRUE(cards->isClicked);
  EXPECT_EQ(ended, 1);
  cards->bgBtn_OnClick();
  RunSeconds(3);
  EXPECT_EQ(ended, 1) << "a second click and the cancelled turn change nothing";
}

TEST_F(Panels, CurrenciesOfNoneAreHidden) {
  const Ref<Node> panels = As<Node>(LoadAndWait("UI/Prefab/Instance/EndPanels"));
  const Ref<CommonRewardUI> row = panels->FindInTree("commonRewardObj")->GetComponent<CommonRewardUI>();
  row->SetData(0, 0, 0, 0, 0, 0, true);
  for (const char* part : {"expObj", "goldObj", "bindGoldObj", "dimanondObj", "bindDimanondObj"}) {
    EXPECT_FALSE(panels->FindInTree(part)->IsActiveSelf()) << part;
  }
  row->SetData(250, 0, 0, 0, 0, 0, true);
  const Ref<sp2dUILabel> exp = panels->FindInTree("expObj")->GetComponent<sp2dUILabel>();
  EXPECT_TRUE(exp->GetNode()->IsActiveSelf());
  RunFrames(2);
  EXPECT_NE(exp->GetText(), "250") << "the amount rolls up to its value";
  EXPECT_FALSE(panels->FindInTree("goldObj")->IsActiveSelf());
  RunSeconds(2.5f);
  EXPECT_EQ(exp->GetText(), "250");
}

}  // namespace
}  // namespace kelm
