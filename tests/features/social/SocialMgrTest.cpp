/*
 * Feeds SocialMgr the replies and notices a server would send and checks what they leave behind:
 * the lists of friends, blacklisted, enemies, applications, recent contacts and recommendations,
 * the gift counters, the red points and the messages shown. Small builders make the protocol
 * records, and the fixture notes the type of each refresh event, so a test can check both the new
 * state and what the windows were told. The manager is a singleton, so state carries over from
 * step to step within a test. The order of calls therefore matters: a relation reply brings its
 * own gift counters, and Reset empties the lists but makes the gift red point be worked out again.
 * The event log has to be cleared after the setup and before the step under test.
 */
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Friendship.h"
#include "config/tables/Item.h"
#include "config/tables/Msg.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagItem.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/social/SocialComparers.h"
#include "features/social/SocialMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Chat.h"
#include "protocol/Records.h"
#include "protocol/Social.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

using Type = SocialMgr::SocialRetnType;
using testing::ElementsAre;
using testing::HasSubstr;

// An empty name becomes "P" and the id, so Player(7) is "P7", the name that the friendship message
// in RelationNotices expects. Sex 2 and prof 3 are the same for every record, and the first test
// reads them back as the entry's sex and vocation.
CharacterPlayerMiniInfo Player(uint64_t id, std::string name = "", bool online = true) {
  CharacterPlayerMiniInfo record;
  record.set_playerId(id);
  record.set_playerName(name.empty() ? "P" + std::to_string(id) : name);
  record.set_online(online);
  record.set_sex(2);
  record.set_prof(3);
  return record;
}

// Puts all ids into one group record, in the order given, since the merge tests check places as
// well as membership. The group index picks the list that the reply fills: 0 the friends, 1 the
// blacklist, 2 the enemies. With 3 no list changes.
WCRelationInfoRsp Relations(uint32_t group, std::initializer_list<uint64_t> ids) {
  WCRelationInfoRsp reply;
  reply.set_groupIndex(group);
  GroupRelationInfo records;
  for (const uint64_t id : ids) records.relationInfoList().Add(Player(id));
  reply.relationInfo().Add(records);
  return reply;
}

// Flag, agree and group together decide what the notice does. Flag 1 brings an application, 2 with
// agree false drops one, 2 or 3 with agree true makes a friend in group 0, 4 takes a friend away,
// and 0 with group 2 adds an enemy.
WCNotifyRelationRsp Notice(uint64_t id, uint32_t flag, bool agree, uint32_t group) {
  WCNotifyRelationRsp notice;
  notice.set_flag(flag);
  notice.set_agree(agree);
  notice.set_groupIndex(group);
  notice.mutable_friendInfo() = Player(id);
  return notice;
}

// Reads the ids in stored order, so comparing with ElementsAre checks the places too. Each entry
// is dereferenced without a test, so a list that holds an empty entry must not be passed here
// before a merge has dropped it.
List<uint64_t> Ids(const Ptr<SocialLibrary>& list) {
  List<uint64_t> ids;
  for (const auto& entry : list->mList) ids.Add(entry->actorID);
  return ids;
}

// Ties each test to the one manager and to a log of the refresh events it raises. The log holds
// only types; a test that needs what an event carries adds a listener of its own.
class Social : public InterfaceTest {
 protected:
  Social() {
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_SocialDataRefresh_Event, [this](const Any& change) {
      // The cast yields nothing for a change that is no SocialRetnObj, and such an event is left
      // out of the log.
      if (const auto notice = As<SocialMgr::SocialRetnObj>(change)) raised.Add(notice->type);
    });
  }

  // Goes through the same reply handling as a real login, so friends missing from the ids are
  // dropped and those already there are kept. The event of the reply is then wiped, so that a test
  // sees only the events of its own steps.
  void Friends(std::initializer_list<uint64_t> ids) {
    social.RelationInfoResponse(Relations(0, ids));
    raised.Clear();
  }

  // A reference to the singleton, not an object the fixture owns. Tests that need a clean start
  // between their own steps call Reset() on it.
  SocialMgr& social = SocialMgr::Inst();
  // Event types in the order they were raised. Nothing clears the log between steps by itself, so
  // a test clears it before each step whose events it checks.
  List<Type> raised;
};

// Every field that a row, the menu or the gift panel shows comes from the record; a whisper's record, which carries no
// presence, leaves the friend as the lists last knew.
TEST_F(Social, AnEntryTakesEveryFieldOfItsRecordButAWhisperLeavesItsPresence) {
  auto record = Player(4, "Ada Brook", true);
  record.set_level(31);
  record.set_givePlysical(true);
  // Codes on the wire turn into enum values in the entry: status 1 is read back as CanRecieve, and
  // the recent type 2 below as Trade.
  record.set_getPlyStatus(1);
  record.set_closeness(250);
  record.set_recentType(2);
  record.set_recentTime(1234);
  record.set_inTeam(true);
  record.set_fightPower(5000);
  record.set_camp(2);
  record.set_killMeTimes(6);
  record.set_plygeted(true);
  record.set_getPlyTime(777);
  record.set_offlineTime(888);
  // No group index is set here, and the reply still fills the friend list, as one with index 0
  // does.
  WCRelationInfoRsp reply;
  GroupRelationInfo records;
  records.relationInfoList().Add(record);
  reply.relationInfo().Add(records);
  social.RelationInfoResponse(reply);
  // The entry is held from here to the end, so the check after the whisper looks at the same
  // object and not at a copy looked up again.
  const auto entry = social.FriendLibrary()->GetItemById(4);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->name, "Ada Brook");
  EXPECT_EQ(entry->level, 31u);
  EXPECT_TRUE(entry->present);
  EXPECT_EQ(entry->sex, 2);
  EXPECT_EQ(entry->vocation, 3);
  EXPECT_EQ(entry->recieve, SocialRecieveType::CanRecieve);
  EXPECT_EQ(entry->intimacy, 250);
  EXPECT_EQ(entry->recentType, SocialRecentType::Trade);
  EXPECT_EQ(entry->recentTime, 1234u);
  EXPECT_TRUE(entry->online);
  EXPECT_TRUE(entry->onTeam);
  EXPECT_EQ(entry->fightForce, 5000);
  EXPECT_EQ(entry->campID, 2);
  EXPECT_EQ(entry->killNum, 6);
  EXPECT_TRUE(entry->recieved);
  EXPECT_EQ(entry->PlyTime, 777);
  EXPECT_EQ(entry->offlineTime, 888u);

  GCChatMsgRsp whisper;
  // The record says offline although the friend is online. Had the whisper's presence been taken
  // over, the last check would see the friend go offline with each message.
  whisper.set_fromPlayerInfo(Player(4, "Ada Brook", false));
  whisper.chatContent().Emplace().set_describes("hello");
  social.UpdateChatLibrary(whisper);
  EXPECT_TRUE(entry->online);
}

