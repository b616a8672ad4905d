// A task's dialogue in the NPC window: accepting, a talk that advances its condition, submitting, the task panel, the
// hand-in and the question.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Answer.h"
#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ChoiceData.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/npc/NPCMultData.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/tasks/windows/npc/NpcDlgDataItem.h"
#include "features/tasks/windows/npc/NpcMultDlg.h"
#include "features/tasks/windows/npc/UInpcBtnItem.h"
#include "features/tasks/windows/npc/UInpcQuestionMgr.h"
#include "features/tasks/windows/npc/UInpcTaskMgr.h"
#include "protocol/Bag.h"
#include "protocol/Missions.h"
#include "tests/support/BagRows.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/views/sp2dUIGridView.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Property.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kEdda = 140100004;
constexpr int kRowan = 140100001;  // both stand in the town

class NpcTaskDialog : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    // The window's panels load on its first opening.
    const auto line = New<TaskMsg>();
    line->id = kEdda;
    line->msg = "Welcome.";
    NpcLogic::Inst().effectTalk = {line};
    NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::effectTalk, true);
    Await("the panels of the NPC window", [&] {
      const Ref<NPCdlgUI> window = Window();
      return window && window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size());
    });
    player.Close(WinID::NPC);
    server.ForgetRequests();
  }

  Ref<NPCdlgUI> Window() { return UIMgr::Inst().GetWin<NPCdlgUI>(WinID::NPC); }

  static List<Ptr<TaskMsg>> Lines(std::initializer_list<std::pair<int, std::string>> lines) {
    List<Ptr<TaskMsg>> list;
    for (const auto& [speaker, text] : lines) {
      const auto line = New<TaskMsg>();
      line->id = speaker;
      line->msg = text;
      list.Add(line);
    }
    return list;
  }

  // A task of the quest file whose NPC is `npc`, with one condition.
  // Edda's list, shown: the tasks given, each an errand, then her stall.
  void ShowEddasList(std::initializer_list<Ptr<TaskItemData>> tasks) {
    Select(kEdda);
    List<Ptr<NPCMultData>>& entries = NpcLogic::Inst().GetNPCmultData();
    entries.Clear();
    for (const auto& task : tasks) {
      task->mainTracker->typeName = "[Errand]";
      NPCMultData::add(entries, task);
    }
    const auto stall = New<LinkLinkConfig>();
    stall->id = 540100099;
    NPCMultData::add(entries, "The stall", Any(stall));
    NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::mult, true);
    player.Settle();
  }
  Ptr<TaskItemData> Task(int id, enumTaskStatus status, int type, int condId, int target, int npc) {
    const auto row = New<TaskDataConfig>();
    row->id = id;
    row->name = "Word from the Vale";
    row->desc = "Hear Finn out.";
    row->iscsv = true;
    row->recenpc = npc;
    row->recetype = 3;
    row->subnpc = npc;
    row->subtype = 3;
    const auto condition = New<TaskComplex>();
    condition->type_0 = type;
    condition->id_1 = condId;
    condition->finValue_2 = target;
    condition->logic = TaskStatic::Inst().getCond(type, true);
    row->m_cond.Add(condition);
    const auto task = New<TaskItemData>();
    task->config = row;
    task->dynamicId = id;
    task->status(status);
    const auto own = New<TaskComplex>();
    own->copy(*condition);
    own->data(task.Get());
    task->needConds.Add(own);
    m_tasks.Add(task);
    return task;
  }

  static void Select(int npcId) {
    for (const Ref<Actor>& npc : ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC)) {
      if (npc->GetProperty()->configId == npcId) NpcLogic::Inst()._actor = npc;
    }
  }

  // As a tap on the NPC does when this is the task to run.
  void TalkTo(int npcId, const Ptr<TaskItemData>& task) {
    NpcLogic& talk = NpcLogic::Inst();
    Select(npcId);
    talk.GetNPCmultData().Clear();
    talk.OnAction(task, npcId);
    player.Settle();
  }

  List<Ptr<TaskItemData>> m_tasks;
};

