// Which guide step a trigger starts, what a finished step saves, and how the saved word is read back.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Guide.h"
#include "config/tables/Map.h"
#include "features/guides/GuideMgr.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kLevel = GuideMgr::kLevel;
constexpr int kPotion = 180101001;      // every new role carries some
constexpr int kNotCarried = 180109004;  // the crier's horn, which a new role has not got

GuideBitemConfig Step(int id, int trigger, std::string args) {
  return {.id = id, .bid = 30, .trigger = trigger, .trigrargs = std::move(args)};
}

Ptr<GuideData> Data(GuideBitemConfig row) { return New<GuideData>(ConfigMgr::Inst().GuideBitem.Put(std::move(row))); }

// The guide's data reads its table once, so each test reads it afresh with its own rows in.
class GuideSteps : public LoggingIn {
 protected:
  GuideSteps() {
    auto& table = ConfigMgr::Inst().GuideBitem;
    GuideBitemConfig single = Step(9001, kLevel, "5");
    single.standargs = "A|B|C";
    table.Put(single);
    GuideBitemConfig anyOf = Step(9002, kLevel, "3|5|7");
    anyOf.standargs = "X|Y|Z";
    table.Put(anyOf);
    table.Put(Step(9003, kLevel, "3&5"));
    // A closing step whose next one cannot start, and another step of its group.
    GuideBitemConfig closing = Step(9010, kLevel, "6");
    closing.bid = 3;
    closing.ifclose = 1;
    closing.next = 9011;
    table.Put(closing);
    GuideBitemConfig blocked = Step(9011, 0, "");
    blocked.bid = 3;
    blocked.fronttapy = 4;
    blocked.fronargs = std::to_string(kNotCarried);
    table.Put(blocked);
    GuideBitemConfig sameGroup = Step(9012, kLevel, "17");
    sameGroup.bid = 3;
    sameGroup.ifclose = 1;
    table.Put(sameGroup);
    // Groups that have no bit of their own.
    GuideBitemConfig past = Step(9020, kLevel, "8");
    past.bid = 64;
    past.ifclose = 1;
    table.Put(past);
    GuideBitemConfig unsaved = Step(9021, kLevel, "9");
    unsaved.bid = 100;
    unsaved.ifclose = 1;
    table.Put(unsaved);
    // The first and the last group of the word.
    GuideBitemConfig last = Step(9022, kLevel, "10");
    last.bid = 63;
    last.ifclose = 1;
    table.Put(last);
    GuideBitemConfig none = Step(9023, kLevel, "11");
    none.bid = 0;
    none.ifclose = 1;
    table.Put(none);
    // A step on the areas it names, and one that may not start in an instance.
    GuideBitemConfig area = Step(9040, GuideMgr::kMapZone, "11|12");
    area.bid = 8;
    area.standargs = "P|Q";
    table.Put(area);
    GuideBitemConfig outside = Step(9050, kLevel, "30");
    outside.isCopyOpen = 1;
    table.Put(outside);
    // A chain of three, and a loop.
    table.Put({.id = 9101, .next = 9102, .bid = 5});
    table.Put({.id = 9102, .next = 9103, .bid = 5});
    table.Put({.id = 9103, .bid = 6});
    table.Put({.id = 9201, .next = 9202, .bid = 7});
    table.Put({.id = 9202, .next = 9201, .bid = 7});
    EnterWorld();
    m_guides = New<GuideMgr>();
    server.ForgetRequests();
  }

  GuideMgr& Guides() { return *m_guides; }
  int Taken(int trigger, int argument) {
    const auto step = Guides().getGuide(trigger, argument);
    return step ? step->config->id : 0;
  }

 private:
  Ptr<GuideMgr> m_guides;
};

TEST_F(GuideSteps, TheTriggerArgumentChoosesTheStepAndItsTarget) {
  const auto single = Guides().getGuide(kLevel, 5);
  ASSERT_TRUE(single);
  EXPECT_EQ(single->config->id, 9001);
  EXPECT_EQ(single->getStandArgs(), "A");
  EXPECT_TRUE(Guides().hasUse(9001));
  EXPECT_TRUE(Guides().isInExec());
  EXPECT_EQ(GuideMgr::runId, 9001);

  // A taken step is not taken again; the list of three matched at its second entry.
  const auto anyOf = Guides().getGuide(kLevel, 5);
  ASSERT_TRUE(anyOf);
  EXPECT_EQ(anyOf->config->id, 9002);
  EXPECT_EQ(anyOf->triggerIndex, 1);
  EXPECT_EQ(anyOf->getStandArgs(), "Y");

  // An all-of list never matches a single argument.
  EXPECT_EQ(Taken(kLevel, 5), 0);
  EXPECT_EQ(Taken(kLevel, 3), 0);
  EXPECT_EQ(Taken(kLevel, 4), 0);
}

