// The camp category's rewards, captains and card lists, the card window's buttons, draws and crowns, and the urgent
// intelligence with its window and the random scroll.
#include <gmock/gmock.h>

#include "base/Fault.h"
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Item.h"
#include "config/tables/Taskdynamic.h"
#include "config/tables/Tasktype.h"
#include "config/tables/Ui.h"
#include "core/GlobalSettings.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/camp/CampTaskData.h"
#include "features/tasks/camp/CardsOperate.h"
#include "features/tasks/camp/TaskUI_103_UIMgr.h"
#include "features/tasks/categories/TaskDynamic_103_Camp.h"
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"
#include "features/tasks/intelligence/EmergencyInfoListUIItem.h"
#include "features/tasks/intelligence/EmergencyInformationUIMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/IconAndText.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/mall/BindMallData.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/mall/MallMainUI.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "net/GameNetWork.h"
#include "protocol/Bag.h"
#include "protocol/Camp.h"
#include "protocol/GuildWar.h"
#include "protocol/Missions.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::HasSubstr;

// The captain of camp 1, which is the camp the fixture's player joins. The next one leads camp 2.
constexpr int kHilde = 240196001;
constexpr int kOsmund = 240196002;
constexpr int kCorin = 240150160;  // of no camp
// The item ids of the intelligence follow their quality: quality q is this id plus q - 1, so
// quality 3 is 180121210.
constexpr int kFirstIntelligence = 180121208;

// One task on a card, with a single condition of three kills. Status 1 is a card on offer and
// status 2 a task the player holds, as Hold sends it.
CMissionTrack Card(uint32_t dynamicId, uint32_t quality, uint32_t status = 1) {
  CMissionTrack card;
  card.set_missionId(960301);
  card.set_textid(96001);
  card.set_dynamicid(dynamicId);
  card.set_quality(quality);
  card.set_status(status);
  CItemInfo kill;
  kill.set_type(101);
  kill.set_id(150100001);
  kill.set_finValue(3);
  card.itemInfo().Add(kill);
  return card;
}

// Qualities run 1, 2, 3, 1 and so on with the index, and the ids count up from firstId, so a
// default deal of ten has 7000 to 7009. The crowns are what already lies in the chest.
GCGetCampMissionInfoRsp Deal(int cards, uint32_t crowns, uint32_t firstId = 7000) {
  GCGetCampMissionInfoRsp reply;
  for (int i = 0; i < cards; ++i) reply.missionInfoList().Add(Card(firstId + i, i % 3 + 1));
  reply.set_boxPorgress(crowns);
  return reply;
}

// The tests play the server's part themselves: they take a request off the sandbox and push the
// answer they need. Several also set public fields of the category or the window, to reach a state
// without the steps that lead to it.
class CampTasks : public LoggingIn {
 protected:
  // As the server tells a change of camp: the attribute, then the camp's notice.
  void MoveToCamp(uint32_t camp) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, camp);
    CampProtoInfo info;
    info.set_camp_id(static_cast<int>(camp));
    server.Push(info);
    server.Settle();
  }

  // The role joins its camp before it enters the world, so the client starts with the camp known.
  // The muted requests are those whose answers the tests push by hand. Forgetting the requests
  // comes last, so that what login sent does not count in a test's Expect or Unexpected.
  CampTasks() : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(1);
    EnterWorld();
    server.Mute<CGGetCampMissionInfoReq>();
    server.Mute<CGDiceCampMissionReq>();
    server.Mute<GetIntellReq>();
    server.ForgetRequests();
  }

  static Ptr<TaskDynamic_103_Camp> Camp() { return CampCategory(); }
  static Ptr<TaskDynamic_110_qingbao> Intelligence() {
    return TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_110_qingbao>(enumTaskDynamic::qingbao);
  }
  // The order matters: the window opens on a card list that was asked for, while a list that comes
  // without the request is stored and opens nothing. With an empty deal there would be no window
  // to return.
  Ref<TaskUI_103_UIMgr> OpenCards(int cards = 10, uint32_t crowns = 0) {
    Camp()->TryOpenWindow();
    server.Expect<CGGetCampMissionInfoReq>();
    server.Push(Deal(cards, crowns));
    player.Settle();
    return player.Window<TaskUI_103_UIMgr>(WinID::TaskUI_103);
  }
  // Tells the client of a received task, in the form the server uses when the player takes one.
  void Hold(uint32_t dynamicId, uint32_t quality) {
    GCReceiveMissionNotify notice;
    notice.receiveList().Add(Card(dynamicId, quality, 2));
    server.Push(notice);
    player.Settle();
  }
  static bool Grey(const Ref<Button>& button) { return button->GetNode()->GetComponent<Sprite>()->IsGrey(); }
  // The card window open, the normal dice thrown, and the server's draw of the task just held.
  Ref<TaskUI_103_UIMgr> DrawnByTheNormalDice(uint32_t dynamicId) {
    // The task has to be held before the draw names it. selectType is set by hand in place of a
    // tap on the dice. The answer is pushed without settling, so that a test can follow the
    // flashing from its first frame.
    const auto window = OpenCards();
    Hold(dynamicId, 1);
    window->selectType = 1;
    CGDiceCampMissionRsp drawn;
    drawn.set_dynamicid(dynamicId);
    server.Push(drawn);
    return window;
  }
};

TEST_F(CampTasks, RewardsComeByAwardTypeWithExperienceLastAndTheQualitysRatio) {
  const auto camp = Camp();
  auto type = New<TasktypeTasktypeConfig>();
  // The ratio list is read by quality, starting at 1: quality 2 takes 1.2, and 100 becomes 120.
  // The experience, type 106, stands in the middle here so that the result shows it being moved to
  // the end.
  type->reward = {{.type = 108, .info = "0,0,0,100,1", .ratio = "1,1.2"},
                  {.type = 106, .info = "0,0,0,100,1", .ratio = "1,1.2"},
                  {.type = 110, .info = "0,0,0,100,1", .ratio = "1,1.2"}};
  camp->tasktypeConfig = Row<TasktypeTasktypeConfig>(type);
  List<Ptr<TaskComplex>> rewards;
  camp->GetTaskRewardByQuality(rewards, 2);
  ASSERT_EQ(rewards.Count(), 3);
  EXPECT_EQ(rewards[0]->id_1, 108);
  EXPECT_EQ(rewards[1]->id_1, 110);
  EXPECT_EQ(rewards[2]->id_1, 106);
  EXPECT_EQ(rewards[0]->finValue_2, 120) << "1.2 times the base, rounded down";
  // The list is not cleared between the calls, so the second set starts at index 3. Quality 5 has
  // no entry among the two ratios and counts as 1.
  camp->GetTaskRewardByQuality(rewards, 5);
  ASSERT_EQ(rewards.Count(), 6) << "appended to the list given";
  EXPECT_EQ(rewards[3]->finValue_2, 100) << "a quality beyond the ratios gets the base";
}

