// The camps' tasks as a camp player meets them: the captain's cards drawn by dice, the crowns of a hand-in flying into
// the chest, the chest opened; the urgent intelligence changed and taken; and the random scroll.
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/camp/CampTaskData.h"
#include "features/tasks/camp/CardsOperate.h"
#include "features/tasks/camp/TaskUI_103_UIMgr.h"
#include "features/tasks/categories/TaskDynamic_103_Camp.h"
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"
#include "features/tasks/intelligence/EmergencyInformationUIMgr.h"
#include "protocol/Bag.h"
#include "protocol/GuildWar.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCamps.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kHilde = 240196001;
constexpr int kTown = 100001;
constexpr int kIntelligenceItem = 180121208;
constexpr int kRowan = 140100001;
constexpr uint32_t kRandomScroll = 180116070;

class CampJourney : public LoggingIn {
 protected:
  CampJourney() : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(1);
    EnterWorld();
    server.ForgetRequests();
  }

  Ref<TaskUI_103_UIMgr> Cards() { return player.Window<TaskUI_103_UIMgr>(WinID::TaskUI_103); }
  CampDeal& Deal() { return Role().State<CampDeal>(); }
  Ptr<TaskItemData> HeldCampTask() {
    return TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_103_Camp>(enumTaskDynamic::Camp)->hasGetCampTask();
  }
  int MarkedCards() {
    int marked = 0;
    for (const auto& card : Cards()->m_cardOperate->cards) marked += card->m_selectedEffect->IsActiveSelf() ? 1 : 0;
    return marked;
  }
};

JOURNEY(CampJourney, TaskCampCardsDiceCrownsAndChest) {
  // 1. The captain of the player's camp deals ten cards in two rows; the chest and both dice show.
  TalkTo(kHilde);
  player.Shot("journey/task-camp-0-captain");
  player.Tap("Camp tasks");
  server.Expect<CGGetCampMissionInfoReq>();
  Await("the card window", [&] { return player.Shows(WinID::TaskUI_103); });
  const auto& cards = Cards()->m_cardOperate->cards;
  ASSERT_EQ(cards.Count(), 10);
  std::multiset<float> rows;
  for (const auto& card : cards) rows.insert(card->GetNode()->LocalPosition().y);
  EXPECT_EQ(rows.count(127.0f), 5u);
  EXPECT_EQ(rows.count(-46.0f), 5u);
  EXPECT_TRUE(player.Sees("0/9"));
  EXPECT_TRUE(player.Sees("Dice"));
  EXPECT_TRUE(player.Sees("Super dice"));
  EXPECT_TRUE(player.Sees("20")) << "the super dice's price";
  EXPECT_TRUE(player.Sees("Camp tasks left today: 10/10"));
  EXPECT_TRUE(player.Sees("Boars at the Palisade"));
  player.Shot("journey/task-camp-1-cards");

  // 2. The free dice: the cards flash, the drawn one is marked after about 1.5 s, and some 5 s later the window
  // closes and the player sets out.
  player.Tap("Dice");
  EXPECT_TRUE(server.Expect<CGDiceCampMissionReq>().isNormal());
  server.Settle();
  ASSERT_TRUE(HeldCampTask()) << "the drawn card is the player's task";
  RunSeconds(1);
  EXPECT_EQ(MarkedCards(), 0) << "still flashing";
  player.Shot("journey/task-camp-2-flashing");
  RunSeconds(0.7f);
  EXPECT_EQ(MarkedCards(), 1);
  EXPECT_TRUE(player.Sees("Give up")) << "the drawn task can be given up";
  EXPECT_FALSE(player.Sees("Super dice"));
  player.Shot("journey/task-camp-2-drawn");
  RunSeconds(6);
  EXPECT_FALSE(player.Shows(WinID::TaskUI_103));
  EXPECT_NE(MapFindCross::Inst().type, enumMapFindCrossType::None) << "the player walks to the task";
  PlayerAction::Reset(true);

  // 3. Done and handed in at the captain: the window opens by itself, the card's crowns fly into the chest one by
  // one, and the cards are dealt anew.
  const int quality = HeldCampTask()->quality;
  const int dynamicId = HeldCampTask()->dynamicId;
  SandboxTasks::Of(server).Playing(server).Advance(server, [](const CItemInfo&) { return true; }, 99);
  player.Settle();
  // The tracker's rows name their maps too, so the town is told by the scene and not by what the screen says.
  if (MapFindCross::Inst().targetMapId != 0 || SceneMgr::Inst().m_sceneID != kTown) {
    SandboxWorld::Of(server).Transfer(kTown, {60, 0, 52});
    Await("the town",
          [] { return IsInWorld() && SceneMgr::Inst().m_sceneID == kTown && SceneMgr::Inst().IsLoadComplete(); });
  }
  TalkTo(kHilde);
  // The captain lists the finished task among his links, and a tap on it hands it in.
  player.Shot("journey/task-camp-3-captain");
  for (const auto& text : player.Texts(WinID::NPC)) {
    if (text.starts_with("[Camp]")) player.Tap(text);
  }
  EXPECT_EQ(server.Expect<CGSubmitMissionReq>().dynamicid(), static_cast<uint32_t>(dynamicId));
  Await("the card window after the hand-in", [&] { return player.Shows(WinID::TaskUI_103); });
  RunSeconds(0.2f + 0.3f + 0.2f);
  EXPECT_TRUE(Cards()->m_cardOperate->isPlayingCompleteAnimation);
  player.Tap("Close");
  EXPECT_THAT(player.Alert(), HasSubstr("Wait until the crowns are in the chest"));
  player.Shot("journey/task-camp-3-crowns");
  Await("the crowns in the chest", [&] { return !Cards()->m_cardOperate->isPlayingCompleteAnimation; });
  server.Expect<CGGetCampMissionInfoReq>();
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees(std::to_string(quality) + "/9"));
  EXPECT_EQ(Deal().crowns, quality) << "the server counts the same crowns";
  EXPECT_TRUE(player.Sees("Super dice")) << "the dice are back";
  player.Shot("journey/task-camp-3-dealt");

  // 4. A full chest leaves one button, in the middle: opening it empties the chest.
  Deal().crowns = 9;
  TaskNet::GetCampTaskListFromServer();
  Await("the full chest", [&] { return player.Sees("9/9"); });
  EXPECT_TRUE(Cards()->m_leftBtn->GetNode()->IsActiveInHierarchy());
  EXPECT_FALSE(Cards()->m_rightBtn->GetNode()->IsActiveInHierarchy());
  EXPECT_EQ(Cards()->m_leftBtn->GetNode()->LocalPosition().x, 300);
  EXPECT_TRUE(Cards()->m_collectFullEffect->IsActiveSelf());
  player.Shot("journey/task-camp-4-full");
  player.Tap("Open the chest");
  server.Expect<CGGetCampBoxRewardReq>();
  Await("the emptied chest", [&] { return player.Sees("0/9"); });
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(180196001), 1) << "what the chest held";
}

