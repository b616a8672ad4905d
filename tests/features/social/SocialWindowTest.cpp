#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "config/tables/Msg.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/cells/SocialApplyItemData.h"
#include "features/social/cells/SocialItemData.h"
#include "features/social/interact/SocialInteractUI.h"
#include "features/social/marry/MarryMgr.h"
#include "features/social/physical/SocialPhysicalItemData.h"
#include "features/social/windows/IntimacyInfoItemUI.h"
#include "features/social/windows/SocialUI.h"
#include "features/social/windows/WinSocialParam.h"
#include "protocol/Chat.h"
#include "protocol/Social.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/overlays/UIprefab.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"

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
 public:
  // The server's card of a player, as a role query answers it.
  WCCharacterDetailRsp Card(const std::string& name, uint32_t level) {
    WCCharacterDetailRsp card;
    card.set_type(2);
    QueryCharacterDetailInfo& info = card.mutable_characterInfo();
    info.set_id(Id(name));
    info.set_name(name);
    info.set_level(level);
    info.set_prof(3);
    info.set_sex(2);
    info.set_isRelOnline(true);
    return card;
  }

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
  EXPECT_TRUE(server.Expect<ProtoBuf::CWOneKeyFriendReq>().again()) << "a new batch of recommendations";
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

// A page reached by its tab comes back, too, when a screen opened above it closes.
TEST_F(SocialWindow, APageTappedToComesBackFromUnderAScreenAbove) {
  struct Case {
    const char* tab;
    const char* shown;  // a part of that page alone
  };
  for (const Case& c : {Case{"AddTab", "Search"}, Case{"GiftsTab", "Who collected"}, Case{"BlacklistTab", "blackList"},
                        Case{"EnemiesTab", "DeathLog"}, Case{"MarriageTab", "spouseList"}}) {
    SCOPED_TRACE(c.tab);
    Open(Page(0, 0));
    player.Tap(c.tab);
    server.Settle();
    ASSERT_TRUE(player.Find(c.shown));
    player.Open(WinID::Mail);
    server.Settle();
    player.Close(WinID::Mail);
    server.Settle();
    player.Settle();
    EXPECT_TRUE(player.Find(c.shown));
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
  EXPECT_TRUE(player.Sees("Marry a friend whose closeness with you is at least 100."));
  EXPECT_EQ(social.CacheType(), SocialType::Marry);
  // The way to the matchmaker leaves the window, or her dialog would open unseen beneath it.
  player.Tap("Find the matchmaker");
  EXPECT_FALSE(player.Shows(WinID::Social));
  Await("the matchmaker's dialog", [&] { return player.Shows(WinID::NPC); });
}

// In the cloud trial, where nobody may marry, the spouse tab offers no way to the matchmaker.
TEST_F(SocialWindow, TheSpouseTabOffersNoMatchmakerInTheCloudTrial) {
  constexpr int kCloudTrial = 7200801;
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = kCloudTrial, .duplicateType = static_cast<int>(InstanceMgr::DuplicateType::CloudTrain)});
  InstanceMgr::Inst().curInstanceId = kCloudTrial;
  Open(Page(5, 0));
  EXPECT_FALSE(player.Sees("Find the matchmaker"));
  InstanceMgr::Inst().curInstanceId = 0;
  player.Tap("MarriageTab");
  EXPECT_TRUE(player.Sees("Find the matchmaker"));
}

TEST_F(SocialWindow, TheEnemiesPageOpensTheLogOfDeaths) {
  Open(Page(4, 0));
  player.Tap("DeathLog");
  EXPECT_TRUE(player.Shows(WinID::DeathInfo));
}

// Each list counts its entries against its cap: a hundred friends, fifty of each other kind.
TEST_F(SocialWindow, EachListCountsItsEntriesAgainstItsCap) {
  Open(Page(0, 0));
  struct Case {
    const char* tab;
    Ptr<SocialLibrary> list;
    const char* cap;
  };
  for (const Case& c :
       {Case{"RecentTab", social.TemporaryLibrary(), "/50"}, Case{"FriendsTab", social.FriendLibrary(), "/100"},
        Case{"BlacklistTab", social.BlacklistLibrary(), "/50"}, Case{"EnemiesTab", social.EnemyLibrary(), "/50"}}) {
    SCOPED_TRACE(c.tab);
    player.Tap(c.tab);
    server.Settle();
    player.Settle();
    ASSERT_GT(c.list->GetItemCount(), 0);
    EXPECT_THAT(player.Texts(WinID::Social), testing::Contains(ToText(c.list->GetItemCount()) + c.cap));
  }

  // The count is the recent contacts' as soon as their tab shows, before the server has answered.
  player.Close(WinID::Social);
  Open(Page(0, 0));
  server.Mute<ProtoBuf::CWRecentChatListReq>();
  player.Tap("RecentTab");
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Social),
              testing::Contains(ToText(social.TemporaryLibrary()->GetItemCount()) + "/50"));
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
// Each friend's row shows his level, power and closeness; an offline one's head is grey and says since when.
TEST_F(SocialWindow, AFriendsRowShowsHisNumbersAndWhetherHeIsOnline) {
  Open(Page(0, 0));
  social.FriendLibrary()->GetItemById(Id("Oskar Vane"))->online = false;
  social.FriendLibrary()->GetItemById(Id("Oskar Vane"))->offlineTime =
      static_cast<uint32_t>(GameData::Inst().CurTime());
  social.Raise(SocialMgr::SocialRetnType::FriendList);
  player.Settle();
  int offline = 0;
  for (const auto& cell : player.Find("contactList")->GetComponentsInChildren<SocialItemData>()) {
    const auto entry = cell->Entry();
    if (!entry || !cell->GetNode()->IsActiveInHierarchy()) continue;
    SCOPED_TRACE(entry->name);
    const Ref<Node> row = cell->GetNode();
    const auto text = [&](const char* part) { return row->FindInTree(part)->GetComponent<sp2dUILabel>()->GetText(); };
    EXPECT_EQ(text("name"), entry->name);
    EXPECT_EQ(text("level"), ToText(entry->level));
    EXPECT_EQ(text("Power"), ToText(entry->fightForce));
    EXPECT_EQ(text("Closeness"), ToText(entry->Intimacy()));
    EXPECT_EQ(row->FindInTree("head")->GetComponent<Sprite>()->IsGrey(), !entry->online);
    EXPECT_EQ(row->FindInTree("Offline")->IsActiveSelf(), !entry->online);
    if (!entry->online) {
      ++offline;
      EXPECT_EQ(text("Offline"), SocialMgr::GetFriendOfflineInfo(entry->offlineTime));
    }
  }
  EXPECT_GE(offline, 1);
}

