#include <gmock/gmock.h>

#include <set>

#include "base/Json.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/guild/GuildMgr.h"
#include "hud/CtrolMove.h"
#include "hud/MainUI.h"
#include "hud/RedpointMgr.h"
#include "hud/entries/MainDynamicEntry.h"
#include "hud/entries/MainEntryUnlockEffect.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "login/sdk/ServiceSettings.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "protocol/Trade.h"
#include "protocol/World.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/PageReports.h"
#include "ui/framework/WinID.h"
#include "ui/framework/windows/WindowTable.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

TEST(Joystick, WalkingBackStartsOnlyFromRest) {
  using enum enumMoveRockerState;
  const struct {
    enumMoveRockerState gait;
    float angle;
    bool canMoveBack;
    enumMoveRockerState next;
  } cases[] = {{Init, -90, true, Back},      {Init, -90, false, Forward}, {Init, -30, true, Forward},
               {DownRoll, -90, true, Back},  {Back, -150, false, Back},   {Back, -29, true, Forward},
               {Forward, -90, true, Forward}};
  for (const auto& c : cases) EXPECT_EQ(CtrolMove::NextGait(c.gait, c.angle, c.canMoveBack), c.next) << c.angle;
}

TEST_F(InWorld, ARedDotWaitsForItsFunctionAndAnnouncesOnlyChanges) {
  RedpointMgr& dots = RedpointMgr::Inst();
  // The sandbox opens the achievements at the entry: this test closes them again.
  const int achievements = RedpointMgr::UnlockMap(RedpointType::Achv_Equip);
  GameData::Inst().unlockData.RemoveIf([&](int function) { return function == achievements; });
  dots.ClearAll();
  const auto changes = std::make_shared<int>();
  dots.OnDataChange += [changes] { ++*changes; };
  dots.AddNotice(RedpointType::Achv_Equip);
  EXPECT_FALSE(player.Find("Dot"));

  GameData::Inst().unlockData.Add(achievements);
  dots.AddNotice(RedpointType::Achv_Equip);
  dots.AddNotice(RedpointType::Achv_Equip);
  EXPECT_TRUE(player.Find("Dot"));
  dots.RemoveAchvNotice(3);
  EXPECT_FALSE(player.Find("Dot"));
  EXPECT_EQ(*changes, 2);
}

// Whatever opens the main screen again, a link or a map's start, brings back its ordinary display.
TEST_F(InWorld, TheMainScreenOpenedAgainLeavesTheCharacterMenu) {
  player.Tap("Portrait");
  ASSERT_TRUE(player.Find("CharacterMenu"));
  player.Open(WinID::Main);
  EXPECT_FALSE(player.Find("CharacterMenu"));
  EXPECT_TRUE(player.CanTap("Portrait"));
}

// The sale entry shows while an offer of the player's welfare band has stock, and follows each refresh of that page.
TEST_F(InWorld, TheSaleEntryFollowsEachRefreshOfTheWelfarePage) {
  constexpr uint32_t kWelfarePage = 200219001;
  constexpr uint32_t kFirstBand = 7600901;
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Sale"); }, 2));
  const auto refresh = [&](uint32_t amount) {
    C2C_Mall_Fresh fresh;
    fresh.set_mall_type(kWelfarePage);
    MallProtoInfo offer;
    offer.set_mall_id(kFirstBand);
    offer.set_amount(amount);
    fresh.data().Add(offer);
    server.Push(fresh);
    RunFrames(2);
  };
  refresh(0);
  EXPECT_FALSE(player.Sees("Sale"));
  refresh(2);
  EXPECT_TRUE(player.Sees("Sale"));
}

TEST_F(InWorld, AFailedTransferEndsTheWaitAndBoxCountsAreAnnounced) {
  SceneMgr::Inst().sendCMDTime = 1;
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_TRANS_FAIL, TransSceneRsp());
  EXPECT_EQ(SceneMgr::Inst().sendCMDTime, 0);

  std::vector<int> counts;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_MonsterAttackBox,
                                     [&](const Any& count) { counts.push_back(Cast<int>(count)); });
  ActivityCityBoxNumUpdate boxes;
  boxes.set_box_num(4);
  server.Push(boxes);
  server.PushBody(ServerToClientCmd::LOGIC_TO_CLIENT_ACTIVITY_CITY_BOX_END_NOTIFY, "\xff");
  EXPECT_THAT(counts, testing::ElementsAre(4, -1));
}

// A refused transfer ends the path-finding that led to it, and leaves the task run alone.
TEST_F(InWorld, ARefusedTransferEndsOnlyThePathFinding) {
  // The bag holds the task run still, which would otherwise find no task to do and stop by itself.
  player.Tap("Bag");
  ASSERT_FALSE(UIMgr::Inst().IsCanMoveByUI());
  PlayerAction::Start_task();
  PlayerAction::Start_mapfind();
  TransSceneRsp refused;
  refused.set_retcode(1);
  server.Push(ServerToClientCmd::LOGIC_TO_CLIENT_TRANS_FAIL, refused);
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind));
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task));
  PlayerAction::Reset(false);
}