// Another camp's captain must not show the cards, while an NPC who belongs to no camp may. The
// captain is looked up by the player's camp at the time of the call, so a change of camp takes
// effect without rebuilding the category.
TEST_F(CampTasks, EachCampHasItsCaptainAndNoOtherCampsCaptainShowsItsCards) {
  const auto camp = Camp();
  EXPECT_EQ(camp->mapNpcId[1], kHilde);
  EXPECT_EQ(camp->mapNpcId[2], kOsmund);
  const auto task = New<TaskItemData>();
  EXPECT_EQ(camp->getSubNPC(*task), kHilde);
  EXPECT_TRUE(camp->canShowButton(kHilde));
  EXPECT_FALSE(camp->canShowButton(kOsmund));
  EXPECT_TRUE(camp->canShowButton(kCorin));
  MoveToCamp(2);
  EXPECT_EQ(camp->getSubNPC(*task), kOsmund);
  // With the map empty there is nobody to find for camp 2, which forces the fallback.
  camp->mapNpcId.Clear();
  EXPECT_EQ(camp->getSubNPC(*task), camp->dynamic->tasknpc) << "without a captain, the level row's NPC";
}

TEST_F(CampTasks, WithoutACampTheCardsAreNotAskedFor) {
  // Camp 0 stands for no camp. The refusal has to come before the request, so the test checks for
  // both the alert and the silence towards the server.
  MoveToCamp(0);
  Camp()->TryOpenWindow();
  EXPECT_THAT(player.Alert(), HasSubstr("Join a camp"));
  EXPECT_EQ(server.Unexpected<CGGetCampMissionInfoReq>(), 0);
}

// Three deals in a row: an asked one without cards, an unasked one with cards, and one that
// arrives while the window's animation holds back new data. Each has its own crowns or ids, so the
// fields show which deal was applied.
TEST_F(CampTasks, ACardListWaitsWhileTheWindowAnimatesAndAnEmptyOneOpensNothing) {
  const auto camp = Camp();
  camp->TryOpenWindow();
  server.Expect<CGGetCampMissionInfoReq>();
  server.Push(Deal(0, 0));
  player.Settle();
  // The empty answer also uses up the wish to open. Left standing, it would make the next deal
  // open a window the player no longer waits for.
  EXPECT_FALSE(camp->needOpenWindow);
  EXPECT_FALSE(player.Shows(WinID::TaskUI_103));

  server.Push(Deal(10, 4));
  player.Settle();
  EXPECT_EQ(camp->pools.Count(), 10) << "a list without an opening request is kept";
  EXPECT_FALSE(player.Shows(WinID::TaskUI_103));

  // Sets by hand the state of a window that animates and is still wanted. The third deal starts at
  // id 8000 with 7 crowns; finding 7000 and 4 afterwards proves that it was not applied.
  camp->closeDataUpdate = true;
  camp->needOpenWindow = true;
  server.Push(Deal(10, 7, 8000));
  player.Settle();
  EXPECT_EQ(camp->currentBoxes, 4) << "not applied while the window animates";
  EXPECT_EQ(camp->pools[0]->dynamicId, 7000);
  EXPECT_TRUE(player.Shows(WinID::TaskUI_103)) << "but the window opens";
}

// The cards answer the player's asking, which may come after another window was opened: they wait beneath it.
TEST_F(CampTasks, CardsThatComeWhileAnotherWindowStandsWaitBeneathIt) {
  Camp()->TryOpenWindow();
  server.Expect<CGGetCampMissionInfoReq>();
  // The bag is opened between the request and its answer, which is the gap this test is about.
  player.Open(WinID::Package);
  ASSERT_TRUE(player.Shows(WinID::Package));
  server.Push(Deal(10, 0));
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Package));
  EXPECT_FALSE(player.Shows(WinID::TaskUI_103)) << "not over the bag";
  player.Close(WinID::Package);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::TaskUI_103));
}

TEST_F(CampTasks, AHeldCampTaskStaysFirstAndSelected) {
  Hold(6000, 3);
  // The pool is filled directly, without the network or the window. The ten dealt cards are added
  // to the held task, which makes 11, and the held one keeps both the first place and the
  // selection.
  Camp()->pbPool(Deal(10, 0).missionInfoList());
  EXPECT_EQ(Camp()->pools.Count(), 11);
  EXPECT_EQ(Camp()->pools[0]->dynamicId, 6000);
  EXPECT_EQ(Camp()->selectedDynamicId, 6000);
}