// An enemy's row shows how often he killed the player and where he is; only an enemy online can be tracked.
TEST_F(SocialWindow, AnEnemysRowShowsHisKillsAndPlace) {
  Open(Page(4, 0));
  Await("the enemies' places", [&] {
    return social.EnemyLibrary()->GetItemCount() > 0 &&
           !social.EnemyLibrary()->mList.Exists([](const Ptr<SocialItem>& e) { return e->posInfo.empty(); });
  });
  player.Settle();
  int rows = 0;
  for (const auto& cell : player.Find("enemyList")->GetComponentsInChildren<SocialItemData>()) {
    const auto entry = cell->Entry();
    if (!entry || !cell->GetNode()->IsActiveInHierarchy()) continue;
    SCOPED_TRACE(entry->name);
    ++rows;
    const Ref<Node> row = cell->GetNode();
    const auto text = [&](const char* part) { return row->FindInTree(part)->GetComponent<sp2dUILabel>()->GetText(); };
    EXPECT_EQ(text("Kills"), ToText(entry->killNum));
    EXPECT_EQ(text("Where"), entry->posInfo);
    EXPECT_EQ(text("TrackText"), "Track");
    EXPECT_EQ(row->FindInTree("Track")->IsActiveSelf(), entry->online);
    EXPECT_FALSE(row->FindInTree("Timer")->IsActiveSelf()) << "no tracking of him runs";
  }
  EXPECT_EQ(rows, social.EnemyLibrary()->GetItemCount());
}

TEST_F(SocialWindow, OnlyTheFriendsRowsOfferAGift) {
  Open(Page(0, 0));
  ASSERT_TRUE(player.CanTap("Give"));
  // Every friend given a gift already: each row shows "Given", and a recent contact's row neither.
  for (const auto& entry : social.FriendLibrary()->mList) entry->present = true;
  social.Raise(SocialMgr::SocialRetnType::FriendList);
  player.Settle();
  ASSERT_TRUE(player.Find("Given"));
  player.Tap("RecentTab");
  server.Settle();
  player.Settle();
  EXPECT_FALSE(player.CanTap("Give"));
  EXPECT_FALSE(player.Find("Given"));
}

TEST_F(SocialWindow, TheClosenessButtonOpensTheBandsAndTheirCloseButtonShutsThem) {
  Open(nullptr);
  ASSERT_FALSE(player.Find("ClosenessBands"));
  player.Tap("Closeness");
  ASSERT_TRUE(player.Find("ClosenessBands"));
  // A row a band: its mark, its span, the experience and the attack it adds.
  const auto rows = player.Find("ClosenessBands")->GetComponentsInChildren<IntimacyInfoItemUI>();
  ASSERT_EQ(rows.Count(), 4);
  const auto part = [&](int row, const char* name) { return rows[row]->GetNode()->FindInTree(name); };
  const auto text = [&](int row, const char* name) { return part(row, name)->GetComponent<sp2dUILabel>()->GetText(); };
  EXPECT_EQ(part(1, "Icon")->GetComponent<Sprite>()->SpriteName(), "friendship_friend");
  EXPECT_EQ(text(1, "Span"), "100~499");
  EXPECT_EQ(text(3, "Experience"), "10%");
  EXPECT_THAT(text(2, "Attack"), testing::EndsWith("2"));
  EXPECT_THAT(text(2, "Attack"), HasSubstr(ConfigMgr::GetMsgMsgCfg(100850)->content));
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
    record.set_level(40 + static_cast<uint32_t>(id - 800));
    record.set_recentType(static_cast<uint32_t>(SocialRecentType::Team));
    reply.recommend().Add(record);
  }
  reply.set_ret(0);
  server.Push(reply);
  player.Settle();
  const auto list = player.Find("foundList")->GetComponent<ListItemContainer>();
  EXPECT_EQ(list->m_ItemDatas.Count(), 5);
  const auto first = As<SocialItem>(list->m_ItemDatas[0]);
  EXPECT_TRUE(player.Sees(first->name));
  EXPECT_TRUE(player.Sees(ToText(first->level)));
  EXPECT_TRUE(player.Sees(SocialMgr::GetSocialRelation(SocialRecentType::Team))) << "where they were met";
  EXPECT_TRUE(player.CanTap("add"));
  const auto asked = As<SocialItem>(list->m_ItemDatas[0]);
  social.HasAddFriend(asked);
  social.Raise(SocialMgr::SocialRetnType::AddFriend);
  player.Settle();
  EXPECT_EQ(list->m_ItemDatas.Count(), 4);

  // A found player's menu is a stranger's, on whom the card is asked.
  const auto stranger = As<SocialItem>(list->m_ItemDatas[0]);
  server.Mute<ProtoBuf::CWCharacterDetailReq>();
  player.Tap(player.Find(stranger->name)->Parent()->FindInTree("More"));
  EXPECT_EQ(server.Expect<ProtoBuf::CWCharacterDetailReq>().charID(), stranger->actorID);
  EXPECT_TRUE(player.Shows(WinID::SocialInteract));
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

  // "Other players" asks for a new batch; the cross empties the name.
  player.Tap("Other players");
  EXPECT_TRUE(server.Expect<ProtoBuf::CWOneKeyFriendReq>().again());
  player.Tap("ClearSearch");
  EXPECT_EQ(player.Find("SearchName")->GetComponent<TextInput>()->GetText(), "");
}

// A query answered with no role card, a details sheet's, closes the window as its close button does; a card keeps it.
TEST_F(SocialWindow, AQueryWithoutARoleCardClosesTheWindow) {
  Open(Page(0, 0));
  server.Push(Card("Ivy Marsh", 23));
  RunSeconds(0.5f);
  ASSERT_TRUE(player.Shows(WinID::Social));
  WCCharacterDetailRsp sheet = Card("Ivy Marsh", 23);
  sheet.set_type(6);
  server.Push(sheet);
  RunSeconds(0.5f);
  EXPECT_FALSE(player.Shows(WinID::Social));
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
  const float whole = player.Find("GiftBarBack")->GetComponent<Sprite>()->Dimensions().x;
  EXPECT_FLOAT_EQ(bar->Dimensions().x, whole);
  relations(16);
  social.Raise(SocialMgr::SocialRetnType::Physical);
  player.Settle();
  EXPECT_TRUE(player.Sees("4/10"));
  EXPECT_FLOAT_EQ(bar->Dimensions().x, whole * 0.4f) << "four of the ten fill two fifths";
}

