/*
 * Opens the menu that one player gets on another and checks its buttons, its looks and the
 * requests it sends. Most tests take the same path: the window opens with a parameter that carries
 * the relation, it queries the server for details, the test replies with a card, and then buttons
 * are read or tapped. What is offered follows from the parameter, the card, and the player's own
 * state in singletons such as GameData, SocialMgr and MarryMgr, so a test sets that state before
 * it opens the menu. The last two tests reach the same window through the head shown for a
 * selected player.
 */
#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "engine/toolkit/ScreenAnchor.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/sheet/PlayerBaseAttrsUI.h"
#include "features/social/SocialMgr.h"
#include "features/social/cells/SocialItemData.h"
#include "features/social/interact/SocialInteractUI.h"
#include "features/social/marry/MarryMgr.h"
#include "features/social/query/QueryMgr.h"
#include "features/social/windows/WinInteractUIParam.h"
#include "features/welfare/WelfareData.h"
#include "protocol/Attributes.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Social.h"
#include "protocol/Team.h"
#include "protocol/Trade.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using IT = InteractType;
using Relation = SocialInteractType;

// This one id goes into the menu's parameter, the card and the expected requests, so a request
// about somebody else fails the comparison. The tests of the head also wait for a remote player
// with this id, so it has to belong to someone who appears in the scene.
constexpr uint64_t kTomas = 500002;
constexpr int kMatchmaker = 240170038;  // an NPC in the town

// Fills in no more than id and name, so level, class, camp and team have to come from the card.
// Each call makes a new item: two menus on the same player share his id but not the object.
Ptr<WinInteractUIParam> MenuOn(Relation relation, int anchor = SocialInteractUI::kMiddleCenter) {
  const auto item = New<SocialItem>();
  item->actorID = kTomas;
  item->name = "Tomas Reed";
  const auto param = New<WinInteractUIParam>();
  param->interactType = static_cast<int>(relation);
  param->anchor = anchor;
  param->item = item;
  return param;
}

// The type repeats the 2 that the menu sends in its query. Sex stays unset, and a test that needs
// it sets it on the result. The default level of 28 is the text some tests look for, and class 2
// is the one the sprite checks count on.
WCCharacterDetailRsp Card(uint32_t camp, bool online, uint32_t team, const std::string& guild, uint32_t level = 28) {
  WCCharacterDetailRsp reply;
  reply.set_type(2);
  QueryCharacterDetailInfo& info = reply.mutable_characterInfo();
  info.set_id(kTomas);
  info.set_name("Tomas Reed");
  info.set_level(level);
  info.set_prof(2);
  info.set_camp(camp);
  info.set_guildName(guild);
  info.set_isRelOnline(online);
  info.set_teamId(team);
  return reply;
}

class InteractionMenu : public InWorld {
 protected:
  // Keeps to the order open, query, reply, and returns the window once the card has been sent, so
  // a caller can read or tap buttons straight away. A wrong query type is recorded without
  // stopping the test.
  Ref<SocialInteractUI> OpenOn(Relation relation, const WCCharacterDetailRsp& card) {
    player.Open(WinID::SocialInteract, MenuOn(relation));
    EXPECT_EQ(server.Expect<CWCharacterDetailReq>().type(), 2u);
    server.Reply(card);
    return player.Window<SocialInteractUI>(WinID::SocialInteract);
  }
  // Writes straight into the client's own record, with no message from the server. A value stays
  // until it is written again, so a test that opens several menus has to set it back itself.
  void SetOwn(PlayerAttr attribute, uint32_t value) { GameData::Inst().m_playerProperty->SetAttr(attribute, value); }
};

// The player has no camp (0), so a card of camp 0 is of the same camp and one of camp 2 of another.
struct Case {
  const char* name;
  Relation relation;
  // Compared with the player's own camp; it matters for the guild invitation, as the two
  // blacklisted cases show, which differ in nothing else.
  uint32_t camp;
  bool online;
  // The team on the card, 0 for none. It is weighed against ownTeam: 9 against 0 gives AddTeam,
  // while 9 against 5 gives JoinTeam.
  uint32_t team;
  const char* guild;
  // The player's own guild, 0 for none. An invitation into the guild needs one here and an empty
  // guild name on the card.
  uint32_t ownGuild;
  List<IT> shown;  // in the order of the rows' `order`
  // When true, MarryMgr gets a spouse with the card's id, which takes DelFriend and AddBlacklist
  // off a friend's menu.
  bool spouse = false;
  uint32_t ownTeam = 0;
};