// Walks one window through its states in order: a full chest, a partly filled one, the day's limit
// reached, and a task held at that limit. Each state builds on the one before, so the steps cannot
// be moved about freely.
TEST_F(CampTasks, TheButtonsFollowTheChestTheHeldTaskAndTheDaysLimit) {
  const auto window = OpenCards(10, 9);
  const auto camp = Camp();
  // At nine crowns the left button turns into 5007 and stands alone at x 300, with the right one
  // hidden. With the dice shown it is 5004 and moves back to 210.
  EXPECT_EQ(window->leftBtnId, 5007);
  EXPECT_FALSE(window->m_rightBtn->GetNode()->IsActiveSelf());
  EXPECT_EQ(window->m_leftBtn->GetNode()->LocalPosition().x, 300);
  EXPECT_TRUE(window->m_collectFullEffect->IsActiveSelf());
  EXPECT_EQ(window->m_collectCount->GetText(), "9/9");
  EXPECT_FLOAT_EQ(window->m_collectBar->FillAmount(), 1);
  const auto left = [&] { return window->m_leftTimes->GetText(); };
  EXPECT_EQ(left(), Format("Camp tasks left today: {0}/{1}", camp->max - camp->current, camp->max));
  // Looks at the price's parent and asks for visibility in the whole hierarchy, so a price hidden
  // by one of its ancestors counts as hidden too.
  const auto price = [&] { return window->m_cost->GetNode()->Parent()->IsActiveInHierarchy(); };
  EXPECT_FALSE(price()) << "no super dice, no price";

  // A new deal with four crowns in the chest.
  server.Push(Deal(10, 4));
  player.Settle();
  EXPECT_EQ(window->m_collectCount->GetText(), "4/9");
  EXPECT_NEAR(window->m_collectBar->FillAmount(), 4.0f / 9, 1e-4f);
  EXPECT_FALSE(window->m_collectFullEffect->IsActiveSelf());
  // One bound diamond is enough to switch the icon, whatever the super dice costs; without any,
  // the plain diamond is shown.
  for (const uint32_t bound : {0, 1}) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, bound);
    server.Settle();
    window->UpdateBtns();
    EXPECT_EQ(window->m_costPic->SpriteName(), bound ? "icon_bag_money_diamond_bind" : "icon_bag_money_diamond")
        << "the bound diamonds are paid first";
  }

  // Two crowns keep the chest from being full, since a full one would win over the dice. Setting
  // current to max leaves 0 tasks for the day, which greys both buttons and blocks the click on
  // the left one.
  camp->currentBoxes = 2;
  camp->current = camp->max;
  window->UpdateBtns();
  EXPECT_EQ(left(), Format("Camp tasks left today: 0/{0}", camp->max));
  EXPECT_EQ(window->leftBtnId, 5004);
  EXPECT_EQ(window->m_leftBtn->GetNode()->LocalPosition().x, 210);
  EXPECT_TRUE(Grey(window->m_leftBtn));
  EXPECT_FALSE(window->m_leftBtn->IsClickable());
  EXPECT_TRUE(Grey(window->m_rightBtn));
  EXPECT_TRUE(price()) << "beside the super dice";
  EXPECT_EQ(window->m_cost->GetText(), std::to_string(camp->diamondCost));

  // Holding a task turns the left button into 5006. The daily limit is still reached at this
  // point, so a button that is not grey shows that the limit does not apply to giving up.
  Hold(6000, 2);
  window->UpdateBtns();
  EXPECT_FALSE(price()) << "a held task has no dice";
  EXPECT_EQ(window->leftBtnId, 5006);
  EXPECT_FALSE(Grey(window->m_leftBtn)) << "giving up stays open at the limit";
  EXPECT_TRUE(window->m_leftBtn->IsClickable());
}

// Opened again, the window's buttons still follow the tasks: a camp task taken while it shows turns them at once.
TEST_F(CampTasks, OpenedAgainTheButtonsStillFollowTheTasks) {
  OpenCards(10, 2);
  player.Close(WinID::TaskUI_103);
  player.Settle();
  const auto window = OpenCards(10, 2);
  ASSERT_TRUE(player.Shows(WinID::TaskUI_103));
  EXPECT_NE(window->leftBtnId, 5006);
  player.Tap("Dice");
  EXPECT_TRUE(server.Expect<CGDiceCampMissionReq>().isNormal()) << "closing left the dice free";
  // The tap above left a draw running. Clearing selectType ends it, so that the new task meets a
  // window at rest.
  window->selectType = 0;
  // UpdateBtns is not called here, unlike in the test before. The buttons have to turn because the
  // window hears of the task, also after it was closed and opened again.
  Hold(6000, 2);
  EXPECT_EQ(window->leftBtnId, 5006) << "the held task can be given up";
}

TEST_F(CampTasks, ADrawIsAskedOnceAndTheSuperDiceNamesTheFirstCardMade) {
  const auto window = OpenCards();
  player.Tap("Dice");
  EXPECT_TRUE(server.Expect<CGDiceCampMissionReq>().isNormal());
  player.Tap("Dice");
  EXPECT_EQ(server.Unexpected<CGDiceCampMissionReq>(), 0) << "nothing while a draw is shown";

  // Short of diamonds, the super dice asks nothing and offers more.
  window->selectType = 0;
  // Both kinds of diamonds must be gone, because the bound ones pay for the dice as well.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 0);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND, 0);
  server.Settle();
  player.Tap("Super dice");
  EXPECT_THAT(player.Texts(WinID::Alert), testing::Contains(testing::StartsWith("You do not have enough")));
  EXPECT_EQ(server.Unexpected<CGDiceCampMissionReq>(), 0);
  // Dismisses the offer, so that the next tap reaches the window and not the alert.
  player.Tap("Cancel");

  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_DIAMOND, 50);
  server.Settle();
  player.Tap("Super dice");
  const auto super = server.Expect<CGDiceCampMissionReq>();
  EXPECT_FALSE(super.isNormal());
  // The super dice sends the id of the first card as it was made, whereas the test asks nothing of
  // the id when the normal dice is thrown.
  EXPECT_EQ(super.dynamicid(), static_cast<uint32_t>(window->m_cardOperate->cards[0]->dynamicId));

  window->selectType = 0;
  Hold(6000, 1);
  // Called directly because a held task has already turned this button into giving up, so a tap
  // could no longer reach the dice. The refusal must therefore sit in the handler and not just in
  // the button.
  window->OnclickBtn(5004);
  EXPECT_THAT(player.Alert(), HasSubstr("You hold a camp task already"));
  EXPECT_EQ(server.Unexpected<CGDiceCampMissionReq>(), 0);
}