// Ten gifts given make the box ready: a pointer shows it and it can be opened, once; then it is ticked as opened.
TEST_F(SocialWindow, TheGiftBoxOpensOnlyWhenReadyAndIsTickedOnceOpened) {
  const auto relations = [&](uint32_t left) {
    WCRelationInfoRsp reply;
    reply.set_groupIndex(0);
    reply.set_leftGiveTimes(left);
    server.Push(reply);
    social.Raise(SocialMgr::SocialRetnType::Physical);
    player.Settle();
  };
  Open(Page(2, 0));
  const auto boxIcon = [&] { return player.Find("Box")->GetComponent<BaseItemUi>()->iconObj; };
  relations(11);  // nine given
  ASSERT_TRUE(boxIcon());
  EXPECT_FALSE(boxIcon()->IsGrey());
  EXPECT_FALSE(player.Find("Pointer"));
  EXPECT_FALSE(player.Find("Opened"));
  server.ForgetRequests();
  player.Tap("OpenBox");
  EXPECT_EQ(server.Unexpected<CWGetPhysicalGiftReq>(), 0);

  relations(10);
  EXPECT_TRUE(player.Find("Pointer"));
  EXPECT_FALSE(player.Find("Opened"));
  player.Tap("OpenBox");
  server.Expect<CWGetPhysicalGiftReq>();
  LCGetPhysicalGiftRsp reward;
  reward.goodId().Add(180101001);
  server.Push(reward);
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("You opened the gift box."));
  EXPECT_TRUE(player.Find("Opened"));
  EXPECT_FALSE(player.Find("Pointer"));
  EXPECT_TRUE(boxIcon()->IsGrey()) << "the box opened shows grey";
  EXPECT_TRUE(player.Find("Box")->GetComponent<BaseItemUi>()->qualityObj->IsGrey());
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
  player.Tap("Cancel");

  // Thirty seconds after a tracking set going by hand, the next may start; a second sooner it may not.
  const int cooldown = ConfigMgrEx::GetConstant(130100250);
  ASSERT_EQ(cooldown, 30);
  social.startTrackByCustom = GameData::Inst().CurTime() - cooldown;
  cell()->TrackEnemy();
  EXPECT_THAT(player.Alert(), HasSubstr("Track this enemy"));
  player.Tap("Cancel");
  social.startTrackByCustom = GameData::Inst().CurTime() - cooldown + 1;
  cell()->TrackEnemy();
  EXPECT_THAT(player.Alert(), HasSubstr(ConfigMgr::GetMsgMsgCfg(100557)->content));
  social.startTrackByCustom = 0;

  // While a tracking of him runs, his row counts it down in place of its "Track", and tracking again asks nothing.
  TraceHateStatusNotify begun;
  begun.set_hateId(enemy->actorID);
  begun.set_status(TraceHateStatusNotify::TraceStatus::BeginTrace);
  begun.set_beginTime(static_cast<uint32_t>(GameData::Inst().CurTime()));
  begun.set_durationTime(60);
  social.TrackNotify(begun);
  player.Settle();
  const Ref<Node> row = cell()->GetNode();
  EXPECT_THAT(row->FindInTree("Timer")->GetComponent<sp2dUILabel>()->GetText(), testing::AnyOf("01:00", "00:59"));
  EXPECT_TRUE(row->FindInTree("Timer")->IsActiveInHierarchy());
  EXPECT_EQ(row->FindInTree("TrackText")->GetComponent<sp2dUILabel>()->GetText(), "");
  // His button wears the icon of the tracked; every other enemy's keeps the plain one.
  int others = 0;
  for (const auto& found : player.Find("enemyList")->GetComponentsInChildren<SocialItemData>()) {
    if (!found->Entry() || !found->GetNode()->IsActiveInHierarchy()) continue;
    const bool him = found->actorID == enemy->actorID;
    others += him ? 0 : 1;
    EXPECT_EQ(found->GetNode()->FindInTree("TrackIcon")->GetComponent<Sprite>()->SpriteName(),
              him ? "youxiang_zhuiz2" : "youxiang_zhuiz")
        << found->Entry()->name;
  }
  EXPECT_GE(others, 1);
  server.ForgetRequests();
  cell()->TrackEnemy();
  const auto asked = server.Expect<CWTrackHateReq>();
  EXPECT_EQ(asked.hatdId(), enemy->actorID);
  EXPECT_TRUE(asked.isTrans());
}

// In the two kinds of map closed to it nobody is tracked and no spouse is called, and the server hears nothing.
TEST_F(SocialWindow, NobodyIsTrackedOrCalledFromAClosedMap) {
  const auto home = GameData::playerProperty()->mapId;
  const auto cellIn = [&](const char* list) {
    for (const auto& found : player.Find(list)->GetComponentsInChildren<SocialItemData>()) {
      if (found->Entry()) return found;
    }
    return Ref<SocialItemData>();
  };
  for (const int type : {8, 10}) {
    SCOPED_TRACE(type);
    ConfigMgr::Inst().MapMap.Put({.mapId = 8300299, .mapName = "Closed", .mapType = type});
    GameData::playerProperty()->mapId = 8300299;
    Open(Page(4, 0));
    server.ForgetRequests();
    ASSERT_TRUE(cellIn("enemyList"));
    cellIn("enemyList")->TrackEnemy();
    EXPECT_EQ(player.Alert(), "Nobody can be tracked from here.");
    MarryMgr::Inst().spouse = social.FriendLibrary()->GetItemById(Id("Ada Brook"));
    ASSERT_TRUE(MarryMgr::Inst().spouse);
    player.Tap("MarriageTab");
    ASSERT_TRUE(cellIn("spouseList"));
    cellIn("spouseList")->TrackEnemy();
    EXPECT_EQ(player.Alert(), "Your spouse cannot be called here.");
    EXPECT_EQ(server.Unexpected<CWTrackHateReq>() + server.Unexpected<CWCallSpouseReq>(), 0);
    player.Close(WinID::Social);
  }
  GameData::playerProperty()->mapId = home;
  MarryMgr::Inst().spouse = nullptr;
}

// While the Spouse tab shows, the spouse's row follows her presence: gone offline, her head greys.
TEST_F(SocialWindow, TheSpousesRowFollowsHerPresence) {
  Open(Page(0, 0));
  const auto spouse = social.FriendLibrary()->GetItemById(Id("Ada Brook"));
  ASSERT_TRUE(spouse && spouse->online);
  MarryMgr::Inst().spouse = spouse;
  player.Tap("MarriageTab");
  const auto row = [&] {
    for (const auto& cell : player.Find("spouseList")->GetComponentsInChildren<SocialItemData>()) {
      if (cell->Entry()) return cell->GetNode();
    }
    return Ref<Node>();
  };
  ASSERT_TRUE(row());
  EXPECT_FALSE(row()->FindInTree("head")->GetComponent<Sprite>()->IsGrey());
  WCRealtionOnlineNotify notice;
  notice.set_charId(spouse->actorID);
  notice.set_isOnline(false);
  notice.set_offlineTime(static_cast<uint32_t>(GameData::Inst().CurTime()));
  server.Push(notice);
  player.Settle();
  EXPECT_TRUE(row()->FindInTree("head")->GetComponent<Sprite>()->IsGrey());
  MarryMgr::Inst().spouse = nullptr;
}