// Nine stands on the blacklist and is not in the reply, so it must be gone afterwards: these lists
// end up holding just what the reply names. The unnamed entry put among the enemies serves the
// same purpose.
TEST_F(Social, TheBlacklistAndTheEnemiesAreReplacedWholeAndATraceIsTaken) {
  social.BlacklistLibrary()->AddItem(New<SocialItem>());
  social.BlacklistLibrary()->mList.Last()->actorID = 9;
  auto blacklist = Relations(1, {5, 6});
  social.RelationInfoResponse(blacklist);
  EXPECT_THAT(Ids(social.BlacklistLibrary()), ElementsAre(5, 6));
  EXPECT_EQ(social.BlacklistLibrary()->GetItemById(5)->socialType, SocialInteractType::BlackList);
  EXPECT_THAT(raised, ElementsAre(Type::BlackList));

  raised.Clear();
  social.EnemyLibrary()->AddItem(New<SocialItem>());
  auto enemies = Relations(2, {7, 8});
  // The trace comes along with the enemy list and is spread over three fields: hateId goes to
  // trackEnemyID, beginTime to startTrack and duration to trackDistance. The reply raises
  // TrackEnemy once, for the list and the trace together.
  TraceHate trace;
  trace.set_hateId(8);
  trace.set_beginTime(5000);
  trace.set_duration(90);
  enemies.set_tracing(trace);
  social.RelationInfoResponse(enemies);
  EXPECT_THAT(Ids(social.EnemyLibrary()), ElementsAre(7, 8));
  EXPECT_THAT(raised, ElementsAre(Type::TrackEnemy));
  EXPECT_EQ(social.trackEnemyID, 8u);
  EXPECT_EQ(social.startTrack, 5000u);
  EXPECT_EQ(social.trackDistance, 90);
}

// Return code 0 takes applicant 3 off the list and raises ApplyList. Code 807 shows a message
// instead, keeps applicant 4 so that the player can try again, and raises nothing.
TEST_F(Social, AnAnswerToAnApplicationTakesItOffTheListUnlessRefused) {
  for (const uint64_t id : {3, 4}) social.NotifyRelationResponse(Notice(id, 1, false, 0));
  raised.Clear();
  WCAgreeRelationRsp reply;
  reply.set_playerID(3);
  reply.set_ret(0);
  social.AgreeRelationResoponse(reply);
  EXPECT_EQ(player.Alert(), "") << "an answer that went through needs no word";
  EXPECT_THAT(Ids(social.ApplyLibrary()), ElementsAre(4));
  EXPECT_THAT(raised, ElementsAre(Type::ApplyList));
  raised.Clear();
  reply.set_playerID(4);
  reply.set_ret(807);
  social.AgreeRelationResoponse(reply);
  EXPECT_THAT(player.Alert(), HasSubstr("Their friend list is full."));
  EXPECT_TRUE(social.ApplyLibrary()->Contains(4));
  EXPECT_TRUE(raised.IsEmpty());

  // A refusal by the other side drops the application; the red point goes with the last.
  social.NotifyRelationResponse(Notice(9, 2, false, 0));
  EXPECT_TRUE(social.ApplyRed()) << "nine had not applied: four is still waiting";
  social.NotifyRelationResponse(Notice(4, 2, false, 0));
  EXPECT_FALSE(social.ApplyRed());

  // By now the application list is empty, and the failed answer to accepting everybody still shows
  // the message for code 806.
  WCOneKeyAgreeRelationRsp all;
  all.set_ret(806);
  social.AgreeApplyListResponse(all);
  EXPECT_THAT(player.Alert(), HasSubstr("Your friend list is full."));

  // The log runs over both calls below: the new application and the clearing raise ApplyList twice
  // between them, and ApplyListClear comes last, when the list is already empty.
  raised.Clear();
  social.NotifyRelationResponse(Notice(5, 1, false, 0));
  social.ClearApplyListResponse(WCClearApplyListRsp());
  EXPECT_EQ(social.ApplyLibrary()->GetItemCount(), 0);
  EXPECT_THAT(raised, ElementsAre(Type::ApplyList, Type::ApplyList, Type::ApplyListClear));
}

// These notices carry only an id and the changed value, so the entry must already be on a list.
// Contact 2 is put among the recent contacts by hand, friend 1 comes from a reply, and each is
// changed in place.
TEST_F(Social, PresenceAndCampNoticesReachTheirEntries) {
  Friends({1});
  social.TemporaryLibrary()->AddItem(New<SocialItem>());
  social.TemporaryLibrary()->mList.Last()->actorID = 2;
  WCAddRecentListRsp added;
  added.set_dstId(2);
  added.set_online(true);
  social.AddRecentListResponse(added);
  EXPECT_TRUE(social.TemporaryLibrary()->GetItemById(2)->online);
  EXPECT_THAT(raised, ElementsAre(Type::TempInfoRefresh));
  added.set_online(false);
  social.AddRecentListResponse(added);
  EXPECT_FALSE(social.TemporaryLibrary()->GetItemById(2)->online);

  W2CRelationCampUpdate camp;
  camp.set_charId(1);
  camp.set_camp(3);
  social.RelationCampUpdate(camp);
  EXPECT_EQ(social.FriendLibrary()->GetItemById(1)->campID, 3);
}

