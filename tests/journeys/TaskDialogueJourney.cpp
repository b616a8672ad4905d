// Finn's errands from the player's side, through the NPC window: Wren offers them with her lines, Finn's talk counts,
// Wren pays with a reward to choose, the pelts are handed in, and the next step is walked to by itself. The sandbox
// takes and hands in the tasks; the test counts the talk and the hand-in as the server would.
#include <gmock/gmock.h>

#include "config/quests/TaskDataConfig.h"
#include "features/activities/ChoiceData.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/tasks/windows/npc/UInpcTaskMgr.h"
#include "login/LogicProcessor.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/BagRows.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kWren = 140193001;
constexpr int kFinn = 140100006;
constexpr uint32_t kWordFromTheVale = 930001;
constexpr uint32_t kWolfPelts = 930002;
constexpr uint32_t kRiddle = 930003;
constexpr uint32_t kMillPath = 930005;
constexpr int kVale = 100002;

class FinnsErrands : public InWorld {
 protected:
  FinnsErrands() {
    // The test answers these two.
    server.Mute<CGTalkWithNpcReq>();
    server.Mute<CGSubmitMissionGoodsReq>();
  }
  // The list reply of the entry: Finn's errands are on offer.
  void ListTheTasks() {
    Await("the tasks on offer", [] { return TaskMgr::Inst().GetTaskCan(kWordFromTheVale) != nullptr; });
  }
  void AwaitTask(uint32_t id, enumTaskStatus status) {
    Await("the task's record", [&] {
      const auto task = TaskMgr::Inst().GetTask(static_cast<int>(id));
      return task && task->status() == status;
    });
  }
  // What the server counts of a talk or a hand-in.
  void Count(uint32_t type, int amount) {
    SandboxTasks::Of(server).Playing(server).Advance(
        server, [&](const CItemInfo& condition) { return condition.type() == type; }, amount);
    player.Settle();
  }
  void Travel(int mapId, Vec3 to) {
    SandboxWorld::Of(server).Transfer(mapId, to);
    Await("the map after a transfer", IsInWorld);
  }
  bool Tracks(std::string_view name) { return player.Sees(name); }
};

JOURNEY(FinnsErrands, TaskOfFinnsErrandsFromWrenToThePelts) {
  // 1. Wren offers the errand with her lines; the last tap accepts.
  ListTheTasks();
  TalkTo(kWren);
  EXPECT_TRUE(player.Sees("Finn the hunter asked after you."));
  EXPECT_TRUE(player.Sees("Wren"));
  player.Shot("journey/task-dialogue-1-wren");
  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("Where do I find him?"));
  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("In Boarwood Vale. Past the gate and down the road."));
  player.Tap("Bar");
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "the last tap closes the window";
  const auto accept = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(accept.missionid(), kWordFromTheVale);
  AwaitTask(kWordFromTheVale, enumTaskStatus::HasGet);
  player.Settle();
  EXPECT_TRUE(Tracks("Word from the Vale")) << "the tracker lists it";

  // 2. At Finn the condition's lines play, and their end reports the talk.
  Travel(kVale, {36, 0, 61});
  TalkTo(kFinn);
  EXPECT_TRUE(player.Sees("The boars have grown bold this spring."));
  player.Shot("journey/task-dialogue-2-finn");
  player.Tap("Skip");
  EXPECT_TRUE(player.Sees("Then you know. Tell Wren what we face."));
  player.Tap("Bar");
  const auto talk = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(talk.dynamicid(), kWordFromTheVale);
  EXPECT_EQ(talk.npcId(), static_cast<uint64_t>(kFinn));
  Count(201, 1);

  // 3. Back at Wren: her lines, then the choice of three rewards; the chosen one's place goes with the submit.
  AwaitTask(kWordFromTheVale, enumTaskStatus::Complete);
  Travel(100001, {60, 0, 52});
  TalkTo(kWren);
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
  AwaitTask(kWolfPelts, enumTaskStatus::HasGet);
  player.Settle();
  EXPECT_FALSE(TaskMgr::Inst().GetTask(static_cast<int>(kWordFromTheVale)));
  EXPECT_TRUE(Tracks("Wolf Pelts")) << "the next task arrives";

  // 4. Finn takes the pelts: the panel lists the stack, and the hand-in carries the amount.
  Travel(kVale, {36, 0, 61});
  TalkTo(kFinn);
  ASSERT_TRUE(panel->m_submitEquipWindow->IsActiveInHierarchy()) << "the hand-in, with no lines before it";
  player.Shot("journey/task-dialogue-4-pelts");
  player.Tap("Hand in");
  const auto handIn = server.Expect<CGSubmitMissionGoodsReq>();
  EXPECT_EQ(handIn.dynamicid(), kWolfPelts);
  ASSERT_EQ(handIn.infoList().Count(), 1);
  EXPECT_EQ(handIn.infoList()[0].goodsNum(), 3u);
  server.Reply(GCSubmitMissionGoodsRsp());
  Count(502, 3);
  AwaitTask(kWolfPelts, enumTaskStatus::Complete);
}