TEST_F(CampTasks, TheNormalDiceFlashesTheFirstNineCardsBeforeItMarksTheDrawnOne) {
  const auto window = DrawnByTheNormalDice(7003);
  const auto& cards = window->m_cardOperate->cards;
  int flashes = 0;
  bool lastEverFlashed = false;
  // Runs one frame at a time until the counter passes 14, with 100 frames as a stop in case it
  // stands still. A flash is a change of the counter up to 14, so the step that ends the flashing
  // is not counted.
  for (int tick = 0; tick < 100 && window->m_cardOperate->countRa <= 14; ++tick) {
    const int before = window->m_cardOperate->countRa;
    RunFrames(1);
    if (window->m_cardOperate->countRa != before && window->m_cardOperate->countRa <= 14) ++flashes;
    // Looks at the last of the ten cards after every frame. It is excused if it happens to be the
    // drawn card, which may be selected rightly.
    lastEverFlashed |= cards[9]->m_selectedPic->GetNode()->IsActiveSelf() && cards[9]->dynamicId != 7003;
  }
  EXPECT_EQ(flashes, 14);
  EXPECT_FALSE(lastEverFlashed) << "the tenth card never flashes";
  int marked = 0;
  for (const auto& card : cards) marked += card->m_selectedEffect->IsActiveSelf() ? 1 : 0;
  EXPECT_EQ(marked, 1);
  const auto markedNow = [&] {
    return std::ranges::count_if(cards, [](const auto& card) { return card->m_selectedEffect->IsActiveSelf(); });
  };
  // The waits add up: at 2.9 s the mark is still there and at 3.3 s it is gone; at 5.0 s the
  // window still stands and at 5.4 s it is closed. This brackets three seconds of mark and two
  // more until the walk, with room for a few frames.
  RunSeconds(2.9f);
  EXPECT_EQ(markedNow(), 1) << "the mark stays some three seconds";
  RunSeconds(0.4f);
  EXPECT_EQ(markedNow(), 0);
  RunSeconds(1.7f);
  EXPECT_TRUE(player.Shows(WinID::TaskUI_103));
  RunSeconds(0.4f);
  EXPECT_FALSE(player.Shows(WinID::TaskUI_103)) << "the window closes for the walk two seconds later";
}

// Closed while the cards flash, the window leaves the draw alone: no card is marked afterwards and no walk starts.
TEST_F(CampTasks, ClosedWhileTheCardsFlashTheWindowStartsNoWalk) {
  const auto window = DrawnByTheNormalDice(7003);
  // A few frames put the window in the middle of the flashing, which the assertion below confirms;
  // closing it before or after would test something else.
  RunFrames(3);
  ASSERT_GT(window->m_cardOperate->countRa, 0) << "flashing";
  // Clears any route left from earlier, and the next line sets a selection. Without these the
  // checks for no route and a forgotten selection could pass or fail for reasons that have nothing
  // to do with closing.
  MapFindCross::Inst().reset();
  MainTrackerMgr::selectId(7003);
  player.Close(WinID::TaskUI_103);
  EXPECT_EQ(MainTrackerMgr::selectId(), 0) << "closing the window forgets the tracker's selection";
  // Longer than the three seconds of the mark and the two before the walk together, so a timer
  // that survived the closing would have fired by now.
  RunSeconds(8);
  for (const auto& card : window->m_cardOperate->cards) EXPECT_FALSE(card->m_selectedEffect->IsActiveSelf());
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
}

// Give up tapped while the drawn card is still marked, and then refused at its question: the player stays at the
// window, which neither closes by itself nor walks him to the task he kept.
TEST_F(CampTasks, AGiveUpRefusedWhileTheDrawnCardIsMarkedKeepsTheWindowAndStartsNoWalk) {
  // The draw is answered and settled here, so the card is marked and the timer that closes the
  // window and starts the walk is already running when the button is tapped.
  const auto window = OpenCards();
  Hold(7003, 1);
  window->selectType = 2;
  CGDiceCampMissionRsp drawn;
  drawn.set_dynamicid(7003);
  server.Push(drawn);
  player.Settle();
  ASSERT_TRUE(player.Sees("Give up"));
  MapFindCross::Inst().reset();
  player.Tap("Give up");
  EXPECT_THAT(player.Alert(), HasSubstr("The card goes back to the camp."));
  player.Tap("Cancel");
  // Eight seconds are well past the five after which an undisturbed draw closes the window. That
  // it is still open shows that the tap stopped the timer and that the cancelled question did not
  // start it again.
  RunSeconds(8);
  EXPECT_TRUE(player.Shows(WinID::TaskUI_103));
  EXPECT_EQ(MapFindCross::Inst().type, enumMapFindCrossType::None);
  EXPECT_EQ(server.Unexpected<CGAbandonMissionReq>(), 0);
}

// The reward row shows what a card of each quality gives at the player's level, coins before experience.
TEST_F(CampTasks, TheRewardRowShowsWhatACardOfEachQualityGives) {
  const auto window = OpenCards();
  std::vector<std::string> shown;
  std::vector<std::string> icons;
  for (const auto& reward : window->m_rewards) {
    shown.push_back(reward->m_text->GetText());
    icons.push_back(reward->m_icon->SpriteName());
  }
  // Two entries for each of three qualities. The numbers fit a base of 125 coins and 250
  // experience times 1, 1.5 and 2: quality 2 gives 187.5 coins, cut to 187, and 375 experience.
  EXPECT_THAT(shown, testing::ElementsAre("125", "250", "187", "375", "250", "500"));
  constexpr const char* kCoins = "icon_bag_money_coin2";
  constexpr const char* kExperience = "icon_cp_prize_exp";
  EXPECT_THAT(icons, testing::ElementsAre(kCoins, kExperience, kCoins, kExperience, kCoins, kExperience));
  for (const auto& reward : window->m_rewards) EXPECT_FALSE(reward->m_icon->IsGrey()) << "in their own colours";
}

// Each card shows its task's name, the picture of its first condition's kind (a stand-in where the kind has none) and
// the background of its quality; the cards stand in two rows of five, and a new deal after a hand-in shuffles them to
// other slots with the refresh effect.
TEST_F(CampTasks, EachCardShowsItsTaskOnTheBackgroundOfItsQuality) {
  // The deal is altered before it is sent, so the window opens by the usual steps but through its
  // own request instead of OpenCards, which would send an unaltered deal.
  GCGetCampMissionInfoRsp deal = Deal(10, 0);
  deal.missionInfoList()[1].itemInfo()[0].set_type(201);  // a talk
  deal.missionInfoList()[2].itemInfo()[0].set_type(301);  // goods, a kind without a picture
  // The backgrounds go up to quality 3. Quality 5 falls back to the one of quality 1, and the last
  // row of the table expects that.
  deal.missionInfoList()[3].set_quality(5);
  Camp()->TryOpenWindow();
  server.Expect<CGGetCampMissionInfoReq>();
  server.Push(deal);
  player.Settle();
  const auto window = player.Window<TaskUI_103_UIMgr>(WinID::TaskUI_103);
  ASSERT_TRUE(window);
  const auto& cards = window->m_cardOperate->cards;
  const struct {
    const char* icon;
    const char* background;
  } cases[] = {{"zhenyrw_sword", "zhenyrw_landk1"},
               {"zhenyrw_talk", "zhenyrw_zidk1"},
               {"zhenyrw_xuanztba1", "zhenyrw_jindk1"},
               {"zhenyrw_sword", "zhenyrw_landk1"}};  // a quality beyond the backgrounds
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i]->m_name->GetText(), "Boars at the Palisade");
    EXPECT_EQ(cards[i]->m_icon->SpriteName(), cases[i].icon);
    EXPECT_EQ(cards[i]->m_bg->SpriteName(), cases[i].background);
  }
  for (const auto& card : cards)
    EXPECT_FALSE(card->m_updateEffect->IsActiveSelf()) << "a deal on opening is no refresh";
}

TEST_F(CampTasks, CrownsFlyOnlyAsManyAsTheCardHasAndTheChestNeverOverflows) {
  // A quality of five flies the card's three crowns; the chest stops at its size.
  auto window = OpenCards(10, 7);
  const auto camp = Camp();
  // Keeps the card itself and not its place, because the deal that follows a completed task may
  // move the cards to other slots.
  const Ref<CampTaskData> card = window->m_cardOperate->cards[0];
  // A flying crown is taken off its card and hung elsewhere, so its parent is noted before the
  // flight to check later that it came home.
  std::vector<std::pair<Ref<Node>, Vec3>> homes;  // each crown's parent and place on the card
  for (const Ref<Node>& crown : card->m_qualitys) homes.emplace_back(crown->Parent(), crown->LocalPosition());
  card->SetContent("", "", "", 5, 4242, {});
  // The window flies the crowns of the card whose id is selected. Giving the first card an id of
  // its own ties the two together without a completed task.
  camp->selectedDynamicId = 4242;
  window->PlayCrownAnimation();
  EXPECT_TRUE(window->m_cardOperate->isPlayingCompleteAnimation);
  // Each crown leaves 0.3 s after the one before, flies 50 ticks and is counted half a second after it lands.
  std::vector<float> counted;
  int bursts = 0;  // the most arrival effects at the chest at once
  for (int tick = 1; tick <= 120; ++tick) {
    RunFrames(1);
    // Notes the time of each rise of the chest above what was seen so far, at most one per frame.
    // The crowns come 0.3 s apart, so two do not fall into the same frame.
    if (camp->currentBoxes > 7 + static_cast<int>(counted.size())) counted.push_back(tick * kTestFrameTime);
    int now = 0;
    // Counts the arrival effects by the name of their node under the chest. They come and go, so
    // the highest number seen is kept.
    for (const Ref<Node>& child : window->m_crownTogetherPoint->Children()) now += child->Name() == "baseTran" ? 1 : 0;
    bursts = std::max(bursts, now);
  }
  EXPECT_GE(bursts, 1) << "each crown bursts where it lands";
  ASSERT_EQ(counted.size(), 2u) << "the chest is full after two";
  EXPECT_EQ(window->m_collectCount->GetText(), "9/9") << "each crown counts on the chest's row";
  EXPECT_FLOAT_EQ(window->m_collectBar->FillAmount(), 1);
  // The first crown starts after 0.3 s, flies for about 50 frames and is counted half a second
  // after it lands. The other small terms and the tolerance of 0.1 s allow for frames lost between
  // these steps.
  EXPECT_NEAR(counted[0], 0.3f + 0.05f + 52 * kTestFrameTime + 0.5f, 0.1f);
  EXPECT_NEAR(counted[1] - counted[0], 0.3f, 0.05f);
  // The chest is already full but the animation has not ended, so the tap that follows really
  // falls into the locked time.
  ASSERT_TRUE(window->m_cardOperate->isPlayingCompleteAnimation);
  player.Tap("Dice");
  EXPECT_EQ(player.Alert(), "Wait until the crowns are in the chest.");
  EXPECT_EQ(server.Unexpected<CGDiceCampMissionReq>(), 0) << "no draw while the crowns fly";
  EXPECT_TRUE(RunUntil([&] { return !window->m_cardOperate->isPlayingCompleteAnimation; }, 10));
  for (int k = 0; k < card->m_qualitys.Count(); ++k) {
    EXPECT_EQ(card->m_qualitys[k]->Parent(), homes[k].first) << "crown " << k << " is back on its card";
  }
  EXPECT_EQ(camp->currentBoxes, 9);
  EXPECT_FALSE(window->m_cardOperate->isPlayingCompleteAnimation) << "the cards are dealt and answer again";
  EXPECT_GE(server.Unexpected<CGGetCampMissionInfoReq>(), 1) << "and asked for anew";

  // A card of no crown flies none, and the window does not stay locked.
  camp->currentBoxes = 1;
  window->m_cardOperate->cards[0]->SetContent("", "", "", 0, 4343, {});
  camp->selectedDynamicId = 4343;
  window->PlayCrownAnimation();
  RunSeconds(1.5f);
  EXPECT_FALSE(window->m_cardOperate->isPlayingCompleteAnimation);
  EXPECT_EQ(camp->currentBoxes, 1);
}

TEST_F(CampTasks, MoreTasksThanCardsFillTheCardsThereAre) {
  const auto window = OpenCards(12, 0);
  EXPECT_EQ(Camp()->pools.Count(), 12);
  // A set drops repeated ids, so a size of 10 proves that ten different tasks are shown. The pool
  // keeps all 12, in order, and the two past the last card, 7010 and 7011, stay out of sight.
  std::set<int> shown;
  for (const auto& card : window->m_cardOperate->cards) shown.insert(card->dynamicId);
  EXPECT_EQ(shown.size(), 10u);
  EXPECT_FALSE(shown.contains(7010));
}

TEST_F(CampTasks, AShortDealIsLoggedAsAnErrorAndStillShown) {
  const auto window = OpenCards(9, 0);
  // Matches the wording of the log line, including the space before the comma, so a change to the
  // message must be made here too.
  EXPECT_TRUE(Logged("the number of camptask list is 9 , less than 10"));
  EXPECT_EQ(Camp()->pools.Count(), 9);
  ASSERT_TRUE(window);
}