TEST_F(NpcTaskDialog, TheTapAfterTheLastAcceptLineClosesTheWindowAndAccepts) {
  const auto task = Task(930001, enumTaskStatus::CanGet, 201, kRowan, 1, kRowan);
  task->config->m_receMsg = Lines({{kRowan, "A word before you go on."}, {0, "I am listening."}});
  TalkTo(kRowan, task);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Sees("A word before you go on."));
  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("I am listening."));
  EXPECT_EQ(server.Unexpected<CGNpcAcceptMissionReq>(), 0);
  player.Tap("Bar");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  const auto accept = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(accept.missionid(), 930001u);
  EXPECT_EQ(accept.npcid(), static_cast<uint32_t>(kRowan));
}

TEST_F(NpcTaskDialog, WithoutAcceptLinesThePanelOffersTheTask) {
  const auto task = Task(930002, enumTaskStatus::CanGet, 201, kRowan, 1, kRowan);
  TalkTo(kRowan, task);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  // A tap beside the panel closes the window only from a second and a half after the panel came.
  constexpr Vec2 kBeside{-500, 200};  // the veil, clear of the panel and the speaker's strip
  RunSeconds(1.3f);
  player.TapAt(kBeside);
  EXPECT_TRUE(player.Shows(WinID::NPC)) << "1.3 s after the panel";
  RunSeconds(0.4f);
  player.TapAt(kBeside);
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "1.7 s after the panel";
  TalkTo(kRowan, task);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Sees("Word from the Vale"));
  EXPECT_TRUE(player.Sees("Hear Finn out."));
  EXPECT_FALSE(player.CanTap("Submit"));
  EXPECT_FALSE(player.CanTap("Back")) << "the accept button alone";
  player.Tap("Accept");
  server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

TEST_F(NpcTaskDialog, ALineOfTalkAdvancesTheCondition) {
  const auto task = Task(930003, enumTaskStatus::HasGet, 201, kRowan, 1, kEdda);
  task->config->m_condMsg = Lines({{kRowan, "The boars have grown bold this spring."}});
  TalkTo(kRowan, task);
  ASSERT_TRUE(player.Sees("The boars have grown bold this spring."));
  EXPECT_FALSE(player.CanTap("Skip")) << "one line";
  player.Tap("Background");
  const auto talk = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(talk.npcId(), static_cast<uint64_t>(kRowan));
  EXPECT_EQ(talk.type(), 201u);
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "a talk that is reported ends the conversation";
}