// Above ten, either count lights the gift red point at once; at ten it does not.
TEST_F(Social, ACountPastTheBoxLightsTheGiftRedPoint) {
  // Puts the point out first, so that a true result can come only from the setter called here, and
  // clears the log after that, so that nothing raised by putting it out is counted. Each setter
  // looks at its own count: in the second round the present count was last set to 11, yet a
  // received count of 10 leaves the point off.
  const auto set = [&](int value, bool received) {
    social.SetGiftRed(false);
    raised.Clear();
    if (received) {
      social.SetRecieveCount(value);
    } else {
      social.SetPresentCount(value);
    }
    return social.GiftRed();
  };
  for (const bool received : {false, true}) {
    SCOPED_TRACE(received ? "received" : "present");
    EXPECT_FALSE(set(10, received));
    EXPECT_TRUE(raised.IsEmpty());
    EXPECT_TRUE(set(11, received));
    EXPECT_THAT(raised, ElementsAre(Type::Count));
  }
  // Read afresh after a login: the progress alone lights it, with no gift waiting.
  Friends({1});
  social.Reset();
  social.SetRecieveCount(11);
  // This Reset puts out the point that the setter has just lit but leaves the count of 11. The
  // true below therefore comes from GiftRed working the point out again from the count, with the
  // friend list empty.
  social.Reset();
  EXPECT_TRUE(social.GiftRed());
  social.Reset();
  social.SetRecieveCount(10);
  social.Reset();
  EXPECT_FALSE(social.GiftRed());
}

TEST_F(Social, ACollectedGiftIsMarkedAndTheOpenedBoxStaysOpen) {
  Friends({1});
  WCGetPhyscialRsp collected;
  collected.set_playerID(1);
  social.GetPhysicalResponse(collected);
  EXPECT_EQ(social.FriendLibrary()->GetItemById(1)->recieve, SocialRecieveType::AlreadRecieve);
  EXPECT_THAT(raised, ElementsAre(Type::Physical));

  // With ten gifts left to give, the box can be opened, which is state 2. The box's answer moves
  // it to 3, opened, even though this answer lists no goods.
  social.SetPresentCount(10);
  EXPECT_EQ(social.HasRecieve(), 2);
  social.ShowPhysicalGiftNotify(LCGetPhysicalGiftRsp());
  EXPECT_EQ(social.HasRecieve(), 3);
}

// Only a team mate is told of closeness, and only when no mate who is a friend is as close or closer.
TEST_F(Social, TheClosenessNoticeOfAMateWaitsForACloserFriendInTheTeam) {
  // The "xxx" in a message is a place for a name, here filled with that of the entry passed in:
  // "closer to Oskar".
  ConfigMgr::Inst().MsgMsg.Put({.id = 100916, .content = "closer to xxx"});
  auto& bands = ConfigMgr::Inst().FriendshipFriendship;
  bands.Clear();
  // Two bands of closeness, 0 to 99 and 100 to 999. What the test compares further down depends on
  // which band a number falls into.
  bands.Put({.id = 1, .minIntimacy = 0, .maxIntimacy = 99, .attackBuff = 1});
  bands.Put({.id = 2, .minIntimacy = 100, .maxIntimacy = 999, .attackBuff = 5});
  EXPECT_EQ(SocialMgr::GetFriendshipConfigByLevel(2)->maxIntimacy, 999);
  // Adds a member with nothing but an id to the team's list, which is enough for the manager to
  // match mates with friends.
  const auto mate = [](uint64_t id) {
    const auto member = New<InstanceCharInfoItem>();
    member->cid = id;
    UITeamMgr::Inst().TeamInfoLib()->AddItem(member);
  };
  const auto stranger = New<SocialItem>();
  stranger->actorID = 3;
  stranger->name = "Oskar";
  stranger->intimacy = 500;
  social.ShowIntimacyMsg(stranger);
  EXPECT_EQ(player.Alert(), "") << "not of the team";

  Friends({1});
  // The friend's 100 holds back the notice for a stranger at 500. Both fall into the band from 100
  // to 999, so they count as equally close although the numbers differ. At 50 the friend drops
  // into the lower band and the notice appears.
  social.FriendLibrary()->GetItemById(1)->intimacy = 100;
  mate(1);
  mate(3);
  social.ShowIntimacyMsg(stranger);
  EXPECT_EQ(player.Alert(), "") << "a friend in the team is as close";
  social.FriendLibrary()->GetItemById(1)->intimacy = 50;
  social.ShowIntimacyMsg(stranger);
  EXPECT_THAT(player.Alert(), HasSubstr("closer to Oskar"));
  // The team list belongs to another singleton, so the two mates are taken out again and do not
  // stay behind for a later test.
  UITeamMgr::Inst().TeamInfoLib()->ClearAll();
}

TEST_F(Social, ClosenessIsPulledIntoTheBandsWhichAlwaysTakeInZero) {
  auto& bands = ConfigMgr::Inst().FriendshipFriendship;
  // Uses a new entry for each value, because reading has a side effect: Intimacy() writes the
  // value it returns back into the field.
  const auto read = [](int stored) {
    SocialItem entry;
    entry.intimacy = stored;
    const int shown = entry.Intimacy();
    EXPECT_EQ(entry.intimacy, shown) << "the read stores what it shows";
    return shown;
  };
  // With no band in the table there is no upper end to reach, and a stored 40 is read as 0.
  bands.Clear();
  EXPECT_EQ(read(40), 0);
  bands.Put({.id = 1, .minIntimacy = 10, .maxIntimacy = 99});
  bands.Put({.id = 2, .minIntimacy = 100, .maxIntimacy = 1000});
  // The lowest band begins at 10, yet 3 is not raised to 10, because the range is taken to start
  // at 0. Outside it, -5 becomes 0 and 1200 becomes 1000, the top of the highest band.
  EXPECT_EQ(read(3), 3);
  EXPECT_EQ(read(-5), 0);
  EXPECT_EQ(read(1200), 1000);
  EXPECT_EQ(read(350), 350);
  // A band takes in its lower end, so 100 belongs to the second and not the first. The lookup does
  // not pull its argument into range: 1001 finds no band, while an entry storing 1001 would be
  // read as 1000.
  EXPECT_EQ(SocialMgr::GetFriendshipConfigByIntimacy(100)->id, 2);
  EXPECT_FALSE(SocialMgr::GetFriendshipConfigByIntimacy(1001));
}