// The crowns stand 25 apart around x 25. One stands at 25; two stand at 12.5 and 37.5, half a step
// to either side; three stand at 0, 25 and 50.
TEST_F(CampTasks, QualityCrownsStandCentred) {
  const auto window = OpenCards();
  const auto& card = window->m_cardOperate->cards[0];
  const struct {
    int quality;
    std::vector<float> xs;
  } cases[] = {{1, {25}}, {2, {12.5f, 37.5f}}, {3, {0, 25, 50}}};
  for (const auto& c : cases) {
    card->SetContent("", "", "", c.quality, 1, {});
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(card->m_qualitys[k]->IsActiveSelf(), k < c.quality) << c.quality;
      if (k < c.quality) EXPECT_EQ(card->m_qualitys[k]->LocalPosition().x, c.xs[k]) << c.quality;
    }
  }
  // A quality beyond three shows every crown and moves none.
  card->SetContent("", "", "", 5, 1, {});
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(card->m_qualitys[k]->IsActiveSelf());
    EXPECT_EQ(card->m_qualitys[k]->LocalPosition().x, 25.0f * static_cast<float>(k));
  }
}

// The urgent intelligence.

TEST_F(CampTasks, AnIntelligenceTakenAgainLeavesTheQualityAndAnEmptyRewardListKeepsTheTable) {
  const auto intelligence = Intelligence();
  GetIntellRewardInfoRsp info;
  info.set_retCode(0);
  IntellReward reward;
  reward.set_quality(1);
  info.rewards().Add(reward);
  info.set_curQuality(2);
  info.set_curSubmitTimes(1);
  info.set_maxSubmitTimes(3);
  server.Push(info);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::EmergencyInformation));
  EXPECT_EQ(intelligence->items.Count(), 1);

  GetIntellRewardInfoRsp again;
  again.set_retCode(0);
  again.set_curQuality(4);
  again.set_curSubmitTimes(2);
  again.set_maxSubmitTimes(3);
  server.Push(again);
  player.Settle();
  EXPECT_EQ(intelligence->items.Count(), 1) << "the table stays";
  EXPECT_EQ(intelligence->current, 2);
  EXPECT_EQ(intelligence->curQuality, 4);

  // Cleared first, so that a flag found set afterwards could come from this answer alone.
  intelligence->needFreshEffect = false;
  GetIntellRsp taken;
  taken.set_retCode(0);
  taken.set_intellQuality(-1);
  server.Push(taken);
  player.Settle();
  EXPECT_EQ(intelligence->curQuality, 4);
  EXPECT_FALSE(intelligence->needFreshEffect);
}

// The intelligence window's table: a row per quality, named as that quality's intelligence, with its rewards in its
// slots; a row with more rewards than slots fills them all. Only the quality in hand is marked.
TEST_F(CampTasks, TheIntelligenceTableShowsEachQualitysRewardsAndMarksTheOneInHand) {
  GetIntellRewardInfoRsp info;
  info.set_retCode(0);
  // Must be more than a row has slots; the assertion further down fails if the window ever gets as
  // many, since the cut would then go untested.
  constexpr int kManyRewards = 9;
  for (int quality = 1; quality <= 3; ++quality) {
    IntellReward reward;
    reward.set_quality(quality);
    // Qualities 1 and 2 get one reward each, quality 3 gets nine. The values carry both quality
    // and place: 100, 200, and 300 to 308, so a reward in the wrong row or slot can be told by its
    // text.
    for (int k = 0; k < (quality == 3 ? kManyRewards : 1); ++k) {
      MissionAttrProto attr;
      attr.set_attrid(106);
      attr.set_attrval(static_cast<uint32_t>(100 * quality + k));
      reward.reward().Add(attr);
    }
    info.rewards().Add(reward);
  }
  info.set_curQuality(3);
  info.set_curSubmitTimes(1);
  info.set_maxSubmitTimes(3);
  server.Push(info);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::EmergencyInformation));
  const auto window = player.Window<EmergencyInformationUIMgr>(WinID::EmergencyInformation);
  List<Ref<EmergencyInfoListUIItem>> rows;
  for (const auto& row : window->GetNode()->GetComponentsInChildren<EmergencyInfoListUIItem>()) {
    // Inactive rows are skipped, since the search in the children may also find ones that are not
    // on show.
    if (row->GetNode()->IsActiveInHierarchy()) rows.Add(row);
  }
  ASSERT_EQ(rows.Count(), 3);
  for (int quality = 1; quality <= 3; ++quality) {
    SCOPED_TRACE(quality);
    const Ref<EmergencyInfoListUIItem>& row = rows[quality - 1];
    EXPECT_THAT(row->m_name->GetText(), HasSubstr(ConfigMgr::GetItemItemCfg(kFirstIntelligence + quality - 1)->name));
    ASSERT_FALSE(row->rewards.IsEmpty());
    ASSERT_LT(row->rewards.Count(), kManyRewards);
    EXPECT_EQ(row->rewards[0]->m_text->GetText(), std::to_string(100 * quality));
    // The last slot must show the reward of its own place, not the last of the nine. With five
    // slots, for example, that would be 304.
    if (quality == 3) EXPECT_EQ(row->rewards.Last()->m_text->GetText(), std::to_string(300 + row->rewards.Count() - 1));
    EXPECT_EQ(row->m_selectBg->GetNode()->IsActiveSelf(), quality == 3) << "the quality in hand";
  }
}

// A line of NPC speech brings up the dialogue, and the answer with the new quality arrives while
// it is open.
TEST_F(CampTasks, TheIntelligenceWindowWaitsUntilTheNpcDialogueIsClosed) {
  const auto line = New<TaskMsg>();
  line->id = 140100004;
  line->msg = "The fords are watched tonight.";
  NpcLogic::Inst().effectTalk = {line};
  NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::effectTalk, true);
  // The dialogue needs some time to appear. Pushing the answer earlier would find nothing in the
  // way, and the window could open.
  Await("the NPC dialogue", [&] { return player.Shows(WinID::NPC); });
  GetIntellRsp rolled;
  rolled.set_retCode(0);
  rolled.set_intellQuality(3);
  server.Push(rolled);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::EmergencyInformation)) << "not over the dialogue";
  EXPECT_TRUE(player.Shows(WinID::NPC));

  player.Close(WinID::NPC);
  // The same answer comes again with the dialogue gone, and now the window opens.
  server.Push(rolled);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::EmergencyInformation));
}