// Without a horn in the bag the button offers the mall, and asks the bag about an item that the tables know.
TEST_F(InWorld, TheHornButtonWithoutAHornOpensNoInput) {
  player.Tap("Horn");
  EXPECT_FALSE(player.Shows(WinID::HornInput));
}

// With the sandbox's unlocks, an entry of the main screen opens a window that is built, tells the player that its
// function is not open yet, or does nothing. None asks for a template that is not there, which would log an error,
// but for the tracker's tab, which opens the task window with the tracker's choice (Tracker's tests have it).
// Once their functions are open, the ranks, the friends and the mail open their windows, and the events ask for
// theirs.
TEST_F(InWorld, TheRanksFriendsAndEventsEntriesOpenWhatTheyName) {
  using enum ProtoBuf::FunctionUnlock_ID_TYPE;
  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE_RANKINGLIST));
  player.Tap("Ranks");
  EXPECT_TRUE(player.Shows(WinID::Ranking));
  player.Close(WinID::Ranking);
  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE_FRIEND));
  player.Tap("Friends");
  EXPECT_TRUE(player.Shows(WinID::Social));
  player.Close(WinID::Social);
  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE_MAIL));
  player.Tap("Mail");
  EXPECT_TRUE(player.Shows(WinID::Mail));
  player.Close(WinID::Mail);
  OpenFunction(static_cast<int>(FunctionUnlock_ID_TYPE_WEAL_ACT));
  server.Mute<ProtoBuf::PlayerRankingListIndexReq>();
  player.Tap("Events");
  EXPECT_EQ(server.Expect<ProtoBuf::PlayerRankingListIndexReq>().cid(), GameData::playerProperty()->id);
}

// After a death the advice shows beside the chat, its icon blinking every fifth of a second; a tap opens the advice
// and puts the button away.
TEST_F(InWorld, TheAdviceAfterADeathBlinksAndOpensOnATap) {
  EXPECT_FALSE(player.CanTap("Advice"));
  StrengthenTipMgr::Inst().Showtip = true;
  ASSERT_TRUE(RunUntil([&] { return player.CanTap("Advice"); }, 0.3f));
  const Ref<Node> icon = player.Find("Advice")->Children().Find([](const Ref<Node>& part) {
    const Ref<Sprite> look = part->GetComponent<Sprite>();
    return look && look->SpriteName() == "main_stronger";
  });
  ASSERT_TRUE(icon);
  const bool lit = icon->IsActiveSelf();
  ASSERT_TRUE(RunUntil([&] { return icon->IsActiveSelf() != lit; }, 0.3f));
  RunSeconds(0.15f);
  EXPECT_NE(icon->IsActiveSelf(), lit) << "a blink lasts a fifth of a second";
  RunSeconds(0.1f);
  EXPECT_EQ(icon->IsActiveSelf(), lit);
  player.Tap("Advice");
  EXPECT_TRUE(player.Shows(WinID::StrengthenOnRelive));
  EXPECT_FALSE(StrengthenTipMgr::Inst().Showtip);
}

// In an instance the portrait only says that its menu is not for there.
TEST_F(InWorld, ThePortraitInAnInstanceOnlySaysSo) {
  SceneMgr& scene = SceneMgr::Inst();
  const std::string script = scene.mapConfig->mapInitScript;
  scene.mapConfig->mapInitScript = "DuplicateScene";
  player.Tap("Portrait");
  EXPECT_EQ(player.Alert(), "That cannot be done in an instance.");
  EXPECT_FALSE(player.Find("CharacterMenu") && player.Find("CharacterMenu")->IsActiveInHierarchy());
  scene.mapConfig->mapInitScript = script;
  player.Tap("Portrait");
  EXPECT_TRUE(player.Find("CharacterMenu")->IsActiveInHierarchy()) << "outside it opens";
}