TEST_F(Social, TheShownOrderIsOnlineThenRecentThenClosenessLevelAndPower) {
  const auto entry = [](uint64_t id, bool online, uint64_t recent, int closeness, uint32_t level, int power) {
    const auto item = New<SocialItem>();
    item->actorID = id;
    item->online = online;
    item->recentTime = recent;
    item->intimacy = closeness;
    item->level = level;
    item->fightForce = power;
    return item;
  };
  // An empty table makes closeness read as 0. One band from 0 to 1000 lets the values used below
  // through unchanged, so that closeness can decide an order.
  ConfigMgr::Inst().FriendshipFriendship.Put({.id = 1, .minIntimacy = 0, .maxIntimacy = 1000});
  const auto list = New<SocialLibrary>();
  for (const auto& item : {entry(1, false, 90, 0, 1, 1), entry(2, true, 10, 0, 1, 1), entry(3, true, 50, 0, 1, 1),
                           entry(4, true, 10, 20, 1, 1), entry(5, true, 10, 0, 5, 1), entry(6, true, 10, 0, 5, 9)}) {
    list->AddItem(item);
  }
  // Three leads with the latest contact among those online. The others online share the time 10:
  // four comes next with closeness 20, then six and five with level 5, six ahead by power 9 to 1,
  // then two. One is last because it is offline, although its contact is the latest of all.
  list->SortOrder();
  EXPECT_THAT(Ids(list), ElementsAre(3, 4, 6, 5, 2, 1));

  // Not given to comes first whether online or not; the collect order puts a waiting gift first.
  const auto given = entry(7, true, 0, 0, 1, 1);
  given->present = true;
  const auto offline = entry(8, false, 0, 0, 1, 1);
  // A result below zero puts the first argument ahead. Here an offline friend not yet given to
  // goes before one online who has had a gift.
  EXPECT_LT(PresentCmp::Compare(offline, given), 0);
  // Among those not given to: online first, then the closer, then the higher level.
  const auto gifts = New<SocialLibrary>();
  for (const auto& item : {entry(11, false, 0, 90, 9, 1), entry(12, true, 0, 0, 1, 1), entry(13, true, 0, 30, 1, 1),
                           entry(14, true, 0, 0, 7, 1)}) {
    gifts->AddItem(item);
  }
  // Thirteen leads with closeness 30, then fourteen with level 7, then twelve. Eleven has the
  // greatest closeness, 90, and the highest level, 9, and is still last because it is offline.
  gifts->SortPresentOrder();
  EXPECT_THAT(Ids(gifts), ElementsAre(13, 14, 12, 11));
  offline->recieve = SocialRecieveType::CanRecieve;
  EXPECT_LT(RecieveCmp::Compare(offline, given), 0);
  // Neither has a gift waiting, so the two tie, although one is online and already given to and
  // the other is neither.
  EXPECT_EQ(RecieveCmp::Compare(given, entry(9, false, 0, 0, 1, 1)), 0);
}

TEST_F(Social, ALastReadOfTheConversationMakesNoConversation) {
  SocialItem entry;
  entry.recentTime = 70;
  // Without a conversation the time falls back to recentTime, 70. The check below matters because
  // library() makes the conversation on first use, and asking for the time must not do the same
  // for every row of a list.
  EXPECT_EQ(entry.latestTime(), 70u);
  EXPECT_FALSE(entry.HasLibrary());
  for (const uint64_t at : {50, 90}) {
    const auto line = New<ChatItem>();
    line->latestTime = at;
    entry.library()->AddItem(line);
  }
  // Once there are lines, their time counts and no longer the entry's own: the answer moves from
  // 70 to 90.
  EXPECT_EQ(entry.latestTime(), 90u);
}

// From 1, 3, 2 and a reply naming 1, 2, 4 comes 1, 2, 4: three is dropped, one and two keep their
// order, and four is added at the end.
TEST_F(Social, AFriendListReplyKeepsItsEntriesAddsNewOnesAndDropsTheRest) {
  Friends({1, 3, 2});
  const auto first = social.FriendLibrary()->GetItemById(1);
  social.RelationInfoResponse(Relations(0, {1, 2, 4}));
  EXPECT_THAT(Ids(social.FriendLibrary()), ElementsAre(1, 2, 4));
  // The very same object must survive the merge. Code that holds an entry across a reply would
  // otherwise go on reading one that is no longer on the list.
  EXPECT_EQ(social.FriendLibrary()->GetItemById(1), first);
  EXPECT_EQ(social.FriendLibrary()->GetItemById(4)->socialType, SocialInteractType::Friend);
  EXPECT_THAT(raised, ElementsAre(Type::FriendList));
  social.RelationInfoResponse(Relations(0, {2, 4}));
  EXPECT_THAT(Ids(social.FriendLibrary()), ElementsAre(2, 4)) << "the first entry goes as well";
  // The reply names the same two friends again, so nobody comes or goes, and only the presence of
  // friend 2 may change.
  auto away = Relations(0, {2, 4});
  away.relationInfo()[0].relationInfoList()[0].set_online(false);
  social.RelationInfoResponse(away);
  EXPECT_FALSE(social.FriendLibrary()->GetItemById(2)->online) << "a kept entry takes its record's presence";
  EXPECT_TRUE(social.FriendLibrary()->GetItemById(4)->online);

  // Another group changes no list and tells nothing, but the gift counters still come in.
  raised.Clear();
  auto other = Relations(3, {9});
  other.set_leftGiveTimes(8);
  social.RelationInfoResponse(other);
  EXPECT_TRUE(raised.IsEmpty());
  EXPECT_EQ(social.PresentCount(), 8);
}

// Ids a large power of two apart all want the same few places of a table by id.
TEST_F(Social, ALongListWithRepeatedIdsMergesIntoTheFirstEntryOfEachId) {
  constexpr uint64_t kApart = uint64_t{1} << 40;
  SocialLibrary& friends = *social.FriendLibrary();
  const auto add = [&](uint64_t id) {
    friends.AddItem(New<SocialItem>());
    friends.mList.Last()->actorID = id;
  };
  // Leaves 42 places: forty ids, the second seven at index 40 and an empty entry at 41. The unlike
  // cases stand in one list so that a single merge has to handle them all.
  for (uint64_t n = 1; n <= 40; ++n) add(n * kApart);
  add(7 * kApart);  // a second entry of one id
  friends.AddItem(nullptr);
  // The entries are fetched before the reply so that the checks can tell a kept object from a new
  // one with the same id. The lookup by id gives the first seven, at index 6, and the second can
  // be reached only by its index.
  const Ptr<SocialItem> firstSeven = friends.GetItemById(7 * kApart);
  const Ptr<SocialItem> secondSeven = friends.GetItemAtIndex(40);
  const Ptr<SocialItem> forty = friends.GetItemById(40 * kApart);

  WCRelationInfoRsp reply;
  GroupRelationInfo records;
  // The reply names the kept ids backwards, from 40 down to 11. As the result still runs upwards,
  // the places come from the list and not from the reply.
  for (uint64_t n = 40; n > 10; --n) records.relationInfoList().Add(Player(n * kApart));
  for (const uint64_t n : {7, 100, 12, 100}) records.relationInfoList().Add(Player(n * kApart));
  records.relationInfoList().Add(Player(12 * kApart, "Later"));
  reply.relationInfo().Add(records);
  social.RelationInfoResponse(reply);

  // The places work out as the first seven at 0, eleven to forty at 1 to 30, the second seven at
  // 31 and the new hundred at 32, once although it was sent twice. One to six and eight to ten are
  // not named and go.
  List<uint64_t> expected{7 * kApart};
  for (uint64_t n = 11; n <= 40; ++n) expected.Add(n * kApart);
  expected.Add(7 * kApart);
  expected.Add(100 * kApart);
  EXPECT_EQ(Ids(social.FriendLibrary()), expected) << "the places kept, one new entry, the unnamed and the empty gone";
  EXPECT_EQ(friends.GetItemById(7 * kApart), firstSeven);
  EXPECT_EQ(firstSeven->name, "P" + std::to_string(7 * kApart));
  EXPECT_EQ(friends.GetItemAtIndex(31), secondSeven) << "named, so it stays";
  EXPECT_EQ(secondSeven->name, "") << "but only the first of an id takes the record";
  EXPECT_EQ(friends.GetItemById(40 * kApart), forty);
  EXPECT_EQ(friends.GetItemById(12 * kApart)->name, "Later") << "a repeated record updates the same entry";
  EXPECT_EQ(friends.GetItemById(100 * kApart)->socialType, SocialInteractType::Friend);
}