// At the giver of a hand-in, the one line of progress talk ends in asking him for the things, which keeps the window:
// the next tap beside the panel closes it.
TEST_F(NpcTaskDialog, AGiversLineAsksForTheThingsAndKeepsTheWindowForTheNextTap) {
  const auto task = Task(930009, enumTaskStatus::HasGet, 504, BagRows::kPelt, 9, kEdda);
  task->needConds[0]->param1_3 = kRowan;  // the giver
  task->config->m_condMsg = Lines({{kRowan, "Take these pelts to Edda."}});
  TalkTo(kRowan, task);
  ASSERT_TRUE(player.Sees("Take these pelts to Edda."));
  player.Tap("Background");
  const auto ask = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(ask.dynamicid(), 930009u);
  EXPECT_EQ(ask.npcId(), static_cast<uint64_t>(kRowan));
  EXPECT_EQ(ask.type(), 504u);
  RunSeconds(0.6f);
  EXPECT_TRUE(player.Shows(WinID::NPC));
  player.Tap("Background");
  RunSeconds(0.6f);
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

TEST_F(NpcTaskDialog, TheSubmitLinesEndInTheSubmit) {
  const auto task = Task(930004, enumTaskStatus::Complete, 201, kEdda, 1, kEdda);
  task->config->m_subMsg = Lines({{kEdda, "So the woods stir again."}});
  TalkTo(kEdda, task);
  ASSERT_TRUE(player.Sees("So the woods stir again."));
  player.Tap("Background");
  const auto submit = server.Expect<CGSubmitMissionReq>();
  EXPECT_EQ(submit.dynamicid(), 930004u);
  EXPECT_EQ(submit.index(), static_cast<uint32_t>(kEdda)) << "the NPC in the place of a reward's index";
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

// With no lines to say at the submit NPC, the talk opens on the panel, whose one button hands the task in.
TEST_F(NpcTaskDialog, WithoutSubmitLinesThePanelHandsTheTaskIn) {
  // The panel has offered a task before.
  TalkTo(kEdda, Task(930008, enumTaskStatus::CanGet, 201, kRowan, 1, kEdda));
  ASSERT_TRUE(player.CanTap("Accept"));
  player.Close(WinID::NPC);

  const auto task = Task(930007, enumTaskStatus::Complete, 201, kEdda, 1, kEdda);
  task->needConds[0]->curValue = 1;
  TalkTo(kEdda, task);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Sees("Word from the Vale"));
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0) << "not before the panel's button";
  const Ref<UInpcTaskMgr> panel = Window()->m_npcTask;
  ASSERT_TRUE(panel->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(panel->m_award->IsActiveInHierarchy()) << "no reward to choose";
  EXPECT_FALSE(player.CanTap("Accept"));
  EXPECT_FALSE(player.CanTap("Back"));
  player.Tap("Submit");
  const auto submit = server.Expect<CGSubmitMissionReq>();
  EXPECT_EQ(submit.dynamicid(), 930007u);
  EXPECT_EQ(submit.index(), 0u);
  EXPECT_FALSE(player.Shows(WinID::NPC));

  // A task handed in at no NPC in particular goes in at once, at whichever NPC the player speaks to.
  const auto anywhere = Task(930011, enumTaskStatus::Complete, 201, kEdda, 1, kEdda);
  anywhere->needConds[0]->curValue = 1;
  anywhere->config->subnpc = 0;
  TalkTo(kEdda, anywhere);
  const auto direct = server.Expect<CGSubmitMissionReq>();
  EXPECT_EQ(direct.dynamicid(), 930011u);
  EXPECT_EQ(direct.index(), static_cast<uint32_t>(kEdda));
  EXPECT_FALSE(player.CanTap("Submit"));
}

TEST_F(NpcTaskDialog, OptionalRewardsTurnTheEndOfTheSubmitLinesIntoTheChoice) {
  const auto task = Task(930005, enumTaskStatus::Complete, 201, kEdda, 1, kEdda);
  task->config->m_subMsg = Lines({{kEdda, "Take something for the road."}, {0, "My thanks."}});
  for (const int item : {BagRows::kHealing, BagRows::kMana, BagRows::kMoonpetal}) {
    const auto reward = New<TaskComplex>();
    reward->type_0 = 1;
    reward->id_1 = item;
    reward->finValue_2 = 2;
    reward->index = task->config->m_subOptional.Count();
    task->config->m_subOptional.Add(reward);
  }
  TalkTo(kEdda, task);
  player.Tap("Bar");
  ASSERT_TRUE(player.Sees("My thanks."));
  player.Tap("Background");
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0) << "nothing is sent before a reward is chosen";
  EXPECT_TRUE(Window()->m_dlg_npc->GetNode()->IsActiveSelf()) << "the NPC offers the rewards, not the player";
  EXPECT_FALSE(Window()->m_dlg_player->GetNode()->IsActiveSelf());
  EXPECT_EQ(MainTrackerMgr::selectId(), 930005) << "the tap that opens the choice is no tap that ends the talk";
  const Ref<UInpcTaskMgr> panel = Window()->m_npcTask;
  ASSERT_TRUE(panel->m_award->IsActiveInHierarchy()) << "the reward choice";
  EXPECT_TRUE(panel->m_award_items[2]->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(panel->m_award_items[3]->GetNode()->IsActiveInHierarchy()) << "three rewards, four slots";
  for (const auto& slot : panel->m_award_items) EXPECT_FALSE(slot->m_selectObject->IsActiveSelf()) << "none chosen yet";
  player.Tap("Submit");
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0) << "still none chosen";
  player.Tap(panel->m_award_items[1]->GetNode());
  EXPECT_TRUE(panel->m_award_items[1]->m_selectObject->IsActiveSelf());
  EXPECT_FALSE(panel->m_award_items[0]->m_selectObject->IsActiveSelf());
  player.Tap("Submit");
  const auto submit = server.Expect<CGSubmitMissionReq>();
  EXPECT_EQ(submit.index(), 1u) << "the chosen reward's place in its cell";

  // The next task with a choice starts with none chosen.
  const auto next = Task(930012, enumTaskStatus::Complete, 201, kEdda, 1, kEdda);
  next->config->m_subOptional = task->config->m_subOptional;
  TalkTo(kEdda, next);
  ASSERT_TRUE(panel->m_award->IsActiveInHierarchy());
  for (const auto& slot : panel->m_award_items) EXPECT_FALSE(slot->m_selectObject->IsActiveSelf()) << "none chosen";
  player.Tap("Submit");
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0) << "the earlier task's choice is not this one's";
}