TEST_F(GuideSteps, AMapZoneListStartsOnTheAreasItNames) {
  struct Case {
    std::string args;
    List<int> areas;
    bool starts;
    int index;
  };
  const Case cases[] = {
      {"11&12", {11, 12}, true, 0}, {"11&12", {12}, true, 0},  {"11&12", {}, true, 0},    {"11&12", {11, 13}, false, 1},
      {"11|12", {13, 12}, true, 1}, {"11|12", {13}, false, 0}, {"11", {12, 11}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args + " " + std::to_string(c.areas.Count()));
    const auto step = Data(Step(9300, GuideMgr::kMapZone, c.args));
    EXPECT_EQ(step->_canTrigger(c.areas), c.starts);
    EXPECT_EQ(step->triggerIndex, c.index);
  }
}

TEST_F(GuideSteps, FrontConditionsTestTasksItemsAndTheProfessionsItem) {
  struct Case {
    int kind;
    std::string args;
    bool passes;
  };
  const std::string potion = std::to_string(kPotion);
  const std::string missing = std::to_string(kNotCarried);
  const Case cases[] = {
      {1, "", false},       // an empty any-of list
      {1, "&", true},       // an empty all-of list
      {1, "910001", true},  // the first task of every new role
      {1, "910002", false},
      {4, potion, true},
      {4, missing + "|" + potion, true},
      {4, potion + "&" + missing, false},
      {3, potion + "|" + missing, true},  // a warrior takes the first
      {3, missing + "|" + potion, false},
      {5, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.args);
    GuideBitemConfig row = Step(9301, kLevel, "1");
    row.fronttapy = c.kind;
    row.fronargs = c.args;
    EXPECT_EQ(Data(row)->mustTrigger(), c.passes);
  }
  GuideBitemConfig noPiece = Step(9302, kLevel, "1");
  noPiece.fronttapy = 3;
  EXPECT_FALSE(Data(noPiece)->mustTrigger());
  EXPECT_TRUE(Logged("Guide 9302: argument"));
}

TEST_F(GuideSteps, FinishingAClosingStepSavesItsGroupOnceAndEndsTheChainWhenTheNextCannotStart) {
  const auto closing = Guides().getGuide(kLevel, 6);
  ASSERT_TRUE(closing);
  EXPECT_FALSE(Guides().doStep(closing));
  EXPECT_EQ(server.Expect<GuidelinesSaveReq>().strSave(), "8");
  EXPECT_FALSE(Guides().isInExec());
  EXPECT_EQ(GuideMgr::runId, 0);
  EXPECT_TRUE(Guides().hasFinish(3));
  EXPECT_FALSE(Guides().hasUse(9010)) << "a finished group's steps leave the taken list";

  // The group is finished, so its other step starts no more, and finishing it again sends nothing.
  EXPECT_EQ(Taken(kLevel, 17), 0);
  const auto again = Guides().getGuideByConfig(9012, true);
  ASSERT_TRUE(again);
  Guides().doStep(again);
  server.Settle();
  EXPECT_EQ(server.Unexpected<GuidelinesSaveReq>(), 0);
}