// A tracking counts down on its enemy's row until its last second, when the row offers "Track" again and a tap asks
// to spend a scroll once more instead of following him.
TEST_F(SocialWindow, ATrackingHoldsItsRowUntilItsLastSecond) {
  ItemProtoInfo scroll;
  scroll.set_item_id(kTrackingItem);
  scroll.set_item_num(1);
  SandboxBag::Of(server).Gain(server, scroll);
  Open(Page(4, 0));
  const auto enemy = social.EnemyLibrary()->GetItemById(Id("Ben Alder"));
  ASSERT_TRUE(enemy);
  enemy->canTrack = true;
  const auto cell = [&] {
    for (const auto& found : player.Find("enemyList")->GetComponentsInChildren<SocialItemData>()) {
      if (found->actorID == enemy->actorID) return found;
    }
    return Ref<SocialItemData>();
  };
  struct Case {
    uint32_t ago;  // since the tracking began, of its sixty seconds
    bool running;
  };
  for (const Case& c : {Case{59, true}, Case{60, false}}) {
    SCOPED_TRACE(c.ago);
    TraceHateStatusNotify begun;
    begun.set_hateId(enemy->actorID);
    begun.set_status(TraceHateStatusNotify::TraceStatus::BeginTrace);
    begun.set_beginTime(static_cast<uint32_t>(GameData::Inst().CurTime()) - c.ago);
    begun.set_durationTime(60);
    server.Push(begun);
    player.Settle();
    ASSERT_TRUE(cell());
    const Ref<Node> row = cell()->GetNode();
    EXPECT_EQ(row->FindInTree("Timer")->IsActiveSelf(), c.running);
    EXPECT_EQ(row->FindInTree("TrackText")->GetComponent<sp2dUILabel>()->GetText(), c.running ? "" : "Track");
    server.ForgetRequests();
    server.Mute<CWTrackHateReq>();
    cell()->TrackEnemy();
    EXPECT_EQ(server.Unexpected<CWTrackHateReq>(), c.running ? 1 : 0);
    if (c.running) {
      EXPECT_EQ(player.Alert(), "");
    } else {
      EXPECT_THAT(player.Alert(), HasSubstr("Track this enemy")) << "the scroll is to be spent again";
      player.Tap("Cancel");
    }
  }
}

// A tracking that goes on by hand closes the window on the way; the enemy's button then shades what is left of the
// thirty seconds before the next may start, to the second.
TEST_F(SocialWindow, ATrackingByHandShadesItsButtonUntilTheNextMayStart) {
  Open(Page(4, 0));
  const uint64_t ben = Id("Ben Alder");
  TraceHateStatusNotify going;
  going.set_hateId(ben);
  going.set_status(TraceHateStatusNotify::TraceStatus::ContinueTrace);
  going.set_beginTime(static_cast<uint32_t>(GameData::Inst().CurTime()));
  going.set_durationTime(600);
  server.Push(going);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Social));
  const int64_t started = social.startTrackByCustom;
  ASSERT_NE(started, 0);

  Open(Page(4, 0));
  const auto shade = [&](uint64_t id) -> Ref<Node> {
    for (const auto& found : player.Find("enemyList")->GetComponentsInChildren<SocialItemData>()) {
      if (found->actorID == id) return found->GetNode()->FindInTree("Cooldown");
    }
    return {};
  };
  ASSERT_TRUE(shade(ben));
  const auto waitUntil = [&](int64_t seconds) {
    while (static_cast<int64_t>(GameData::Inst().CurTime()) - started < seconds) LetTimePass(0.25f);
    RunFrames(1);
  };
  waitUntil(6);
  EXPECT_TRUE(shade(ben)->IsActiveSelf());
  EXPECT_NEAR(shade(ben)->GetComponent<sp2dFilledSprite>()->FillAmount(), 0.8f, 0.001f);
  for (const auto& entry : social.EnemyLibrary()->mList) {
    if (entry->actorID != ben && shade(entry->actorID)) EXPECT_FALSE(shade(entry->actorID)->IsActiveSelf());
  }
  waitUntil(30);
  EXPECT_TRUE(shade(ben)->IsActiveSelf()) << "the thirtieth second still holds the next back";
  waitUntil(31);
  EXPECT_FALSE(shade(ben)->IsActiveSelf());
}

// A friend's gift lights the Gifts tab's red point; opening the tab puts it out, on the tab and in the page.
TEST_F(SocialWindow, OpeningTheGiftsTabPutsOutTheGiftRedPoint) {
  Open(Page(0, 0));
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "givepower", {"Oskar Vane"}), 0u);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Find("GiftsDot"));
  player.Tap("GiftsTab");
  server.Settle();
  player.Settle();
  player.Tap("CollectTab");
  EXPECT_TRUE(player.CanTap("Collect")) << "the gift itself still waits";
  EXPECT_FALSE(player.Find("GiftsDot"));
  EXPECT_FALSE(player.Find("Gifts/GiftDot"));
}

// The Collect page lists only the friends whose gift came, without the progress of the gifts given: a gift waiting
// offers "Collect", which asks for it, and one collected shows "Collected", grey.
TEST_F(SocialWindow, TheCollectPageListsTheGiftsThatCameAndCollectsFromTheirRows) {
  Open(Page(2, 0));
  ASSERT_TRUE(player.Sees("Gifts given"));
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "givepower", {"Oskar Vane"}), 0u);
  server.Settle();
  player.Settle();
  player.Tap("CollectTab");
  player.Settle();
  EXPECT_FALSE(player.Sees("Gifts given"));
  const auto shownRows = [&] {
    List<Ref<SocialPhysicalItemData>> shown;
    for (const auto& row : player.Find("giftList")->GetComponentsInChildren<SocialPhysicalItemData>()) {
      if (row->Entry() && row->GetNode()->IsActiveInHierarchy()) shown.Add(row);
    }
    return shown;
  };
  ASSERT_GT(social.FriendLibrary()->GetItemCount(), 1);
  ASSERT_EQ(shownRows().Count(), 1);
  const Ref<Node> row = shownRows()[0]->GetNode();
  EXPECT_EQ(shownRows()[0]->Entry()->actorID, Id("Oskar Vane"));
  const auto shown = [&](const char* part) { return row->FindInTree(part)->IsActiveSelf(); };
  EXPECT_TRUE(shown("Collect"));
  EXPECT_FALSE(shown("Collected"));
  EXPECT_FALSE(shown("Give"));
  EXPECT_FALSE(shown("Given"));

  player.Tap(row->FindInTree("Collect"));
  EXPECT_EQ(server.Expect<ProtoBuf::CWGetPhyscialReq>().playerID(), Id("Oskar Vane"));
  server.Settle();
  player.Settle();
  ASSERT_EQ(shownRows().Count(), 1);
  const Ref<Node> collected = shownRows()[0]->GetNode();
  EXPECT_FALSE(collected->FindInTree("Collect")->IsActiveSelf());
  EXPECT_TRUE(collected->FindInTree("Collected")->IsActiveSelf());
  EXPECT_TRUE(collected->FindInTree("Collected")->GetComponent<Sprite>()->IsGrey());
}

