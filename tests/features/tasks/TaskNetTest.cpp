// The task requests, the mark of the awaited answer, planes and what the answers of accepting and giving up do.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Msg.h"
#include "config/tables/Plane.h"
#include "config/tables/Tasktype.h"
#include "features/activities/ChoiceData.h"
#include "features/camp/CampMgr.h"
#include "features/guides/NewGuideManager.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Missions.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxGuides.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertMsgUi.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Sends task requests through TaskNet, TaskMgr and the task records to a sandbox server, then
// checks the fields that arrived and what the client does with the answers. A request is either
// taken with Expect, which hands back its fields, or its kind is muted and counted with
// Unexpected, with ForgetRequests starting the count again. Answers travel the other way through
// Push or Reply, and their effect is read from the player's alert or from a further request.
// Config rows, the player's plane and the automatic run are shared state reached through
// singletons and statics, so tests set them up first and several put them back.
class TaskRequests : public InWorld {
 protected:
  // Builds a task with a row of its own that is not entered in ConfigMgr. The id serves as both
  // the config id and the dynamic id, so one number can be followed into a request. The name, type
  // and recenpc are what later checks read back: type 2 is the category sent on accepting and the
  // key of the give-up message.
  static Ptr<TaskItemData> Task(int id, enumTaskStatus status, int type = 2) {
    auto row = New<TaskDataConfig>();
    row->id = id;
    row->name = "Boars at the Wallow";
    row->type = type;
    row->recenpc = 140100003;
    auto task = New<TaskItemData>();
    task->config = row;
    task->dynamicId = id;
    task->status(status);
    return task;
  }
  // Enters the row in the shared task table, because an answer from the server carries just an id
  // and the row has to be found by it.
  static void PutTaskRow(int id, int recetype) {
    TaskDataConfig row;
    row.id = id;
    row.recetype = recetype;
    row.openplane = 929501;
    ConfigMgr::Inst().Task.Put(row);
  }
};

// The task list is asked for once unless a caller insists; a member of a camp asks for the camp's cards with it.
TEST_F(TaskRequests, TheListIsAskedForOnceAndWithTheCampsCardsInACamp) {
  server.Mute<CGQueryMissionListReq>();
  server.Mute<CGGetCampMissionInfoReq>();
  TaskMgr& tasks = TaskMgr::Inst();
  tasks.GetAllTask(false);
  EXPECT_EQ(server.Unexpected<CGQueryMissionListReq>(), 0) << "asked on entry already";
  tasks.GetAllTask(true);
  EXPECT_EQ(server.Unexpected<CGQueryMissionListReq>(), 1);
  EXPECT_EQ(server.Unexpected<CGGetCampMissionInfoReq>(), 0) << "no camp";
  server.ForgetRequests();
  for (const uint32_t camp : {1u, 2u}) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, camp);
    server.Settle();
    CampMgr::Inst().SetCampID();
    // Forgets requests after the camp has reached both the server's attribute and CampMgr, so the
    // counts below cover the one GetAllTask call and nothing sent while the camp changed.
    server.ForgetRequests();
    tasks.GetAllTask(true);
    EXPECT_EQ(server.Unexpected<CGQueryMissionListReq>(), 1) << camp;
    EXPECT_EQ(server.Unexpected<CGGetCampMissionInfoReq>(), 1) << camp;
  }
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 0);
  server.Settle();
  CampMgr::Inst().SetCampID();
}

TEST_F(TaskRequests, AcceptingSendsTheCategoryTaskAndNpc) {
  TaskNet::TryGet(Task(920001, enumTaskStatus::CanGet));
  auto accept = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(accept.missionid(), 920001u);
  EXPECT_EQ(accept.missiontype(), 2);
  EXPECT_EQ(accept.npcid(), 140100003u);
  EXPECT_EQ(accept.daily_reward_type(), 0);

  // This call must send nothing. If it did, its request of type 2 would be waiting ahead of the
  // one from TryGetDynamic, and the check for 109 below would fail.
  TaskNet::TryGet(Task(920002, enumTaskStatus::HasGet));
  TaskNet::TryGetDynamic(109, 0, 240150160, 2);
  accept = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(accept.missiontype(), 109) << "an accepted task is not asked for again";
  EXPECT_EQ(accept.daily_reward_type(), 2);
}

// A task is asked for only where the player meets its requirements and its level; either one unmet keeps it offered.
TEST_F(TaskRequests, ATaskIsAskedForOnlyWhenThePlayerMayTakeIt) {
  struct Case {
    const char* what;
    bool strongEnough;
    bool highEnough;
  };
  const Case cases[] = {
      {"both met", true, true},
      {"too weak", false, true},
      {"too low", true, false},
      {"neither", false, false},
  };
  server.Mute<CGNpcAcceptMissionReq>();
  const int level = static_cast<int>(GameData::playerProperty()->level());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto task = Task(920011, enumTaskStatus::CanGet);
    // A required level equal to the player's own is enough; one above it is the smallest value
    // that fails.
    task->config->truelv = c.highEnough ? level : level + 1;
    const auto strength = New<TaskComplex>();
    strength->type_0 = 21;
    // The requirement's threshold is 0, which is met, or 1,000,000, which is out of this player's
    // reach. The level is varied separately, so each requirement is seen to refuse without the
    // other.
    strength->param3_5 = c.strongEnough ? 0 : 1'000'000;
    task->config->m_rece.Add(strength);
    const bool asks = c.strongEnough && c.highEnough;
    EXPECT_EQ(task->TryGet(), asks);
    EXPECT_EQ(server.Unexpected<CGNpcAcceptMissionReq>(), asks ? 1 : 0);
    server.ForgetRequests();
  }
}

// Handing a task in leaves the plane the player stands in, unless the task's row keeps its plane on.
TEST_F(TaskRequests, AHandInLeavesThePlaneUnlessTheTaskKeepsIt) {
  server.Mute<OpenPlaneReq>();
  PlayerProperty& me = *GameData::playerProperty();
  me.plane_id = 929501;
  // The kept case gives task 920022 and no request; the other gives 920021 and one request. Since
  // the plane request is muted, the count can be read in both cases before Expect is used where a
  // request exists.
  for (const int kept : {1, 0}) {
    SCOPED_TRACE(kept);
    const auto task = Task(920021 + kept, enumTaskStatus::Complete);
    task->config->trackplane = kept;
    task->onSubmit();
    const int asked = server.Unexpected<OpenPlaneReq>();
    EXPECT_EQ(asked, kept ? 0 : 1);
    if (asked > 0) EXPECT_EQ(server.Expect<OpenPlaneReq>().planeConfigID(), 0u) << "out of the plane";
  }
  me.plane_id = 0;
}

TEST_F(TaskRequests, OnlyTheAutomaticallyRunTaskIsMarkedAsAwaited) {
  TaskNet::TryGiveUp(920001);
  EXPECT_EQ(server.Expect<CGAbandonMissionReq>().dynamicid(), 920001u);
  EXPECT_EQ(TaskNet::id2Server(), 0) << "no task runs by itself";
  // Makes 920001 the task of the automatic run. From here the mark depends on whether the id given
  // up equals the run's: 920002 is sent but leaves the mark at 0, while 920001 is sent and sets
  // it.
  PlayerAction::state_task()._setTask(Task(920001, enumTaskStatus::HasGet), false);
  TaskNet::TryGiveUp(920002);
  EXPECT_EQ(server.Expect<CGAbandonMissionReq>().dynamicid(), 920002u);
  EXPECT_EQ(TaskNet::id2Server(), 0) << "another task than the run's";
  TaskNet::TryGiveUp(920001);
  EXPECT_EQ(server.Expect<CGAbandonMissionReq>().dynamicid(), 920001u);
  EXPECT_EQ(TaskNet::id2Server(), 920001) << "the run waits for the answer";
  // No answer is pushed for this request, so the mark is taken off by hand, with -1 matching no
  // task, before the run is reset.
  TaskNet::id2Server0(-1);
  PlayerAction::Reset(true);
  TaskNet::TryNPC(920001, 140100001, 201);
  const auto talk = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(talk.npcId(), 140100001u);
  EXPECT_EQ(talk.type(), 201u);
  EXPECT_TRUE(talk.has_pos());
}

TEST_F(TaskRequests, HandingInGoodsNamesTheStackAndTheCount) {
  // The arguments are the stack's index, the count and the task's dynamic id, in that order; the
  // first two are both small integers, so swapping them would still compile.
  TaskNet::RequestSubmitGoods(7, 3, 920005);
  const auto goods = server.Expect<CGSubmitMissionGoodsReq>();
  ASSERT_EQ(goods.infoList().Count(), 1);
  EXPECT_EQ(goods.infoList()[0].index(), 7u);
  EXPECT_EQ(goods.infoList()[0].goodsNum(), 3u);
  EXPECT_EQ(goods.dynamicid(), 920005u);
}

TEST_F(TaskRequests, APlaneOpensAtOnceOnlyWhereItsAreaIs) {
  server.Mute<OpenPlaneReq>();
  ConfigMgr::Inst().PlanePlane.Put({.id = 929501});
  // This row names an area and the one before does not. That difference decides whether OpenPlane
  // sends its request at once or has the player walk first.
  ConfigMgr::Inst().PlanePlane.Put({.id = 929502, .areaid = 240100003});

  EXPECT_FALSE(TaskNet::OpenPlane(0, 0)) << "the player is in no plane";
  EXPECT_FALSE(TaskNet::OpenPlane(929599, 0));
  EXPECT_EQ(server.Unexpected<OpenPlaneReq>(), 0);

  // The result does not tell whether a request was sent: it is false here although the plane is
  // asked for at once, and true below where a walk comes first and nothing is sent yet.
  EXPECT_FALSE(TaskNet::OpenPlane(929501, 0));
  EXPECT_EQ(server.Expect<OpenPlaneReq>().planeConfigID(), 929501u);

  ASSERT_FALSE(GameData::isInArea(240100003));
  EXPECT_TRUE(TaskNet::OpenPlane(929502, 0)) << "a walk to Mill Farm first";
  // The destination is kept in toPlaneId while the player is on the way, as the request has not
  // gone out.
  EXPECT_EQ(TaskNet::toPlaneId, 929502u);
  EXPECT_EQ(server.Unexpected<OpenPlaneReq>(), 0);

  // Closing works for the plane the player stands in. With 929501 set, both 0 and 929502 are
  // turned down, and the single request that follows comes from the matching id.
  GameData::playerProperty()->NetSetPlaneId(929501);
  EXPECT_FALSE(TaskNet::TryClosePlane(0));
  EXPECT_FALSE(TaskNet::TryClosePlane(929502));
  EXPECT_TRUE(TaskNet::TryClosePlane(929501));
  EXPECT_EQ(server.Expect<OpenPlaneReq>().planeConfigID(), 0u) << "plane 0 leaves the plane";
}

TEST_F(TaskRequests, AFailedAutomaticAcceptStaysQuiet) {
  PutTaskRow(929601, 1);
  PutTaskRow(929602, 3);
  GCAcceptMissionRsp refused;
  refused.set_dynamicid(929601);
  refused.set_ret(static_cast<uint32_t>(ERetCode::RET_MISSION_LEVEL_ERROR));
  server.Push(refused);
  // The quiet refusal is checked before the loud one, while no alert is up. Both carry the same
  // return code, so the code alone does not decide whether the player is told.
  EXPECT_THAT(player.Alert(), IsEmpty());

  CGNpcAcceptMissionRsp npcRefused;
  npcRefused.set_missionid(929602);
  npcRefused.set_retcode(static_cast<uint32_t>(ERetCode::RET_MISSION_LEVEL_ERROR));
  server.Push(npcRefused);
  EXPECT_THAT(player.Alert(), testing::Not(IsEmpty()));
}

TEST_F(TaskRequests, GivingUpAsksFirstWhenTheCategorySaysSo) {
  ConfigMgr::Inst().TasktypeTasktype.Put({.tasktypeID = 2, .giveupMsg = "Give up {0}?"});
  int confirmed = 0;
  const Delegate<void(int)> confirm = [&](int id) { confirmed = id; };
  TaskNet::TryGiveUpTips(Task(920001, enumTaskStatus::Fail), confirm);
  EXPECT_EQ(confirmed, 920001) << "a failed task goes at once";

  // Cleared so that the 0 below proves the delegate was not called again. For a task still in
  // progress the question is shown first, with the task's name in place of {0}.
  confirmed = 0;
  TaskNet::TryGiveUpTips(Task(920001, enumTaskStatus::HasGet), confirm);
  EXPECT_EQ(confirmed, 0);
  EXPECT_THAT(player.Alert(), HasSubstr("Give up Boars at the Wallow?"));
}

TEST_F(TaskRequests, AnAnswerAndABranchGoToTheServer) {
  auto question = New<ChoiceData>();
  auto choice = New<ChoiceDataItem>();
  choice->dataid = 929701;
  choice->index = 2;
  // The link to the question matters for SendTaskSelect, which finds the task through the parent's
  // data. SendTaskAnswer succeeds without any task there.
  choice->parent = question;
  EXPECT_TRUE(TaskNet::SendTaskAnswer(choice));
  const auto answer = server.Expect<CGMissionAnswerReq>();
  EXPECT_EQ(answer.questionId(), 929701u);
  ASSERT_EQ(answer.answerIds().Count(), 1);
  EXPECT_EQ(answer.answerIds()[0], 2u);

  EXPECT_FALSE(TaskNet::SendTaskSelect(choice)) << "the question carries no task";
  EXPECT_TRUE(Logged("A task choice with no task"));
  // The same choice now succeeds. Its dataid, sent as the question's id in the answer above,
  // travels here as sel_id, and the task supplies the dynamic id.
  question->data = Any(Task(920001, enumTaskStatus::HasGet));
  EXPECT_TRUE(TaskNet::SendTaskSelect(choice));
  const auto branch = server.Expect<CGMissionSelReq>();
  EXPECT_EQ(branch.dynamicid(), 920001u);
  EXPECT_EQ(branch.sel_id(), 929701);

  // A branch the server refuses says why.
  CGMissionSelRsp refused;
  refused.set_retcode(static_cast<int32_t>(ERetCode::RET_LEVEL_LACK));
  server.Reply(refused);
  EXPECT_EQ(player.Alert(), ConfigMgr::GetMsgErrorCfg(static_cast<int>(ERetCode::RET_LEVEL_LACK))->content);
}

