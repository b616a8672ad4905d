// The glory window from the player's side: achievements finished by the world's own events (boars slain, a level
// reached, a purchase in the mall) and their rewards taken, a reward box opened, fame fetched; and titles earned,
// shown over the head, worn for their attributes, and one that runs out.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "core/GlobalSettings.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/glory/UIGlory.h"
#include "features/emblems/glory/achievements/AchievementUI.h"
#include "features/emblems/glory/achievements/BindAchievementData.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "protocol/Trade.h"
#include "sandbox/server/SandboxCombat.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/FameData.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kField = 100002;
constexpr int kBoar = 150100001;
constexpr int kStrike = 290000111;
constexpr Vec3 kWallow{36, 0, 61};
constexpr int kPotion = 180101001;
constexpr uint32_t kWolfbane = 3100103;
constexpr uint32_t kSeasoned = 3100105;
constexpr int kHornOffer = 7600001;

class Glory : public LoggingIn {
 protected:
  // A screen of its own, so that the journey's pictures show the window.
  OffScreen screen;
  Glory() {
    Role().info.set_mapId(kField);
    Role().info.set_posX(kWallow.x);
    Role().info.set_posZ(kWallow.z);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 1);
    EnterWorld();
    server.Settle();
    player.Settle();
  }
  Ref<UIGlory> Window() { return player.Window<UIGlory>(WinID::Glory); }
  void OpenFromTheMainScreen() {
    // The character menu stays open behind the window.
    if (player.CanTap("Portrait")) player.Tap("Portrait");
    player.Tap("Glory");
    server.Settle();
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::Glory));
  }
  void KillABoar() {
    const SandboxWorld::Creature boar = world.AddMonster(kBoar, kWallow + Vec3(4, 0, 0));
    for (int blow = 0; blow < 50 && boar->health > 0; ++blow) combat.RoleHits(kStrike, {boar->id});
    ASSERT_EQ(boar->health, 0u);
    server.Settle();
    player.Settle();
  }
  int Potions() {
    const auto held = BagMgr::Inst().GetBagItemFromID(kPotion, ItemBindType::All);
    return held ? held->num : 0;
  }
  // The next box's slot glows while the box can be opened.
  bool Glows() { return static_cast<bool>(Window()->achievement->info->effect); }
  void Command(std::string_view line) {
    GlobalSettings::ShowLoginChange = true;
    if (!player.Shows(WinID::GM)) player.Open(WinID::GM);
    player.Type("m_Line", line).Tap("Send").Close(WinID::GM);
    server.Settle();
    player.Settle();
  }
  std::string OverHead() { return GameData::player()->GetTopInfo()->view()->titleName->GetText(); }

  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxCombat& combat = SandboxCombat::Of(server);
};

JOURNEY(Glory, AchievementsFinishedInTheWorldAreTakenAndOpenABoxAndFame) {
  // 1. The main screen's entry opens the window on the personal achievements, what can be taken first.
  OpenFromTheMainScreen();
  EXPECT_EQ(Window()->curIndex, 0);
  EXPECT_TRUE(player.Sees("First Steps"));
  EXPECT_TRUE(player.Sees("0, the next box at 20"));
  Photograph("glory-journey-list");

  // 2. Three boars slain: the achievement floats its tip, and the kind's dot lights.
  player.Close(WinID::Glory);
  for (int i = 0; i < 4; ++i) KillABoar();
  Await("the finished achievement's tip", [&] { return player.Sees("Boar Slayer"); });
  Photograph("glory-journey-tip");
  EXPECT_TRUE(UIAchievementMgr::Inst().CanCollectAchievementToSingle(AchievementModuleType::Personal));

  // A finished achievement counts no further.
  OpenFromTheMainScreen();
  EXPECT_TRUE(player.Sees("Slay wild boars: 3 of 3."));
  // 3. Both rewards taken, the one with a way to it first: they are marked taken and the points rise, and the first
  //    box is reached.
  EXPECT_FALSE(Glows());
  const int potions = Potions();
  player.Tap("Take");
  EXPECT_EQ(server.Expect<CGGetAchievementRewardReq>().achievementId(), 3200102u);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("20, the next box at 20"));
  EXPECT_TRUE(Glows());
  EXPECT_EQ(Potions(), potions + 1);
  player.Tap("Take");
  EXPECT_EQ(server.Expect<CGGetAchievementRewardReq>().achievementId(), 3200101u);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("30, the next box at 20"));
  EXPECT_TRUE(player.Sees("Taken"));
  // The achievement earns a title, whose tip floats in turn.
  Await("the new title's tip", [&] { return player.Sees("Boar Hunter"); });

  // 4. The glowing slot opens the box, and the next box takes its place.
  player.Tap("Reward");
  EXPECT_EQ(server.Expect<CGGetAchievementBoxRewardReq>().prizeId(), 3300101u);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("30, the next box at 50"));
  EXPECT_FALSE(Glows());
  EXPECT_EQ(Potions(), potions + 2 + 1 + 3);
  Photograph("glory-journey-box");

  // 5. A level and a purchase finish achievements of other kinds.
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 2);
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 100);
  server.Settle();
  Mall_BuyReq buy;
  buy.set_mall_id(kHornOffer);
  buy.set_count(1);
  buy.set_char_id(world.PlayerId());
  GameNetWork::Inst().SendDataToLogicServer(buy);
  server.Settle();
  player.Settle();
  player.Tap("Growth");
  EXPECT_TRUE(player.CanTap("Take"));
  EXPECT_TRUE(player.Sees("Apprentice"));
  player.Tap("Social");
  EXPECT_TRUE(player.Sees("Shopper"));

  // 6. The points taken count as fame: the first fame reward is fetched.
  player.Tap("Fame");
  EXPECT_TRUE(player.Sees("30"));
  player.Tap("Claim");
  EXPECT_EQ(server.Expect<FetchMissionPrestigeReq>().fetch_id(), 3400001u);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Fetched"));
  EXPECT_EQ(GameData::Inst().FameRewards()[0]->state(), FameRewardState::Claimed);
  Photograph("glory-journey-fame");
}