// With no gift left today every Give is grey and takes no press.
TEST_F(SocialWindow, WithNoGiftLeftTheGiveButtonsAreGrey) {
  Open(Page(2, 0));
  ASSERT_TRUE(player.CanTap("Give"));
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "giftsleft", {"0"}), 0u);
  social.RelationInfoRequest(SocialGroupType::Friend);
  server.Settle();
  social.Raise(SocialMgr::SocialRetnType::Physical);
  player.Settle();
  ASSERT_EQ(social.PresentCount(), 0);
  Ref<Node> give;
  for (const auto& row : player.Find("giftList")->GetComponentsInChildren<SocialPhysicalItemData>()) {
    if (!row->Entry() || !row->GetNode()->IsActiveInHierarchy() || row->Entry()->present) continue;
    give = row->GetNode()->FindInTree("Give");
    EXPECT_TRUE(give->GetComponent<Sprite>()->IsGrey()) << row->Entry()->name;
  }
  ASSERT_TRUE(give);
  EXPECT_FALSE(give->GetComponent<BoxCollider>()->IsEnabled()) << "it takes no press";
}

// Giving from a friend's row asks for him, marks the row given at once and says how many gifts are left today.
TEST_F(SocialWindow, AGiftFromItsRowGoesToThatFriendAndCountsDown) {
  Open(Page(2, 0));
  const int left = social.PresentCount();
  ASSERT_GT(left, 1);
  const auto rows = player.Find("giftList")->GetComponentsInChildren<SocialPhysicalItemData>();
  ASSERT_FALSE(rows.IsEmpty());
  const Ref<SocialPhysicalItemData> row = rows[0];
  const uint64_t friendId = row->Entry()->actorID;
  player.Tap(row->GetNode()->FindInTree("Give"));
  EXPECT_EQ(server.Expect<ProtoBuf::CWGivePhyscialReq>().playerID(), friendId);
  EXPECT_EQ(player.Alert(), "Physical power given. You can give " + ToText(left - 1) + " more today.");
  EXPECT_TRUE(row->GetNode()->FindInTree("Given")->IsActiveInHierarchy());
  EXPECT_FALSE(row->GetNode()->FindInTree("Give")->IsActiveInHierarchy());
}

// A gift to all at once marks each friend whom the server's answer names.
TEST_F(SocialWindow, AGiftToAllMarksEachFriendTheServerTookItFor) {
  Open(Page(2, 0));
  List<uint64_t> ids;
  for (const auto& entry : social.FriendLibrary()->mList) {
    if (!entry->present) ids.Add(entry->actorID);
  }
  ASSERT_FALSE(ids.IsEmpty());
  ASSERT_GE(social.PresentCount(), ids.Count());
  social.AllGivePhysicalRequset(ids);
  server.Settle();
  player.Settle();
  for (const auto& entry : social.FriendLibrary()->mList) EXPECT_TRUE(entry->present) << entry->name;
}

TEST_F(SocialWindow, TheGiftLogListsTheFriendsWhoCollected) {
  Open(Page(2, 0));
  social.GivePhysicalRequest(Id("Ada Brook"));
  server.Expect<ProtoBuf::CWGivePhyscialReq>();
  server.Settle();
  player.Settle();
  const int collected = social.RecieveCount();
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "takepower", {"Ada Brook"}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(social.RecieveCount(), collected + 1) << "the collection is told at once";
  social.RelationInfoRequest(SocialGroupType::Friend);
  server.Settle();
  player.Settle();
  player.Tap("Log");
  const auto lines = player.Find("giftLogList")->GetComponent<ListItemContainer>()->m_ItemDatas;
  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(As<SocialItem>(lines[0])->actorID, Id("Ada Brook"));
  EXPECT_TRUE(player.Sees("Ada Brook took the gift you gave at"));
  // The line says when, by the player's own clock.
  const std::string line = player.Find("giftLogList")->GetComponentInChildren<sp2dUILabel>()->GetText();
  EXPECT_THAT(line, HasSubstr("at[-] " + Clock::Now().ToString("yyyy/MM/dd")));
  player.Shot("social-gift-log");
  player.Tap("Log/Close");
  EXPECT_FALSE(player.Find("giftLogList"));
  EXPECT_TRUE(player.Shows(WinID::Social));
}

// An unread line lights the friend's row and the Friends tab; choosing the friend reads it, for good.
TEST_F(SocialWindow, ChoosingAFriendWithAnUnreadLineReadsItForGood) {
  Open(Page(0, 0));
  const auto oskar = social.FriendLibrary()->GetItemById(Id("Oskar Vane"));
  ASSERT_TRUE(oskar);
  oskar->redShow = true;
  social.Raise(SocialMgr::SocialRetnType::FriendList);
  player.Settle();
  ASSERT_TRUE(player.Find("Unread"));
  EXPECT_TRUE(player.Find("Contacts/FriendsDot"));
  player.Tap("Oskar Vane");
  EXPECT_FALSE(player.Find("Unread"));
  EXPECT_FALSE(player.Find("Contacts/FriendsDot"));
  ASSERT_TRUE(player.Find("Conversation"));
  // His row is marked as the chosen one, and only his.
  int marked = 0;
  for (const auto& cell : player.Find("contactList")->GetComponentsInChildren<SocialItemData>()) {
    if (!cell->Entry() || !cell->GetNode()->IsActiveInHierarchy()) continue;
    const bool chosen = cell->GetNode()->FindInTree("bgsel")->IsActiveSelf();
    marked += chosen ? 1 : 0;
    EXPECT_EQ(chosen, cell->Entry() == oskar) << cell->Entry()->name;
  }
  EXPECT_EQ(marked, 1);
  social.Raise(SocialMgr::SocialRetnType::FriendList);
  player.Settle();
  EXPECT_FALSE(player.Find("Unread")) << "the row drawn again stays read";
  EXPECT_EQ(social.currentUserID, oskar->actorID);
  EXPECT_TRUE(player.Find("Conversation")) << "the conversation stays open through the refresh";
}