// What the NPC says when the talk cannot move the task on: the requirement that fails for an offered task, and the
// condition still open for one handed in here. The run of the task stops there.
TEST_F(NpcTaskDialog, TheNpcSaysWhyATaskCannotBeTakenOrHandedInYet) {
  const auto offered = Task(930009, enumTaskStatus::CanGet, 201, kRowan, 1, kEdda);
  const auto strength = New<TaskComplex>();
  strength->type_0 = 21;
  strength->param3_5 = 1'000'000;
  offered->config->m_rece.Add(strength);  // its kind is looked up at the first look, as for a row the server offers
  TalkTo(kEdda, offered);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Sees("You are not strong enough yet."));
  EXPECT_FALSE(player.CanTap("Accept"));
  EXPECT_EQ(PlayerAction::state_task().nowId(), 0) << "the run of the task stops there";
  player.Close(WinID::NPC);

  const auto running = Task(930010, enumTaskStatus::HasGet, 101, 150100001, 3, kEdda);
  TalkTo(kEdda, running);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Sees("You have not driven them off yet."));
  EXPECT_FALSE(player.CanTap("Submit"));
  EXPECT_EQ(PlayerAction::state_task().nowId(), 0);
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>() + server.Unexpected<CGNpcAcceptMissionReq>(), 0);

  // The window's close button ends the talk and forgets the tracker's selection.
  MainTrackerMgr::selectId(930010);
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(MainTrackerMgr::selectId(), 0);
}

TEST_F(NpcTaskDialog, TheHandInListsTheStacksAndSendsWhatIsStillNeeded) {
  const auto task = Task(930006, enumTaskStatus::HasGet, 502, BagRows::kPelt, 5, kRowan);
  task->needConds[0]->curValue = 3;  // two more
  Select(kRowan);
  NpcLogic::Inst().execTaskWin(task);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::NPC));
  const Ref<UInpcTaskMgr> panel = Window()->m_npcTask;
  EXPECT_TRUE(panel->m_submitEquipWindow->IsActiveInHierarchy());
  EXPECT_NE(panel->gid, 0u) << "the first stack is chosen";
  EXPECT_TRUE(panel->m_container->IsActiveSelf());
  EXPECT_FALSE(panel->m_scrollbar->IsActiveSelf()) << "one stack needs no scrolling";
  std::vector<std::pair<std::string, bool>> stacks;  // the count each shows, and its mark
  for (const Ref<SubmitEquipUIItem>& cell :
       panel->m_equipListContainer->GetNode()->GetComponentsInChildren<SubmitEquipUIItem>()) {
    if (cell->GetNode()->IsActiveInHierarchy()) {
      stacks.emplace_back(cell->numObj->GetText(), cell->m_selectObject->IsActiveSelf());
    }
  }
  EXPECT_THAT(stacks, testing::ElementsAre(std::pair(std::string("2"), true))) << "the count still wanted, marked";
  // A stack short of the need shows what it holds.
  task->needConds[0]->curValue = 0;
  NpcLogic::Inst().execTaskWin(task);
  player.Settle();
  const auto cell = panel->m_equipListContainer->GetNode()->GetComponentInChildren<SubmitEquipUIItem>();
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->numObj->GetText(), "3");
  task->needConds[0]->curValue = 3;
  NpcLogic::Inst().execTaskWin(task);
  player.Settle();
  // The hand-in makes the task the tracked one, held in the task list, but sets out for nothing before the server
  // has answered.
  task->SetId(task->dynamicId);
  TaskMgr::Inst().m_getcan.Add(task);
  MapFindCross::Inst().reset();
  player.Tap("Hand in");
  const auto handIn = server.Expect<CGSubmitMissionGoodsReq>();
  EXPECT_EQ(handIn.dynamicid(), 930006u);
  ASSERT_EQ(handIn.infoList().Count(), 1);
  EXPECT_EQ(handIn.infoList()[0].goodsNum(), 2u) << "three in the stack, two wanted";
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(MainTrackerMgr::selectId(), 930006);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
  TaskMgr::Inst().m_getcan.Remove(task, false);
  PlayerAction::Reset(true);
}