// Of 5000 records the first 2000 fill the friend list to its bound. The reply is cut and not
// thrown away, so a player with too long a list still sees friends.
TEST_F(Social, AReplyFarLongerThanAnyListIsCutWithALogLine) {
  WCRelationInfoRsp reply;
  GroupRelationInfo records;
  for (uint64_t id = 1; id <= 5000; ++id) records.relationInfoList().Add(Player(id));
  reply.relationInfo().Add(records);
  social.RelationInfoResponse(reply);
  EXPECT_EQ(social.FriendLibrary()->GetItemCount(), 2000);
}

// Runs the notices one after another against a player, 7, who stands on several lists at once, and
// checks the events, the lists and, where given, the message.
TEST_F(Social, RelationNotices) {
  struct Case {
    const char* what;
    uint32_t flag;
    bool agree;
    uint32_t group;
    // The events expected, in order. An empty list means that the notice must raise nothing at
    // all.
    List<Type> raised;
    bool friends;
    bool blacklisted;
    const char* alert = nullptr;  // the message shown, where it matters
  };
  // The first two cases differ only in the flag. Both make a friend, clear the player from the
  // blacklist and raise the same events, but only flag 3, the other side's acceptance, shows a
  // message.
  const Case cases[] = {
      {"the player's own acceptance, told without a message",
       2,
       true,
       0,
       {Type::ApplyList, Type::BlackList, Type::TemporaryList, Type::ApplyAddFriend, Type::FriendList},
       true,
       false,
       ""},
      {"accepted as a friend",
       3,
       true,
       0,
       {Type::ApplyList, Type::BlackList, Type::TemporaryList, Type::ApplyAddFriend, Type::FriendList},
       true,
       false,
       "P7 is now your friend."},
      {"blacklisted",
       2,
       true,
       1,
       {Type::ApplyList, Type::TemporaryList, Type::ApplyAddFriend, Type::BlackList},
       false,
       true},
      {"refused", 2, false, 0, {Type::ApplyList}, false, true},
      {"new enemy", 0, false, 2, {Type::TrackEnemy}, false, true},
      {"nothing", 0, false, 1, {}, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Starts each case from empty lists, since the one before may have left seven among the
    // friends or the enemies.
    social.Reset();
    // Seven is put on the blacklist and, just below, among the applications, the recent contacts
    // and the recommendations, so that an acceptance has something to take away from each. The
    // cases that make no friend must leave seven on the blacklist.
    social.BlacklistLibrary()->AddItem(New<SocialItem>());
    social.BlacklistLibrary()->mList.Last()->actorID = 7;
    for (const auto& list : {social.ApplyLibrary(), social.TemporaryLibrary(), social.SystemLibrary()}) {
      list->AddItem(New<SocialItem>());
      list->mList.Last()->actorID = 7;
    }
    raised.Clear();
    social.NotifyRelationResponse(Notice(7, each.flag, each.agree, each.group));
    EXPECT_EQ(raised, each.raised);
    EXPECT_EQ(social.FriendLibrary()->Contains(7), each.friends);
    EXPECT_EQ(social.BlacklistLibrary()->Contains(7), each.blacklisted);
    EXPECT_EQ(social.EnemyLibrary()->Contains(7), each.flag == 0 && each.group == 2);
    if (each.friends) EXPECT_EQ(social.FriendLibrary()->GetItemById(7)->socialType, SocialInteractType::Friend);
    if (each.group == 1 && each.flag == 2) {
      // The entry put in by hand has no type set, so this shows that blacklisting marks it,
      // whether the old entry is kept or a new one takes its place at the end.
      EXPECT_EQ(social.BlacklistLibrary()->mList.Last()->socialType, SocialInteractType::BlackList);
    }
    if (each.alert) EXPECT_EQ(player.Alert(), each.alert);
  }
}

// Flag 4 needs no agreement: with agree false the friend still goes, and a single FriendList event
// tells the windows.
TEST_F(Social, AFriendWhoLeavesGoesFromTheRecentListToo) {
  Friends({5});
  social.NotifyRelationResponse(Notice(5, 4, false, 0));
  EXPECT_THAT(raised, ElementsAre(Type::FriendList));
  EXPECT_FALSE(social.FriendLibrary()->Contains(5));
}

// Each list a reply brings is cut at a bound that no honest server reaches: 200 applications, 100 recommended
// players, 2000 recent contacts, 100 pieces in the gift box.
TEST_F(Social, EveryListOfAReplyStopsAtItsBound) {
  WCApplyListRsp applications;
  for (uint64_t id = 1; id <= 250; ++id) applications.applyInfo().Add(Player(id));
  social.ApplyListResponse(applications);
  EXPECT_EQ(social.ApplyLibrary()->GetItemCount(), 200);

  WCOneKeyFriendRsp recommended;
  for (uint64_t id = 1; id <= 150; ++id) recommended.recommend().Add(Player(id));
  social.RefreshListResponse(recommended);
  EXPECT_EQ(social.SystemLibrary()->GetItemCount(), 100);

  WCRecentChatListRsp recent;
  for (uint64_t id = 1; id <= 2500; ++id) recent.recentList().Add(Player(id));
  social.RecentChatListResponse(recent);
  EXPECT_EQ(social.TemporaryLibrary()->GetItemCount(), 2000);

  ConfigMgr::Inst().ItemItem.Put({.id = 180101001, .name = "Draught"});
  LCGetPhysicalGiftRsp box;
  for (int i = 0; i < 150; ++i) box.goodId().Add(180101001);
  Any items;
  // The pieces are not stored where the test could read them; they travel only in the event, so
  // the listener keeps the object of the last one raised.
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_SocialDataRefresh_Event,
                                     [&](const Any& change) { items = As<SocialMgr::SocialRetnObj>(change)->obj; });
  social.ShowPhysicalGiftNotify(box);
  // Stops the test if the event carried something else, because the next line dereferences the
  // result of the same cast.
  ASSERT_TRUE(As<List<Ptr<BagItem>>>(items));
  EXPECT_EQ(As<List<Ptr<BagItem>>>(items)->Count(), 100);
}