TEST_F(GuideSteps, TheSavedWordIsReadStrictly) {
  struct Case {
    std::string text;
    List<int> finished;
    bool logged;
  };
  const Case cases[] = {
      {"", {}, false}, {"9", {0, 3}, false}, {"9223372036854775808", {63}, false}, {"12x", {}, true}, {"-1", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Guides().readData(c.text);
    for (int group = -1; group <= 65; ++group)
      EXPECT_EQ(Guides().hasFinish(group), c.finished.Contains(group)) << group;
    if (c.logged) EXPECT_TRUE(Logged("is no number"));
  }
  Guides().readData("18446744073709551615");
  EXPECT_TRUE(Guides().hasFinish(0));
  EXPECT_TRUE(Guides().hasFinish(63));
  EXPECT_FALSE(Guides().hasFinish(64));
  EXPECT_EQ(Guides().SavedWord(), "18446744073709551615");
}

TEST_F(GuideSteps, OneArgumentMeetsTheListAndAProfessionPicksItsOwnTarget) {
  struct Case {
    std::string args;
    int argument;
    bool starts;
    int index;
  };
  const Case cases[] = {
      {"5", 5, true, 0},     {"5", 4, false, 0},     {"3|5|7", 3, true, 0},
      {"3|5|7", 7, true, 2}, {"3|5|7", 4, false, 0}, {"3&5", 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args + " " + std::to_string(c.argument));
    const auto step = Data(Step(9305, kLevel, c.args));
    EXPECT_EQ(step->_canTrigger(c.argument), c.starts);
    EXPECT_EQ(step->triggerIndex, c.index);
  }
  EXPECT_EQ(Data(Step(9306, kLevel, "12|x"))->_triggerArgs, List<int>{12});
  EXPECT_TRUE(Logged("guide list 12|x holds x, which is no number"));

  // Front kind 5 takes the target of the profession from the second on; the first, and one past the list, take the
  // target of the argument that matched.
  GuideBitemConfig byProfession = Step(9310, kLevel, "1");
  byProfession.fronttapy = 5;
  byProfession.standargs = "A|B|C";
  const auto chosen = Data(byProfession);
  byProfession.id = 9311;
  byProfession.fronttapy = 0;
  const auto plain = Data(byProfession);
  const std::pair<uint32_t, std::string> professions[] = {{1, "A"}, {2, "B"}, {3, "C"}, {4, "A"}};
  for (const auto& [profession, target] : professions) {
    SCOPED_TRACE(profession);
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_PROF, profession);
    server.Settle();
    EXPECT_EQ(chosen->getStandArgs(), target);
    EXPECT_EQ(plain->getStandArgs(), "A");
  }
  EXPECT_EQ(plain->getStandArgs(2), "C");
  EXPECT_EQ(plain->getStandArgs(3), std::nullopt);
  EXPECT_EQ(plain->getStandArgs(-1), std::nullopt);
  GuideBitemConfig allOf = Step(9312, kLevel, "3|5");
  allOf.standargs = "X&Y";
  const auto targets = Data(allOf);
  ASSERT_TRUE(targets->_canTrigger(5));
  EXPECT_EQ(targets->getStandArgs(), "Y") << "the targets are cut at an ampersand too";
}

TEST_F(GuideSteps, AnAreaStepIsTakenOnceUntilTheWordIsReadAgainAndNeverOnceItsGroupIsDone) {
  const auto step = Guides().getGuide(GuideMgr::kMapZone, List<int>{13, 12});
  ASSERT_TRUE(step);
  EXPECT_EQ(step->config->id, 9040);
  EXPECT_EQ(step->getStandArgs(), "Q");
  EXPECT_FALSE(Guides().getGuide(GuideMgr::kMapZone, List<int>{12})) << "taken already";
  EXPECT_FALSE(Guides().getGuide(GuideMgr::kSkillOpened, List<int>{12})) << "no step of that kind";

  Guides().readData("");
  EXPECT_TRUE(Guides().getGuide(GuideMgr::kMapZone, List<int>{11})) << "a new entry forgets what was taken";
  Guides().readData(std::to_string(uint64_t{1} << 8));
  EXPECT_FALSE(Guides().getGuide(GuideMgr::kMapZone, List<int>{11})) << "its group is done";
}

// Taking a step stops the route, the walk and the automatic task; the end of the chain gives the task back, with
// the fighting off.
TEST_F(GuideSteps, ATakenStepStopsWhatThePlayerDoesByItselfAndTheChainsEndGivesTheTaskBack) {
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  const Ptr<TaskItemData> story = TaskMgr::Inst().GetTask(910001);
  ASSERT_TRUE(story);
  PlayerAction::SetAutoTask(story, false);
  ActorMoveMgr::Inst().Map_Search(hero->pos() + Vec3(8, 0, 0), hero);
  PlayerAction::Start_mapfind();
  PlayerAction::Start_task();
  ASSERT_TRUE(ActorMoveMgr::Inst().GetMove(hero));
  const auto step = Guides().getGuide(kLevel, 6);
  ASSERT_TRUE(step);
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(hero));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_task));

  hero->set_AutoFight(true);
  EXPECT_FALSE(Guides().doStep(step));
  server.Expect<GuidelinesSaveReq>();
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task));
  EXPECT_EQ(PlayerAction::state_task().nowId(), story->dynamicId) << "the same task";
  EXPECT_FALSE(hero->AutoFight());
}

