#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "config/tables/Msg.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/cells/SocialItemData.h"
#include "features/social/windows/SocialUI.h"
#include "features/social/windows/WinSocialParam.h"
#include "protocol/Social.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kTrackingItem = 180109030;

Ptr<WinSocialParam> Page(int parent, int child, uint64_t actorID = 0) {
  const auto param = New<WinSocialParam>();
  param->parentIndex = parent;
  param->childIndex = child;
  param->actorID = actorID;
  return param;
}

class SocialWindow : public InWorld {
 protected:
  Ref<SocialUI> Open(const Ptr<WinSocialParam>& param) {
    player.Open(WinID::Social, param);
    server.Settle();
    player.Settle();
    return player.Window<SocialUI>(WinID::Social);
  }
  uint64_t Id(const std::string& name) { return SandboxPeople::Of(server).Get(name).id; }
  int Requests(ClientToServerCmd command) { return server.Unexpected(command); }

  SocialMgr& social = SocialMgr::Inst();
};

TEST_F(SocialWindow, OpensOnTheGivenTabWithTheContactSelectedOnceItHasSlidIn) {
  const auto window = Open(Page(0, 1, Id("Lina Holt")));
  EXPECT_EQ(window->childIndex, 1);
  EXPECT_EQ(social.CacheType(), SocialType::Temporary);
  EXPECT_EQ(social.currentUserID, Id("Lina Holt"));
  EXPECT_TRUE(player.Sees("1/50"));
}

// A screen opened above the window hides it; when that one closes, the page that was shown comes back.
TEST_F(SocialWindow, AScreenOpenedAboveGivesThePageBackWhenItCloses) {
  struct Case {
    Ptr<WinSocialParam> param;
    std::string shownTab;
  };
  for (const Case& c : {Case{nullptr, "RecentTab"}, Case{Page(4, 0), "DeathLog"}}) {
    SCOPED_TRACE(c.shownTab);
    Open(c.param);
    ASSERT_TRUE(player.CanTap(c.shownTab));
    player.Open(WinID::Mail);
    server.Settle();
    ASSERT_FALSE(player.CanTap(c.shownTab));
    player.Close(WinID::Mail);
    server.Settle();
    ASSERT_TRUE(player.Shows(WinID::Social));
    EXPECT_TRUE(player.CanTap(c.shownTab));
    player.Close(WinID::Social);
  }
}

TEST_F(SocialWindow, ATabThatIsShownAsksNothingAgainButTheSpouseTabAlwaysRebinds) {
  Open(Page(3, 0));
  EXPECT_TRUE(player.Sees("1/50"));
  server.ForgetRequests();
  player.Tap("BlacklistTab");
  server.Settle();
  EXPECT_EQ(Requests(ClientToServerCmd::CLIENT_TO_CENTER_RELATION_INFO), 0);
  player.Tap("MarriageTab");
  EXPECT_TRUE(player.Sees("Find the matchmaker")) << "with no spouse the matchmaking corner shows";
  EXPECT_EQ(social.CacheType(), SocialType::Marry);
  // The way to the matchmaker leaves the window, or her dialog would open unseen beneath it.
  player.Tap("Find the matchmaker");
  EXPECT_FALSE(player.Shows(WinID::Social));
  Await("the matchmaker's dialog", [&] { return player.Shows(WinID::NPC); });
}

// Each friend's row shows the band of its closeness: Ada's 420 are a friend's, Oskar's 60 an acquaintance's.
TEST_F(SocialWindow, EachFriendsRowShowsTheBandOfItsCloseness) {
  Open(Page(0, 0));
  for (const auto& [name, band] :
       {std::pair{"Ada Brook", "friendship_friend"}, {"Oskar Vane", "friendship_acquaintance"}}) {
    const Ref<Node> row = player.Find(name);
    ASSERT_TRUE(row) << name;
    EXPECT_EQ(row->Parent()->FindInTree("Band")->GetComponent<Sprite>()->SpriteName(), band) << name;
  }
}

// Gifts are given to friends: the recent contacts' rows offer none.
TEST_F(SocialWindow, OnlyTheFriendsRowsOfferAGift) {
  Open(Page(0, 0));
  ASSERT_TRUE(player.CanTap("Give"));
  player.Tap("RecentTab");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.CanTap("Give"));
}

TEST_F(SocialWindow, TheClosenessButtonOpensTheBandsAndTheirCloseButtonShutsThem) {
  Open(nullptr);
  ASSERT_FALSE(player.Find("ClosenessBands"));
  player.Tap("Closeness");
  ASSERT_TRUE(player.Find("ClosenessBands"));
  player.Tap("ClosenessBands/Close");
  EXPECT_FALSE(player.Find("ClosenessBands"));
}

TEST_F(SocialWindow, TheRecommendationsShowFiveAndLoseWhomThePlayerAsked) {
  Open(Page(1, 0));
  WCOneKeyFriendRsp reply;
  for (uint64_t id = 800; id < 807; ++id) {
    CharacterPlayerMiniInfo record;
    record.set_playerId(id);
    record.set_playerName("Stranger " + std::to_string(id));
    reply.recommend().Add(record);
  }
  reply.set_ret(0);
  server.Push(reply);
  player.Settle();
  const auto list = player.Find("foundList")->GetComponent<ListItemContainer>();
  EXPECT_EQ(list->m_ItemDatas.Count(), 5);
  const auto asked = As<SocialItem>(list->m_ItemDatas[0]);
  social.HasAddFriend(asked);
  social.Raise(SocialMgr::SocialRetnType::AddFriend);
  player.Settle();
  EXPECT_EQ(list->m_ItemDatas.Count(), 4);
}