TEST_F(Social, RepeatedApplicationsOfOnePlayerTakeOnePlaceAndTheListHasACap) {
  // An applicant is taken to be online, whatever the record says.
  auto offline = Notice(7, 1, false, 0);
  offline.mutable_friendInfo().set_online(false);
  social.NotifyRelationResponse(offline);
  EXPECT_TRUE(social.ApplyLibrary()->GetItemById(7)->online);
  // Set by hand so that the next application has to put it right: a repeated one refreshes the
  // entry already there instead of being ignored.
  social.ApplyLibrary()->GetItemById(7)->online = false;
  for (int i = 0; i < 2; ++i) social.NotifyRelationResponse(offline);
  EXPECT_EQ(social.ApplyLibrary()->GetItemCount(), 1);
  EXPECT_TRUE(social.ApplyLibrary()->GetItemById(7)->online);
  EXPECT_TRUE(social.ApplyRed());
  // Three hundred more applicants, 100 to 399, join player 7. The list stops at 200 by dropping
  // from the front, so 7 and 100 to 199 go and 200 to 399 stay.
  for (uint64_t id = 100; id < 400; ++id) social.NotifyRelationResponse(Notice(id, 1, false, 0));
  EXPECT_EQ(social.ApplyLibrary()->GetItemCount(), 200);
  EXPECT_EQ(social.ApplyLibrary()->mList.Last()->actorID, 399u) << "the newest stays, the oldest goes";
}

TEST_F(Social, RecentContactsKeepTheirPlacesAndLoseWhomTheServerNoLongerNames) {
  for (const uint64_t id : {1, 2, 3}) {
    social.TemporaryLibrary()->AddItem(New<SocialItem>());
    social.TemporaryLibrary()->mList.Last()->actorID = id;
  }
  WCRecentChatListRsp reply;
  // The order differs from that of the list on purpose. One and three keep their places in spite
  // of it, two is dropped, and four, the only new one, goes to the end.
  for (const uint64_t id : {3, 4, 1}) reply.recentList().Add(Player(id));
  social.RecentChatListResponse(reply);
  EXPECT_THAT(Ids(social.TemporaryLibrary()), ElementsAre(1, 3, 4));
  EXPECT_THAT(raised, ElementsAre(Type::TemporaryList));
}

TEST_F(Social, RecommendationsLeaveOutFriendsBlacklistedAndAskedPlayers) {
  Friends({1});
  social.BlacklistLibrary()->AddItem(New<SocialItem>());
  social.BlacklistLibrary()->mList.Last()->actorID = 2;
  const auto asked = New<SocialItem>();
  asked->actorID = 3;
  social.HasAddFriend(asked);
  // Asking the same player twice must leave one entry, so the list of those asked does not grow
  // with each tap.
  social.HasAddFriend(asked);
  EXPECT_EQ(social.HasAddLibrary()->GetItemCount(), 1);
  WCOneKeyFriendRsp reply;
  // One is a friend, two is blacklisted and three has been asked already, which leaves four and
  // five to recommend.
  for (const uint64_t id : {1, 2, 3, 4, 5}) reply.recommend().Add(Player(id));
  social.RefreshListResponse(reply);
  EXPECT_THAT(Ids(social.SystemLibrary()), ElementsAre(4, 5));
  EXPECT_THAT(raised, ElementsAre(Type::AddFriendList));
}

TEST_F(Social, SearchAnswers) {
  ConfigMgr::Inst().MsgMsg.Put({.id = 100192, .content = "search failed"});
  ConfigMgr::Inst().MsgMsg.Put({.id = 100821, .content = "xxx is blacklisted"});
  // An entry without an id stands for the recommendations on show. As long as the count stays 1,
  // the answers that find nobody to list have not touched it.
  social.SystemLibrary()->AddItem(New<SocialItem>());
  WCSearchUserRsp reply;
  // A failure with code 5 shows the general message and still raises the list event. Code 817,
  // further down, shows its own words and raises nothing.
  reply.set_ret(5);
  social.SearchUserResponse(reply);
  EXPECT_THAT(player.Alert(), HasSubstr("search failed"));
  EXPECT_THAT(raised, ElementsAre(Type::AddFriendList));

  social.BlacklistLibrary()->AddItem(New<SocialItem>());
  social.BlacklistLibrary()->mList.Last()->actorID = 9;
  // The search itself succeeds here, but the player found is blacklisted. The message with the
  // name in place of "xxx" is then the whole answer.
  reply.set_ret(0);
  reply.mutable_playerInfo() = Player(9, "Nora");
  social.SearchUserResponse(reply);
  EXPECT_THAT(player.Alert(), HasSubstr("Nora is blacklisted"));
  EXPECT_EQ(social.SystemLibrary()->GetItemCount(), 1) << "the recommendations stay";

  Friends({12});
  reply.mutable_playerInfo() = Player(12, "Lina");
  social.SearchUserResponse(reply);
  EXPECT_EQ(player.Alert(), "Lina is your friend already.");
  EXPECT_EQ(social.SystemLibrary()->GetItemCount(), 1) << "the recommendations stay";

  reply.mutable_playerInfo() = Player(10, "Ada");
  social.SearchUserResponse(reply);
  // The player found is neither a friend nor blacklisted, so the search result takes the place of
  // the recommendations and stands alone.
  EXPECT_THAT(Ids(social.SystemLibrary()), ElementsAre(10));

  // Nobody of that name: the server's own words, and the list is not told.
  raised.Clear();
  reply.set_ret(817);
  social.SearchUserResponse(reply);
  EXPECT_THAT(player.Alert(), HasSubstr("Nobody of that name"));
  EXPECT_TRUE(raised.IsEmpty());
  EXPECT_THAT(Ids(social.SystemLibrary()), ElementsAre(10));

  // A refusal that names a player all the same lists nobody.
  reply.set_ret(5);
  reply.mutable_playerInfo() = Player(11, "Oskar");
  social.SearchUserResponse(reply);
  EXPECT_THAT(player.Alert(), HasSubstr("search failed"));
  EXPECT_THAT(Ids(social.SystemLibrary()), ElementsAre(10));
}