// First with an empty bag, so that a find later on is due to the item. The item added is
// 180121212, the fifth quality by the order of the ids.
TEST_F(CampTasks, OnlyTheBestIntelligenceCarriedIsFoundAndToldOnce) {
  const auto intelligence = Intelligence();
  EXPECT_FALSE(intelligence->HasEmergencyInfoItem(true));
  BagMgr::Inst().OtherSystemAddItem(961, kFirstIntelligence + 4, 1, false);
  player.Settle();
  EXPECT_TRUE(intelligence->HasEmergencyInfoItem(true));
  EXPECT_THAT(player.Alert(), HasSubstr("You carry intelligence"));
  EXPECT_TRUE(intelligence->HasEmergencyInfoItem(false));
}

TEST_F(CampTasks, TheActivitiesShowAtNoCaptainOfTheOtherCampAndNeedTheCampUnlocked) {
  // The two keys are dynamic categories that follow the same rule: shown at the own captain and at
  // an NPC of no camp, but not at the captain of camp 2.
  for (const int key : {110, 111}) {
    const auto category = TaskMgr::Inst().dynamic.getDynamicType(static_cast<enumTaskDynamic>(key));
    ASSERT_TRUE(category) << key;
    EXPECT_TRUE(category->canShowButton(kHilde)) << key;
    EXPECT_TRUE(category->canShowButton(kCorin)) << key;
    EXPECT_FALSE(category->canShowButton(kOsmund)) << key;
  }
  // Corin was allowed a moment ago, so his refusal after this message comes from the lock alone.
  // The check must also stay silent, because it runs while a menu is built and not on a wish of
  // the player.
  FunctionUnlockInfo locked;
  FunctionUnlockData camp;
  camp.set_functionId(640111001);
  camp.set_isUnlock(false);
  locked.unlockInfo().Add(camp);
  server.Push(locked);
  player.Settle();
  EXPECT_FALSE(Intelligence()->canShowButton(kCorin));
  player.Settle();
  EXPECT_EQ(player.Alert(), "") << "the entry is left out without a word: the player asked for nothing";
}

TEST_F(CampTasks, TheIntelligenceWindowShowsTheFirstQualityAtFirstAndNoNegativeHandIns) {
  const auto intelligence = Intelligence();
  // A quality of 0 means that none was rolled yet, and the window then shows the item of quality
  // 1. Five hand-ins out of three would leave -2, which has to be shown as 0.
  intelligence->curQuality = 0;
  intelligence->current = 5;
  intelligence->max = 3;
  player.Open(WinID::EmergencyInformation);
  const auto window = player.Window<EmergencyInformationUIMgr>(WinID::EmergencyInformation);
  ASSERT_TRUE(window->m_info->mItem);
  EXPECT_EQ(window->m_info->mItem->id(), kFirstIntelligence);
  EXPECT_EQ(window->m_leftTimesCount->GetText(), "0/3");
}

TEST_F(CampTasks, WithAnIntelligenceTaskHeldTheChangeButtonIsGreyAndDoesNothing) {
  const auto intelligence = Intelligence();
  // No hand-in is used up, so the held task is the one reason left for the grey button.
  intelligence->current = 0;
  intelligence->max = 3;
  CMissionTrack task;
  task.set_missionId(960001);
  task.set_dynamicid(960001);
  task.set_status(2);
  GCReceiveMissionNotify notice;
  notice.receiveList().Add(task);
  server.Push(notice);
  player.Settle();
  player.Open(WinID::EmergencyInformation);
  const auto window = player.Window<EmergencyInformationUIMgr>(WinID::EmergencyInformation);
  EXPECT_TRUE(Grey(window->m_changeInfoBtn));
  EXPECT_FALSE(Grey(window->m_getInfoBtn));
  player.Tap("Change");
  EXPECT_TRUE(player.Shows(WinID::EmergencyInformation)) << "the click does nothing at all";
  EXPECT_EQ(player.Alert(), "");

  // Drives the prompt's callback by hand, one state after another. Break and Click must send
  // nothing, and Complete sends the request with type 2, which is the change; taking one is type
  // 1.
  window->MainBtnCallback({}, MainBtnState::Break);
  window->MainBtnCallback({}, MainBtnState::Click);
  EXPECT_EQ(server.Unexpected<GetIntellReq>(), 0) << "a broken prompt changes nothing";
  window->MainBtnCallback({}, MainBtnState::Complete);
  EXPECT_EQ(server.Expect<GetIntellReq>().type(), 2);
}

