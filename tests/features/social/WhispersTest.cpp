/*
 * Feeds the social manager hand-built server messages and checks which list entries, unread marks,
 * tracking fields and refresh events result. The fixture puts one friend and one recent contact in
 * place and writes the refreshes it hears into a shared list, so a test can check both that
 * something was announced and in what order. Most tests call the manager's handlers directly,
 * while the refused relation and gift replies are pushed through the sandbox server. Requests the
 * manager sends are read back from that server, and tests that count them use up or forget the
 * earlier ones first.
 */
#include <gmock/gmock.h>

#include "config/tables/Area.h"
#include "config/tables/Map.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/social/marry/MarryMgr.h"
#include "protocol/Chat.h"
#include "protocol/Social.h"
#include "tests/support/Errors.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using Retn = SocialMgr::SocialRetnType;

// The fixture files the first two ids as a friend and a recent contact. The stranger and the enemy
// start in no list, so a test that needs them listed adds them itself.
constexpr uint64_t kFriend = 700001;
constexpr uint64_t kRecent = 700002;
constexpr uint64_t kStranger = 700003;
constexpr uint64_t kEnemy = 700004;
constexpr int kTown = 100001;
constexpr int kArena = 8300201;

// Profession and sex are both fixed at 2, so a test can give a list entry other values and see
// which source a chat line was drawn from.
CharacterPlayerMiniInfo Record(uint64_t id, const std::string& name) {
  CharacterPlayerMiniInfo record;
  record.set_playerId(id);
  record.set_playerName(name);
  record.set_prof(2);
  record.set_sex(2);
  return record;
}

// The sender is named "Sender" whatever the id, unlike the names in the lists, so a check on a
// name shows whether it came from the message or from the entry. The text goes in raw, including a
// size prefix such as "120,40." if the test supplies one.
GCChatMsgRsp Whisper(uint64_t from, const std::string& text) {
  GCChatMsgRsp message;
  message.set_chatType(CHAT_TYPE::CHAT_TYPE_PRIVATE);
  message.set_fromPlayerInfo(Record(from, "Sender"));
  message.chatContent().Emplace().set_describes(text);
  return message;
}

// Fills in id and name alone. An entry made this way starts offline, so tests that need an online
// enemy set that themselves.
Ptr<SocialItem> Entry(uint64_t id, const std::string& name) {
  const auto entry = New<SocialItem>();
  entry->actorID = id;
  entry->name = name;
  return entry;
}

class Whispers : public InWorld {
 protected:
  SocialMgr& social = SocialMgr::Inst();
  // The social refreshes as "chat" or the list event's type, in the order heard.
  List<std::string> heard;

  // Both lists are seeded here so that a whisper from either id finds an existing entry instead of
  // creating one.
  Whispers() {
    social.FriendLibrary()->AddItem(Entry(kFriend, "Ada Brook"));
    social.TemporaryLibrary()->AddItem(Entry(kRecent, "Tomas Reed"));
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_SocialChatRefresh_Event,
                                       [this](const Any&) { heard.Add("chat"); });
    // The type is recorded as its number: a line for a friend is heard as "6", one for a recent
    // contact as "4". Data of another kind is ignored.
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_SocialDataRefresh_Event, [this](const Any& data) {
      if (const auto change = As<SocialMgr::SocialRetnObj>(data)) heard.Add(ToText(static_cast<int>(change->type)));
    });
  }
  // Looks the friend up anew at each call, so a null result means she has left the friend list.
  // The refusal tests rely on this to show that she is still there.
  Ptr<SocialItem> Friend() const { return social.FriendLibrary()->GetItemById(kFriend); }
};

