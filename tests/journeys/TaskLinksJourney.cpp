// The links of tasks as a player meets them: Marta's function buttons, an item's source, and a chance encounter.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskEncounter.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskType.h"
#include "features/tasks/encounters/EncounterTaskBtnControl.h"
#include "protocol/Missions.h"
#include "protocol/Welfare.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMarta = 140100002;
constexpr int kBram = 140100003;
constexpr int kFlux = 181501006;
constexpr int kWolfMeadow = 240100007;
constexpr int kFollowTheTracks = 940040;  // the first task of the encounter's chapter

// A task record as the server pushes it when the task is accepted.
GCReceiveMissionNotify Received(uint32_t dynamicId, uint32_t missionId, std::initializer_list<CItemInfo> conditions) {
  CMissionTrack track;
  track.set_missionId(missionId);
  track.set_dynamicid(dynamicId);
  track.set_status(2);
  for (const CItemInfo& condition : conditions) track.itemInfo().Add(condition);
  GCReceiveMissionNotify notice;
  notice.receiveList().Add(track);
  return notice;
}

CItemInfo Condition(uint32_t type, uint64_t id, uint32_t target, uint32_t param1 = 0) {
  CItemInfo condition;
  condition.set_type(type);
  condition.set_id(id);
  condition.set_finValue(target);
  condition.set_parma1(param1);
  return condition;
}

JOURNEY(InWorld, TaskChoiceAndActionButton) {
  // Marta's choice: her dialogue asks, and the choice tapped is sent.
  server.Push(Received(940010, 940010, {Condition(1201, 940200001, 940200002)}));
  player.Settle();
  const Ref<NPC> marta = ActorMgr::Inst().GetNPCbyId(kMarta);
  ASSERT_TRUE(marta);
  marta->Selected(true);
  // The window asks at once, or lists the task among her links first.
  Await("Marta's window", [&] { return player.Shows(WinID::NPC) && player.Sees("Honey or Coin"); });
  if (!player.Sees("Keep the honey for the winter")) {
    for (const auto& text : player.Texts(WinID::NPC)) {
      if (text.ends_with("Honey or Coin") && player.CanTap(text)) player.Tap(text);
    }
  }
  Await("Marta's question", [&] { return player.Sees("Keep the honey for the winter"); });
  player.Shot("task-links/choice");
  player.Tap("Keep the honey for the winter");
  const auto chosen = server.Expect<CGMissionSelReq>();
  EXPECT_EQ(chosen.dynamicid(), 940010u);
  EXPECT_EQ(chosen.sel_id(), 940200002);

  // Mending the fence anywhere: a tap on the tracker offers the button, and completing it reports the action.
  server.Push(Received(940020, 940020, {Condition(1001, 940300001, 1, 0)}));
  player.Settle();
  server.ForgetRequests();
  const auto task = TaskMgr::Inst().GetTask(940020);
  ASSERT_TRUE(task);
  task->needConds[0]->logic->Dotracker(*task->needConds[0]);
  Await("the button", [&] { return bool(player.Find("Prompt")); });
  player.Shot("task-links/action-button");
  player.Tap("Prompt");
  RunSeconds(3);
  const auto report = server.Expect<CGTalkWithNpcReq>();
  EXPECT_EQ(report.dynamicid(), 940020u);
  EXPECT_EQ(report.npcId(), 940300001u);
  EXPECT_EQ(report.type(), 1001u);
}

JOURNEY(InWorld, TaskLinks) {
  // Marta offers her errands and directions in their order; the first sends the player to the vale.
  const Ref<NPC> marta = ActorMgr::Inst().GetNPCbyId(kMarta);
  ASSERT_TRUE(marta);
  marta->Selected(true);
  Await("Marta's window", [&] { return player.Shows(WinID::NPC) && player.Sees("Go to Boarwood Vale"); });
  const auto texts = player.Texts(WinID::NPC);
  const auto at = [&](std::string_view text) { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
  EXPECT_LT(at("Go to Boarwood Vale"), at("Where are the wild boars?"));
  EXPECT_LT(at("Where are the wild boars?"), at("Show me the map"));
  player.Shot("task-links/marta");
  player.Tap("Go to Boarwood Vale");
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "a route closes the dialogue";
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100002);
  PlayerAction::Reset(true);

  // The source of an item leads to the smith who sells it.
  BagMgr::Inst().OtherSystemAddItem(949600001, kFlux, 1, false);
  const auto operations = New<ItemOpParam>();
  operations->isUseDefualt = true;
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, kZero, {40, 40, 0}, ETipsShowAlign::Auto,
                           BagMgr::Inst().GetBagItemFromGID(949600001), operations);
  player.Tap("More").Tap("Sources").Tap("Sold by the smith of Kelmford");
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::NPC);
  EXPECT_EQ(MapFindCross::Inst().targetId, kBram);
  PlayerAction::Reset(true);
  TipsMgr::Inst().Close();

  // Entering Wolf Meadow begins its encounter: the client reports the area, the sign arrives and flies to its button.
  ConfigMgr::Inst().Task.LoadAllComplete();
  TaskEncounter::Inst().init();
  server.ForgetRequests();
  PlayerAction::action(enumPlayerAction::areain, kWolfMeadow);
  const auto report = server.Expect<CGOperateLimitActionReq>();
  EXPECT_EQ(report.action_type(), 1);
  EXPECT_EQ(report.action_val(), static_cast<uint32_t>(kWolfMeadow));
  player.Settle();
  RunSeconds(3);
  player.Shot("task-links/encounter-arrives");
  const auto button = [] { return EncounterTaskBtnControl::script->m_btnUIItem->GetNode(); };
  // It shows for 2 s and flies for 1 s, in steps that the timers take one a tick: some forty seconds here.
  for (int waited = 0; waited < 60 && !button()->IsActiveInHierarchy(); ++waited) RunSeconds(1);
  ASSERT_TRUE(button()->IsActiveInHierarchy());
  player.Shot("task-links/encounter-button");
  player.Tap("EncounterButton");
  ASSERT_TRUE(player.Shows(WinID::EncounterTask));
  EXPECT_TRUE(player.Sees("Tracks in the Meadow"));
  player.Shot("task-links/encounter-window");
  player.Tap("Accept");
  EXPECT_EQ(server.Expect<Adventure_AcceptReq>().type(), 1);
  player.Settle();
  RunSeconds(1);
  EXPECT_FALSE(player.Shows(WinID::EncounterTask));
  EXPECT_FALSE(button()->IsActiveInHierarchy()) << "the sandbox took it up";
  Await("the encounter's task", [] { return TaskMgr::Inst().GetTask(kFollowTheTracks) != nullptr; });
  EXPECT_TRUE(player.Sees("Follow the Tracks")) << "the chapter's first task reaches the tracker";
}

}  // namespace
}  // namespace kelm
