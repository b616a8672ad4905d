// A new role and its errands: what is offered where, where a tap on the tracker leads, the item tips, the level-30
// chapter, a chapter given up and offered again, the Stockade's own tasks, and a task that hands itself in.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/shared/quickuse/UseItemTipsUI.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "hud/tracker/MainTaskItemInfo.h"
#include "protocol/Attributes.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kRowan = 140100001;
constexpr int kEdda = 140100004;
constexpr int kFirstStoryTask = 910001;
constexpr int kBram = 140100003;
constexpr int kOsric = 140100005;
constexpr int kMarta = 140100002;
constexpr int kHolt = 140192001;
constexpr int kWolfMeadow = 240100007;
constexpr int kMillFarm = 240100003;
constexpr int kField = 100002;
constexpr int kStockade = 210111001;
constexpr int kTown = 100001;

constexpr int kWolves = 920001;    // kill two wolves on Wolf Meadow
constexpr int kGreeting = 920002;  // talk to Rowan; it hands itself in
constexpr int kDraught = 920006;   // drink a draught at Mill Farm
constexpr int kOre = 920007;       // own five lumps of ore
constexpr int kFortWatch = 920010;
constexpr int kWarden = 920014;
constexpr int kGrownHand = 940030;  // Marta's: reach level 3

class Errands : public InWorld {
 protected:
  SandboxTasks::Role& Tasks() { return SandboxTasks::Of(server).Playing(server); }
  void Accept(uint32_t task) {
    Await("the task list", [] { return TaskMgr::reqStatus == 2; });
    ASSERT_TRUE(Tasks().Accept(server, task));
    server.Settle();
    RunFrames(3);
  }
  // The server finds Rowan talked to.
  void TalkedTo(int npc) {
    Tasks().Advance(
        server,
        [npc](const CItemInfo& condition) {
          return condition.type() == 201 && condition.id() == static_cast<uint64_t>(npc);
        },
        1);
    server.Settle();
    RunFrames(3);
  }
  static enumTaskStatus Sign(int npc) { return TaskMgr::Inst().GetStatusWithNPC(npc, false); }
  // The sign on the NPC's plate, empty when none shows.
  static std::string PlateSign(int npc) {
    const Ref<NPC> actor = ActorMgr::Inst().GetNPCbyId(npc);
    if (!actor || !actor->GetTopInfo() || !actor->GetTopInfo()->view()) return "(no plate)";
    const Ref<Sprite>& sign = actor->GetTopInfo()->view()->m_sign;
    return sign->GetNode()->IsActiveInHierarchy() ? sign->SpriteName() : "";
  }
  static bool Offered(int task) { return TaskMgr::Inst().GetDataDict(true).Get(task) != nullptr; }
  static bool Held(int task) { return TaskMgr::Inst().GetTask(task) != nullptr; }

  Ref<MainTaskItemInfo> Entry(int id) {
    const Ref<Node> list = player.Find("Tracker/m_ContentTask");
    if (!list) return {};
    for (const Ref<BaseItem>& cell : list->GetComponent<ListItemContainer>()->GetAllShow()) {
      if (const auto entry = As<MainTaskItemInfo>(cell); entry && entry->getID() == id) return entry;
    }
    return {};
  }
  void TapEntry(int id) {
    Await("the tracker's entry", [&] { return static_cast<bool>(Entry(id)); });
    player.Tap(Entry(id)->GetNode());
  }
  void WalkUntil(std::string_view what, const std::function<bool()>& done) {
    for (int step = 0; step < 600 && !done(); ++step) LetTimePass(0.25f);
    ASSERT_TRUE(done()) << what;
  }
  void GoTo(int map) {
    ASSERT_TRUE(SceneMgr::Inst().TryToSceneBorn(map, TransferType::Force, false));
    Await("the map", [map] { return IsInWorld() && SceneMgr::Inst().m_sceneID == map; });
    RunFrames(5);
  }
  static MapFindCross& Route() { return MapFindCross::Inst(); }
};

JOURNEY(Errands, TaskOffersAndFirstSteps) {
  // A new role is offered Bram's errands, and Osric's fort only from level 30.
  Await("the errands on offer", [] { return Offered(kWolves); });
  EXPECT_EQ(Sign(kBram), enumTaskStatus::CanGet);
  // With no main task held, the story's first one is taken at once, and Edda is needed for it.
  Await("the story's first task", [] { return Held(kFirstStoryTask); });
  EXPECT_EQ(Sign(kEdda), enumTaskStatus::Complete);
  // Their plates say so: "!" over Bram, who offers, "?" over Edda, who is waited for.
  Await("Bram's \"!\"", [] { return PlateSign(kBram) == "renwu_tanh"; });
  Await("Edda's \"?\"", [] { return PlateSign(kEdda) == "renwu_wenh"; });
  EXPECT_EQ(PlateSign(kRowan), "");
  player.Shot("task_signs");
  EXPECT_FALSE(Offered(kFortWatch));
  EXPECT_FALSE(Offered(920012)) << "a hidden chapter is never offered";
  EXPECT_FALSE(Offered(920016)) << "a party is needed";
  EXPECT_FALSE(Offered(920017)) << "the smith's errands are not done yet";

  // A kill: first to Wolf Meadow in the vale, then to the wolves.
  Accept(kWolves);
  TapEntry(kWolves);
  Await("the way to the meadow", [] { return Route().targetId == kWolfMeadow; });
  EXPECT_EQ(Route().type, enumMapFindCrossType::Area);
  WalkUntil("the meadow", [] { return SceneMgr::Inst().m_sceneID == kField && GameData::isInArea(kWolfMeadow); });
  Await("the way to the wolves", [] { return Route().type == enumMapFindCrossType::MonsterTask; });
  EXPECT_EQ(Route().targetId, 150100002);
  player.Shot("task_wolf_meadow");
}