// In these rows AddTeam is the request to join his team, and JoinTeam is the invitation into the
// player's. The invitation appears for those who are online, which is why the offline friend lacks
// it, while the offline stranger in a team can still be asked. AddUnion needs an own guild, the
// same camp and no guild on the card. Present goes with friends, and a blacklisted player gets
// neither Chat nor AddFriend.
TEST_F(InteractionMenu, TheButtonsFollowRelationCampTeamAndGuild) {
  const Case cases[] = {
      {"stranger of the camp, offline, in a team",
       Relation::Normal,
       0,
       false,
       9,
       "",
       0,
       {IT::Chat, IT::View, IT::AddTeam, IT::AddFriend, IT::AddBlacklist}},
      {"friend, no team, guild to invite into",
       Relation::Friend,
       0,
       true,
       0,
       "",
       4,
       {IT::Chat, IT::View, IT::JoinTeam, IT::DelFriend, IT::AddBlacklist, IT::AddUnion, IT::Present}},
      {"blacklisted of the camp",
       Relation::BlackList,
       0,
       true,
       0,
       "",
       4,
       {IT::View, IT::JoinTeam, IT::DelBlacklist, IT::AddUnion}},
      {"blacklisted of another camp",
       Relation::BlackList,
       2,
       true,
       0,
       "",
       4,
       {IT::View, IT::JoinTeam, IT::DelBlacklist}},
      {"friend of another camp, offline",
       Relation::Friend,
       2,
       false,
       0,
       "Iron Oath",
       4,
       {IT::Chat, IT::View, IT::DelFriend, IT::AddBlacklist, IT::Present}},
      {"stranger of another camp",
       Relation::Normal,
       2,
       true,
       0,
       "",
       0,
       {IT::Chat, IT::View, IT::JoinTeam, IT::AddFriend, IT::AddBlacklist}},
      {"the spouse, a friend, is neither removed nor blacklisted",
       Relation::Friend,
       0,
       true,
       0,
       "",
       4,
       {IT::Chat, IT::View, IT::JoinTeam, IT::AddUnion, IT::Present},
       true},
      {"in a team while the player is in one: invited, not asked",
       Relation::Normal,
       0,
       true,
       9,
       "",
       0,
       {IT::Chat, IT::View, IT::JoinTeam, IT::AddFriend, IT::AddBlacklist},
       false,
       5},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // All three pieces of own state are written in each round, zeros and null included, because
    // they outlast the window. The last case follows one with guild 4: with that value left over,
    // its card of camp 0 without a guild would gain an AddUnion row.
    SetOwn(PlayerAttr::P_UNION_ID, test.ownGuild);
    SetOwn(PlayerAttr::P_TEAM_ID, test.ownTeam);
    // This item is a different object from the one OpenOn passes to the window, with the same id
    // and name. The spouse case therefore holds only if the menu doesn't compare the objects
    // themselves.
    MarryMgr::Inst().spouse = test.spouse ? MenuOn(test.relation)->item : nullptr;
    const auto menu = OpenOn(test.relation, Card(test.camp, test.online, test.team, test.guild));
    EXPECT_EQ(menu->ShownTypes(), test.shown);
    player.Close(WinID::SocialInteract);
  }
}

TEST_F(InteractionMenu, TheCardComesFromTheQueryAndTheMenuHangsAtItsAnchor) {
  // Opened by hand and not through OpenOn, because the state between query and reply is part of
  // what is tested. The parameter already holds the name, yet the card must not show it before the
  // reply.
  player.Open(WinID::SocialInteract, MenuOn(Relation::Normal, SocialInteractUI::kUpperCenter));
  server.Expect<CWCharacterDetailReq>();
  EXPECT_FALSE(player.Sees("Tomas Reed")) << "the card waits for the reply";
  server.Reply(Card(0, true, 0, "Iron Oath"));
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  EXPECT_TRUE(player.Sees("Iron Oath"));
  EXPECT_TRUE(player.Sees("500002"));
  EXPECT_TRUE(player.Sees("ID")) << "the number says what it is, as the level does";
  const Ref<ScreenAnchor> anchor = player.Find("Anchor")->GetComponent<ScreenAnchor>();
  EXPECT_EQ(anchor->anchor, Anchor::UpperCenter);
  // The upper anchor comes with a shift of its own, while the middle one has none. The second half
  // of the test checks that the shift doesn't carry over into the next opening.
  EXPECT_EQ(anchor->offset, Vec2(-200, -280));
  player.Shot("interaction-menu");
  // Opened again in the middle, it stands there, without the offset of before.
  player.Close(WinID::SocialInteract);
  // No card is sent this time: the anchor has to be right before any reply arrives.
  player.Open(WinID::SocialInteract, MenuOn(Relation::Normal, SocialInteractUI::kMiddleCenter));
  const Ref<ScreenAnchor> again = player.Find("Anchor")->GetComponent<ScreenAnchor>();
  EXPECT_EQ(again->anchor, Anchor::MiddleCenter);
  EXPECT_EQ(again->offset, Vec2(0, 0));
}

// The card's frame reaches below its last action, a row of 50 for each; an offline player's head is grey.
TEST_F(InteractionMenu, TheCardFramesItsActionsAndGreysAnOfflineHead) {
  // Both lambdas look the card up at each call, since the menu is closed and opened again between
  // the measurements.
  const auto frame = [&] { return player.Find("Card")->GetComponentInChildren<SlicedSprite>()->Dimensions().y; };
  const auto head = [&] { return player.Find("Card")->FindInTree("head")->GetComponent<Sprite>()->IsGrey(); };
  // Being offline drops the team invitation and camp 2 drops the guild invitation, which leaves
  // View and DelBlacklist.
  OpenOn(Relation::BlackList, Card(2, false, 0, ""));  // two actions: view and lift
  const float two = frame();
  EXPECT_TRUE(head());
  EXPECT_TRUE(player.Sees("28"));
  player.Close(WinID::SocialInteract);
  WCCharacterDetailRsp male = Card(0, true, 9, "");
  // Card leaves the sex unset, so it is given here; the head sprite below is looked up with class
  // 2 and this sex.
  male.mutable_characterInfo().set_sex(1);
  OpenOn(Relation::Normal, male);  // five actions
  // Chat, View, AddTeam, AddFriend and AddBlacklist make five rows against two, so the frame grows
  // by 3 x 50 = 150. Comparing the difference keeps the height of the card's upper part out of the
  // test.
  EXPECT_FLOAT_EQ(frame() - two, 150);
  EXPECT_FALSE(head());
  // The head and the mark of the class are those of his class.
  const auto sprite = [&](const char* part) {
    return player.Find("Card")->FindInTree(part)->GetComponent<Sprite>()->SpriteName();
  };
  // The expected names come from the lookup functions and not from literals, so renamed sprites
  // don't break the test as long as the lookups follow.
  EXPECT_EQ(sprite("head"), UIUtility::GetHeadStringByVocation(RoleVocation(2), 1, true));
  EXPECT_EQ(sprite("vocation"), UIUtility::GetIconByRoleVocation(2));
}

// A tap on the card's head, from the name down to the level, keeps the menu; a tap beside the card closes it.
TEST_F(InteractionMenu, ATapOnTheCardsHeadKeepsTheMenuAndOneBesideItClosesIt) {
  OpenOn(Relation::Normal, Card(0, true, 0, ""));
  for (const char* part : {"name", "id", "level"}) {
    SCOPED_TRACE(part);
    const Vec3 at = player.Find("Card")->FindInTree(part)->Position();
    // The tap lands 20 to the right of the part's position. The trace names the part, so a failure
    // tells which tap closed the menu.
    player.TapAt(Vec2(at.x + 20, at.y));
    EXPECT_TRUE(player.Shows(WinID::SocialInteract));
  }
  const Vec3 card = player.Find("Card")->Position();
  // Comes last because it closes the menu. The point lies 300 to the left of the card's position,
  // outside its frame.
  player.TapAt(Vec2(card.x - 300, card.y - 50));
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
}

TEST_F(InteractionMenu, AnEmptyParameterClosesTheMenuAtOnce) {
  // The parameter has no item, so there is nobody to ask about: the window must go without sending
  // a query.
  player.Open(WinID::SocialInteract, New<WinInteractUIParam>());
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
  EXPECT_EQ(server.Unexpected<CWCharacterDetailReq>(), 0);
}

TEST_F(InteractionMenu, AddFriendAsksForThePlayerAsAFriendAndCloses) {
  OpenOn(Relation::Normal, Card(0, true, 0, ""));
  player.Tap("Add friend");
  const auto asked = server.Expect<CWApplyRelationReq>();
  EXPECT_EQ(asked.playerId(), kTomas);
  // Blacklisting sends the same type of request, so the group is what tells the two apart.
  EXPECT_EQ(asked.groupIndex(), static_cast<uint32_t>(SocialGroupType::Friend));
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
}

TEST_F(InteractionMenu, ViewOpensTheQueryWindowOnThePlayer) {
  OpenOn(Relation::Normal, Card(0, true, 0, ""));
  player.Tap("View details");
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
  EXPECT_TRUE(player.Shows(WinID::Query));
  const auto asked = server.Expect<CWCharacterDetailReq>();
  EXPECT_EQ(asked.charID(), kTomas);
  // Type 6 marks the query of the details window. The menu's own query was of type 2 and was
  // answered in OpenOn.
  EXPECT_EQ(asked.type(), 6u);
}

TEST_F(InteractionMenu, AGuildInviteNeedsTheGuildsLevelAndGiftsStopAtTheDailyLimit) {
  // Set before the menu opens, since without a guild there would be no invitation row to tap.
  SetOwn(PlayerAttr::P_UNION_ID, 4);
  const auto menu = OpenOn(Relation::Friend, Card(0, true, 0, "", 3));
  player.Tap("Invite to guild");
  EXPECT_THAT(player.Alert(), HasSubstr("not yet of a level"));
  EXPECT_TRUE(player.Shows(WinID::SocialInteract));
  EXPECT_EQ(server.Unexpected<UnionInviteReq>(), 0);
  // A refused invitation leaves the menu open, so it is closed by hand here. The accepted one
  // below closes the menu itself, and the next OpenOn follows without a Close.
  player.Close(WinID::SocialInteract);
  OpenOn(Relation::Friend, Card(0, true, 0, "", 10));  // the guild's least level
  player.Tap("Invite to guild");
  EXPECT_EQ(server.Expect<UnionInviteReq>().invite_cid(), kTomas);
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
  OpenOn(Relation::Friend, Card(0, true, 0, "", 3));

  // Five gifts given reach the limit of five and are refused, while four leave room for one more.
  // The count changes under the same open menu, so it has to be read at the tap and not when the
  // menu opens.
  SocialMgr::Inst().SetBagPresentCount(5);
  player.Tap("Give a gift");
  EXPECT_THAT(player.Alert(), HasSubstr("5/5"));
  EXPECT_FALSE(player.Shows(WinID::BagGift));
  SocialMgr::Inst().SetBagPresentCount(4);
  player.Tap("Give a gift");
  EXPECT_TRUE(player.Shows(WinID::BagGift));

  // A month card with days left gives three gifts more.
  player.Close(WinID::BagGift);
  const auto card = New<YueKaRsp>();
  // Any positive number would do here; with the card the limit becomes 5 + 3 = 8, so a count of 7
  // passes and 8 is refused with "8/8".
  card->set_ykleftdays(12);
  WelfareData::Instance().YueKaData = card;
  OpenOn(Relation::Friend, Card(0, true, 0, "", 3));
  SocialMgr::Inst().SetBagPresentCount(7);
  player.Tap("Give a gift");
  EXPECT_TRUE(player.Shows(WinID::BagGift));
  player.Close(WinID::BagGift);
  OpenOn(Relation::Friend, Card(0, true, 0, "", 3));
  SocialMgr::Inst().SetBagPresentCount(8);
  player.Tap("Give a gift");
  EXPECT_THAT(player.Alert(), HasSubstr("8/8"));
  EXPECT_FALSE(player.Shows(WinID::BagGift));
  // The card's data sits in a singleton, so it is taken out again; otherwise the higher limit
  // would remain after this test.
  WelfareData::Instance().YueKaData = nullptr;
}