// Each red point of the window stands for its own kind of news: an unread line of a recent contact lights the
// Recent tab alone, an application the Applications tab's, a friend's gift the Gifts tab's.
TEST_F(SocialWindow, EachRedPointLightsForItsOwnNews) {
  Open(Page(0, 0));
  const auto lit = [&] {
    std::vector<std::string> dots;
    for (const char* dot : {"Contacts/FriendsDot", "Contacts/RecentDot", "ApplicationsDot", "GiftsDot"}) {
      if (player.Find(dot)) dots.emplace_back(dot);
    }
    return dots;
  };
  ASSERT_THAT(lit(), testing::IsEmpty());
  const auto lina = New<SocialItem>();
  lina->actorID = Id("Lina Holt");
  lina->name = "Lina Holt";
  social.TemporaryLibrary()->AddItem(lina);
  GCChatMsgRsp whisper;
  whisper.set_chatType(CHAT_TYPE::CHAT_TYPE_PRIVATE);
  whisper.mutable_fromPlayerInfo().set_playerId(lina->actorID);
  whisper.mutable_fromPlayerInfo().set_playerName("Lina Holt");
  whisper.chatContent().Emplace().set_describes("0,0.hello");
  server.Push(whisper);
  player.Settle();
  EXPECT_EQ(lit(), std::vector<std::string>{"Contacts/RecentDot"});
  lina->redShow = false;
  social.Raise(SocialMgr::SocialRetnType::TemporaryList);
  player.Settle();
  ASSERT_THAT(lit(), testing::IsEmpty());

  // The applications' point is on the Add page, and going to the applications puts it out.
  player.Tap("AddTab");
  server.Settle();
  player.Settle();
  WCNotifyRelationRsp applied;
  applied.set_flag(1);
  applied.mutable_friendInfo().set_playerId(Id("Tomas Reed"));
  applied.mutable_friendInfo().set_playerName("Tomas Reed");
  server.Push(applied);
  player.Settle();
  EXPECT_EQ(lit(), std::vector<std::string>{"ApplicationsDot"});
  player.Tap("ApplicationsTab");
  player.Settle();
  ASSERT_THAT(lit(), testing::IsEmpty());

  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "givepower", {"Oskar Vane"}), 0u);
  server.Settle();
  player.Settle();
  EXPECT_EQ(lit(), std::vector<std::string>{"GiftsDot"});
}

// Talking to a player opens the window on the list that holds him, or makes him a recent contact.
TEST_F(SocialWindow, TalkingToAPlayerOpensTheListThatHoldsHimOrMakesHimARecentContact) {
  const auto lina = New<SocialItem>();
  lina->actorID = Id("Lina Holt");
  lina->name = "Lina Holt";
  social.TemporaryLibrary()->AddItem(lina);
  struct Case {
    const char* name;
    int parent;
    int child;
    SocialType shown;
    std::vector<const char*> tabsOn;
  };
  for (const Case& c : {Case{"Ada Brook", 0, 0, SocialType::Friend, {"ContactsTab", "FriendsTab"}},
                        Case{"Lina Holt", 0, 1, SocialType::Temporary, {"ContactsTab", "RecentTab"}},
                        Case{"Nora Pike", 3, 0, SocialType::Blacklist, {"BlacklistTab"}}}) {
    SCOPED_TRACE(c.name);
    server.ForgetRequests();
    const auto entry = social.GetSocialItemByID(Id(c.name));
    ASSERT_TRUE(entry);
    social.OpenSocial(entry);
    server.Settle();
    const auto window = player.Window<SocialUI>(WinID::Social);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentIndex, c.parent);
    EXPECT_EQ(window->childIndex, c.child);
    EXPECT_EQ(social.CacheType(), c.shown);
    EXPECT_EQ(social.currentUserID, Id(c.name));
    EXPECT_EQ(Requests(ClientToServerCmd::CLIENT_TO_CENTER_ADDRECENTLIST), 0);
    for (const char* tab : c.tabsOn) EXPECT_TRUE(player.Find(tab)->GetComponent<Toggle>()->IsOn()) << tab;
    player.Close(WinID::Social);
  }

  // Fifty recent contacts leave room for one more: nobody goes.
  for (uint64_t id = 1; social.TemporaryLibrary()->GetItemCount() < 50; ++id) {
    social.TemporaryLibrary()->AddItem(New<SocialItem>());
    social.TemporaryLibrary()->mList.Last()->actorID = 980000 + id;
  }
  const auto wren = New<SocialItem>();
  wren->actorID = 4243;
  wren->name = "Wren Hale";
  social.OpenSocial(wren);
  EXPECT_TRUE(social.TemporaryLibrary()->Contains(Id("Lina Holt")));
  EXPECT_EQ(social.TemporaryLibrary()->GetItemCount(), 51);
  player.Close(WinID::Social);
  server.Settle();

  // A stranger joins the recent contacts, and the server hears of it; the oldest of a full list makes room.
  for (uint64_t id = 1; social.TemporaryLibrary()->GetItemCount() <= 50; ++id) {
    social.TemporaryLibrary()->AddItem(New<SocialItem>());
    social.TemporaryLibrary()->mList.Last()->actorID = 990000 + id;
  }
  server.ForgetRequests();
  const auto ivy = New<SocialItem>();
  ivy->actorID = Id("Ivy Marsh");
  ivy->name = "Ivy Marsh";
  social.OpenSocial(ivy);
  const auto added = server.Expect<ProtoBuf::CWAddRecentListReq>();
  EXPECT_EQ(added.dstId(), Id("Ivy Marsh"));
  EXPECT_EQ(added.dstname(), "Ivy Marsh");
  EXPECT_FALSE(social.TemporaryLibrary()->Contains(Id("Lina Holt"))) << "the oldest went";
  EXPECT_EQ(server.Expect<ProtoBuf::CWCharacterDetailReq>().charID(), Id("Ivy Marsh"));
  server.Settle();
  const auto window = player.Window<SocialUI>(WinID::Social);
  EXPECT_EQ(window->childIndex, 1);
  EXPECT_EQ(social.currentUserID, Id("Ivy Marsh"));

  // With the window on top, the pages switch in place; by name alone a friend is found as well.
  social.OpenSocial(0, "Ada Brook");
  player.Settle();
  EXPECT_EQ(social.CacheType(), SocialType::Friend);
  player.Open(WinID::Mail);
  server.Settle();
  player.Close(WinID::Mail);
  server.Settle();
  EXPECT_EQ(social.CacheType(), SocialType::Friend) << "the friends come back, not the recent contacts shown before";
  social.OpenSocial(Id("Nora Pike"), "");
  player.Settle();
  EXPECT_EQ(window->parentIndex, 3);
  EXPECT_EQ(social.CacheType(), SocialType::Blacklist);
  server.ForgetRequests();
  social.OpenSocial(Id("Ivy Marsh"), "Ivy Marsh");
  player.Settle();
  EXPECT_EQ(window->parentIndex, 0);
  EXPECT_EQ(window->childIndex, 1);
  EXPECT_EQ(social.CacheType(), SocialType::Temporary);
  EXPECT_EQ(Requests(ClientToServerCmd::CLIENT_TO_CENTER_ADDRECENTLIST), 0) << "a recent contact already";
  // The time of talking, before frames pass while the request travels.
  const auto talkedAt = GameData::Inst().CurTime();
  social.OpenSocial(4242, "Someone New");
  EXPECT_EQ(server.Expect<ProtoBuf::CWAddRecentListReq>().dstname(), "Someone New");
  const auto made = social.TemporaryLibrary()->GetItemById(4242);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->online);
  EXPECT_EQ(made->name, "Someone New");
  EXPECT_EQ(made->recentTime, talkedAt);
  player.Settle();
  EXPECT_EQ(social.currentUserID, 4242u) << "the window turns to him";
  EXPECT_EQ(window->childIndex, 1);

  // With the window closed, talking to somebody new by name opens it on the recent contacts.
  player.Close(WinID::Social);
  server.Settle();
  social.OpenSocial(4343, "Another One");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Social));
  EXPECT_EQ(player.Window<SocialUI>(WinID::Social)->childIndex, 1);
  EXPECT_EQ(social.CacheType(), SocialType::Temporary);
  EXPECT_EQ(social.currentUserID, 4343u);
}