JOURNEY(Errands, TaskTrackerTapsLeadToNpcsTipsAndPlaces) {
  Accept(kGreeting);
  TapEntry(kGreeting);
  Await("the way to Rowan", [] { return Route().targetId == kRowan; });
  EXPECT_EQ(Route().type, enumMapFindCrossType::NPC);
  MainTrackerMgr::clearSelectData(true);
  PlayerAction::Stop_mapfind(true, true);

  Accept(kOre);
  TapEntry(kOre);
  EXPECT_TRUE(player.Shows(WinID::ItemTips)) << "the ore's tip, with its source";
  player.Shot("task_item_source");
  player.Close(WinID::ItemTips);

  // The tracker shows two entries at a time: these are done with.
  Tasks().Remove(server, kGreeting);
  Tasks().Remove(server, kOre);
  Accept(kDraught);
  TapEntry(kDraught);
  Await("the way to the farm", [] { return Route().targetId == kMillFarm; });
  WalkUntil("the farm", [] { return GameData::isInArea(kMillFarm); });
  WalkUntil("the quick-use tip", [] { return UseItemTipsUI::IsVisible(); });
  // Its template loads in its turn after the first scene, which may be a few frames after the offer.
  Await("the tip on the screen", [&] { return bool(player.Find("UseItem")); });
  player.Shot("task_use_item_at_the_farm");

  // The tip lies behind every window, and the player may let it go.
  MainTrackerMgr::clearSelectData(true);
  PlayerAction::Stop_mapfind(true, true);
  EXPECT_TRUE(player.CanTap("UseItem"));
  player.Open(WinID::Social);
  EXPECT_FALSE(player.CanTap("UseItem")) << "the friends window covers the tip";
  EXPECT_FALSE(player.CanTap("DismissUseItem"));
  player.Close(WinID::Social);
  player.Tap("DismissUseItem");
  EXPECT_FALSE(UseItemTipsUI::IsVisible());
}

JOURNEY(Errands, TaskLevelCountsTheLevelAndLeadsNowhere) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 2);
  Accept(kGrownHand);
  const Ptr<TaskItemData> task = TaskMgr::Inst().GetTask(kGrownHand);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->status(), enumTaskStatus::HasGet);
  EXPECT_EQ(Tasks().Find(kGrownHand)->itemInfo()[0].curValue(), 2u) << "the level the role stands at";

  const Vec3 before = SandboxWorld::Of(server).PlayerPosition();
  TapEntry(kGrownHand);
  LetTimePass(2);
  EXPECT_EQ(Route().type, enumMapFindCrossType::None) << "a level is not a place";
  EXPECT_LT(Distance(SandboxWorld::Of(server).PlayerPosition(), before), 0.5f);
  // Nor does the task window's Go; the window lists the errand with the story, under a name that says so.
  TaskUIMgr::openParm->appointedTask = kGrownHand;
  player.Open(WinID::Task, TaskUIMgr::openParm);
  EXPECT_TRUE(player.Sees("Story and errands"));
  const auto counted = [&] { return player.Sees("Reach level 3 2/3") || player.Sees("Reach level 3 2|sprit3"); };
  EXPECT_TRUE(counted()) << testing::PrintToString(player.Texts(WinID::Task));
  player.Tap("Go");
  LetTimePass(2);
  EXPECT_EQ(Route().type, enumMapFindCrossType::None);
  EXPECT_LT(Distance(SandboxWorld::Of(server).PlayerPosition(), before), 0.5f);
  player.Close(WinID::Task);

  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 3);
  Await("the level reached", [&] { return task->status() == enumTaskStatus::Complete; });

  // Handing it in, Marta has a word to say, and the errand is done once she has said it.
  TalkTo(kMarta);
  EXPECT_TRUE(player.Sees("Look at you: grown strong already! I have more for you."));
  player.Tap("Bar");
  Await("the errand handed in", [&] { return !Tasks().Find(kGrownHand); });
}