TEST_F(NpcTaskDialog, AHandInWithNothingInTheBagSaysSo) {
  ItemItemConfig key;
  key.id = 180199998;
  key.name = "Old Key";
  key.itemType = 3;  // a quest item, like the pelts
  ConfigMgr::Inst().ItemItem.Put(std::move(key));
  const auto task = Task(930007, enumTaskStatus::HasGet, 502, 180199998, 2, kRowan);
  Select(kRowan);
  NpcLogic::Inst().execTaskWin(task);
  player.Settle();
  EXPECT_FALSE(Window()->m_npcTask->m_container->IsActiveSelf()) << "no list without a stack";
  player.Tap("Hand in");
  EXPECT_THAT(player.Alert(), HasSubstr("nothing here to hand in"));
  EXPECT_EQ(server.Unexpected<CGSubmitMissionGoodsReq>(), 0);
}

// The NPC's list names each task by its kind and name, beside the sign of its state, and a function by its name
// alone, each within its entry. A task tapped there goes on with its talk in the window.
TEST_F(NpcTaskDialog, TheListNamesEachTaskBesideTheSignOfItsStateAndATappedOneTalksOn) {
  const auto offered = Task(930012, enumTaskStatus::CanGet, 201, kRowan, 1, kEdda);
  offered->config->m_receMsg = Lines({{kEdda, "The baker owes me a loaf."}});
  const auto held = Task(930013, enumTaskStatus::HasGet, 101, 150100001, 3, kEdda);
  const auto done = Task(930014, enumTaskStatus::Complete, 201, kEdda, 1, kEdda);
  offered->config->name = "Bread for Edda";
  held->config->name = "Pelts from the Meadow beyond the Ford";
  done->config->name = "A Word Delivered";
  ShowEddasList({offered, held, done});
  ASSERT_TRUE(player.Shows(WinID::NPC));
  // Each cell's task label, its sign and its function label, empty where hidden.
  std::vector<std::tuple<std::string, std::string, std::string>> cells;
  for (const Ref<UInpcBtnItem>& cell : Window()->m_mult->GetNode()->GetComponentsInChildren<UInpcBtnItem>()) {
    if (!cell->GetNode()->IsActiveInHierarchy()) continue;
    const auto shown = [](const auto& part) { return part->GetNode()->IsActiveSelf(); };
    cells.emplace_back(shown(cell->m_taskName) ? cell->m_taskName->GetText() : "",
                       shown(cell->m_taskIcon) ? cell->m_taskIcon->SpriteName() : "",
                       shown(cell->m_funcName) ? cell->m_funcName->GetText() : "");
    // A long name is made smaller to stay within its entry.
    const Bounds entry = cell->GetNode()->FindInTree("Entry")->GetComponent<BoxCollider>()->WorldBounds();
    for (const Ref<sp2dUILabel>& label : {cell->m_taskName, cell->m_funcName}) {
      if (shown(label)) EXPECT_LE(Drawn(*label->GetNode()).Max().x, entry.Max().x) << label->GetText();
    }
  }
  using Cell = std::tuple<std::string, std::string, std::string>;
  EXPECT_THAT(cells,
              testing::ElementsAre(Cell{"[Errand] Bread for Edda", "renwu_tanh", ""},
                                   Cell{"[Errand] Pelts from the Meadow beyond the Ford", "renwu_wenh1", ""},
                                   Cell{"[Errand] A Word Delivered", "renwu_wenh", ""}, Cell{"", "", "The stall"}));
  player.Tap("[Errand] Bread for Edda");
  EXPECT_TRUE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Sees("The baker owes me a loaf.")) << "the task's accept lines";
  NpcLogic::Inst().GetNPCmultData().Clear();
}