TEST_F(SocialWindow, TheRelationRequestsCarryWhatTheyAreGiven) {
  for (const auto command :
       {ClientToServerCmd::CLIENT_TO_CENTER_APPLY_RELATION, ClientToServerCmd::CLIENT_TO_CENTER_AGREE_RELATION,
        ClientToServerCmd::CLIENT_TO_CENTER_DELETE_RELATION}) {
    server.Mute(command);
  }
  server.ForgetRequests();
  social.ApplyRelationRequest(31, SocialGroupType::BlackList, "Pest");
  EXPECT_EQ(player.Alert(), "") << "only a friend's application says it was sent";
  const auto applied = server.Expect<ProtoBuf::CWApplyRelationReq>();
  EXPECT_EQ(applied.playerId(), 31u);
  EXPECT_EQ(applied.groupIndex(), 1u);
  EXPECT_EQ(applied.name(), "Pest");

  social.AgreeRelationRequest(32, false, SocialGroupType::Enemy);
  const auto agreed = server.Expect<ProtoBuf::CWAgreeRelationReq>();
  EXPECT_EQ(agreed.playerId(), 32u);
  EXPECT_FALSE(agreed.agree());
  EXPECT_EQ(agreed.groupIndex(), 2u);

  social.DelelteRelationRequest(33, SocialGroupType::BlackList);
  const auto deleted = server.Expect<ProtoBuf::CWDeleteRelationReq>();
  ASSERT_EQ(deleted.playerIdList().Count(), 1);
  EXPECT_EQ(deleted.playerIdList()[0], 33u);
  EXPECT_EQ(deleted.groupIndex(), 1u);

  social.SearchUserRequest("Ivy Marsh", 34);
  const auto searched = server.Expect<ProtoBuf::CWSearchUserReq>();
  EXPECT_EQ(searched.name(), "Ivy Marsh");
  EXPECT_EQ(searched.searchID(), 34u);

  social.RefreshListRequest(false);
  EXPECT_FALSE(server.Expect<ProtoBuf::CWOneKeyFriendReq>().again());
  social.RelationInfoRequest(SocialGroupType::Enemy);
  EXPECT_EQ(server.Expect<ProtoBuf::CWRelationInfoReq>().groupIndex(), 2u);

  social.AllGivePhysicalRequset({36, 35});
  const auto all = server.Expect<ProtoBuf::CWAllGivePhyscialReq>();
  ASSERT_EQ(all.playerIds().Count(), 2);
  EXPECT_EQ(all.playerIds()[0], 36u);
  EXPECT_EQ(all.playerIds()[1], 35u);
  social.GetPhysicalRequest(37);
  EXPECT_EQ(server.Expect<ProtoBuf::CWGetPhyscialReq>().playerID(), 37u);
}

// Whether a sound of the interface plays that file now.
bool Sounding(const std::string& file) {
  for (const Ref<Node>& channel : UIprefab::get(AudioMgr::kHolderName)->Children()) {
    const auto audio = channel->GetComponent<AudioChannel>();
    if (channel->Name() == file && audio && audio->auioSource() && audio->auioSource()->IsPlaying()) return true;
  }
  return false;
}

// Clearing the applications sounds once; leaving the panel silences it.
TEST_F(SocialWindow, ClearingTheApplicationsSoundsUntilThePanelIsLeft) {
  Open(Page(1, 1));
  const std::string clearSound = AudioMgr::GetAudioUI(580140038);
  ASSERT_FALSE(clearSound.empty());
  EXPECT_FALSE(Sounding(clearSound));
  WCNotifyRelationRsp applied;
  applied.set_flag(1);
  applied.mutable_friendInfo().set_playerId(Id("Tomas Reed"));
  applied.mutable_friendInfo().set_playerName("Tomas Reed");
  server.Push(applied);
  player.Settle();
  ASSERT_TRUE(player.Sees("Tomas Reed"));
  RunFrames(5);
  EXPECT_FALSE(Sounding(clearSound)) << "a new application is no clear";
  server.Push(WCClearApplyListRsp());
  player.Settle();
  EXPECT_TRUE(RunUntil([&] { return Sounding(clearSound); }, 2));
  EXPECT_TRUE(player.Sees("No applications"));
  player.Tap("FindTab");
  EXPECT_FALSE(Sounding(clearSound));
}