JOURNEY(Glory, TitlesAreShownWornAndOneRunsOut) {
  // A new role owns only what entering gives; "Seasoned" comes at level 5.
  EXPECT_FALSE(SandboxTitles::Of(server).owned.count(kSeasoned));
  SandboxTitles::LevelReached(server, 5);
  server.Settle();
  OpenFromTheMainScreen();
  player.Tap("Titles");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Titles with a bonus: 3 / 5"));
  EXPECT_FALSE(player.Find("My titles")->Parent()->FindInTree("Arrow")->IsActiveInHierarchy());
  player.Tap("Deeds").Tap("Boar Hunter");
  EXPECT_TRUE(player.Sees("Complete Boar Slayer (0/3)"));
  // The bonus of the owned titles, summed by attribute.
  player.Tap("See the bonus");
  EXPECT_TRUE(player.Sees("Health: +80"));
  EXPECT_TRUE(player.Sees("Attack: +8"));
  Photograph("glory-journey-bonus");
  player.Tap("BonusWindow/Back/Close");

  // 1. An opened type lists its owned titles first; a title shown over the head is in the set panel too.
  player.Tap("Renown");
  EXPECT_TRUE(player.Find("Renown")->Parent()->FindInTree("Open")->IsActiveInHierarchy());
  // A title not owned is neither shown nor worn.
  player.Tap("Legend").Tap("Show over head");
  EXPECT_THAT(player.Alert(), HasSubstr("You do not own this title yet."));
  server.Settle();
  EXPECT_EQ(server.Unexpected<UseTitleReq>(), 0);
  player.Tap("Traveller");
  EXPECT_TRUE(player.Sees("For ever"));
  EXPECT_TRUE(player.Sees("Wearing it gives nothing more."));
  player.Tap("Show over head");
  EXPECT_EQ(server.Expect<UseTitleReq>().titleID(), 3100104);
  server.Settle();
  player.Settle();
  EXPECT_THAT(OverHead(), HasSubstr("Traveller"));
  EXPECT_THAT(OverHead(), HasSubstr("<"));
  player.Tap("My titles");
  EXPECT_TRUE(player.Sees("Traveller"));
  Photograph("glory-journey-set");

  // 2. Worn for its attributes, a title raises them.
  const uint32_t health = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  player.Tap("Renown").Tap("Seasoned");
  EXPECT_TRUE(player.Sees("Health  +200"));
  EXPECT_FALSE(player.Sees("Wearing it gives nothing more."));
  player.Tap("Wear it");
  EXPECT_EQ(server.Expect<AddAttrTitleReq>().titleID(), 3100105);
  server.Settle();
  player.Settle();
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_MAX_HP), health + 200);

  // 3. A new title floats its tip and lights the tab; wearing it in place of one that gives attributes asks first.
  Command(fmt::format("@title,{}", kWolfbane));
  Await("the new title's tip", [&] { return player.Sees("Wolfbane"); });
  EXPECT_TRUE(TitleMgr::Inst().needShowTitle);
  EXPECT_TRUE(player.Sees("Titles with a bonus: 4 / 5"));
  // The best owned title of the opened type is chosen for the player, and switching it counts as having seen it.
  player.Tap("Deeds");
  EXPECT_TRUE(TitleMgr::Inst().GetTitleObject(kWolfbane)->isNew);
  player.Tap("Wear it");
  EXPECT_FALSE(TitleMgr::Inst().GetTitleObject(kWolfbane)->isNew);
  EXPECT_THAT(player.Alert(), HasSubstr("instead"));
  player.Tap("Cancel");
  server.Settle();
  EXPECT_EQ(server.Unexpected<AddAttrTitleReq>(), 0);
  player.Tap("Wear it");
  player.Tap("OK");
  EXPECT_EQ(server.Expect<AddAttrTitleReq>().titleID(), static_cast<int>(kWolfbane));
  server.Settle();
  player.Settle();
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_MAX_HP), health);

  Command("@title,3100106");
  Await("the second new title's tip", [&] { return player.Sees("Legend"); });
  player.Tap("Renown");
  const auto newMark = [&] { return player.Find("Renown")->Parent()->FindInTree("New")->IsActiveInHierarchy(); };
  EXPECT_TRUE(newMark());
  player.Tap("Legend");
  EXPECT_FALSE(newMark());

  // 4. The timed title counts down, and when it runs out it is no longer owned and the bonus count falls.
  player.Tap("Fleeting Glory");
  EXPECT_TRUE(player.Sees("3 min"));
  Photograph("glory-journey-timed");
  LetTimePass(181);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(TitleMgr::Inst().GetTitleObject(3100107)->hasGot);
  EXPECT_TRUE(player.Sees("Not owned"));
  EXPECT_TRUE(player.Sees("Titles with a bonus: 3 / 5"));
}

}  // namespace
}  // namespace kelm