TEST_F(NpcTaskDialog, AWrongAnswerShowsItsMarkThenTheQuestionAgainAndTheRightOneCloses) {
  ConfigMgr::Inst().AnswerAnswer.Put({.id = 9301,
                                      .name = "Finn's Riddle",
                                      .content = "What do wolves fear most?",
                                      .option = {"A sharp stick", "Fire", "Rain", "Silence"},
                                      .corectAnswer = {2}});
  int sent = 0;
  Select(kRowan);
  if (!TaskMgr::Inst().dynamic.choice) TaskMgr::Inst().dynamic.choice = New<ChoiceData>();
  NpcLogic::Inst().execQuestion(9301);
  const Ptr<ChoiceData> question = TaskMgr::Inst().dynamic.choice;
  question->onlyYesSend = true;
  question->realCallBack = [&](const Ptr<ChoiceDataItem>& choice) {
    sent = choice->index;
    return true;
  };
  player.Settle();
  ASSERT_TRUE(player.Sees("What do wolves fear most?"));
  EXPECT_TRUE(player.Sees("Finn's Riddle")) << "the question's name over it";
  // The answers are placed for their four rows.
  const Ref<UInpcQuestionMgr> panel = Window()->m_npcQuestion;
  const Ref<sp2dUIGridView> grid = panel->m_answesContainer->GetNode()->GetComponent<sp2dUIGridView>();
  EXPECT_FLOAT_EQ(panel->m_answers->LocalPosition().y, 4 * (static_cast<float>(grid->spacing) + grid->cellSize.y));
  const auto textOf = [&](int position) {
    for (const auto& choice : question->choices) {
      if (choice->index == position) return choice->getTextStartA();
    }
    return std::string();
  };
  player.Tap(textOf(3));
  EXPECT_TRUE(player.Find("m_effectWrong")) << "the wrong mark";
  RunSeconds(2.2f);
  EXPECT_EQ(sent, 0) << "only the right answer is sent";
  EXPECT_TRUE(player.Sees("What do wolves fear most?"));
  player.Tap(textOf(2));
  EXPECT_TRUE(player.Find("m_effectRight"));
  RunSeconds(2.2f);
  EXPECT_EQ(sent, 2);
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

// A done task tapped in the NPC's list whose rewards do not fit the bag says so, and the talk ends there.
TEST_F(NpcTaskDialog, ADoneTaskTappedInTheListIntoAFullBagSaysSo) {
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(BagMgr::Inst().curGridCount());
  grids.set_expand_grid(0);
  server.Push(grids);
  player.Settle();
  ASSERT_TRUE(BagMgr::Inst().IsFull());
  const auto done = Task(930015, enumTaskStatus::Complete, 201, kEdda, 1, kEdda);
  done->config->name = "A Word Delivered";
  const auto ore = New<TaskComplex>();
  ore->type_0 = TaskTypeInfo::Task_item;
  ore->id_1 = BagRows::kIronOre;
  ore->finValue_2 = 999;  // more than the stacks in the bag can take
  done->config->m_sub.Add(ore);
  ShowEddasList({done});
  ASSERT_TRUE(player.Shows(WinID::NPC));
  player.Tap("[Errand] A Word Delivered");
  EXPECT_EQ(player.Alert(), "Your bag is full.");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0);
  NpcLogic::Inst().GetNPCmultData().Clear();
}

// A task tapped in an NPC's list that has nothing to do with him (it is handed in to another) ends the talk.
TEST_F(NpcTaskDialog, ATaskTappedInTheListThatIsAnotherNpcsEndsTheTalk) {
  const auto done = Task(930016, enumTaskStatus::Complete, 201, kEdda, 1, kRowan);
  done->config->name = "A Word for Rowan";
  ShowEddasList({done});
  ASSERT_TRUE(player.Shows(WinID::NPC));
  player.Tap("[Errand] A Word for Rowan");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_TRUE(Logged("A dialogue of a kind not handled, task 930016"));
  NpcLogic::Inst().GetNPCmultData().Clear();
}

// A task handed in through the task window is not sent from the NPC's panel: the reward chosen, its submit opens the
// task window.
TEST_F(NpcTaskDialog, ATaskHandedInByItsWindowOpensItAfterTheRewardIsChosen) {
  const auto task = Task(930017, enumTaskStatus::Complete, 201, kEdda, 1, kEdda);
  task->config->subtype = 2;  // handed in through the task window
  task->config->m_subMsg = Lines({{kEdda, "Take something for the road."}});
  for (const int item : {BagRows::kHealing, BagRows::kMana}) {
    const auto reward = New<TaskComplex>();
    reward->type_0 = 1;
    reward->id_1 = item;
    reward->finValue_2 = 2;
    reward->index = task->config->m_subOptional.Count();
    task->config->m_subOptional.Add(reward);
  }
  TalkTo(kEdda, task);
  player.Tap("Background");
  const Ref<UInpcTaskMgr> panel = Window()->m_npcTask;
  ASSERT_TRUE(panel->m_award->IsActiveInHierarchy()) << "the reward choice";
  player.Tap(panel->m_award_items[1]->GetNode());
  player.Tap("Submit");
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::Task));
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

