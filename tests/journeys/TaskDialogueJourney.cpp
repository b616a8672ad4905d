// Finn's errands from the player's side, through the NPC window: Edda offers them with her lines, Finn's talk counts,
// Edda pays with a reward to choose, the pelts are handed in, and the next step is walked to by itself. The test
// answers as the server would.
#include <gmock/gmock.h>

#include "config/quests/TaskDataConfig.h"
#include "features/tasks/MainTrackerMgr.h"
#include "features/tasks/NpcLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/tasks/windows/npc/UInpcTaskMgr.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/bag/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kEdda = 140100004;
constexpr int kFinn = 140100006;
constexpr uint32_t kWordFromTheVale = 930001;
constexpr uint32_t kWolfPelts = 930002;
constexpr uint32_t kMillPath = 930005;
constexpr int kVale = 100002;

CItemInfo Condition(uint32_t type, uint64_t id, uint32_t target, uint32_t current = 0) {
  CItemInfo condition;
  condition.set_type(type);
  condition.set_id(id);
  condition.set_finValue(target);
  condition.set_curValue(current);
  return condition;
}

CMissionTrack Record(uint32_t id, uint32_t status, const CItemInfo& condition) {
  CMissionTrack track;
  track.set_missionId(id);
  track.set_dynamicid(id);
  track.set_status(status);
  track.itemInfo().Add(condition);
  return track;
}

class FinnsErrands : public InWorld {
 protected:
  // What the list reply says of a role that has taken nothing yet.
  void ListTheTasks() {
    server.Push(GCQueryMissionListRsp());
    Await("the tasks on offer", [] { return TaskMgr::Inst().GetTaskCan(kWordFromTheVale) != nullptr; });
  }
  // As the map's list of people sends the player: he walks up to the NPC and speaks to it.
  void WalkTo(int npcId) {
    ASSERT_TRUE(MapFindCross::Inst().StartNpc(npcId, 0, 0));
    // The first opening waits for the window's panels.
    Await("the NPC window", [] {
      const Ref<NPCdlgUI> window = UIMgr::Inst().GetWin<NPCdlgUI>(WinID::NPC);
      return window && window->GetNode()->IsActiveInHierarchy() &&
             window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size());
    });
    player.Settle();
  }
  void Receive(const CMissionTrack& track) {
    GCReceiveMissionNotify notify;
    notify.receiveList().Add(track);
    server.Push(notify);
  }
  void Update(const CMissionTrack& track) {
    GCUpdateMissionStatusNotify notify;
    notify.updateList().Add(track);
    server.Push(notify);
  }
  void Remove(uint32_t id) {
    GCDeleteMissionNotify notify;
    notify.dynamicid().Add(id);
    server.Push(notify);
  }
  void Travel(int mapId, Vec3 to) {
    SandboxWorld::Of(server).Transfer(mapId, to);
    Await("the map after a transfer", IsInWorld);
  }
  bool Tracks(std::string_view name) { return player.Sees(name); }
};