// Removing and blacklisting ask first; each button then asks the server about the player on the card, and the menu
// goes.
TEST_F(InteractionMenu, EachRelationButtonAsksTheServerAboutThePlayerAndCloses) {
  // Relation decides which button the menu offers, and deletes decides which of the two request
  // types is expected. Putting someone on the blacklist is an apply and lifting him a delete, both
  // with the group BlackList; removing a friend is a delete with the group Friend.
  struct Button {
    Relation relation;
    const char* text;
    bool asksFirst;
    bool deletes;
    SocialGroupType group;
  };
  for (const Button& b : {Button{Relation::Friend, "Remove friend", true, true, SocialGroupType::Friend},
                          Button{Relation::Normal, "Blacklist", true, false, SocialGroupType::BlackList},
                          Button{Relation::BlackList, "Lift blacklist", false, true, SocialGroupType::BlackList}}) {
    SCOPED_TRACE(b.text);
    OpenOn(b.relation, Card(0, true, 0, ""));
    // Drops what opening the menu has sent, so the count below covers the tap alone.
    server.ForgetRequests();
    player.Tap(b.text);
    if (b.asksFirst) {
      // The sum is zero only if neither request has gone out, so nothing may reach the server
      // before the "OK".
      EXPECT_EQ(server.Unexpected<CWDeleteRelationReq>() + server.Unexpected<CWApplyRelationReq>(), 0);
      player.Tap("OK");
    }
    if (b.deletes) {
      const auto asked = server.Expect<CWDeleteRelationReq>();
      // An assertion that stops the test, because the next line reads the first element of the
      // list.
      ASSERT_EQ(asked.playerIdList().Count(), 1);
      EXPECT_EQ(asked.playerIdList()[0], kTomas);
      EXPECT_EQ(asked.groupIndex(), static_cast<uint32_t>(b.group));
    } else {
      const auto asked = server.Expect<CWApplyRelationReq>();
      EXPECT_EQ(asked.playerId(), kTomas);
      EXPECT_EQ(asked.groupIndex(), static_cast<uint32_t>(b.group));
    }
    EXPECT_FALSE(player.Shows(WinID::SocialInteract));
    server.Settle();
  }

  // A whisper opens the social window on him as a recent contact.
  OpenOn(Relation::Normal, Card(0, true, 0, ""));
  player.Tap("Whisper");
  EXPECT_EQ(server.Expect<CWAddRecentListReq>().dstId(), kTomas);
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
  EXPECT_TRUE(player.Shows(WinID::Social));
  // The recent contacts on the client must hold him too, not just the request to the server.
  EXPECT_TRUE(SocialMgr::Inst().TemporaryLibrary()->Contains(kTomas));
}

// A player in a team is asked to take the player in; one in none is invited into the player's team.
TEST_F(InteractionMenu, TheTeamButtonsAskToJoinHisTeamOrInviteHimAndClose) {
  OpenOn(Relation::Normal, Card(0, true, 9, ""));
  player.Tap("Join the team");
  // Joining his team and inviting him are two request types; the card's team, 9 here and 0 below,
  // picks between them.
  EXPECT_EQ(server.Expect<CWApplyJoinReq>().playerId(), kTomas);
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));

  OpenOn(Relation::Normal, Card(0, true, 0, ""));
  player.Tap("Invite to team");
  EXPECT_EQ(server.Expect<CWInviteJoinReq>().playerId(), kTomas);
  EXPECT_FALSE(player.Shows(WinID::SocialInteract));
}

TEST_F(InteractionMenu, BlacklistingAsksFirstAndACancelKeepsTheMenu) {
  OpenOn(Relation::Normal, Card(0, true, 0, ""));
  player.Tap("Blacklist");
  EXPECT_THAT(player.Alert(), HasSubstr("Put Tomas Reed on your blacklist?"));
  // The loop over the relation buttons confirms with "OK"; this is the other way out, and it has
  // to leave the menu open.
  player.Tap("Cancel");
  EXPECT_TRUE(player.Shows(WinID::SocialInteract));
}