// Automatic execution of every task has no switch in the game; these are the branches it would take.
class AllTasksAutomatic : public NpcTaskDialog {
 protected:
  void SetUp() override {
    NpcTaskDialog::SetUp();
    PlayerAction::taskAutoAll = true;
  }
  void TearDown() override {
    PlayerAction::taskAutoAll = false;
    NpcTaskDialog::TearDown();
  }
  // The server hands the role a task of Finn's errands, which becomes the tracked one.
  Ptr<TaskItemData> Receive(uint32_t id, enumTaskStatus status) {
    GCReceiveMissionNotify notify;
    CMissionTrack track;
    track.set_missionId(id);
    track.set_dynamicid(id);
    track.set_status(static_cast<uint32_t>(status));
    notify.receiveList().Add(track);
    server.Push(notify);
    const Ptr<TaskItemData> task = TaskMgr::Inst().GetTask(static_cast<int>(id), true);
    if (task) MainTrackerMgr::selectId(task->dynamicId);
    return task;
  }
};

TEST_F(AllTasksAutomatic, EachLineMovesOnByItselfAfterThreeSeconds) {
  ASSERT_TRUE(Receive(930001, enumTaskStatus::HasGet));
  const auto line = [](std::string text) {
    const auto msg = New<TaskMsg>();
    msg->id = kEdda;
    msg->msg = std::move(text);
    return msg;
  };
  NpcLogic::Inst().effectTalk = {line("The first."), line("The second.")};
  NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::effectTalk, true);
  player.Settle();
  ASSERT_TRUE(player.Sees("The first."));
  RunSeconds(2.5f);
  EXPECT_TRUE(player.Sees("The first."));
  RunSeconds(1);
  EXPECT_TRUE(player.Sees("The second."));
}

TEST_F(AllTasksAutomatic, TheOneRewardForThePlayerIsTakenByItself) {
  // The task is the test's, not the sandbox's, which would refuse its hand-ins with a dialog over the rewards.
  server.Mute<CGSubmitMissionReq>();
  const Ptr<TaskItemData> task = Receive(930001, enumTaskStatus::Complete);
  ASSERT_TRUE(task);
  // Of the three, only the last is for the player's profession.
  const List<Ptr<TaskComplex>>& rewards = task->config->m_subOptional;
  ASSERT_EQ(rewards.Count(), 3);
  rewards[0]->type_0 = rewards[1]->type_0 = 3;
  rewards[0]->param3_5 = rewards[1]->param3_5 = 99;
  Select(kEdda);
  NpcLogic::Inst().execTaskWin(task);
  player.Settle();
  RunSeconds(0.7f);
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0) << "the run waits its second";
  RunSeconds(0.6f);
  const auto submit = server.Expect<CGSubmitMissionReq>();
  EXPECT_EQ(submit.index(), static_cast<uint32_t>(rewards[2]->index));

  // Chosen by the player before the run's second is over, it is still handed in by the run.
  NpcLogic::Inst().execTaskWin(task);
  player.Settle();
  const Ref<UInpcTaskMgr> panel = Window()->m_npcTask;
  ASSERT_TRUE(panel->m_award->IsActiveInHierarchy());
  player.Tap(panel->m_award_items[0]->GetNode());
  EXPECT_TRUE(panel->m_award_items[0]->m_selectObject->IsActiveSelf());
  RunSeconds(1.3f);
  EXPECT_EQ(server.Expect<CGSubmitMissionReq>().index(), static_cast<uint32_t>(rewards[2]->index));
  rewards[0]->type_0 = rewards[1]->type_0 = 1;
  rewards[0]->param3_5 = rewards[1]->param3_5 = 0;
}

// With no reward to choose, the run presses the hand-in by itself after its second.
TEST_F(AllTasksAutomatic, AHandInWithoutAChoiceIsPressedByItself) {
  server.Mute<CGSubmitMissionReq>();
  const Ptr<TaskItemData> task = Receive(930001, enumTaskStatus::Complete);
  ASSERT_TRUE(task);
  List<Ptr<TaskComplex>>& rewards = task->config->m_subOptional;
  const List<Ptr<TaskComplex>> optional = std::exchange(rewards, {});
  Select(kEdda);
  NpcLogic::Inst().execTaskWin(task);
  player.Settle();
  ASSERT_TRUE(Window()->m_npcTask->m_btn_submitTask->IsActiveInHierarchy());
  RunSeconds(0.7f);
  EXPECT_EQ(server.Unexpected<CGSubmitMissionReq>(), 0) << "the run waits its second";
  RunSeconds(0.6f);
  EXPECT_EQ(server.Expect<CGSubmitMissionReq>().dynamicid(), 930001u);
  rewards = optional;
}