// The top menu folds on a tap and unfolds on the next; a second tap within a tenth of a second is the same tap.
TEST_F(InWorld, TheTopMenuFoldsOnceForTapsWithinATenth) {
  const Ref<MainUI> main = UIMgr::Inst().GetWin<MainUI>(WinID::Main);
  ASSERT_TRUE(main->IsTopShow());
  main->TopMuneSwitchClickEvent();
  RunSeconds(0.05f);
  main->TopMuneSwitchClickEvent();
  EXPECT_FALSE(main->IsTopShow());
  EXPECT_FLOAT_EQ(player.Find("TopMenuSwitch")->LocalEuler().z, 180);
  RunSeconds(0.06f);
  main->TopMuneSwitchClickEvent();
  EXPECT_TRUE(main->IsTopShow());
  EXPECT_FLOAT_EQ(player.Find("TopMenuSwitch")->LocalEuler().z, 0);

  // Folded away, the entries are gone once the slide ends; unfolding shows them for the whole slide back.
  RunSeconds(1);
  main->TopMuneSwitchClickEvent();
  RunSeconds(1);
  EXPECT_FALSE(player.Find("Mall"));
  main->TopMuneSwitchClickEvent();
  RunFrames();
  EXPECT_TRUE(player.Find("Mall"));
  RunSeconds(1);
  EXPECT_TRUE(player.Find("Mall"));
}

// Entries opened together fly in one after the other; a window opened over the main screen meanwhile puts them all in
// their places at once.
TEST_F(InWorld, TheTopMenusNewEntriesFlyInOneByOneOrAllAtOnceBeneathAWindow) {
  const Ref<Node> menu = player.Find("TopMenu/Entries");
  ASSERT_TRUE(menu);
  const auto arrivals = menu->GetComponent<MainEntryUnlockEffect>();
  // As an entry does when its function opens: it waits, hidden, for its turn.
  const char* const names[] = {"Arena", "Market", "StarSouls"};
  for (const char* name : names) {
    const Ref<Node> entry = menu->RequireChild(name);
    entry->SetActive(false);
    arrivals->AddEffect(entry->GetComponent<MainDynamicEntry>());
  }
  RunFrames(2);
  const auto arrived = [&] {
    return std::ranges::count_if(names, [&](const char* name) { return bool(player.Find(name)); });
  };
  EXPECT_EQ(arrived(), 1) << "the first flies in, and the others wait";
  player.Tap("Bag");
  ASSERT_TRUE(player.Shows(WinID::Package));
  player.Close(WinID::Package);
  EXPECT_EQ(arrived(), 3);
}

TEST_F(InWorld, EveryEntryOfTheMainScreenOpensABuiltWindowOrNothing) {
  const auto buttonsOf = [&](std::string_view layer) {
    List<Ref<Node>> found;
    for (const Ref<Button>& button : player.Find(layer)->GetComponentsInChildren<Button>()) {
      if (button->GetNode()->IsActiveInHierarchy() && button->GetComponent<BoxCollider>()) found.Add(button->GetNode());
    }
    return found;
  };
  std::set<WinID> opened;
  const auto tap = [&](const Ref<Node>& entry) {
    // At the middle of what takes the press: a pane's corner may lie under another entry.
    TapAt(ScreenPointOf(*entry, Vec2(entry->GetComponent<BoxCollider>()->center)));
    // Some entries ask the server first and open their window with its answer.
    RunSeconds(1);
    player.Settle();
    for (const WindowTable::Entry& window : WindowTable::All()) {
      if (window.id == WinID::Main || !player.Shows(window.id)) continue;
      opened.insert(window.id);
      player.Close(window.id);
    }
  };

  for (const Ref<Node>& entry : buttonsOf("FirstLayer")) {
    // The tracker's cells start their tasks, which walk the hero off to talk: Tracker's tests have them.
    const bool tracked = entry && entry->GetComponentInParent<BindTaskAndTeamData>();
    if (entry && entry->IsActiveInHierarchy() && entry->Name() != "Portrait" && entry->Name() != "QuestTab" &&
        !tracked) {
      tap(entry);
    }
  }
  player.Tap("Portrait");
  const int entries = buttonsOf("CharacterMenu").Count();
  for (int index = 0; index < entries; ++index) {
    // A window opened from the menu closes it, and so does the main screen coming back.
    const Ref<Node> menu = player.Find("CharacterMenu");
    if (!menu || !menu->IsActiveInHierarchy()) player.Tap("Portrait");
    const List<Ref<Node>> shown = buttonsOf("CharacterMenu");
    ASSERT_EQ(shown.Count(), entries) << "the character menu comes back whole";
    tap(shown[index]);
  }
  EXPECT_THAT(opened, testing::IsSupersetOf({WinID::Bag, WinID::Equip, WinID::SystemSetting, WinID::MapUI,
                                             WinID::AutoFightSet, WinID::UIBottleSet}));
}

// What came for the events during the login is announced once the main screen shows, in order and once.
TEST_F(InWorld, TheEventsNewsOfTheLoginIsAnnouncedOnceTheMainScreenShows) {
  std::vector<int> heard;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Activity,
                                     [&](const Any& notice) { heard.push_back(Cast<int>(notice)); });
  player.Close(WinID::Main);
  GuildMgr::Inst().GuildActivityNotifyQueue = {Any(4), Any(9)};
  player.Open(WinID::Main);
  EXPECT_THAT(heard, testing::ElementsAre(4, 9));
  player.Close(WinID::Main);
  player.Open(WinID::Main);
  EXPECT_THAT(heard, testing::ElementsAre(4, 9));
}