TEST_F(InteractionMenu, TheHeadBesideTheTargetFollowsTheChosenPlayerAndOpensTheMenu) {
  // He is in the scene only after the world has sent him. The test stops if that fails, since the
  // lines below use the actor without another check.
  ASSERT_TRUE(RunUntil([] { return bool(ActorMgr::Inst().FindActor(kTomas, enumSceneSpriteType::REMOTEPLAYER)); }));
  // The event announces the choice and the id records it. Both are set, because the head
  // disappears when the id is zero, as the end of this test shows.
  GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, kTomas);
  GameData::player()->CurrentSelectedActorId = kTomas;
  ASSERT_TRUE(player.CanTap("InteractHead"));
  // No card has been sent yet, so this level has to come from his figure in the world.
  EXPECT_TRUE(player.Sees("28"));
  const Property& his = *ActorMgr::Inst().FindActor(kTomas, enumSceneSpriteType::REMOTEPLAYER)->GetProperty();
  EXPECT_EQ(player.Find("InteractHead")->GetComponentsInChildren<Sprite>()[1]->SpriteName(),
            UIUtility::GetHeadStringByVocation(RoleVocation(his.prof()), static_cast<int>(his.sex()), true))
      << "his own head";
  // The menu knows him from the player's lists: blacklisted, he is offered for lifting.
  const auto listed = MenuOn(Relation::BlackList)->item;
  // Listed before the tap, as the relation is taken from the player's lists when the head opens
  // the menu.
  SocialMgr::Inst().BlacklistLibrary()->AddItem(listed);
  player.Tap("InteractHead");
  EXPECT_EQ(server.Expect<CWCharacterDetailReq>().charID(), kTomas);
  EXPECT_TRUE(player.Shows(WinID::SocialInteract));
  EXPECT_FALSE(player.CanTap("InteractHead"));
  server.Reply(Card(0, true, 0, ""));
  EXPECT_TRUE(player.CanTap("Lift blacklist"));
  EXPECT_FALSE(player.CanTap("Add friend"));
  EXPECT_EQ(player.Find("Anchor")->GetComponent<ScreenAnchor>()->anchor, Anchor::UpperCenter);
  SocialMgr::Inst().BlacklistLibrary()->ClearAll();

  // Chosen again while the menu is still open. The head can't be tapped then, and has to come back
  // once the menu closes.
  GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, kTomas);
  player.Close(WinID::SocialInteract);
  ASSERT_TRUE(player.CanTap("InteractHead"));
  const Ref<NPC> matchmaker = ActorMgr::Inst().GetNPCbyId(kMatchmaker);
  ASSERT_TRUE(matchmaker);
  matchmaker->SelectedEvent();
  player.Settle();
  EXPECT_FALSE(player.CanTap("InteractHead")) << "an NPC chosen: the head of the player before goes";

  GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, kTomas);
  ASSERT_TRUE(player.CanTap("InteractHead"));
  // No event goes with this change, so the head has to notice the cleared id by itself within the
  // two frames.
  GameData::player()->CurrentSelectedActorId = 0;
  RunFrames(2);
  EXPECT_FALSE(player.CanTap("InteractHead")) << "nobody chosen: the head goes";
}

// The head's menu knows him from his record in the world: a whisper from it files him among the recent contacts with
// his level, before any answer about him comes.
TEST_F(InteractionMenu, AWhisperFromTheHeadFilesThePlayerWithHisLevel) {
  ASSERT_TRUE(RunUntil([] { return bool(ActorMgr::Inst().FindActor(kTomas, enumSceneSpriteType::REMOTEPLAYER)); }));
  const Property& his = *ActorMgr::Inst().FindActor(kTomas, enumSceneSpriteType::REMOTEPLAYER)->GetProperty();
  const uint32_t level = his.level();
  // A zero level could not be told from one that was never filled in, so the comparison below
  // would prove nothing.
  ASSERT_NE(level, 0u);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UISelectedActorEvent, kTomas);
  GameData::player()->CurrentSelectedActorId = kTomas;
  player.Tap("InteractHead");
  server.Expect<CWCharacterDetailReq>();
  server.Reply(Card(0, true, 0, ""));
  // Muted only after the reply, because the menu's own query has to be answered before "Whisper"
  // can be tapped.
  server.Mute<CWCharacterDetailReq>();
  player.Tap("Whisper");
  ASSERT_TRUE(player.Shows(WinID::Social));
  int rows = 0;
  for (const auto& cell : player.Window<IWin>(WinID::Social)->GetNode()->GetComponentsInChildren<SocialItemData>()) {
    const auto entry = cell->Entry();
    // Cells may be empty, hidden or about someone else; skipping those leaves the visible rows
    // about him.
    if (!entry || entry->actorID != kTomas || !cell->GetNode()->IsActiveInHierarchy()) continue;
    ++rows;
    EXPECT_EQ(cell->GetNode()->FindInTree("level")->GetComponent<sp2dUILabel>()->GetText(), ToText(level));
    EXPECT_EQ(cell->GetNode()->FindInTree("vocation")->GetComponent<Sprite>()->SpriteName(),
              UIUtility::GetIconByRoleVocation(static_cast<int>(his.prof())))
        << "the mark of his class";
    EXPECT_FALSE(cell->GetNode()->FindInTree("head")->GetComponent<Sprite>()->IsGrey()) << "he is in sight, online";
  }
  // Without this count the test would pass when no row is found, since the checks inside the loop
  // would not run. Two rows would mean he was filed twice.
  EXPECT_EQ(rows, 1);
}

}  // namespace

// The sweep needs a filled parameter, because the window closes at once on an empty one.
SWEEP_WINDOW(SocialInteract) { return MenuOn(SocialInteractType::Friend); }

}  // namespace kelm