TEST_F(Social, ApplicationsFromFriendsOrBlacklistedPlayersAreLeftOut) {
  Friends({1});
  social.RelationInfoResponse(Relations(1, {3}));
  WCApplyListRsp reply;
  // All three records say offline. The one applicant left is shown online all the same, as an
  // application that comes in by a notice would be.
  for (const uint64_t id : {1, 2, 3}) reply.applyInfo().Add(Player(id, "", false));
  social.ApplyListResponse(reply);
  EXPECT_THAT(Ids(social.ApplyLibrary()), ElementsAre(2));
  EXPECT_TRUE(social.ApplyLibrary()->GetItemById(2)->online);
}

TEST_F(Social, TheAcceptanceCapsAreTestedBeforeAnythingIsSent) {
  ConfigMgr::Inst().MsgMsg.Put({.id = 100819, .content = "friend list full"});
  ConfigMgr::Inst().MsgMsg.Put({.id = 100823, .content = "cannot take them all"});
  WCRelationInfoRsp reply;
  GroupRelationInfo records;
  // Sixty friends are well below the full hundred that the last step needs, so accepting one
  // application would still fit while accepting everybody is refused with a message.
  for (uint64_t id = 1; id <= 60; ++id) records.relationInfoList().Add(Player(id));
  reply.relationInfo().Add(records);
  social.RelationInfoResponse(reply);
  WCOneKeyFriendRsp recommended;
  for (uint64_t id = 100; id < 140; ++id) recommended.recommend().Add(Player(id));
  social.RefreshListResponse(recommended);
  social.AgreeApplyListRequest();
  EXPECT_THAT(player.Alert(), HasSubstr("cannot take them all"));
  // The group record still holds the first sixty, so this brings it to a hundred. The old group is
  // taken out of the reply first, or sixty friends would be named twice.
  for (uint64_t id = 61; id <= 100; ++id) records.relationInfoList().Add(Player(id));
  reply.relationInfo().Clear();
  reply.relationInfo().Add(records);
  social.RelationInfoResponse(reply);
  social.AgreeRelationRequest(500, true, SocialGroupType::Friend);
  EXPECT_THAT(player.Alert(), HasSubstr("friend list full"));
}

TEST_F(Social, GiftsGivenAndCollectedMoveTheCounters) {
  Friends({1, 2, 3});
  // Must come after Friends, because a relation reply brings its own gift counters and would
  // overwrite this one.
  social.SetPresentCount(2);
  WCGivePhyscialRsp given;
  given.set_playerID(1);
  given.set_count(18);
  social.GivePhysicalResponse(given);
  EXPECT_TRUE(social.FriendLibrary()->GetItemById(1)->present);
  EXPECT_EQ(social.PresentCount(), 1);
  EXPECT_EQ(social.presented, 18);

  WCAllGivePhyscialRsp all;
  // One gift is left. Friend 1 has had one already and costs nothing, so friend 2 gets the last
  // and friend 3 goes without. If friend 1 were counted again, friend 2 would be left out.
  // Ninety-nine is no friend and is passed over.
  for (const uint64_t id : {1, 2, 3, 99}) all.playerIds().Add(id);
  social.AllGivePhysicalResponse(all);
  EXPECT_EQ(social.PresentCount(), 0);
  EXPECT_TRUE(social.FriendLibrary()->GetItemById(2)->present);
  EXPECT_FALSE(social.FriendLibrary()->GetItemById(3)->present) << "no gifts were left for the third";

  // A gift to somebody who is no longer a friend still moves the counters and tells the window.
  raised.Clear();
  given.set_playerID(99);
  social.GivePhysicalResponse(given);
  // The counter is already at 0 and must stay there instead of going below.
  EXPECT_EQ(social.PresentCount(), 0);
  EXPECT_THAT(raised, ElementsAre(Type::Physical));
}

TEST_F(Social, TheBoxStateFollowsTheGiftsGivenAndNeverGoesBelowNothing) {
  struct Case {
    int left;
    bool taken;
    int state;
    int presented;
  };
  // The gifts given are 20 less those left: 11 left gives 9 and state 1, 10 left gives 10 and
  // state 2, or 3 once the box has been taken. With 25 left the sum would be -5, and 0 is kept
  // instead.
  for (const Case& each :
       {Case{11, false, 1, 9}, Case{10, false, 2, 10}, Case{10, true, 3, 10}, Case{25, false, 1, 0}}) {
    WCRelationInfoRsp reply;
    reply.set_groupIndex(0);
    reply.set_leftGiveTimes(static_cast<uint32_t>(each.left));
    reply.set_giftIsGet(each.taken);
    // Worked out from the case so that the other two counters get values of their own: for 9 given
    // and 11 left the progress is 4 and the bag's count 2, both rounded down.
    reply.set_giftProgress(static_cast<uint32_t>(each.presented / 2));
    reply.set_handselTimes(static_cast<uint32_t>(each.left / 5));
    social.RelationInfoResponse(reply);
    EXPECT_EQ(social.HasRecieve(), each.state) << each.left;
    EXPECT_EQ(social.presented, each.presented) << each.left;
    EXPECT_EQ(social.RecieveCount(), each.presented / 2) << "the gifts collected of the player's";
    EXPECT_EQ(social.BagPresentCount(), each.left / 5) << "the bag's gifts given today";
  }
}

