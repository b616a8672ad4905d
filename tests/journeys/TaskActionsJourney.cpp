// A new role and its errands: what is offered where, where a tap on the tracker leads, the item tips, the level-30
// chapter, a chapter given up and offered again, the Stockade's own tasks, and a task that hands itself in.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "features/equipment/windows/UseItemTipsUI.h"
#include "features/tasks/ExileMgr.h"
#include "features/tasks/MainTrackerMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "hud/tracker/MainTaskItemInfo.h"
#include "protocol/Attributes.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kRowan = 140100001;
constexpr int kBram = 140100003;
constexpr int kOsric = 140100005;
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

class Errands : public InWorld {
 protected:
  Errands() {
    server.Mute<CGQueryMissionListReq>();
    server.Push(GCQueryMissionListRsp());
    RunFrames(3);
  }
  // The server's record of the task, as taken: its conditions from the row, at 0.
  static CMissionTrack Record(uint32_t task, uint32_t status = 2) {
    CMissionTrack record;
    record.set_missionId(task);
    record.set_dynamicid(task);
    record.set_status(status);
    const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(task));
    for (const auto& condition : row->m_cond) {
      CItemInfo info;
      info.set_type(static_cast<uint32_t>(condition->type_0));
      info.set_id(static_cast<uint64_t>(condition->id_1));
      info.set_finValue(static_cast<uint32_t>(condition->finValue_2));
      info.set_parma1(static_cast<uint32_t>(condition->param1_3));
      info.set_parma2(static_cast<uint32_t>(condition->param2_4));
      info.set_parma3(static_cast<uint32_t>(condition->param3_5));
      info.set_curValue(status == 3 ? info.finValue() : 0);
      record.itemInfo().Add(info);
    }
    return record;
  }
  void Accept(uint32_t task) {
    GCReceiveMissionNotify notice;
    notice.receiveList().Add(Record(task));
    server.Push(notice);
    RunFrames(3);
  }
  void Complete(uint32_t task) {
    GCUpdateMissionStatusNotify notice;
    notice.updateList().Add(Record(task, 3));
    server.Push(notice);
    RunFrames(3);
  }
  void Remove(uint32_t task) {
    GCDeleteMissionNotify notice;
    notice.dynamicid().Add(task);
    server.Push(notice);
    RunFrames(3);
  }
  static enumTaskStatus Sign(int npc) { return TaskMgr::Inst().GetStatusWithNPC(npc, false); }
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

  Accept(kOre);
  TapEntry(kOre);
  EXPECT_TRUE(player.Shows(WinID::ItemTips)) << "the ore's tip, with its source";
  player.Shot("task_item_source");
  player.Close(WinID::ItemTips);

  Accept(kDraught);
  TapEntry(kDraught);
  Await("the way to the farm", [] { return Route().targetId == kMillFarm; });
  WalkUntil("the farm", [] { return GameData::isInArea(kMillFarm); });
  WalkUntil("the quick-use tip", [] { return UseItemTipsUI::IsVisible(); });
  player.Shot("task_use_item_at_the_farm");
}

JOURNEY(Errands, TaskLevelThirtyAndGivingUpOffersAgain) {
  Await("the errands on offer", [] { return Offered(kWolves); });
  EXPECT_NE(Sign(kOsric), enumTaskStatus::CanGet);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  Await("the fort on offer", [] { return Offered(kFortWatch); });
  EXPECT_EQ(Sign(kOsric), enumTaskStatus::CanGet);

  Accept(kWolves);
  EXPECT_FALSE(Offered(kWolves));
  TaskNet::TryGiveUp(kWolves);
  EXPECT_EQ(server.Expect<CGAbandonMissionReq>().dynamicid(), static_cast<uint32_t>(kWolves));
  GCAbandonMissionRsp given;
  given.set_dynamicid(kWolves);
  server.Reply(given);
  Remove(kWolves);
  Await("the wolves on offer again", [] { return Offered(kWolves) && !Held(kWolves); });
}

JOURNEY(Errands, TaskStockadeShowsOnlyItsOwn) {
  Accept(kWolves);
  GoTo(kStockade);
  EXPECT_TRUE(ExileMgr::Inst().isIn);
  EXPECT_FALSE(Entry(kWolves)) << "the vale's errand is not shown here";
  EXPECT_TRUE(Offered(kWarden));
  EXPECT_EQ(Sign(kHolt), enumTaskStatus::CanGet);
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
  Complete(kGreeting);
  EXPECT_EQ(server.Expect<CGSubmitMissionReq>().dynamicid(), static_cast<uint32_t>(kGreeting)) << "by itself";
  Remove(kGreeting);
  Await("the greeting gone", [&] { return !Held(kGreeting) && !Entry(kGreeting); });
}

}  // namespace
}  // namespace kelm