JOURNEY(FinnsErrands, TaskOfFinnsErrandsFromEddaToThePelts) {
  // 1. Edda offers the errand with her lines; the last tap accepts.
  ListTheTasks();
  WalkTo(kEdda);
  EXPECT_TRUE(player.Sees("Finn the hunter asked after you."));
  EXPECT_TRUE(player.Sees("Edda"));
  player.Shot("journey/task-dialogue-1-edda");
  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("Where do I find him?"));
  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("In Boarwood Vale. Past the gate and down the road."));
  player.Tap("Bar");
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "the last tap closes the window";
  const auto accept = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(accept.missionid(), kWordFromTheVale);
  CGNpcAcceptMissionRsp accepted;
  accepted.set_missionid(kWordFromTheVale);
  server.Reply(accepted);
  Receive(Record(kWordFromTheVale, 2, Condition(201, kFinn, 1)));
  player.Settle();
  EXPECT_TRUE(Tracks("Word from the Vale")) << "the tracker lists it";

  // 2. At Finn the condition's lines play, and their end reports the talk.
  Travel(kVale, {36, 0, 61});
  WalkTo(kFinn);
  EXPECT_TRUE(player.Sees("The boars have grown bold this spring."));
  player.Shot("journey/task-dialogue-2-finn");
  player.Tap("Skip");
  EXPECT_TRUE(player.Sees("Then you know. Tell Edda what we face."));
  player.Tap("Bar");
  const auto talk = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(talk.dynamicid(), kWordFromTheVale);
  EXPECT_EQ(talk.npcId(), static_cast<uint64_t>(kFinn));
  Update(Record(kWordFromTheVale, 3, Condition(201, kFinn, 1, 1)));

  // 3. Back at Edda: her lines, then the choice of three rewards; the chosen one's place goes with the submit.
  Travel(100001, {60, 0, 52});
  WalkTo(kEdda);
  EXPECT_TRUE(player.Sees("So the woods stir again. Take something for the road."));
  player.Tap("Bar");
  player.Tap("Bar");
  const Ref<UInpcTaskMgr> panel = player.Window<NPCdlgUI>(WinID::NPC)->m_npcTask;
  ASSERT_TRUE(panel->m_award->IsActiveInHierarchy()) << "the rewards to choose from";
  EXPECT_TRUE(panel->m_award_items[2]->GetNode()->IsActiveInHierarchy());
  player.Tap(panel->m_award_items[1]->GetNode());
  player.Shot("journey/task-dialogue-3-rewards");
  player.Tap("Submit");
  const auto submit = server.Expect<CGSubmitMissionReq>();
  EXPECT_EQ(submit.dynamicid(), kWordFromTheVale);
  EXPECT_EQ(submit.index(), 1u) << "the second of the cell's rewards";
  GCSubmitMissionRsp submitted;
  submitted.set_dynamicid(kWordFromTheVale);
  server.Reply(submitted);
  Remove(kWordFromTheVale);
  Receive(Record(kWolfPelts, 2, Condition(502, BagRows::kPelt, 3)));
  player.Settle();
  EXPECT_FALSE(TaskMgr::Inst().GetTask(static_cast<int>(kWordFromTheVale)));
  EXPECT_TRUE(Tracks("Wolf Pelts")) << "the next task arrives";

  // 4. Finn takes the pelts: the panel lists the stack, and the hand-in carries the amount.
  Travel(kVale, {36, 0, 61});
  WalkTo(kFinn);
  ASSERT_TRUE(panel->m_submitEquipWindow->IsActiveInHierarchy()) << "the hand-in, with no lines before it";
  player.Shot("journey/task-dialogue-4-pelts");
  player.Tap("Hand in");
  const auto handIn = server.Expect<CGSubmitMissionGoodsReq>();
  EXPECT_EQ(handIn.dynamicid(), kWolfPelts);
  ASSERT_EQ(handIn.infoList().Count(), 1);
  EXPECT_EQ(handIn.infoList()[0].goodsNum(), 3u);
  server.Reply(GCSubmitMissionGoodsRsp());
  Update(Record(kWolfPelts, 3, Condition(502, BagRows::kPelt, 3, 3)));
  player.Settle();
  EXPECT_EQ(TaskMgr::Inst().GetTask(static_cast<int>(kWolfPelts))->status(), enumTaskStatus::Complete);
}

// 6. A branch task's tracker entry sets the run going: the player walks to Edda, speaks, and once the talk is counted
// he is on his way to hand it in without another tap.
JOURNEY(FinnsErrands, TaskRunByItselfFromTheTracker) {
  ListTheTasks();
  Receive(Record(kMillPath, 2, Condition(201, kEdda, 1)));
  player.Settle();
  const auto task = TaskMgr::Inst().GetTask(static_cast<int>(kMillPath));
  ASSERT_TRUE(task);
  task->config->subnpc = kFinn;  // handed in on the other map, so that the run has a way to go
  player.Tap("The Mill Path");
  const auto talk = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(talk.npcId(), static_cast<uint64_t>(kEdda)) << "he walked up to Edda and spoke by himself";
  Update(Record(kMillPath, 3, Condition(201, kEdda, 1, 1)));
  RunSeconds(2);
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind) || ActorMgr::Inst().GetPlayerMain()->IsMove())
      << "on his way to the next NPC";
}

}  // namespace
}  // namespace kelm