// Each application is answered from its row, and the chosen row is marked.
TEST_F(SocialWindow, ApplicationsAreAnsweredFromTheirRowsAndTheChosenOneIsMarked) {
  for (const char* name : {"Ben Alder", "Tomas Reed"}) {
    WCNotifyRelationRsp notice;
    notice.set_flag(1);
    notice.mutable_friendInfo().set_playerId(Id(name));
    notice.mutable_friendInfo().set_playerName(name);
    server.Push(notice);
  }
  Open(Page(1, 1));
  ASSERT_TRUE(player.Sees("Tomas Reed"));
  for (const auto command :
       {ClientToServerCmd::CLIENT_TO_CENTER_AGREE_RELATION, ClientToServerCmd::CLIENT_TO_CENTER_ONEKEYAGREERELATION}) {
    server.Mute(command);
  }
  server.ForgetRequests();
  player.Tap("refuse");  // the newest first
  const auto refused = server.Expect<ProtoBuf::CWAgreeRelationReq>();
  EXPECT_EQ(refused.playerId(), Id("Tomas Reed"));
  EXPECT_FALSE(refused.agree());
  EXPECT_EQ(refused.groupIndex(), 0u);
  player.Tap("AgreeAll");
  server.Expect<ProtoBuf::CWOneKeyAgreeRelationReq>();

  const auto row = [&](const char* name) {
    for (const auto& cell :
         player.Window<SocialUI>(WinID::Social)->GetNode()->GetComponentsInChildren<SocialApplyItemData>()) {
      if (cell->Entry() && cell->Entry()->actorID == Id(name)) return cell->GetNode();
    }
    throw std::runtime_error(std::string("no row of ") + name);
  };
  const auto marked = [&](const char* name) { return row(name)->FindInTree("bgsel")->IsActiveSelf(); };
  player.Tap("Tomas Reed");
  EXPECT_TRUE(marked("Tomas Reed"));
  EXPECT_FALSE(marked("Ben Alder"));
  player.Tap("Ben Alder");
  EXPECT_TRUE(marked("Ben Alder"));
  EXPECT_FALSE(marked("Tomas Reed")) << "one row at a time";
}

// A friend's "..." opens the menu of a friend; a query reply of a recent contact brings his card into the row.
TEST_F(SocialWindow, AFriendsMenuIsAFriendsAndARecentContactsCardFillsHisRow) {
  server.Mute<ProtoBuf::CWCharacterDetailReq>();
  Open(Page(0, 0));
  player.Tap(player.Find("Ada Brook")->Parent()->FindInTree("More"));
  const auto menu = player.Window<SocialInteractUI>(WinID::SocialInteract);
  ASSERT_TRUE(menu);
  server.Expect<ProtoBuf::CWCharacterDetailReq>();
  server.Reply(Card("Ada Brook", 30));
  EXPECT_THAT(menu->ShownTypes(), testing::Contains(InteractType::DelFriend));
  player.Close(WinID::SocialInteract);
  player.Close(WinID::Social);

  const auto ivy = New<SocialItem>();
  ivy->actorID = Id("Ivy Marsh");
  ivy->name = "Ivy";
  social.OpenSocial(ivy);
  server.Expect<ProtoBuf::CWCharacterDetailReq>();
  WCCharacterDetailRsp card = Card("Ivy Marsh", 23);
  card.mutable_characterInfo().set_fightPower(4321);
  server.Reply(card);
  player.Settle();
  EXPECT_EQ(ivy->name, "Ivy Marsh");
  EXPECT_EQ(ivy->level, 23u);
  EXPECT_EQ(ivy->vocation, 3);
  EXPECT_EQ(ivy->sex, 2);
  EXPECT_EQ(ivy->fightForce, 4321);
  EXPECT_TRUE(player.Sees("Ivy Marsh"));
  EXPECT_TRUE(player.Sees("4321")) << "his row shows his power";
  EXPECT_EQ(social.CacheType(), SocialType::Temporary) << "the recent contacts stay";
}

// The box's contents show when it is opened, and their close button puts them away.
TEST_F(SocialWindow, TheOpenedBoxShowsItsContentsUntilTheyAreClosed) {
  Open(Page(2, 0));
  ASSERT_FALSE(player.Find("BoxContents"));
  LCGetPhysicalGiftRsp reward;
  reward.goodId().Add(180101001);
  reward.goodNum().Add(2);
  server.Push(reward);
  player.Settle();
  ASSERT_TRUE(player.Find("BoxContents"));
  const auto shown = player.Find("BoxContents")->GetComponentInChildren<ItemContainer>()->m_ItemDatas;
  ASSERT_EQ(shown.Count(), 1);
  const Ptr<BagItem> item = As<BagItem>(shown[0]);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->ID, 180101001);
  EXPECT_EQ(item->num, 2);
  player.Tap("BoxContents/Close");
  EXPECT_FALSE(player.Find("BoxContents"));
  EXPECT_TRUE(player.Shows(WinID::Social));
}

// The window slides out in 0.3 s; a second tap on its close on the way neither brings it back nor starts it again,
// and opened again it closes again.
TEST_F(SocialWindow, ASecondCloseDuringTheExitDoesNothing) {
  const auto window = Open(Page(0, 0));
  const auto frames = [](int count) {
    for (int frame = 0; frame < count; ++frame) FrameLoop::Step(0.05f);
  };
  const auto shown = [&] { return window->GetNode()->IsActiveInHierarchy(); };
  frames(1);
  window->CloseBtn();
  frames(3);
  ASSERT_TRUE(shown()) << "still on its way out";
  window->CloseBtn();
  frames(3);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(player.Shows(WinID::Social));

  // Opened again, it closes again by its button.
  Open(Page(0, 0));
  ASSERT_TRUE(player.Shows(WinID::Social));
  player.Tap("UISocialAll/Close");
  frames(8);
  EXPECT_FALSE(player.Shows(WinID::Social));
}

SWEEP_WINDOW(Social) { return Page(0, 0); }

TEST_F(SocialWindow, TheContactsFitASmallScreen) {
  const OffScreen small(854, 480);
  Open(Page(0, 1, Id("Lina Holt")));
  Photograph("social-854");
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
}

// Blacklisting a player asked for friendship a moment before withdraws the application: the answer that would have
// come finds nothing to accept, and the player stays on the blacklist.
TEST_F(InWorld, ABlacklistingWithdrawsTheApplicationSentJustBefore) {
  SocialMgr& social = SocialMgr::Inst();
  for (const auto group : {SocialGroupType::Friend, SocialGroupType::BlackList}) social.RelationInfoRequest(group);
  server.Settle();
  player.Settle();
  const auto stranger = SandboxPeople::Of(server).All().Find([&](const Ptr<SandboxPerson>& person) {
    return !social.FriendLibrary()->Contains(person->id) && !social.BlacklistLibrary()->Contains(person->id);
  });
  ASSERT_TRUE(stranger);
  social.ApplyRelationRequest(stranger->id, SocialGroupType::Friend, stranger->name);
  social.ApplyRelationRequest(stranger->id, SocialGroupType::BlackList, stranger->name);
  server.Settle();
  RunSeconds(2);
  player.Settle();
  EXPECT_TRUE(social.BlacklistLibrary()->Contains(stranger->id));
  EXPECT_FALSE(social.FriendLibrary()->Contains(stranger->id));
}

}  // namespace
}  // namespace kelm