// Goods still wanted are handed in by the run after its second, from the first stack.
TEST_F(AllTasksAutomatic, TheGoodsOfAHandInAreGivenByThemselves) {
  const auto task = Task(930006, enumTaskStatus::HasGet, 502, BagRows::kPelt, 5, kRowan);
  task->needConds[0]->curValue = 3;
  task->SetId(task->dynamicId);
  TaskMgr::Inst().m_getcan.Add(task);  // held and tracked, as the run wants
  MainTrackerMgr::selectId(930006);
  Select(kRowan);
  NpcLogic::Inst().execTaskWin(task);
  player.Settle();
  ASSERT_TRUE(Window()->m_npcTask->m_submitEquipWindow->IsActiveInHierarchy());
  RunSeconds(0.7f);
  EXPECT_EQ(server.Unexpected<CGSubmitMissionGoodsReq>(), 0) << "the run waits its second";
  RunSeconds(0.6f);
  const auto handIn = server.Expect<CGSubmitMissionGoodsReq>();
  EXPECT_EQ(handIn.dynamicid(), 930006u);
  ASSERT_EQ(handIn.infoList().Count(), 1);
  EXPECT_EQ(handIn.infoList()[0].goodsNum(), 2u);
  TaskMgr::Inst().m_getcan.Remove(task, false);
  PlayerAction::Reset(true);
}

// A choice of the main story is made by the run itself after its second: the first branch. Another task's choice
// waits for the player.
TEST_F(AllTasksAutomatic, TheStorysChoiceTakesItsFirstBranchByItself) {
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    const auto fork = Task(930240, enumTaskStatus::HasGet, 1201, 9301, 9302, kRowan);
    fork->config->type = type;
    fork->needConds[0]->param1_3 = 0;  // two branches
    fork->SetId(fork->dynamicId);
    TaskMgr::Inst().m_getcan.Add(fork);
    TalkTo(kRowan, fork);
    ASSERT_TRUE(player.Sees("Take the ridge path"));
    std::vector<std::string> chosen;
    TaskMgr::Inst().dynamic.choice->realCallBack = [&](const Ptr<ChoiceDataItem>& branch) {
      chosen.push_back(branch->getTextStartA());
      return true;
    };
    const std::string first = TaskMgr::Inst().dynamic.choice->choices[0]->getTextStartA();
    RunSeconds(1.3f);
    if (type == 1) {
      EXPECT_THAT(chosen, testing::ElementsAre(first));
      EXPECT_FALSE(player.Shows(WinID::NPC));
    } else {
      EXPECT_THAT(chosen, testing::IsEmpty());
      EXPECT_TRUE(player.Sees("Take the ridge path"));
    }
    player.Close(WinID::NPC);
    TaskMgr::Inst().m_getcan.Remove(fork, false);
    PlayerAction::Reset(true);
  }
}

// A choice tapped at an NPC starts the run's wait afresh: the run steps on a second after the choice, not at the time
// it had before.
TEST_F(AllTasksAutomatic, AChoiceStartsTheRunsWaitAfresh) {
  const auto fork = Task(930240, enumTaskStatus::HasGet, 1201, 9301, 9302, kRowan);
  fork->needConds[0]->param1_3 = 0;  // two branches
  fork->SetId(fork->dynamicId);
  TaskMgr::Inst().m_getcan.Add(fork);
  MapFindCross::Inst().reset();
  PlayerAction::state_task().updateActiveTime(0);
  TalkTo(kRowan, fork);
  ASSERT_TRUE(player.Sees("Take the ridge path"));
  ASSERT_EQ(MainTrackerMgr::selectId(), fork->dynamicId) << "the run follows the task talked of";
  int sent = 0;  // the server holds no such task: the choice is counted here
  TaskMgr::Inst().dynamic.choice->realCallBack = [&](const Ptr<ChoiceDataItem>&) { return ++sent, true; };
  // The run came due while the question showed, and holds for it: its next turn is half a second after the tap.
  RunSeconds(1.5f);
  ASSERT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
  player.Tap("Take the ridge path");
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(player.Shows(WinID::NPC));
  RunSeconds(0.7f);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None) << "within a second of the choice";
  RunSeconds(0.5f);
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  TaskMgr::Inst().m_getcan.Remove(fork, false);
  PlayerAction::Reset(true);
}

}  // namespace
}  // namespace kelm