// Inside an instance such a step does not start, and the guide that runs ends there: its route stops too.
TEST_F(GuideSteps, AStepKeptOutOfInstancesEndsTheGuideInOne) {
  ASSERT_TRUE(Guides().getGuide(kLevel, 5));
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  const Ref<Player> hero = ActorMgr::Inst().GetPlayerMain();
  ActorMoveMgr::Inst().Map_Search(hero->pos() + Vec3(8, 0, 0), hero);
  PlayerAction::Start_mapfind();
  EXPECT_EQ(Taken(kLevel, 30), 0);
  EXPECT_FALSE(Guides().isInExec());
  EXPECT_EQ(GuideMgr::runId, 0);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(hero));
  const auto outside = Guides().getGuideByConfig(9050, false);
  ASSERT_TRUE(outside);
  EXPECT_FALSE(GuideMgr::canTrigger(*outside, false));

  scene.mapConfig = town;
  EXPECT_EQ(Taken(kLevel, 30), 9050);
}

TEST_F(GuideSteps, TheFirstAndTheLastGroupOfTheWord) {
  const auto last = Guides().getGuide(kLevel, 10);
  ASSERT_TRUE(last);
  Guides().doStep(last);
  EXPECT_EQ(server.Expect<GuidelinesSaveReq>().strSave(), "9223372036854775808");
  EXPECT_TRUE(Guides().hasFinish(63));
  // Group 0 has a bit, but a closing step cannot save it.
  const auto none = Guides().getGuide(kLevel, 11);
  ASSERT_TRUE(none);
  Guides().doStep(none);
  EXPECT_TRUE(Logged("Guide group 0 is outside 1 to 64"));
  server.Settle();
  EXPECT_EQ(server.Unexpected<GuidelinesSaveReq>(), 0);
  EXPECT_FALSE(Guides().hasFinish(0));
}

// Group 64 would shift past the word: it is never finished, and saving it is refused. Group 100 is never saved.
TEST_F(GuideSteps, GroupsWithoutABitAreNeverFinishedAndNeverSaved) {
  Guides().readData("18446744073709551615");
  const auto past = Guides().getGuide(kLevel, 8);
  ASSERT_TRUE(past);
  Guides().doStep(past);
  EXPECT_TRUE(Logged("Guide group 64 is outside 1 to 64"));
  const auto unsaved = Guides().getGuide(kLevel, 9);
  ASSERT_TRUE(unsaved);
  Guides().doStep(unsaved);
  server.Settle();
  EXPECT_EQ(server.Unexpected<GuidelinesSaveReq>(), 0);
}

TEST_F(GuideSteps, ChainWalksFindTheStepsPlaceAndEndOnALoop) {
  EXPECT_TRUE(Guides().finish(9101, 9103, 3));
  EXPECT_FALSE(Guides().finish(9101, 9103, 4));
  EXPECT_FALSE(Guides().finish(9101, 9103, 0));
  EXPECT_EQ(Guides().getCount(9101, 9102), 2);
  EXPECT_EQ(Guides().getCount(9102, 9101), -1);
  EXPECT_EQ(Guides().getCount(9201, 9999), -1);
  EXPECT_FALSE(Guides().finish(9201, 9999, 1));

  // A chain of 1001 steps is walked to its end; a next step without a row is named when the steps are read.
  auto& table = ConfigMgr::Inst().GuideBitem;
  for (int id = 9700; id <= 10700; ++id) table.Put({.id = id, .next = id + 1, .bid = 9});
  const auto longChain = New<GuideMgr>();
  EXPECT_TRUE(Logged(" data is none by guideid=10701"));
  EXPECT_EQ(longChain->getCount(9700, 10700), 1001);
  EXPECT_TRUE(longChain->finish(9700, 10700, 1001));

  // A skipped chain saves the group of the step that was reached, whatever its own rule.
  EXPECT_EQ(Guides().skipGuide(9101, 9103), 3);
  EXPECT_EQ(server.Expect<GuidelinesSaveReq>().strSave(), std::to_string(uint64_t{1} << 6));
}

}  // namespace
}  // namespace kelm