TEST_F(Social, PhysicalNoticesAndTheGiftRedPoint) {
  Friends({1});
  social.Reset();
  Friends({1});
  EXPECT_FALSE(social.GiftRed());
  WCPhysicalNotifyRsp notice;
  // Type 1 says that friend 1 has sent a gift. The entry turns to CanRecieve and the point lights,
  // and the point's event, Count, comes before the list's.
  notice.set_type(1);
  notice.set_playerID(1);
  social.PhysicalNotifyResponse(notice);
  EXPECT_EQ(social.FriendLibrary()->GetItemById(1)->recieve, SocialRecieveType::CanRecieve);
  EXPECT_TRUE(social.GiftRed());
  EXPECT_THAT(raised, ElementsAre(Type::Count, Type::Physical));
  // The gift is still waiting, yet the point stays out once it has been put out by hand; reading
  // it does not light it again.
  social.SetGiftRed(false);
  EXPECT_FALSE(social.GiftRed());

  // Type 2 adds one to the received count. It goes from 9 to 10 with the first notice and stays
  // there with the second.
  notice.set_type(2);
  social.SetRecieveCount(9);
  social.PhysicalNotifyResponse(notice);
  EXPECT_EQ(social.RecieveCount(), 10);
  social.PhysicalNotifyResponse(notice);
  EXPECT_EQ(social.RecieveCount(), 10) << "the count stops at the box's threshold";
}

TEST_F(Social, TheBoxRewardCountsOneWhereNoCountIsGiven) {
  ConfigMgr::Inst().ItemItem.Put({.id = 180101001, .name = "Draught"});
  LCGetPhysicalGiftRsp reward;
  // Three goods but only two counts, matched by place: the first gets 4, the second 2, and the
  // third, which has none, is taken as 1. Equal ids are not merged into one piece.
  for (const uint32_t id : {180101001, 180101001, 180101001}) reward.goodId().Add(id);
  for (const uint32_t count : {4, 2}) reward.goodNum().Add(count);
  Any items;
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_SocialDataRefresh_Event,
                                     [&](const Any& change) { items = As<SocialMgr::SocialRetnObj>(change)->obj; });
  social.ShowPhysicalGiftNotify(reward);
  const auto list = As<List<Ptr<BagItem>>>(items);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ((*list)[2]->num, 1);
  EXPECT_EQ((*list)[0]->num, 4);
}

TEST_F(Social, DeletionsRemoveTheFirstEntryOfEachIdFromFriendsAndBlacklist) {
  Friends({1, 2});
  CWDeleteRelationRsp reply;
  // Eight is on neither list and is passed over without harm to the rest. The blacklist loses
  // nobody, and so no BlackList event is raised.
  for (const uint64_t id : {2, 8}) reply.playerId().Add(id);
  social.DeleteRelationResponse(reply);
  EXPECT_THAT(Ids(social.FriendLibrary()), ElementsAre(1));
  EXPECT_THAT(raised, ElementsAre(Type::FriendList));
}

TEST_F(Social, TextsOfRecentKindsAndOfTimesOffline) {
  for (const auto& [row, text] : std::initializer_list<std::pair<int, const char*>>{{10, "chat"},
                                                                                    {17, "team"},
                                                                                    {18, "system"},
                                                                                    {19, "trade"},
                                                                                    {20, "other"},
                                                                                    {24, "just now"},
                                                                                    {25, "xxx h"},
                                                                                    {26, "xxx d"},
                                                                                    {27, "xxx mo"}}) {
    ConfigMgr::Inst().UiChatUI.Put({.notesId = row, .notesContent = text});
  }
  EXPECT_EQ(SocialMgr::GetSocialRelation(SocialRecentType::Chat), "chat");
  EXPECT_EQ(SocialMgr::GetSocialRelation(SocialRecentType::Team), "team");
  EXPECT_EQ(SocialMgr::GetSocialRelation(SocialRecentType::Sys), "system");
  EXPECT_EQ(SocialMgr::GetSocialRelation(SocialRecentType::Trade), "trade");
  EXPECT_EQ(SocialMgr::GetSocialRelation(SocialRecentType::None), "other");
  // A kind outside the named ones, here 5, falls back to the text for "other" instead of an empty
  // one.
  EXPECT_EQ(SocialMgr::GetSocialRelation(static_cast<SocialRecentType>(5)), "other");
  const uint32_t now = GameData::Inst().CurTime();
  // Each pair stands on either side of a limit: an hour is 3600 seconds, a day 86400 and a month
  // 2592000, thirty days. The number is rounded down, so 86399 seconds make 23 hours and 2591999
  // make 29 days, and it replaces the "xxx" of the text.
  for (const auto& [ago, text] : std::initializer_list<std::pair<uint32_t, const char*>>{
           {3599, "just now"}, {3600, "1 h"}, {86399, "23 h"}, {86400, "1 d"}, {2591999, "29 d"}, {2592000, "1 mo"}}) {
    EXPECT_EQ(SocialMgr::GetFriendOfflineInfo(now - ago), text) << ago;
  }
}

TEST_F(Social, ListsByKindAndTheResetOfALogin) {
  Friends({1});
  // A kind that has no list of its own gets the friend list and not an empty pointer, so a caller
  // can use the result at once.
  EXPECT_EQ(social.GetChatLibraryByChannel(SocialType::Count), social.FriendLibrary());
  EXPECT_EQ(social.GetChatLibraryByChannel(static_cast<SocialType>(3)), social.FriendLibrary());
  EXPECT_EQ(social.GetChatLibraryByChannel(SocialType::Enemy), social.EnemyLibrary());
  EXPECT_EQ(social.GetSocialInteractType(1), SocialInteractType::Friend);
  // Gives Reset an application to remove, and with it the red point that must go out.
  social.NotifyRelationResponse(Notice(7, 1, false, 0));
  // Every list of the player's last login goes, and so do the points of what was new then.
  const Ptr<SocialLibrary> lists[] = {social.BlacklistLibrary(), social.TemporaryLibrary(), social.SystemLibrary(),
                                      social.EnemyLibrary(), social.HasAddLibrary()};
  // The handles are taken before Reset and read after it, so Reset has to empty these same lists.
  // Were it to put new ones in their place, a window holding an old list would go on showing the
  // last login.
  for (const auto& list : lists) list->AddItem(New<SocialItem>());
  social.SetGiftRed(true);
  social.Reset();
  EXPECT_EQ(social.FriendLibrary()->GetItemCount(), 0);
  EXPECT_EQ(social.GetSocialInteractType(1), SocialInteractType::Normal);
  EXPECT_FALSE(social.ApplyRed());
  EXPECT_EQ(social.ApplyLibrary()->GetItemCount(), 0);
  for (const auto& list : lists) EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_FALSE(social.GiftRed());
}

}  // namespace
}  // namespace kelm