JOURNEY(Errands, TaskLevelThirtyAndGivingUpOffersAgain) {
  Await("the errands on offer", [] { return Offered(kWolves); });
  EXPECT_NE(Sign(kOsric), enumTaskStatus::CanGet);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  Await("the fort on offer", [] { return Offered(kFortWatch); });
  EXPECT_EQ(Sign(kOsric), enumTaskStatus::CanGet);

  Accept(kWolves);
  EXPECT_FALSE(Offered(kWolves));
  Await("the wolves in the tracker", [&] { return static_cast<bool>(Entry(kWolves)); });
  TaskNet::TryGiveUp(kWolves);
  Await("the wolves on offer again", [] { return Offered(kWolves) && !Held(kWolves); });
  Await("the wolves out of the tracker", [&] { return !Entry(kWolves); });
}

JOURNEY(Errands, TaskStockadeShowsOnlyItsOwn) {
  Accept(kWolves);
  GoTo(kStockade);
  EXPECT_TRUE(ExileMgr::Inst().isIn);
  EXPECT_FALSE(Entry(kWolves)) << "the vale's errand is not shown here";
  EXPECT_TRUE(Offered(kWarden));
  EXPECT_EQ(Sign(kHolt), enumTaskStatus::CanGet);
  // Holt's dialogue still lists a task of the vale that is handed in to him, though the tracker leaves it out.
  const Ptr<TaskItemData> wolves = TaskMgr::Inst().GetTask(kWolves);
  ASSERT_TRUE(wolves);
  const int handedInAt = std::exchange(wolves->config->subnpc, kHolt);
  EXPECT_THAT(TaskMgr::Inst().getNPCTask(kHolt), testing::Contains(wolves));
  wolves->config->subnpc = handedInAt;
  Accept(kWarden);
  Await("the warden's task in the tracker", [&] { return static_cast<bool>(Entry(kWarden)); });
  player.Shot("task_stockade");

  GoTo(kTown);
  EXPECT_FALSE(ExileMgr::Inst().isIn);
  EXPECT_FALSE(Held(kWarden)) << "leaving gives the Stockade's tasks up";
  EXPECT_FALSE(Entry(kWarden));
}

JOURNEY(Errands, TaskThatHandsItselfIn) {
  Accept(kGreeting);
  TalkedTo(kRowan);
  EXPECT_EQ(server.Expect<CGSubmitMissionReq>().dynamicid(), static_cast<uint32_t>(kGreeting)) << "by itself";
  Await("the greeting gone", [&] { return !Held(kGreeting) && !Entry(kGreeting); });
}

// A role that comes back with the greeting done: the list brings it finished, and it hands itself in at once, though
// the automatic run never followed it.
class GreetingDoneBeforeLogin : public LoggingIn {
 protected:
  GreetingDoneBeforeLogin() {
    SandboxTasks::Role& tasks = SandboxTasks::Of(server).roles[Role().info.playerId()];
    tasks.Accept(server, kGreeting);
    tasks.Advance(
        server, [](const CItemInfo& condition) { return condition.type() == 201 && condition.id() == kRowan; }, 1);
    EXPECT_EQ(tasks.Find(kGreeting)->status(), 3u);
  }
};

JOURNEY(GreetingDoneBeforeLogin, TaskDoneBeforeLoggingInHandsItselfIn) {
  EnterWorld();
  EXPECT_EQ(server.Expect<CGSubmitMissionReq>().dynamicid(), static_cast<uint32_t>(kGreeting));
  Await("the greeting gone", [] { return TaskMgr::Inst().GetTask(kGreeting) == nullptr; });
}

// The sandbox's side: a talk reported moves the task on, and goods handed in leave the bag and count.
TEST_F(Errands, TalksAndHandInsReachTheServer) {
  Accept(kGreeting);
  TaskNet::TryNPC(kGreeting, kRowan, 201);
  EXPECT_EQ(server.Expect<CGSubmitMissionReq>().dynamicid(), static_cast<uint32_t>(kGreeting))
      << "done, and handed in by itself";

  constexpr int kPelt = 180103001;
  constexpr int kPelts = 920005;
  ItemProtoInfo pelts;
  pelts.set_item_id(kPelt);
  pelts.set_item_num(1);
  ASSERT_TRUE(SandboxBag::Of(server).Gain(server, pelts));
  Accept(kPelts);
  server.Settle();
  const int held = BagMgr::Inst().GetBagItemCount(kPelt);
  const auto stack = BagMgr::Inst().GetBagItemFromID(kPelt, ItemBindType::All);
  ASSERT_TRUE(stack);
  TaskNet::RequestSubmitGoods(static_cast<int>(stack->gid), 2, kPelts);
  server.Settle();
  RunFrames(3);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kPelt), held - 2);
  const auto task = TaskMgr::Inst().GetTask(kPelts);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->needConds[0]->curValue, 2);
  EXPECT_EQ(task->status(), enumTaskStatus::HasGet) << "one more pelt is wanted";
  // The bag need hold only the one still wanted for the NPC to take it.
  EXPECT_TRUE(task->CanChange(140100006));
}

}  // namespace
}  // namespace kelm