// The window's two buttons: taking one is refused while one is carried or no hand-in is left today, each time saying
// why, and otherwise closes the window and asks for it; the change asks nothing while any of those holds. The notes of
// the activity head the window.
TEST_F(CampTasks, TheIntelligenceButtonsSayWhyTheyRefuseAndOtherwiseAsk) {
  struct Case {
    const char* what;
    bool carries;
    int handedIn;
    const char* alert;  // nothing: the request goes
  };
  // The order counts: the case that carries one comes last, because its task and its item stay
  // with the player and would spoil the other two. The number of hand-ins is set anew in each
  // pass.
  const Case cases[] = {
      {"free to take one", false, 0, nullptr},
      {"no hand-in left", false, 3, "No hand-in of intelligence is left today."},
      {"carrying one", true, 0, "Take the intelligence you carry to Rowan first."},
  };
  const auto intelligence = Intelligence();
  CMissionTrack task;
  task.set_missionId(960001);
  task.set_dynamicid(960001);
  task.set_status(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.carries) {
      GCReceiveMissionNotify notice;
      notice.receiveList().Add(task);
      server.Push(notice);
      BagMgr::Inst().OtherSystemAddItem(961, kFirstIntelligence, 1, false);
      player.Settle();
    }
    intelligence->current = c.handedIn;
    intelligence->max = 3;
    player.Open(WinID::EmergencyInformation);
    const auto window = player.Window<EmergencyInformationUIMgr>(WinID::EmergencyInformation);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->m_tips->GetText(), ConfigMgr::GetUiActivityUICfg(48)->notesContent);
    EXPECT_EQ(Grey(window->m_getInfoBtn), c.alert != nullptr);
    // An alert left over from an earlier pass would make the next check pass without a tap, so it
    // is ruled out first.
    if (c.alert) EXPECT_NE(player.Alert(), c.alert) << "the window says why only when a button is tapped";
    player.Tap("Take it");
    if (c.alert) {
      EXPECT_EQ(player.Alert(), c.alert);
      EXPECT_EQ(server.Unexpected<GetIntellReq>(), 0);
      EXPECT_TRUE(player.Shows(WinID::EmergencyInformation));
      // The change gives the same words as the tap before it, and that alert is still up, so
      // reading the alert could not tell the two apart. The log gets a line for each message and
      // is counted instead.
      int said = 0;
      {
        // Sets the log level to 3 for this one tap and puts the old value back afterwards, since
        // the setting is global and later tests share it.
        const int level = std::exchange(GlobalSettings::logLevel, 3);
        const LogSink sink([&](LogLevel kind, std::string_view line) {
          if (kind == LogLevel::Info && line == std::string(">>>Msg=") + c.alert) ++said;
        });
        player.Tap("Change");
        GlobalSettings::logLevel = level;
      }
      EXPECT_EQ(said, 1) << "the change says why as well";
      EXPECT_TRUE(player.Shows(WinID::EmergencyInformation)) << "no prompt to change it";
      EXPECT_EQ(server.Unexpected<GetIntellReq>(), 0);
      // Clears the alerts, so the next pass starts without any.
      UIMgr::Inst().ExitAllAlert();
    } else {
      EXPECT_EQ(player.Alert(), "");
      EXPECT_EQ(server.Expect<GetIntellReq>().type(), 1);
      // A granted request closes the window by itself. The close at the end of the pass serves the
      // refused cases, where it stays open.
      EXPECT_FALSE(player.Shows(WinID::EmergencyInformation));
    }
    player.Close(WinID::EmergencyInformation);
    player.Settle();
  }
}

// Without a scroll, a tap offers the shop: going there opens the mall on the scroll, with its price; cancelling opens
// nothing and reads nothing.
TEST_F(CampTasks, WithoutAScrollTheRandomScrollOffersItsShop) {
  // Checks the starting point: with a scroll in the bag the tap would read it and offer no shop.
  ASSERT_EQ(BagMgr::Inst().GetBagItemCount(180116070, ItemBindType::All), 0);
  player.Tap("RandomScroll");
  EXPECT_THAT(player.Alert(), HasSubstr("You have no random scroll"));
  // Cancelling comes first, while no mall has been opened yet, so its absence means something. The
  // second tap then takes the other way.
  player.Tap("Cancel");
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Mall));
  player.Tap("RandomScroll");
  player.Tap("Go");
  Await("the mall", [&] { return player.Shows(WinID::Mall); });
  // The mall's offers are given time to arrive before the chosen one is read, since the window may
  // show before it knows what to select.
  server.Settle();
  player.Settle();
  const auto chosen = player.Window<MallMainUI>(WinID::Mall)->mallData->infoDescription->m_mallData;
  ASSERT_TRUE(chosen) << "the mall opens on an offer";
  EXPECT_EQ(chosen->itemID(), 180116070) << "the mall opens on the scroll it was asked for";
  EXPECT_TRUE(player.Sees("Random Scroll"));
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
}

TEST_F(CampTasks, TheRandomScrollIsNotReadWhileFollowingALeader) {
  BagMgr::Inst().OtherSystemAddItem(962, 180116070, 1, false);
  // Following is a state of a manager shared by all tests, so it is switched off again at the end.
  UITeamMgr::Inst().set_isFollow(true);
  player.Tap("RandomScroll");
  EXPECT_THAT(player.Alert(), HasSubstr("You follow your team's leader"));
  EXPECT_EQ(server.Unexpected<PackageUseReq>(), 0);
  UITeamMgr::Inst().set_isFollow(false);
}

// The badge of the automatic run comes up over the bottom of the screen; the scroll keeps out of its way.
TEST_F(CampTasks, TheRandomScrollLeavesTheAutomaticRunsBadgeClear) {
  // Starting a route to an NPC brings up the badge; the walk itself does not matter here.
  ASSERT_TRUE(MapFindCross::Inst().StartNpc(kCorin, 0, 0));
  Await("the badge", [&] { return player.Sees("Finding the way"); });
  // Both boxes are measured against the same node, so their coordinates can be compared.
  const Ref<Node> screen = player.Find("FirstLayer");
  const Bounds badge = UIUtility::GetRendererBoundsInChildren(screen, player.Find("AutoBadge"), true, false);
  const Bounds scroll = UIUtility::GetRendererBoundsInChildren(screen, player.Find("RandomScroll"), true, false);
  // An empty box would lie apart from nearly everything and the test would prove nothing.
  ASSERT_GT(badge.size.x, 0);
  // Two boxes are apart if one ends before the other begins, across or upwards. A badge from x 0
  // to 100 and a scroll from 100 to 150 count as apart, since touching edges are allowed.
  const bool apart = badge.Max().x <= scroll.Min().x || scroll.Max().x <= badge.Min().x ||
                     badge.Max().y <= scroll.Min().y || scroll.Max().y <= badge.Min().y;
  EXPECT_TRUE(apart) << "badge " << badge.Min().x << "," << badge.Min().y << " to " << badge.Max().x << ","
                     << badge.Max().y << "; scroll " << scroll.Min().x << "," << scroll.Min().y << " to "
                     << scroll.Max().x << "," << scroll.Max().y;
}

}  // namespace

// The captain's intelligence, asked for as his link asks: the rewards of each quality and the hand-ins left.
SWEEP_WINDOW(EmergencyInformation) {
  // The window is opened by the server's answer and not by a direct call, so that it has its table
  // of rewards. As it is already open when this returns, there is no param to hand over.
  GameNetWork::Inst().SendDataToLogicServer(GetIntellRewardInfoReq());
  EXPECT_TRUE(RunUntil([&] { return player.Shows(WinID::EmergencyInformation); }));
  return nullptr;
}

}  // namespace kelm