// 5. Finn's riddle: a wrong answer shows its mark for two seconds and the question again, reshuffled; the right one
// goes to the server, which counts it.
JOURNEY(FinnsErrands, TaskRiddleAnsweredAtFinn) {
  ListTheTasks();
  ASSERT_TRUE(SandboxTasks::Of(server).Playing(server).Accept(server, kRiddle));
  AwaitTask(kRiddle, enumTaskStatus::HasGet);
  Travel(kVale, {36, 0, 61});
  TalkTo(kFinn);
  // Finn has more than one errand: his list names each with its kind.
  const auto riddle = TaskMgr::Inst().GetTask(static_cast<int>(kRiddle));
  player.Tap(riddle->mainTracker->typeName + " Finn's Riddle");
  ASSERT_TRUE(player.Sees("What do wolves fear most?"));
  player.Shot("journey/task-dialogue-5-riddle");
  const ChoiceData& question = *TaskMgr::Inst().dynamic.choice;
  const auto labelOf = [&](int position) {
    for (const auto& choice : question.choices) {
      if (choice->index == position) return choice->getTextStartA();
    }
    return std::string();
  };
  player.Tap(labelOf(3));  // rain
  EXPECT_TRUE(player.Find("m_effectWrong"));
  LetTimePass(2.2f);
  EXPECT_EQ(server.Unexpected<CGMissionAnswerReq>(), 0) << "a wrong answer is not sent";
  ASSERT_TRUE(player.Sees("What do wolves fear most?")) << "asked again";
  player.Tap(labelOf(2));  // fire
  LetTimePass(2.2f);
  const auto answer = server.Expect<CGMissionAnswerReq>();
  EXPECT_EQ(answer.questionId(), 9301u);
  ASSERT_EQ(answer.answerIds().Count(), 1);
  EXPECT_EQ(answer.answerIds()[0], 2u);
  AwaitTask(kRiddle, enumTaskStatus::Complete);
  // The question closes, and the run goes on to hand the riddle in: Finn's own lines for it.
  Await("Finn's word on the answer", [&] { return player.Sees("Sharp as a wolf's ear."); });
}

// 6. A branch task's tracker entry sets the run going, after a map change and a reconnect too: the player walks to
// Wren, speaks, and once the talk is counted he is on his way to hand it in without another tap.
JOURNEY(FinnsErrands, TaskRunByItselfFromTheTracker) {
  ListTheTasks();
  ASSERT_TRUE(SandboxTasks::Of(server).Playing(server).Accept(server, kMillPath));
  AwaitTask(kMillPath, enumTaskStatus::HasGet);
  // After a trip to the vale and a lost line, the task and its entry are there again.
  Travel(kVale, {36, 0, 61});
  Travel(100001, {60, 0, 52});
  server.Peer()->Cut();
  LogicProcessor::Inst().ApplyPingServer();
  LetTimePass(3);
  for (int second = 0; second < 30 && !IsInWorld(); ++second) {
    LetTimePass(1);
    if (player.CanTap("OK")) player.Tap("OK");
  }
  ASSERT_TRUE(IsInWorld());
  for (const std::string& line : TakeErrors()) {
    EXPECT_THAT(line, testing::ContainsRegex("DisConnect with Server|socket send error")) << "only the lost line";
  }
  AwaitTask(kMillPath, enumTaskStatus::HasGet);
  server.ForgetRequests();
  const auto task = TaskMgr::Inst().GetTask(static_cast<int>(kMillPath));
  ASSERT_TRUE(task);
  task->config->subnpc = kFinn;  // handed in on the other map, so that the run has a way to go
  player.Tap("The Mill Path");
  const auto talk = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(talk.npcId(), static_cast<uint64_t>(kWren)) << "he walked up to Wren and spoke by himself";
  Count(201, 1);
  RunSeconds(2);
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_mapfind) || ActorMgr::Inst().GetPlayerMain()->IsMove())
      << "on his way to the next NPC";
}

// The close button ends the talk that the tracker walked to: the run stops with it, so the hero, who stands beside
// the NPC, does not speak to it again at once.
JOURNEY(InWorld, TaskTalkClosedFromTheTrackerStaysClosed) {
  player.Tap("A Word with Edda");
  Await("Edda's words", [&] { return player.Shows(WinID::NPC) && player.CanTap("Close"); });
  player.Tap("Close");
  RunSeconds(3);
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(UIStack::Inst().TopUIState(), static_cast<int>(WinID::Main));
}

}  // namespace
}  // namespace kelm