// Once the goals' week is over, its news closes the goals' window and takes the entry away, for good.
TEST_F(InWorld, TheGoalsEntryGoesWhenTheWeekIsOver) {
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Goals"); }, 2));
  player.Open(WinID::SevenDays);
  ASSERT_TRUE(player.Shows(WinID::SevenDays));
  SevenDaysActivityMgr::Inst().isOverdue = true;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SevenDays, {});
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::SevenDays));
  EXPECT_FALSE(player.Sees("Goals"));
  player.Tap("Portrait");
  player.Open(WinID::Main);
  EXPECT_FALSE(player.Sees("Goals"));
}

// Each entry of the main screen and of the character menu opens its window, and where the analytics are switched on
// it reports its page.
TEST_F(InWorld, EachEntryReportsItsPageToTheAnalytics) {
  const auto pages = CollectReportedPages(http);
  using enum ProtoBuf::FunctionUnlock_ID_TYPE;
  for (const auto function :
       {FunctionUnlock_ID_TYPE_ACTIVE_OPEN, FunctionUnlock_ID_TYPE_SHOPPING, FunctionUnlock_ID_TYPE_WELFARESHOP,
        FunctionUnlock_ID_TYPE_RANKINGLIST, FunctionUnlock_ID_TYPE_COMPOUND, FunctionUnlock_ID_TYPE_FASHION_CLOTHES,
        FunctionUnlock_ID_TYPE_BYWORK, FunctionUnlock_ID_TYPE_ACHIEVEMENT, FunctionUnlock_ID_TYPE_EMBLEM,
        FunctionUnlock_ID_TYPE_UNION}) {
    OpenFunction(static_cast<int>(function));
  }
  const Ref<MainUI> main = UIMgr::Inst().GetWin<MainUI>(WinID::Main);
  const struct {
    void (MainUI::*tap)();
    const char* page;
    WinID opens;
  } entries[] = {
      {&MainUI::WelfareClickEvent, "UIButton/Welfare", WinID::Welfare},
      {&MainUI::ActivityClickEvent, "UIButton/Adventure", WinID::Activity},
      {&MainUI::ShopClickEvent, "UIButton/Mall", WinID::Mall},
      {&MainUI::WelfareMallClickEvent, "UIButton/Sale", WinID::WelfareMall},
      {&MainUI::RankClickEvent, "UIButton/Rank", WinID::Ranking},
      {&MainUI::SaleClickEvent, "UIButton/Market", WinID::AuctionHouse},
      {&MainUI::RoleBtnEvent, "CharacterButton/Charactor", WinID::Bag},
      {&MainUI::EquipBtnEvent, "CharacterButton/Equipment", WinID::Equip},
      {&MainUI::RideBtnEvent, "CharacterButton/Appearance", WinID::Surface},
      {&MainUI::FuYeBtnEvent, "CharacterButton/LifeSkill", WinID::LifeSkill},
      {&MainUI::AchieventBtnEvent, "CharacterButton/Honor", WinID::Glory},
      {&MainUI::CampBtnEvent, "CharacterButton/Camp", WinID::CampSelect},
      {&MainUI::SportsBtnEvent, "CharacterButton/Arena", WinID::Emblem},
      {&MainUI::GuildBtnEvent, "CharacterButton/Guild", WinID::MAX},
  };
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.page);
    pages.Clear();
    ((*main).*entry.tap)();
    ASSERT_TRUE(RunUntil([&] { return !pages.IsEmpty(); }, 2));
    EXPECT_THAT(pages.Items(), testing::ElementsAre(std::string("page/") + entry.page));
    RunSeconds(1);
    player.Settle();
    if (entry.opens != WinID::MAX) EXPECT_TRUE(player.Shows(entry.opens));
    for (const WindowTable::Entry& window : WindowTable::All()) {
      if (window.id != WinID::Main && player.Shows(window.id)) player.Close(window.id);
    }
  }
  // The automatic fight's settings and the calendar report theirs too.
  for (const auto& [button, page] :
       {std::pair{"AutoFightSettings", "page/HuntSetting"}, {"Calendar", "page/ScheduleButton"}}) {
    SCOPED_TRACE(button);
    pages.Clear();
    player.Tap(button);
    ASSERT_TRUE(RunUntil([&] { return !pages.IsEmpty(); }, 2));
    EXPECT_THAT(pages.Items(), testing::ElementsAre(page));
    for (const WindowTable::Entry& window : WindowTable::All()) {
      if (window.id != WinID::Main && player.Shows(window.id)) player.Close(window.id);
    }
  }
}

}  // namespace

}  // namespace kelm