// Giving up a task the server allows leaves the planes the task opened; the refusals of giving up, of the camp's
// chest, of handed-in goods and of the guild's refresh say why, and the chest once opened asks for the camp's cards.
TEST_F(TaskRequests, TheAnswersToGivingUpTheChestTheGoodsAndTheGuildsRefresh) {
  server.Mute<OpenPlaneReq>();
  server.Mute<CGGetCampMissionInfoReq>();
  const std::string why = ConfigMgr::GetMsgErrorCfg(static_cast<int>(ERetCode::RET_LEVEL_LACK))->content;
  // Clears the message window and pending alerts first and checks that none is left, so the
  // returned text belongs to this reply. The reply is taken by value: the refusal code goes into a
  // copy, and the caller's object keeps its own.
  const auto refuse = [&](auto reply) {
    if (const Ref<AlertMsgUi> message = UIMgr::Inst().GetWin<AlertMsgUi>(WinID::Msg)) message->Hide();
    UIMgr::Inst().ExitAllAlert();
    player.Settle();
    EXPECT_THAT(player.Alert(), IsEmpty());
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_LEVEL_LACK));
    server.Push(reply);
    return player.Alert();
  };
  GCAbandonMissionRsp abandon;
  abandon.set_dynamicid(929801);
  EXPECT_EQ(refuse(abandon), why) << "giving up";
  EXPECT_EQ(refuse(CGGetCampBoxRewardRsp()), why) << "the chest";
  EXPECT_EQ(refuse(GCSubmitMissionGoodsRsp()), why) << "the goods";
  EXPECT_EQ(refuse(GCRefreshGuildMissionRsp()), why) << "the guild's refresh";
  EXPECT_EQ(server.Unexpected<CGGetCampMissionInfoReq>(), 0) << "a refused chest";

  // No return code is set on this answer, and it is handled as a success, unlike the refused one
  // above.
  server.Push(CGGetCampBoxRewardRsp());
  EXPECT_EQ(server.Unexpected<CGGetCampMissionInfoReq>(), 1) << "an opened chest";

  // Each of the task's three planes: the one it opens, the one it tracks in, the one it is finished in.
  struct Case {
    // A pointer to member lets one loop fill a different plane column in each round.
    int TaskDataConfig::* plane;
    const char* name;
  };
  for (const Case& each : {Case{&TaskDataConfig::openplane, "opened"}, Case{&TaskDataConfig::trackplane, "tracked"},
                           Case{&TaskDataConfig::complane, "finished"}}) {
    // A fresh row replaces the previous one under id 929801, so just the column under test names
    // the plane and a match cannot come from an earlier round.
    TaskDataConfig row;
    row.id = 929801;
    row.*each.plane = 929501;
    ConfigMgr::Inst().Task.Put(row);
    // The player is put back in the plane for each round, as leaving depends on the plane stood in
    // matching one of the task's.
    GameData::playerProperty()->NetSetPlaneId(929501);
    EXPECT_EQ(refuse(abandon), why);
    EXPECT_EQ(server.Unexpected<OpenPlaneReq>(), 0) << each.name << ": a refusal keeps the plane";
    abandon.set_ret(0);
    server.Push(abandon);
    // Taking the request here also brings the count back to 0, which the refusal check of the next
    // round relies on.
    EXPECT_EQ(server.Expect<OpenPlaneReq>().planeConfigID(), 0u) << each.name;
  }
}

// A guided role that enters at a level with a guide of its own is led by it once its task list has come.
class TaskListArrival : public LoggingIn {};

TEST_F(TaskListArrival, StartsTheGuideOfThePlayersLevel) {
  // The setting and the level are put in place before EnterWorld because the guide is chosen on
  // entry. Level 2 is the one whose guide shows the bag text expected below.
  server.State<SandboxGuideSetting>().newRolesAreGuided = true;
  Role().SetAttribute(PlayerAttr::P_LEVEL, 2);
  EnterWorld();
  RunSeconds(0.5f);
  EXPECT_TRUE(NewGuideManager::Instance().IsRun);
  EXPECT_TRUE(player.Sees("Your bag holds all that you find. Open it."));
}

}  // namespace
}  // namespace kelm