TEST_F(SocialWindow, ASearchNeedsANameThatIsNotThePlayersOwn) {
  Open(Page(1, 0));
  server.ForgetRequests();
  player.Tap("Search");
  EXPECT_THAT(player.Alert(), HasSubstr("Type a name"));
  player.Type("SearchName", GameData::playerProperty()->name);
  player.Tap("Search");
  EXPECT_THAT(player.Alert(), HasSubstr("your own name"));
  EXPECT_EQ(Requests(ClientToServerCmd::CLIENT_TO_CENTER_SEARCH_USER), 0);
}

TEST_F(SocialWindow, WithNoApplicationTheButtonsAreGreyAndTheHintShows) {
  Open(Page(1, 1));
  EXPECT_TRUE(player.Sees("No applications"));
  EXPECT_FALSE(player.CanTap("AgreeAll"));
  EXPECT_FALSE(player.CanTap("RefuseAll"));
}

TEST_F(SocialWindow, TheProgressBarIsHiddenAtNothingAndFullPastTheBox) {
  const auto relations = [&](uint32_t left) {
    WCRelationInfoRsp reply;
    reply.set_groupIndex(0);
    reply.set_leftGiveTimes(left);
    server.Push(reply);
    player.Settle();
  };
  Open(Page(2, 0));
  relations(20);
  social.Raise(SocialMgr::SocialRetnType::Physical);
  player.Settle();
  EXPECT_TRUE(player.Sees("0/10"));
  EXPECT_FALSE(player.Find("GiftBar"));
  relations(5);
  social.Raise(SocialMgr::SocialRetnType::Physical);
  player.Settle();
  EXPECT_TRUE(player.Sees("15/10"));
  const auto bar = player.Find("GiftBar")->GetComponent<Sprite>();
  EXPECT_FLOAT_EQ(bar->Dimensions().x, player.Find("GiftBarBack")->GetComponent<Sprite>()->Dimensions().x);
}

TEST_F(SocialWindow, TrackingAnEnemyAsksForTheScrollAndAConfirmationUnlessItRuns) {
  Open(Page(4, 0));
  const auto enemy = social.EnemyLibrary()->GetItemById(Id("Ben Alder"));
  ASSERT_TRUE(enemy);
  const auto cell = [&] {
    for (const auto& found : player.Find("enemyList")->GetComponentsInChildren<SocialItemData>()) {
      if (found->actorID == enemy->actorID) return found;
    }
    return Ref<SocialItemData>();
  };
  ASSERT_TRUE(cell());
  enemy->canTrack = false;
  cell()->TrackEnemy();
  EXPECT_THAT(player.Alert(), HasSubstr("cannot be tracked now"));

  enemy->canTrack = true;
  social.startTrackByCustom = GameData::Inst().CurTime();
  cell()->TrackEnemy();
  EXPECT_THAT(player.Alert(), HasSubstr(ConfigMgr::GetMsgMsgCfg(100557)->content));
  social.startTrackByCustom = 0;

  // Without the scroll the mall is offered; with it, a question first.
  cell()->TrackEnemy();
  EXPECT_FALSE(player.Sees("Track this enemy"));
  ItemProtoInfo scroll;
  scroll.set_item_id(kTrackingItem);
  scroll.set_item_num(1);
  SandboxBag::Of(server).Gain(server, scroll);
  server.Settle();
  player.Settle();
  cell()->TrackEnemy();
  EXPECT_THAT(player.Alert(), HasSubstr("Track this enemy"));
}

TEST_F(SocialWindow, TheGiftLogListsTheFriendsWhoCollected) {
  Open(Page(2, 0));
  social.GivePhysicalRequest(Id("Ada Brook"));
  server.Expect<ProtoBuf::CWGivePhyscialReq>();
  server.Settle();
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "takepower", {"Ada Brook"}), 0u);
  social.RelationInfoRequest(SocialGroupType::Friend);
  server.Settle();
  player.Settle();
  player.Tap("Log");
  const auto lines = player.Find("giftLogList")->GetComponent<ListItemContainer>()->m_ItemDatas;
  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(As<SocialItem>(lines[0])->actorID, Id("Ada Brook"));
  EXPECT_TRUE(player.Sees("Ada Brook在"));
  player.Shot("social-gift-log");
}

TEST_F(SocialWindow, ASecondCloseDuringTheExitDoesNothing) {
  const auto window = Open(Page(0, 0));
  window->CloseBtn();
  window->CloseBtn();
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Social));
}

SWEEP_WINDOW(Social) { return Page(0, 0); }

TEST_F(SocialWindow, TheContactsFitASmallScreen) {
  const OffScreen small(854, 480);
  Open(Page(0, 1, Id("Lina Holt")));
  Photograph("social-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelm
