// The camps from the player's side: choosing one by destiny or by hand, the camp window with its rankings and the
// row menu, the honor page with the dividend, the camp shop with its daily refresh, and the leader's notice.
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/camp/windows/CampHonorUI.h"
#include "features/camp/windows/CampSelectUI.h"
#include "features/camp/windows/CampUI.h"
#include "features/camp/windows/CampWinUI.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/shops/CampShopUI.h"
#include "features/trade/shops/CurrencyShopUI.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxCampState.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kDestinyWithAGap = 7803002;  // 2 rations, nothing, 3 draughts
constexpr int kRation = 180196001;
constexpr int kDraught = 180101001;
constexpr int kDawnLeader = 240150139;
constexpr int kDawnCaptain = 240196001;

class CampTrip : public LoggingIn {
 protected:
  CampTrip() : LoggingIn(LoginScene::Skipped) {
    EnterWorld();
    server.ForgetRequests();
  }

  void OpenFromTheMainScreen() {
    if (!player.Find("CharacterMenu")) player.Tap("Portrait");
    player.Tap("Camp");
    server.Settle();
    player.Settle();
  }
  // The next destiny draw is this one.
  void Destine(uint32_t destiny, uint32_t camp) {
    CampStanding& standing = SandboxCampState::StandingOf(Role());
    standing.destinyId = destiny;
    standing.destinyCamp = camp;
    Camp_DestinyIdRsp drawn;
    drawn.set_destinyId(destiny);
    drawn.set_campId(camp);
    server.Push(drawn);
    player.Settle();
  }
  Ref<CampSelectUI> Select() { return player.Window<CampSelectUI>(WinID::CampSelect); }
  SandboxWorld& World() { return SandboxWorld::Of(server); }
  // Stands the hero at that offset from the NPC, waits for its figure, and clicks it twice, as a mouse does.
  void DoubleClick(int npcId, Vec3 offset) {
    for (const auto& creature : World().All(SandboxWorld::Kind::Npc)) {
      if (creature->configId == npcId) World().CorrectPlayer(creature->position + offset);
    }
    server.Settle();
    player.Settle();
    const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(npcId);
    ASSERT_TRUE(npc) << npcId;
    Await("the NPC's figure", [&] { return static_cast<bool>(npc->GetAnimator()); });
    LetTimePass(0.5f);
    const Vec3 middle = npc->GetPosition() + kUp * npc->colliderSize.y / 2.f;
    const Vec2 onScreen(SceneCameraMgr::Inst().camera()->WorldToScreenPoint(middle));
    TapAt(onScreen);
    TapAt(onScreen);
  }
  Ref<CampWinUI> Camp() { return player.Window<CampWinUI>(WinID::Camp); }
};

JOURNEY(CampTrip, CampChosenByHandAfterADestinyDraw) {
  OpenFromTheMainScreen();
  ASSERT_TRUE(player.Shows(WinID::CampSelect));
  EXPECT_TRUE(player.Sees("The camp of the dawn keeps the fords"));
  Destine(kDestinyWithAGap, 2);
  EXPECT_TRUE(Select()->seldark->IsActiveSelf());
  EXPECT_FALSE(Select()->selbright->IsActiveSelf());
  EXPECT_FLOAT_EQ(Select()->rewardTrans->LocalPosition().x, CampSelectUI::kDarkRewardX);
  ASSERT_EQ(Select()->bagList.Count(), 2);  // the empty place is skipped with its count
  EXPECT_EQ(Select()->bagList[0]->num, 2);
  EXPECT_EQ(Select()->bagList[1]->num, 3);
  player.Shot("camp-select-destiny");

  // The middle box draws again.
  player.Tap("Draw again");
  server.Settle();
  player.Settle();

  // By hand: the dawn, against destiny's dusk, brings no rewards.
  Destine(kDestinyWithAGap, 2);
  player.Tap("Dawn");
  EXPECT_TRUE(player.Sees("Join the camp of the dawn?"));
  player.Shot("camp-select-confirm");
  player.Tap("Join");
  const auto join = server.Expect<Camp_JoinReq>();
  EXPECT_EQ(join.type(), 1);
  EXPECT_EQ(join.destinyId(), 0u);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::CampSelect));
  ASSERT_TRUE(player.Shows(WinID::Camp));
  EXPECT_EQ(CampMgr::Inst().CampID(), 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kRation), 0);
  EXPECT_TRUE(player.Sees("Dawn"));
  EXPECT_THAT(player.Texts(WinID::Camp), Contains(HasSubstr("Aurelian")));  // the leader, first of the level ranking
  player.Shot("camp-window-main");
  // The leader's details, asked for by name.
  player.Tap("View");
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Query), Contains(HasSubstr("Aurelian")));
  player.Close(WinID::Query);

  // The ranks' medals, and another player's row offers its menu.
  const auto rows = Camp()->camp->container;
  ASSERT_GE(CampMgr::Inst().LevelLibrary()->GetItemCount(), 10);
  player.Tap("Fight power");
  server.Settle();
  player.Settle();
  EXPECT_EQ(CampMgr::Inst().CampRank(), CampRankType::FightForce);
  player.Tap("Sera Lumen");
  EXPECT_TRUE(player.Sees("Details"));
  EXPECT_TRUE(player.Sees("Add friend"));
  EXPECT_TRUE(player.Sees("Chat"));
  player.Shot("camp-window-row-menu");

  // The choice lasts across logins.
  EnterAgainAs(Role());
  server.Settle();
  EXPECT_EQ(CampMgr::Inst().CampID(), 1);
  OpenFromTheMainScreen();
  EXPECT_TRUE(player.Shows(WinID::Camp));
}

JOURNEY(CampTrip, CampChosenByDestinyBringsItsRewards) {
  OpenFromTheMainScreen();
  Destine(kDestinyWithAGap, 1);
  EXPECT_TRUE(Select()->selbright->IsActiveSelf());
  EXPECT_FLOAT_EQ(Select()->rewardTrans->LocalPosition().x, CampSelectUI::kBrightRewardX);
  const int draughts = BagMgr::Inst().GetBagItemCount(kDraught);
  player.Tap("Follow destiny");
  EXPECT_FALSE(player.Shows(WinID::CampSelect));  // at once, before the answer
  const auto join = server.Expect<Camp_JoinReq>();
  EXPECT_EQ(join.type(), 3);
  server.Settle();
  player.Settle();
  EXPECT_EQ(CampMgr::Inst().CampID(), 1);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kRation), 2);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kDraught), draughts + 3);
  EXPECT_TRUE(player.Shows(WinID::Camp));
}

// A new role of level 3 joins by destiny, as the player meets it: the camp window follows the join, the leader in the
// town answers a double click with the camp's politics and says who deals the camp's tasks, and that captain deals
// them.
JOURNEY(CampTrip, CampNewMemberFindsTheLeaderAndTheTasks) {
  World().SetPlayerAttribute(PlayerAttr::P_LEVEL, 3);
  server.Settle();
  OpenFromTheMainScreen();
  Destine(kDestinyWithAGap, 1);
  player.Tap("Follow destiny");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Camp));
  EXPECT_TRUE(player.Sees("Leader of the Dawn"));
  player.Tap("Close");
  // The sheet names the camp and the lowest peerage, which a new member holds.
  player.Tap("Attributes");
  EXPECT_THAT(player.Texts(), testing::IsSupersetOf({" Dawn", " Civilian"}));
  player.Shot("journey/camp-new-member-sheet");
  while (!player.Sees("Quests")) player.Press(Key::Escape);

  DoubleClick(kDawnLeader, {-5, 0, 1});
  Await("the leader's talk", [&] { return player.Shows(WinID::NPC) && player.Sees("I speak for"); });
  EXPECT_TRUE(player.Sees("Farewell"));
  EXPECT_TRUE(player.Sees("Our captain by the fountain deals the camp's tasks."));
  player.Shot("journey/camp-new-member-leader");
  player.Tap("Farewell");

  DoubleClick(kDawnCaptain, {0, 0, -4});
  Await("the captain's talk", [&] { return player.CanTap("Camp tasks"); });
  player.Tap("Camp tasks");
  Await("the camp's cards", [&] { return player.Shows(WinID::TaskUI_103); });
  EXPECT_TRUE(player.Sees("Camp tasks left today: 10/10"));
}