TEST_F(Whispers, EachWhisperIsFiledUnderItsSenderAndToldAsThatList) {
  EXPECT_FALSE(social.FriendRedShow() || social.TempRedShow()) << "no tab has a dot while nothing is unread";
  // The leading "120,40." is the bubble size and is cut off, which leaves "hello" as the line's
  // text.
  social.UpdateChatLibrary(Whisper(kFriend, "120,40.hello"));
  EXPECT_EQ(heard, (List<std::string>{"chat", "6"}));
  ASSERT_EQ(Friend()->library()->GetItemCount(), 1);
  const Ptr<ChatItem> line = Friend()->library()->GetItemAtIndex(0);
  EXPECT_EQ(line->text, "hello");
  // The line's head is drawn from the sender's profession and sex.
  EXPECT_EQ(line->vocation, 2);
  EXPECT_EQ(line->sex, 2);
  EXPECT_EQ(line->name, "Sender");
  EXPECT_EQ(line->senderID, kFriend);
  EXPECT_EQ(line->channelType, ChannelType::Whisper);
  EXPECT_EQ(Friend()->recentTime, GameData::Inst().CurTime());
  EXPECT_TRUE(Friend()->redShow);
  EXPECT_TRUE(social.FriendRedShow());
  EXPECT_FALSE(social.TempRedShow());

  heard = {};
  // This text has no size prefix, and the whisper is filed all the same.
  social.UpdateChatLibrary(Whisper(kRecent, "hi"));
  EXPECT_EQ(heard, (List<std::string>{"chat", "4"}));
  EXPECT_TRUE(social.TempRedShow());

  heard = {};
  social.UpdateChatLibrary(Whisper(kStranger, "who are you"));
  // A sender in neither list first gets a recent entry, announced by the extra "4" in front.
  // Filing the line then brings the usual "chat" and "4".
  EXPECT_EQ(heard, (List<std::string>{"4", "chat", "4"}));
  // The new entry is found at the end of the recent list, named from the message because no list
  // knew the sender.
  const Ptr<SocialItem> stranger = social.TemporaryLibrary()->mList.Last();
  EXPECT_EQ(stranger->actorID, kStranger);
  EXPECT_EQ(stranger->name, "Sender");
  EXPECT_FALSE(stranger->online);
  EXPECT_TRUE(stranger->redShow);
  EXPECT_EQ(stranger->library()->GetItemCount(), 1);
}

TEST_F(Whispers, ABlacklistedStrangerIsDroppedButARecentContactIsHeard) {
  social.BlacklistLibrary()->AddItem(Entry(kStranger, "Pest"));
  social.UpdateChatLibrary(Whisper(kStranger, "let me in"));
  EXPECT_TRUE(heard.IsEmpty());
  // The same id is now both a recent contact and blacklisted, and the whisper still gets through:
  // being in the recent list outweighs the blacklist.
  social.BlacklistLibrary()->AddItem(Entry(kRecent, "Tomas Reed"));
  social.UpdateChatLibrary(Whisper(kRecent, "still here"));
  EXPECT_EQ(heard, (List<std::string>{"chat", "4"}));
}

TEST_F(Whispers, AVoiceWhisperToAStrangerMakesANamelessRecentEntry) {
  const auto voice = New<ChatItem>();
  // In the player's own voice line actorID is the player, so the contact has to be found through
  // senderID. The friend's line further down carries the contact in actorID instead.
  voice->actorID = GameData::Inst().m_playerProperty->id;
  voice->senderID = kStranger;
  social.SetVoiceDataToSocial(voice, false);
  const Ptr<SocialItem> entry = social.TemporaryLibrary()->GetItemById(kStranger);
  ASSERT_TRUE(entry);
  // The voice line brings ids but no name, so the entry made from it stays nameless. Passing false
  // also leaves it without an unread mark.
  EXPECT_EQ(entry->name, "");
  EXPECT_FALSE(entry->redShow);
  EXPECT_EQ(heard, (List<std::string>{"chat", "4"}));
  EXPECT_EQ(entry->library()->GetItemCount(), 1);

  // A new voice line of a friend marks her unread.
  const auto heardLine = New<ChatItem>();
  heardLine->actorID = kFriend;
  social.SetVoiceDataToSocial(heardLine, true);
  EXPECT_TRUE(Friend()->redShow);
  EXPECT_EQ(Friend()->library()->GetItemCount(), 1);
  EXPECT_TRUE(social.FriendRedShow());
}