JOURNEY(CampJourney, TaskIntelligenceAndRandomScroll) {
  // 5. The captain's intelligence link in its opening hours: the rewards of five qualities, the present item and the
  // hand-ins left. Changing shows the main screen's progress, and the new quality flashes.
  TalkTo(kHilde);
  player.Tap("Urgent Intelligence");
  server.Expect<GetIntellRewardInfoReq>();
  Await("the intelligence window", [&] { return player.Shows(WinID::EmergencyInformation); });
  const auto window = player.Window<EmergencyInformationUIMgr>(WinID::EmergencyInformation);
  EXPECT_EQ(window->uiitems.Count(), 5);
  EXPECT_TRUE(player.Sees("3/3"));
  EXPECT_TRUE(player.Sees("Urgent Intelligence"));
  player.Shot("journey/task-intelligence-5-window");
  player.Tap("Change");
  EXPECT_FALSE(player.Shows(WinID::EmergencyInformation)) << "it closes for the prompt";
  Await("the intelligence changed", [&] { return player.Shows(WinID::EmergencyInformation); });
  const auto change = server.Expect<GetIntellReq>();
  EXPECT_EQ(change.type(), 2);
  const auto intelligence = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_110_qingbao>(enumTaskDynamic::qingbao);
  EXPECT_GT(intelligence->curQuality, 1) << "another quality than the first";
  EXPECT_TRUE(window->m_infoRefreshEffect->IsActiveSelf());
  player.Shot("journey/task-intelligence-5-changed");
  RunSeconds(2.1f);
  EXPECT_FALSE(window->m_infoRefreshEffect->IsActiveSelf());

  // 6. The random scroll: none held offers the shop; one held is read and the player lands elsewhere; with an
  // intelligence carried it is refused.
  player.Close(WinID::EmergencyInformation);
  player.Tap("RandomScroll");
  EXPECT_THAT(player.Alert(), HasSubstr("You have no random scroll"));
  player.Shot("journey/task-intelligence-6-no-scroll");
  if (player.CanTap("Cancel")) player.Tap("Cancel");
  ItemProtoInfo scroll;
  scroll.set_item_id(kRandomScroll);
  scroll.set_item_num(2);
  SandboxBag::Of(server).Gain(server, scroll);
  player.Settle();
  EXPECT_TRUE(player.Sees("2")) << "the scroll counts what is held";
  player.Tap("RandomScroll");
  server.Expect<PackageUseReq>();
  player.Settle();
  RunSeconds(1);
  EXPECT_FALSE(PlayerAction::pause) << "the landing ends the pause";

  TalkTo(kHilde);
  player.Tap("Urgent Intelligence");
  Await("the intelligence window", [&] { return player.Shows(WinID::EmergencyInformation); });
  player.Tap("Take it");
  EXPECT_EQ(server.Expect<GetIntellReq>().type(), 1);
  player.Settle();
  Await("the intelligence task", [] { return TaskMgr::Inst().dynamic.GetTaskByType(6, 110) != nullptr; });
  EXPECT_GT(BagMgr::Inst().GetBagItemCount(kIntelligenceItem + intelligence->curQuality - 1), 0);
  EXPECT_EQ(MapFindCross::Inst().targetId, kRowan) << "on the way to the elder";
  PlayerAction::Reset(true);
  server.ForgetRequests();
  player.Tap("RandomScroll");
  EXPECT_THAT(player.Alert(), HasSubstr("You carry intelligence"));
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0) << "the scroll is not read";

  // The elder takes the letter.
  TalkTo(kRowan);
  for (const auto& text : player.Texts(WinID::NPC)) {
    if (text.ends_with("Intelligence") && player.CanTap(text)) player.Tap(text);
  }
  player.Tap("Hand in");
  server.Expect<CGSubmitMissionGoodsReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kIntelligenceItem + intelligence->curQuality - 1), 0);
  player.Shot("journey/task-intelligence-6-handed-in");
}

}  // namespace
}  // namespace kelm