// A member of the dawn of some standing: an office, a peerage with a dividend, camp coin and honor.
class CampMember : public LoggingIn {
 protected:
  CampMember() : LoggingIn(LoginScene::Skipped) {
    SandboxRole& role = Role();
    role.JoinCamp(1);
    role.SetAttribute(PlayerAttr::P_KNIGHT, kBaronet);
    role.SetAttribute(PlayerAttr::P_OFFICIAL, kJudge);
    role.SetAttribute(PlayerAttr::P_CAMP_SCORE, 1234567);
    role.SetAttribute(PlayerAttr::P_CAMP_COIN, 400);
    role.SetAttribute(PlayerAttr::P_CAMP_KILLERS, 42);
    role.SetAttribute(PlayerAttr::P_CAMP_PRESTIGE, 800);
    role.SetAttribute(PlayerAttr::P_DIAMOND, 100);
    EnterWorld();
    server.ForgetRequests();
  }
  void OpenFromTheMainScreen() {
    if (!player.Find("CharacterMenu")) player.Tap("Portrait");
    player.Tap("Camp");
    server.Settle();
    player.Settle();
  }
  Ref<CampWinUI> Camp() { return player.Window<CampWinUI>(WinID::Camp); }
  Ref<CurrencyShopUI> Shop() { return player.Window<CurrencyShopUI>(WinID::CampShop); }

  static constexpr uint32_t kBaronet = 7802004;  // 5000 gold, 5 draughts and a ration
  static constexpr uint32_t kJudge = 7801004;
};

JOURNEY(CampMember, CampHonorPageAndDividend) {
  OpenFromTheMainScreen();
  ASSERT_TRUE(player.Shows(WinID::Camp));
  EXPECT_TRUE(CampMgr::Inst().HasShowBonus());  // the dividend waits
  player.Tap("HonorTab");
  for (const char* shown : {"1,234,567", "400", "42", "800", "Judge", "Baronet"}) {
    EXPECT_TRUE(player.Sees(shown)) << shown;
  }
  player.Shot("camp-honor");

  player.Tap("All");  // the offices, with the player's own marked
  EXPECT_TRUE(player.Sees("11~30"));
  EXPECT_TRUE(player.Sees("31+"));
  player.Shot("camp-honor-offices");
  player.Tap("CloseOffices");

  const uint32_t gold = SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD);
  const int draughts = BagMgr::Inst().GetBagItemCount(kDraught);
  player.Tap("Dividend");
  EXPECT_FALSE(CampMgr::Inst().HasShowBonus());  // seen, though not yet taken
  EXPECT_TRUE(player.Sees("50 silver"));
  EXPECT_TRUE(player.Sees("Your dividend as Baronet:"));
  player.Shot("camp-honor-dividend");
  player.Tap("Take");
  server.Settle();
  player.Settle();
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), gold + 5000);
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kDraught), draughts + 5);
  EXPECT_TRUE(CampMgr::Inst().BonusFlag());

  // A second take is refused by the server; the panel shows there is nothing left.
  player.Tap("Dividend");
  EXPECT_TRUE(player.Sees("You have taken this dividend already."));
  CampMgr::Inst().DividendRequest();
  server.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("taken this dividend already"));
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD), gold + 5000);
}