TEST_F(Whispers, OfflineMessagesAreAskedForInBatchesOfFiveHundredAndAnAbsurdCountIsCapped) {
  // The count is split into whole batches of 500 plus a remainder: 1234 gives 500, 500 and 234. An
  // exact multiple still sends its remainder, so 1000 ends with a request of size 0, while a count
  // of 0 sends nothing.
  const struct {
    uint32_t waiting;
    List<uint32_t> sizes;
  } cases[] = {{1234, {500, 500, 234}}, {1000, {500, 500, 0}}, {0, {}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.waiting);
    WCAskOfflineMsgRsp reply;
    reply.set_msgSize(test.waiting);
    social.OfflineResponse(reply);
    List<uint32_t> sizes;
    // Takes the requests in the order they were sent. The check for unexpected ones afterwards
    // shows that none is left over.
    for (int i = 0; i < test.sizes.Count(); ++i) sizes.Add(server.Expect<CWIntrvalAskOfflineMsgReq>().size());
    EXPECT_EQ(sizes, test.sizes);
    EXPECT_EQ(server.Unexpected<CWIntrvalAskOfflineMsgReq>(), 0);
  }
  WCAskOfflineMsgRsp flood;
  // Split in full, this count would mean 8,000,000 requests of 500. The manager stops at 20.
  flood.set_msgSize(4'000'000'000u);
  social.OfflineResponse(flood);
  RunFrames(3);
  EXPECT_EQ(server.Unexpected<CWIntrvalAskOfflineMsgReq>(), 20);
}

// The whispers that wait are asked for once a login, and again only after the next one.
TEST_F(Whispers, OfflineWhispersAreAskedForOnceALogin) {
  // Entering the world has already sent one request, which must be cleared or it would be counted
  // below.
  server.ForgetRequests();
  social.RequestOffline();
  EXPECT_EQ(server.Unexpected<CWAskOfflineMsgReq>(), 0) << "the entry asked already";
  // Resetting is what allows the next request. Of the two calls that follow, the first sends and
  // the second does nothing.
  social.Reset();
  social.RequestOffline();
  social.RequestOffline();
  EXPECT_EQ(server.Unexpected<CWAskOfflineMsgReq>(), 1);
}

// Offline whispers lose their bubble size as live ones do; a sender in no list is passed over and the rest filed.
TEST_F(Whispers, OfflineWhispersAreFiledWithoutTheirSizeAndAStrangersAreSkipped) {
  // A conversation keeps its last 15 lines: 14 and two offline lines make 15.
  for (int i = 0; i < 14; ++i) Friend()->library()->AddItem(New<ChatItem>());
  // These values differ from the 2 and 2 in the message's record, so the checks below can tell
  // that the line's head comes from the friend's entry.
  Friend()->vocation = 3;
  Friend()->sex = 1;
  WCIntrvalAskOfflineMsgRsp batch;
  // The stranger stands before the recent contact on purpose: skipping an unknown sender must not
  // end the batch, or the last message would be lost.
  for (const uint64_t sender : {kFriend, kFriend, kStranger, kRecent}) {
    OfflineMsg& message = batch.offlineMsgList().Emplace();
    message.set_playerInfo(Record(sender, "Sender"));
    // The size and the words arrive as separate pieces of content. The filed text holds the words
    // alone.
    message.chatContent().Emplace().set_describes("240,40.");
    message.chatContent().Emplace().set_describes("while you were away");
  }
  social.IntrvalOfflineResponse(batch);
  EXPECT_EQ(Friend()->library()->GetItemCount(), 15);
  const Ptr<ChatItem> last = Friend()->library()->mList.Last();
  EXPECT_EQ(last->text, "while you were away");
  EXPECT_EQ(last->name, "Ada Brook");
  // Its head is drawn from what the list knows of the friend, and it is his whisper to the player.
  EXPECT_EQ(last->vocation, 3);
  EXPECT_EQ(last->sex, 1);
  EXPECT_EQ(last->senderID, kFriend);
  EXPECT_EQ(last->actorID, kFriend);
  EXPECT_EQ(last->channelType, ChannelType::Whisper);
  // An offline line gets no time of its own, so the field stays at zero.
  EXPECT_EQ(last->latestTime, 0u);
  EXPECT_TRUE(Friend()->redShow);
  EXPECT_EQ(social.TemporaryLibrary()->GetItemById(kRecent)->library()->GetItemCount(), 1);
  EXPECT_FALSE(social.TemporaryLibrary()->GetItemById(kStranger));
  // Filing the batch raises neither the chat refresh nor a list refresh, even though entries have
  // gained lines and unread marks.
  EXPECT_TRUE(heard.IsEmpty());
}

// Builds the server's answer about an enemy's whereabouts. The result code is left unset, which
// the manager takes as success; the refusal test sets one on top.
WCTrackHateRsp Place(uint64_t id, int scene, Vec3 where, bool inPlane = false) {
  WCTrackHateRsp reply;
  reply.set_hatdId(id);
  reply.set_sceneId(static_cast<uint32_t>(scene));
  Vector3PB pos;
  pos.set_x(where.x);
  pos.set_y(where.y);
  pos.set_z(where.z);
  reply.set_dstPos(pos);
  reply.set_isInPlane(inPlane);
  return reply;
}

TEST_F(Whispers, OnlineNoticesUpdateTheContactAndAnnounceTheSpouse) {
  social.EnemyLibrary()->AddItem(Entry(kEnemy, "Brute"));
  WCRealtionOnlineNotify notice;
  notice.set_charId(kEnemy);
  notice.set_isOnline(true);
  social.OnLineNotify(notice);
  EXPECT_TRUE(heard.IsEmpty()) << "an enemy alone is nobody's contact";
  EXPECT_FALSE(social.EnemyLibrary()->GetItemById(kEnemy)->online);

  // A recent contact's presence follows the notices, and so does a blacklisted player's.
  social.BlacklistLibrary()->AddItem(Entry(kStranger, "Pest"));
  // The notice is reused with isOnline still true, so changing the id is enough. One id is in the
  // recent list and the other in the blacklist, and the lookup by id finds both.
  for (const uint64_t id : {kRecent, kStranger}) {
    SCOPED_TRACE(id);
    notice.set_charId(id);
    social.OnLineNotify(notice);
    EXPECT_TRUE(social.GetSocialItemByID(id)->online);
  }
  heard = {};

  // The spouse is also an enemy: the enemy list's entry follows the notice, so tracking finds her where she is.
  MarryMgr::Inst().spouse = Friend();
  // A second entry with the friend's id, separate from the one in the friend list. The place
  // checks below read this one, so they fail if a notice updates the friend's entry alone.
  const auto enemy = Entry(kFriend, "Ada Brook");
  social.EnemyLibrary()->AddItem(enemy);
  notice.set_charId(kFriend);
  // The time is wider than 32 bits, and the entry keeps its low 32 bits: 0x100000005 is stored as
  // 5.
  notice.set_offlineTime(0x1'0000'0005ull);
  social.OnLineNotify(notice);
  // One notice raises five refreshes in this fixed order. The "4" of the recent list is among them
  // although she is not in that list.
  EXPECT_EQ(heard, (List<std::string>{"14", "6", "4", "3", "11"}));
  EXPECT_TRUE(Friend()->online);
  EXPECT_EQ(Friend()->offlineTime, 5u);
  EXPECT_THAT(player.Alert(), HasSubstr("Ada Brook has come online"));
  social.ResponseTrackEnemy(Place(kFriend, kTown, {60, 0, 60}));
  EXPECT_THAT(enemy->posInfo, HasSubstr("Kelmford"));
  notice.set_isOnline(false);
  social.OnLineNotify(notice);
  social.ResponseTrackEnemy(Place(kFriend, kTown, {60, 0, 60}));
  EXPECT_EQ(enemy->posInfo, "Offline");
}

TEST_F(Whispers, AnEnemysPlaceIsColouredByWhetherItCanBeReached) {
  const auto enemy = Entry(kEnemy, "Brute");
  enemy->online = true;
  social.EnemyLibrary()->AddItem(enemy);
  // The arena must be in the map table before it is used, because an answer naming an unknown
  // scene is skipped.
  ConfigMgr::Inst().MapMap.Put({.mapId = kArena, .mapName = "Arena", .mapType = 8});
  // The square holds the place, but only an area of kind 1 is chosen for holding it: the scene's last comes instead.
  // The town's last area is the treasure's old well.
  ConfigMgr::GetAreaAreaCfg(240100001)->safeAreaType = 2;
  ConfigMgr::GetAreaAreaCfg(240100004)->safeAreaType = 2;
  ConfigMgr::GetAreaAreaCfg(240100009)->safeAreaType = 2;
  social.ResponseTrackEnemy(Place(kEnemy, kTown, {60, 0, 60}));
  EXPECT_TRUE(enemy->canTrack);
  EXPECT_EQ(enemy->posInfo, "Kelmford [FFEB04]Old Well[-]");

  ConfigMgr::GetAreaAreaCfg(240100001)->safeAreaType = 1;
  social.ResponseTrackEnemy(Place(kEnemy, kTown, {60, 0, 60}));
  EXPECT_EQ(enemy->posInfo, "Kelmford [FFEB04]Market Square[-]");

  // With the areas at kind 0 the place is written in red. They stay at 0 for the loop below, where
  // the town can be tracked again, so it is the plane flag that blocks tracking here.
  ConfigMgr::GetAreaAreaCfg(240100001)->safeAreaType = 0;
  ConfigMgr::GetAreaAreaCfg(240100004)->safeAreaType = 0;
  ConfigMgr::GetAreaAreaCfg(240100009)->safeAreaType = 0;
  social.ResponseTrackEnemy(Place(kEnemy, kTown, {60, 0, 60}, true));
  EXPECT_FALSE(enemy->canTrack);
  EXPECT_THAT(enemy->posInfo, HasSubstr("[FF0000]"));

  // Online in either kind of closed map, he cannot be followed there.
  for (const int type : {8, 10}) {
    SCOPED_TRACE(type);
    ConfigMgr::Inst().MapMap.Put({.mapId = kArena, .mapName = "Arena", .mapType = type});
    // Answering with the town first turns canTrack back on, so the false that follows can be put
    // down to the arena's map type.
    social.ResponseTrackEnemy(Place(kEnemy, kTown, {60, 0, 60}));
    ASSERT_TRUE(enemy->canTrack);
    social.ResponseTrackEnemy(Place(kEnemy, kArena, {1, 0, 1}));
    EXPECT_FALSE(enemy->canTrack);
    EXPECT_THAT(enemy->posInfo, testing::StartsWith("Arena"));
  }

  // Being offline outweighs the place: the map's name is replaced by "Offline" and tracking is
  // off.
  enemy->online = false;
  social.ResponseTrackEnemy(Place(kEnemy, kArena, {1, 0, 1}));
  EXPECT_FALSE(enemy->canTrack);
  EXPECT_EQ(enemy->posInfo, "Offline");
  // Eight answers were given, three before the loop, two for each of its two map types and one
  // after it, and each raised one refresh.
  EXPECT_EQ(heard.Count(), 8);
}

TEST_F(Whispers, PlacesOfNobodyOrNowhereAreSkipped) {
  const auto enemy = Entry(kEnemy, "Brute");
  enemy->online = true;
  social.EnemyLibrary()->AddItem(enemy);
  // Two separate reasons to skip an answer: the first names someone who is not in the enemy list,
  // the second a scene that is not in the map table.
  social.ResponseTrackEnemy(Place(kStranger, kTown, {0, 0, 0}));
  social.ResponseTrackEnemy(Place(kEnemy, 999999, {0, 0, 0}));
  EXPECT_TRUE(heard.IsEmpty());
  EXPECT_EQ(enemy->posInfo, "");
}

// Asking where the enemies are moves nobody.
TEST_F(Whispers, TheEnemiesPlacesAreAskedWithoutATransfer) {
  // Neither id is in the enemy list here. The request carries the ids as given, in their order,
  // without looking them up.
  social.RequestTrackPosList({kEnemy, kStranger});
  const auto asked = server.Expect<GetHatePosReq>();
  ASSERT_EQ(asked.hateList().Count(), 2);
  EXPECT_EQ(asked.hateList()[0].hatdId(), kEnemy);
  for (const auto& enemy : asked.hateList()) EXPECT_FALSE(enemy.isTrans());
}

// The tracked enemy's place is kept, so that arriving there and finding nobody says so.
TEST_F(Whispers, ArrivingWhereTheTrackedEnemyWasAndFindingNobodySaysSo) {
  social.EnemyLibrary()->AddItem(Entry(kEnemy, "Brute"));
  social.RequestTrackEnemy(kEnemy);
  const auto asked = server.Expect<CWTrackHateReq>();
  EXPECT_EQ(asked.hatdId(), kEnemy);
  EXPECT_TRUE(asked.isTrans());
  const Vec3 here = ActorMgr::Inst().GetPlayerMain()->GetPosition();
  // The place is put about 1.4 units from where the player stands, near enough to count as having
  // arrived without any walking.
  social.ResponseTrackEnemy(Place(kEnemy, kTown, here + Vec3(1, 0, 1)));
  social.TrackEnemySuccess();
  EXPECT_THAT(player.Alert(), HasSubstr("no longer here"));
}

TEST_F(Whispers, TrackingStatusesSetAndClearTheTrackingAndARefusalOnlyShowsWhy) {
  TraceHateStatusNotify notice;
  notice.set_hateId(kEnemy);
  notice.set_status(TraceHateStatusNotify::TraceStatus::ContinueTrace);
  notice.set_beginTime(1000);
  notice.set_durationTime(60);
  social.TrackNotify(notice);
  EXPECT_EQ(social.trackEnemyID, kEnemy);
  // Despite its name, trackDistance holds the notice's durationTime, here 60 and later 90.
  EXPECT_EQ(social.trackDistance, 60);
  EXPECT_NE(social.startTrackByCustom, 0u);

  // The notice still carries its begin time of 1000 and duration of 60, yet stopping clears the
  // fields instead of copying them.
  notice.set_status(TraceHateStatusNotify::TraceStatus::StopTrace);
  social.TrackNotify(notice);
  EXPECT_EQ(social.trackEnemyID, 0u);
  EXPECT_EQ(social.startTrack, 0u);
  EXPECT_EQ(social.startTrackByCustom, 0u);
  EXPECT_EQ(heard, (List<std::string>{"11", "11"}));

  // A tracking that the server begins runs for its time but starts no cooldown of the player's own.
  notice.set_status(TraceHateStatusNotify::TraceStatus::BeginTrace);
  notice.set_beginTime(2000);
  notice.set_durationTime(90);
  social.TrackNotify(notice);
  EXPECT_EQ(social.trackEnemyID, kEnemy);
  EXPECT_EQ(social.startTrack, 2000u);
  EXPECT_EQ(social.trackDistance, 90);
  EXPECT_EQ(social.startTrackByCustom, 0u);
  EXPECT_EQ(heard.Count(), 3);

  // The status is still BeginTrace, so the missing fourth refresh shows that the result code is
  // looked at before the status.
  notice.set_retcode(826);
  social.TrackNotify(notice);
  EXPECT_EQ(heard.Count(), 3);
  EXPECT_THAT(player.Alert(), HasSubstr("cannot be tracked"));
}

// A refused relation or gift reply shows the server's reason and changes no list; a refused answer to an
// application is silent, and a refresh asked for too soon has its own message.
TEST_F(Whispers, RefusedRelationAndGiftRepliesShowWhyAndChangeNothing) {
  const std::string why = "That player cannot be found.";
  WCNotifyRelationRsp gone;
  gone.set_flag(4);
  gone.set_friendInfo(Record(kFriend, "Ada Brook"));
  // Code 801 is the silent refusal and 828 shows its reason. Both leave the friend in her list.
  gone.set_ret(801);
  server.Push(gone);
  EXPECT_EQ(player.Alert(), "");
  gone.set_ret(828);
  server.Push(gone);
  EXPECT_EQ(player.Alert(), why);
  EXPECT_TRUE(Friend());

  CWDeleteRelationRsp deleted;
  deleted.set_ret(828);
  deleted.playerId().Add(kFriend);
  server.Push(deleted);
  EXPECT_EQ(player.Alert(), why);
  EXPECT_TRUE(Friend());

  WCGivePhyscialRsp given;
  given.set_ret(828);
  given.set_playerID(kFriend);
  server.Push(given);
  EXPECT_FALSE(Friend()->present);
  // Set beforehand so that a refused reply which was applied anyway would show as a change.
  Friend()->recieve = SocialRecieveType::CanRecieve;
  WCGetPhyscialRsp got;
  got.set_ret(828);
  got.set_playerID(kFriend);
  server.Push(got);
  EXPECT_EQ(Friend()->recieve, SocialRecieveType::CanRecieve);

  social.ApplyLibrary()->AddItem(Entry(kStranger, "Asker"));
  WCClearApplyListRsp cleared;
  cleared.set_ret(828);
  server.Push(cleared);
  EXPECT_TRUE(social.ApplyLibrary()->Contains(kStranger));

  WCAddRecentListRsp recent;
  recent.set_ret(828);
  recent.set_dstId(kRecent);
  recent.set_online(true);
  server.Push(recent);
  EXPECT_FALSE(social.TemporaryLibrary()->GetItemById(kRecent)->online);
  EXPECT_EQ(player.Alert(), why);
  EXPECT_TRUE(heard.IsEmpty());

  social.SystemLibrary()->AddItem(Entry(kStranger, "Asker"));
  WCOneKeyFriendRsp soon;
  // Code 825 takes its text from the message table's entry 100847, while 828 shows the same reason
  // as before.
  soon.set_ret(825);
  server.Push(soon);
  EXPECT_EQ(player.Alert(), ConfigMgr::GetMsgMsgCfg(100847)->content);
  soon.set_ret(828);
  server.Push(soon);
  EXPECT_EQ(player.Alert(), why);
  EXPECT_TRUE(social.SystemLibrary()->Contains(kStranger));
}

// A refused place changes nothing the rows show; the server says why.
TEST_F(Whispers, ARefusedPlaceOnlyShowsWhy) {
  const auto enemy = Entry(kEnemy, "Brute");
  enemy->online = true;
  // A place already on show, so that overwriting it or blanking it would both be noticed.
  enemy->posInfo = "Kelmford";
  social.EnemyLibrary()->AddItem(enemy);
  WCTrackHateRsp refused = Place(kEnemy, kArena, {1, 0, 1});
  refused.set_ret(826);
  social.ResponseTrackEnemy(refused);
  EXPECT_THAT(player.Alert(), HasSubstr("cannot be tracked"));
  EXPECT_EQ(enemy->posInfo, "Kelmford");
  EXPECT_TRUE(heard.IsEmpty());
}

}  // namespace
}  // namespace kelm