JOURNEY(CampMember, CampShopSellsForCampCoinUntilSoldOut) {
  OpenFromTheMainScreen();
  player.Tap("HonorTab");
  player.Tap("Camp shop");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::CampShop));
  EXPECT_EQ(Shop()->group->SelectedIndex(), 2);
  EXPECT_TRUE(player.Sees("Camp Ration"));
  EXPECT_TRUE(player.Sees("1,200"));
  EXPECT_FALSE(player.Sees("Troll Broth"));  // closed
  EXPECT_TRUE(player.Sees("Refreshes in"));
  player.Shot("camp-shop");

  // One ration a day: bought, its button reads sold out and takes no more presses.
  const Ref<CampShopUI> panel = Shop()->campShopUI;
  const int index =
      panel->showDataList.FindIndex([](const Ptr<MallInfoItem>& offer) { return offer->itemID() == kRation; });
  ASSERT_GE(index, 0);
  const auto cell = panel->container->CellAt<CampShopItemUI>(index);
  ASSERT_TRUE(cell);
  player.Tap(cell->buttonBottom);
  server.Settle();
  player.Settle();
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kRation), 1);
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_CAMP_COIN), 250u);
  EXPECT_TRUE(panel->showDataList[index]->soldOut);
  EXPECT_EQ(cell->button->GetText(), "Sold out");
  EXPECT_EQ(panel->coinNum->GetText(), "250");  // the holding after the purchase
  player.Tap(cell->GetNode());
  player.Settle();
  ASSERT_TRUE(player.Sees("You have")) << "the offer's panel";
  EXPECT_FALSE(player.CanTap("Top up")) << "camp coin is earned, not bought";
  player.Shot("camp-shop-sold-out");

  // Another tab chooses none of its offers until one is tapped: what was chosen in this one is forgotten.
  player.Tap(cell->GetNode());
  server.Settle();
  player.Settle();
  ASSERT_TRUE(panel->infoDescription->descriptionTextUI->IsActiveSelf());
  player.Tap("Arena");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(panel->infoDescription->descriptionTextUI->IsActiveSelf());
  player.Tap("Camp");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(panel->infoDescription->descriptionTextUI->IsActiveSelf()) << "nor is it chosen again on coming back";

  // Without a guild, the guild tab refuses and the camp tab stays.
  player.Tap("Guild");
  EXPECT_THAT(player.Alert(), HasSubstr("Join a guild first."));
  EXPECT_EQ(Shop()->group->SelectedIndex(), 2);
}

JOURNEY(CampMember, CampLeaderPublishesANoticeWithACooldown) {
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "campleader", {}), 0u);
  server.Settle();
  OpenFromTheMainScreen();
  ASSERT_TRUE(player.Shows(WinID::Camp));
  ASSERT_TRUE(player.CanTap("Edit"));
  player.Tap("Edit");
  player.Type("notifyInput", std::string(100, 'a'));  // typing up to the widest warns of nothing yet
  EXPECT_EQ(player.Alert(), "");
  player.Type("notifyInput", std::string(81, 'a'));
  player.Tap("Publish");
  EXPECT_THAT(player.Alert(), HasSubstr("That is too long."));
  server.Settle();
  EXPECT_EQ(server.Unexpected<Camp_PublishNoticeReq>(), 0);
  player.Type("notifyInput", "   ");
  player.Tap("Publish");
  EXPECT_THAT(player.Alert(), HasSubstr("Write something first."));

  player.Type("notifyInput", "Muster at the fords at dawn");
  player.Tap("Publish");
  server.Settle();
  player.Settle();
  player.Shot("camp-notice-published");
  EXPECT_TRUE(player.Sees("Muster at the fords at dawn"));
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 80u);
  player.Tap("Edit");
  EXPECT_TRUE(Camp()->camp->timeObj->IsActiveInHierarchy());
  EXPECT_TRUE(player.Sees("Next notice in"));
  player.Shot("camp-notice-cooldown");
  EXPECT_FALSE(player.CanTap("Publish"));

  // Word that the cooldown has lapsed: the editor offers publishing again, with no count-down.
  player.Tap("Cancel");
  Camp_PublishNoticeRsp lapsed;
  lapsed.set_notice_cd(0);
  CampMgr::Inst().CampPublishResponse(lapsed);
  player.Tap("Edit");
  EXPECT_FALSE(player.Sees("Next notice in"));
  EXPECT_TRUE(player.CanTap("Publish"));
}

}  // namespace
}  // namespace kelm
