// The guild model's rules and its replies, fed directly: badges, the rights of a post, the orders and counts of the
// members, the times it writes, the list, join, create and leave replies, the coup, the supplies, the login, the
// invitations and the way into the guild window.
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Clock.h"
#include "features/activities/ActivityMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/LinkInfo.h"
#include "features/chat/broadcast/RumorItem.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/UnionInviteItem.h"
#include "features/guild/WPGuild.h"
#include "features/guild/windows/GuildCoup.h"
#include "features/guild/windows/GuildList.h"
#include "features/guild/windows/UIGuild.h"
#include "features/settings/SettingData.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using Event = GuildData::GuildUIEventType;
using Post = GuildData::GuildPost;
using Right = GuildData::Jurisdiction;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The guild events in the order they came.
struct Heard : Object {
  // Filled in step with data: the event at an index and the payload at the same index come from
  // one telling. A test that clears or trims only this list breaks that pairing, though Last() on
  // both still matches.
  List<Event> events;
  List<Any> data;
  // Runs once for each guild event, appending type and payload together. Tests compare the whole
  // list, so an event told twice or out of turn fails them as surely as a missing one.
  void Hear(const Any& payload) {
    const auto event = Cast<GuildData::GuildUIEvent>(payload);
    events.Add(event->EventType);
    data.Add(event->Data);
  }
};

// Feeds replies straight into the guild model and watches three outlets: the model's own state,
// the events in heard, and the world of InWorld, where player shows windows and alerts and server
// shows the requests sent.
class GuildModel : public InWorld {
 protected:
  // The base goes first so that the world exists before the listener is added. What is told while
  // it starts up is therefore not in heard.
  void SetUp() override {
    InWorld::SetUp();
    GameEvent::Inst().AddEventListener(enumGameEvent::UIGuildEvent, {heard.Get(), &Heard::Hear});
  }
  // The reverse of SetUp: the listener goes before the world does, so nothing told during the
  // teardown reaches heard.
  void TearDown() override {
    GameEvent::Inst().RemoveListenersOf(heard.Get());
    InWorld::TearDown();
  }
  // A guild id of 0 stands for no guild, as Sync(0, 0) is used below. The name is set even then,
  // so a test can't take the name in the reply as a sign of membership.
  static Union_SyncInfoRsp Sync(uint32_t guild, int duty) {
    Union_SyncInfoRsp sync;
    sync.set_union_id(guild);
    sync.set_union_name("Oakheart");
    sync.set_union_duty(duty);
    return sync;
  }
  // The arguments after the cid are the sort keys of the member list in their order of weight:
  // post, level, fight, then time of logout.
  static UnionMemInfoProto Member(uint64_t cid, int duty, int level, uint32_t fight, uint64_t logout) {
    UnionMemInfoProto member;
    member.set_cid(cid);
    member.set_duty(duty);
    member.set_level(level);
    member.set_fight(fight);
    member.set_logout_time(logout);
    return member;
  }
  // Goes through the reply handler rather than writing the list, so the sorting, the counts by
  // post and the OpenMemberList event all happen as they would in play.
  void Members(std::initializer_list<UnionMemInfoProto> members) {
    Union_MemberListRsp reply;
    for (const auto& member : members) reply.mutable_member_lst().mem_lst().Add(member);
    guilds.UnionMemberListRsp(reply);
  }
  // Reads the ids in the order the model keeps them, which is not the order they were fed in.
  List<uint64_t> MemberIds() const {
    List<uint64_t> ids;
    for (const auto& member : guilds.UnionMemberListData()->member_lst().mem_lst()) ids.Add(member.cid());
    return ids;
  }
  static UnionProto Guild(uint32_t id) {
    UnionProto guild;
    guild.set_union_id(id);
    guild.set_name("Guild " + std::to_string(id));
    guild.set_camp_id(1);
    guild.set_level(1);
    return guild;
  }
  // Makes a list reply of a single page with the given guilds in the given order. The wait at the
  // end lets a window that the reply opens come up before the test looks for it.
  void Page(std::initializer_list<uint32_t> ids) {
    Union_ListRsp reply;
    reply.mutable_page_info().set_page_index(1);
    reply.mutable_page_info().set_page_total(1);
    for (const uint32_t id : ids) reply.mutable_page_info().mutable_lst().union_lst().Add(Guild(id));
    guilds.UnionListRsp(reply);
    player.Settle();
  }

  // The one shared model, not a copy: a test that writes its fields directly changes what the
  // handlers see next.
  GuildData& guilds = GuildData::Inst();
  Ptr<Heard> heard = New<Heard>();
};

// The 100 badges are 20 fronts with 5 backs each, the back changing fastest. Id 7 is 7 / 5 = 1,
// the second front (002), and 7 % 5 = 2, the third back (023); id 99 gives 19 and 4, the last of
// both (020 and 025).
TEST_F(GuildModel, EachBadgeIsItsFrontAndBackByItsId) {
  struct Case {
    int id;
    const char* front;
    const char* back;
  };
  ASSERT_EQ(guilds.GuildBadgeList.Count(), 100);
  for (const Case& test :
       {Case{0, "icon_guild_logo_001", "icon_guild_logo_021"}, Case{7, "icon_guild_logo_002", "icon_guild_logo_023"},
        Case{99, "icon_guild_logo_020", "icon_guild_logo_025"}}) {
    const auto& badge = guilds.GuildBadgeList[test.id];
    EXPECT_EQ(badge.Id, test.id);
    EXPECT_EQ(badge.Front, test.front) << test.id;
    EXPECT_EQ(badge.Back, test.back) << test.id;
  }
}

TEST_F(GuildModel, ThePostsRightsComeFromItsRowAndNoneWithoutAGuild) {
  // A post of its own with a single right, so that a mix-up between two columns of the row shows
  // as a wrong index in the loop below.
  ConfigMgr::Inst().GuildPosition.Put({.positionId = 171000009, .positionType = 9, .changeBadge = 1});
  guilds.UnionSyncInfoRsp(Sync(1001, 9));
  for (int i = 0; i < GuildData::kJurisdictionCount; ++i) {
    EXPECT_EQ(guilds.Has(static_cast<Right>(i)), i == static_cast<int>(Right::changeBadge)) << i;
  }
  // Changing post inside the same guild must replace the rights, not add to them or keep the old
  // ones.
  guilds.UnionSyncInfoRsp(Sync(1001, 1));
  EXPECT_TRUE(guilds.Has(Right::dissolveAssignGuild));
  guilds.UnionSyncInfoRsp(Sync(0, 0));
  // Without a guild the list keeps its full length with each entry false, so looking up a right by
  // its index stays within bounds.
  EXPECT_EQ(guilds.MyJurisdiction.Count(), GuildData::kJurisdictionCount);
  for (int i = 0; i < GuildData::kJurisdictionCount; ++i) EXPECT_FALSE(guilds.Has(static_cast<Right>(i))) << i;
  EXPECT_EQ(GameData::playerProperty()->unionID(), 0u);
  EXPECT_THAT(heard->events,
              ElementsAre(Event::ReFreshMyJurisdiction, Event::ReFreshMyJurisdiction, Event::ReFreshMyJurisdiction));
}

// Post outweighs level: member 5 has level 60 but post 5 and comes last, while member 6 with post
// 0 comes first. Members 1 and 3 tie on post 3, level 40 and fight 100, so the later logout, 900
// against 500, puts 3 ahead of 1.
TEST_F(GuildModel, MembersComeByPostThenLevelFightAndLastSeenAndAreCountedByPost) {
  Members({Member(1, 3, 40, 100, 500), Member(2, 2, 10, 50, 1), Member(3, 3, 40, 100, 900), Member(4, 1, 5, 1, 1),
           Member(5, 5, 60, 9, 1), Member(6, 0, 99, 9, 1)});
  EXPECT_THAT(MemberIds(), ElementsAre(6u, 4u, 2u, 3u, 1u, 5u));
  EXPECT_THAT(heard->events, ElementsAre(Event::OpenMemberList));
  // The counts start again with every list.
  Members({Member(1, 3, 40, 100, 500), Member(2, 2, 10, 50, 1), Member(3, 3, 40, 100, 900), Member(4, 1, 5, 1, 1),
           Member(5, 5, 60, 9, 1), Member(6, 0, 99, 9, 1)});
  // Elders are members 1 and 3, the plain member is 5 and the president is 4. Had the first list's
  // counts been carried over, these would read 4, 2 and 2.
  EXPECT_EQ(guilds.GuildPostCount[Post::Elders], 2);
  EXPECT_EQ(guilds.GuildPostCount[Post::Member], 1);
  EXPECT_EQ(guilds.GuildPostCount[Post::President], 1);
  // Cut back to a single OpenMemberList, so that the later check starts from a known list however
  // many lists were fed above.
  heard->events.Clear();
  heard->events.Add(Event::OpenMemberList);

  // An appointment moves one count; one of a member who is not listed changes nothing but is still told.
  Union_AppointRsp appointed;
  // Member 5 goes from post 5 to post 3, so the elders rise from 2 to 3 and the plain members fall
  // from 1 to 0.
  appointed.set_appoint_cid(5);
  appointed.set_old_duty(5);
  appointed.set_new_duty(3);
  guilds.UnionAppointRsp(appointed);
  EXPECT_EQ(guilds.GuildPostCount[Post::Elders], 3);
  EXPECT_EQ(guilds.GuildPostCount[Post::Member], 0);
  // The old and new posts of the last reply are still set, so only the unknown cid keeps the
  // counts from moving again.
  appointed.set_appoint_cid(77);
  guilds.UnionAppointRsp(appointed);
  EXPECT_EQ(guilds.GuildPostCount[Post::Elders], 3);
  Union_RelieveRsp relieved;
  // The reply names only the post that was lost. The model itself puts the member back to post 5,
  // as the check of the duty below shows.
  relieved.set_relieve_cid(1);
  relieved.set_old_duty(3);
  guilds.UnionRelieveRsp(relieved);
  EXPECT_EQ(guilds.GuildPostCount[Post::Elders], 2);
  // A reference into the kept list, so the changes made by the replies further down are seen
  // through it without fetching it again.
  const auto& members = guilds.UnionMemberListData()->member_lst().mem_lst();
  EXPECT_EQ(members.Find([](const UnionMemInfoProto& member) { return member.cid() == 1; }).duty(), 5);
  // The first listed is found as well as any other.
  appointed.set_appoint_cid(6);
  // Member 6 stands at index 0 of the sorted list. A search that took index 0 for "not found"
  // would leave the duty as it was.
  appointed.set_old_duty(0);
  appointed.set_new_duty(4);
  guilds.UnionAppointRsp(appointed);
  EXPECT_EQ(members.First().duty(), 4);
  relieved.set_relieve_cid(6);
  relieved.set_old_duty(4);
  guilds.UnionRelieveRsp(relieved);
  EXPECT_EQ(members.First().duty(), 5);
  // Takes out the two events of member 6, at indexes 4 and 5. What stays is the list, the
  // appointments of 5 and 77, and the relief of 1: four events, which the count at the end relies
  // on.
  heard->events.RemoveRange(4, 2);
  EXPECT_THAT(heard->events, ElementsAre(Event::OpenMemberList, Event::ReFreshMemberList, Event::ReFreshMemberList,
                                         Event::ReFreshMemberList));

  // A refused appointment shows its text and changes nothing.
  appointed.set_appoint_cid(3);
  // Member 3 really is an elder, so without the refusal code this would move a count from 3 to 2
  // and tell a fifth event.
  appointed.set_old_duty(3);
  appointed.set_new_duty(2);
  appointed.set_retcode(static_cast<int>(ERetCode::RET_UNION_DUTY_COUNT_LIMIT));
  guilds.UnionAppointRsp(appointed);
  EXPECT_THAT(player.Alert(), HasSubstr("That post has no free place."));
  EXPECT_EQ(guilds.GuildPostCount[Post::Elders], 2);
  EXPECT_EQ(heard->events.Count(), 4);
}

// Checks the two writers of time: GetLeaveTime, which gives one whole unit, and GetLeftTimeHMS,
// which gives a countdown and also hands back the seconds left.
TEST_F(GuildModel, TimesAreWrittenInTheirUnitsAndCountdownsInHours) {
  const uint64_t now = GameData::Inst().CurTime();
  struct Case {
    uint64_t at;
    const char* text;
  };
  // Units are cut down, not rounded: 3599 seconds is 59 minutes, and 25 hours is 1 day. This very
  // moment counts as 1 minute, while a time still to come gives 0.
  for (const Case& test :
       {Case{now, "1 minutes ago"}, Case{now - 3599, "59 minutes ago"}, Case{now - 3600, "1 hours ago"},
        Case{now - 25 * 3600, "1 days ago"}, Case{now + 100, "0 minutes ago"}}) {
    EXPECT_EQ(guilds.GetLeaveTime(test.at), test.text) << now - test.at;
  }
  // Starts at a value that no case yields, so a call that forgot to write it would be noticed.
  uint32_t left = 99;
  const auto server = static_cast<uint32_t>(now);
  // The length is counted from the given start, and the last argument picks the server's clock.
  // 3725 seconds is 1 hour (3600), 2 minutes (120) and 5 seconds.
  EXPECT_EQ(guilds.GetLeftTimeHMS(3725, server, left, true), "01:02:05");
  EXPECT_EQ(left, 3725u);
  EXPECT_EQ(guilds.GetLeftTimeHMS(0, server, left, true), "00:00:00");
  // Hours are not carried over into days: 360000 / 3600 is 100, and the field simply grows to
  // three digits.
  EXPECT_EQ(guilds.GetLeftTimeHMS(360000, server, left, true), "100:00:00");
  // Thirty seconds have gone of a countdown of ten. The rest is unsigned, so it has to stop at 0
  // instead of wrapping round to a huge number.
  EXPECT_EQ(guilds.GetLeftTimeHMS(10, server - 30, left, true), "00:00:00");
  EXPECT_EQ(left, 0u);
  // By the client's own clock: a start in the future has used nothing, one long past has used it all.
  LetTimePass(3);
  const auto started = static_cast<uint32_t>(Clock::RealTime());
  // The subtraction of 2 further down is unsigned too, so the clock must have run that long
  // already or the start would wrap.
  ASSERT_GE(started, 3u);
  EXPECT_EQ(guilds.GetLeftTimeHMS(3725, started + 500, left, false), "01:02:05");
  EXPECT_EQ(left, 3725u);
  // With a start of 0 at least 3 seconds have gone, more than the 2 there were.
  EXPECT_EQ(guilds.GetLeftTimeHMS(2, 0, left, false), "00:00:00");
  EXPECT_EQ(left, 0u);
  // 3725 less the 2 seconds used is 3723. One second of play is allowed because the clock may tick
  // between reading it here and in the call.
  guilds.GetLeftTimeHMS(3725, started - 2, left, false);
  EXPECT_NEAR(left, 3723, 1);
}

// Asks for the places of a post among the hall's online members at each stage: no hall, a hall
// without the online part, and a filled one.
TEST_F(GuildModel, TheOnlineMembersOfAPostAreTheirPlacesInTheHallOrNone) {
  EXPECT_FALSE(guilds.FindPostOnlineIndex(Post::Member));  // no hall yet
  Union_HallRsp hall;
  guilds.UnionHallRsp(hall);
  EXPECT_FALSE(guilds.FindPostOnlineIndex(Post::Member));  // a hall without its online members
  for (const int duty : {1, 5, 3, 5}) hall.mutable_online().online_lst().Emplace().set_duty(duty);
  guilds.UnionHallRsp(hall);  // kept by post: the leader, the elder, then the two members
  struct Case {
    Post post;
    std::vector<int> places;
  };
  // Places count in the order kept, not the order fed. Posts 1, 5, 3, 5 are kept as 1, 3, 5, 5, so
  // the elder is at 1 although it was fed at 2, and the members are at 2 and 3.
  for (const Case& test : {Case{Post::President, {0}}, Case{Post::Elders, {1}}, Case{Post::Member, {2, 3}},
                           Case{Post::VicePresident, {}}}) {
    const auto found = guilds.FindPostOnlineIndex(test.post);
    // A post with nobody online gives no result at all rather than an empty list, so callers have
    // to test the result before reading it.
    if (test.places.empty()) {
      EXPECT_FALSE(found) << static_cast<int>(test.post);
    } else {
      ASSERT_TRUE(found) << static_cast<int>(test.post);
      EXPECT_THAT(found->View(), testing::ElementsAreArray(test.places)) << static_cast<int>(test.post);
    }
  }
}

// Two changes that come from outside: a new name for the guild, and the player being put out of
// it.
TEST_F(GuildModel, ARenamedGuildShowsItsNameAndAnExpelledMemberIsOutOfTheGuild) {
  guilds.ChangeName("Oakheart");  // before any hall: only told
  EXPECT_EQ(heard->events.Last(), Event::ReFreshGuildHallInfo);
  // With a hall held, the new name must also replace the one stored in it, which starts as a
  // different name here to make the change visible.
  Union_HallRsp hall;
  hall.mutable_info().set_name("Riverwatch");
  guilds.UnionHallRsp(hall);
  guilds.ChangeName("Oakheart");
  EXPECT_EQ(guilds.UnionHallData()->info().name(), "Oakheart");

  // The window has to be open and the membership set beforehand, or the checks after the expulsion
  // would hold without it doing anything.
  guilds.UnionSyncInfoRsp(Sync(1001, 5));
  Page({1001});
  ASSERT_TRUE(player.Shows(WinID::Guild));
  guilds.UnionNotifyBeKick(Union_NotifyBeKick());
  player.Settle();
  EXPECT_FALSE(guilds.IsInGuild());
  EXPECT_EQ(GameData::playerProperty()->unionID(), 0u);
  EXPECT_FALSE(player.Shows(WinID::Guild));
}

// The link handler is added by Init and taken away by UnInit. Both may be called twice in a row,
// and neither may leave a handler behind or add a second one.
TEST_F(GuildModel, TheModulesEndStopsTheSuppliesLinksAndAStartTakesThemBackOnce) {
  GuildMgr::Inst().UnInit();
  // Forgetting what was sent so far makes the next count speak for the click alone.
  server.ForgetRequests();
  const auto click = New<RichTextCallBack>();
  // The text of a supplies link is the id of the character who sent the envelope, and it is what
  // the request carries as redCharId.
  click->param = "500003";
  RichTextManager::Inst().DispatchEvent(enumRichTextLinkType::Supplies, click);
  EXPECT_EQ(server.Unexpected<Union_RobMemRedReq>(), 0);
  guilds.UnInit();  // a second end is harmless
  guilds.Init();
  RichTextManager::Inst().DispatchEvent(enumRichTextLinkType::Supplies, click);
  EXPECT_EQ(server.Expect<Union_RobMemRedReq>().redCharId(), 500003u);
  guilds.Init();  // and so is a second start: one click, one request
  RichTextManager::Inst().DispatchEvent(enumRichTextLinkType::Supplies, click);
  // Takes the one request the click is allowed. A handler added twice would have sent another,
  // which the next line would find.
  server.Expect<Union_RobMemRedReq>();
  EXPECT_EQ(server.Unexpected<Union_RobMemRedReq>(), 0);
}

// The same reply has two effects, depending on whether the window is up: closed, it opens the
// window and tells nothing; open, it tells OpenGuildList so that the window redraws.
TEST_F(GuildModel, AListOpensTheWindowOnItWhenClosedAndRefreshesItWhenOpen) {
  Page({5, 7});
  ASSERT_TRUE(player.Shows(WinID::Guild));
  EXPECT_THAT(heard->events, IsEmpty());
  Page({5, 7, 9});
  EXPECT_THAT(heard->events, ElementsAre(Event::OpenGuildList));

  // A search that finds nothing shows the empty page, then says so.
  guilds.UnionQueryRsp(Union_QueryRsp());
  // The second event comes from the empty page. The reply to a search is told like an ordinary
  // list, and the alert is added to that.
  EXPECT_THAT(heard->events, ElementsAre(Event::OpenGuildList, Event::OpenGuildList));
  EXPECT_THAT(player.Alert(), HasSubstr("No guild goes by that name."));
}

// One reply type covers three outcomes: a list of guild ids means applications sent, a join id
// means the player is in, and a return code means refused. The invitations are emptied in the
// outcomes tried here with one waiting.
TEST_F(GuildModel, AJoinMarksTheGuildsAppliedToOrAsksForTheHallAndEmptiesTheInvitations) {
  Page({5, 7});
  heard->events.Clear();
  // An invitation with no content is enough, since only the count is looked at.
  guilds.UnionInviteLib()->NewItemToEnd()->InitNetData(UnionInviteProto());
  Union_JoinRsp applied;
  // Guild 5 is on the page and 9 is not. The unknown id is passed over, and guild 7, which is on
  // the page but not in the reply, stays unmarked.
  applied.union_id() = {5, 9};
  guilds.UnionJoinRsp(applied);
  // Refers to the kept page, so the check after the refusal reads the same entries.
  const auto& page = guilds.UnionListPageData->lst().union_lst();
  EXPECT_EQ(page[0].apply(), 1);
  EXPECT_EQ(page[1].apply(), 0);
  EXPECT_THAT(heard->events, ElementsAre(Event::ReFreshGuildList));
  EXPECT_THAT(player.Alert(), HasSubstr("Your application has been sent."));
  EXPECT_EQ(guilds.UnionInviteLib()->Count(), 0);

  server.ForgetRequests();
  Union_JoinRsp joined;
  // With the join id set the model asks the server for the hall, the data of the guild just
  // entered.
  joined.set_join_union_id(9);
  guilds.UnionJoinRsp(joined);
  server.Expect<Union_HallReq>();

  // A refusal still empties the invitations, and marks nothing.
  guilds.UnionInviteLib()->NewItemToEnd()->InitNetData(UnionInviteProto());
  Union_JoinRsp refused;
  refused.set_retcode(static_cast<int>(ERetCode::RET_UNION_NOT_SAME_CAMP));
  // Guild 7 is on the page, so it would be marked if the ids were read before the return code.
  refused.union_id() = {7};
  guilds.UnionJoinRsp(refused);
  EXPECT_EQ(page[1].apply(), 0);
  EXPECT_EQ(guilds.UnionInviteLib()->Count(), 0);
}

// A guild that takes newcomers at once answers with the hall, and the player is no applicant.
TEST_F(GuildModel, AJoinAtOnceSaysNothingOfAnApplication) {
  Union_JoinRsp joined;
  joined.set_join_union_id(9);
  guilds.UnionJoinRsp(joined);
  server.Expect<Union_HallReq>();
  // Holds for a reply with a join id and no list of applications; the text about a sent
  // application belongs to the other outcome.
  EXPECT_THAT(player.Alert(), Not(HasSubstr("application")));
}

// No page has arrived yet, so there is nothing to mark. The handler must pass over the missing
// page and still give the event and the alert.
TEST_F(GuildModel, AnApplicationBeforeAnyListMarksNothingAndIsStillTold) {
  Union_JoinRsp applied;
  applied.union_id() = {5};
  guilds.UnionJoinRsp(applied);
  EXPECT_THAT(heard->events, ElementsAre(Event::ReFreshGuildList));
  EXPECT_THAT(player.Alert(), HasSubstr("Your application has been sent."));
}

// The rows are filtered by their kind and otherwise left as the table has them, with no sorting by
// id.
TEST_F(GuildModel, TheGuidesAndSuppliesAreTheRowsOfTheirKindInTableOrder) {
  const auto ids = [](const auto& rows) {
    List<int> found;
    for (const auto& row : rows) found.Add(row->guidanceId);
    return found;
  };
  // A row added to the table comes last in its kind. In the list below 170900004 stands before
  // 170900003, which is how table order differs from order by id.
  ConfigMgr::Inst().GuildGuildance.Put({.guidanceId = 170900009, .guidanceType = 1});
  EXPECT_THAT(ids(guilds.GetGuildGuideActivity()).View(), ElementsAre(170900001, 170900004, 170900003, 170900009));
  EXPECT_THAT(ids(guilds.GetGuildGuideWelfare()).View(), ElementsAre(170900002, 170900005));
  List<int> gold, diamonds;
  for (const auto& row : guilds.GetGoldSuppliesConifg()) gold.Add(row->supplyId);
  for (const auto& row : guilds.GetDiamondsSuppliesConifg()) diamonds.Add(row->supplyId);
  EXPECT_THAT(gold.View(), ElementsAre(171300001, 171300004));
  EXPECT_THAT(diamonds.View(), ElementsAre(171300002, 171300003));
}

// A missing charter is the one return code here that is met with an offer instead of its own text.
TEST_F(GuildModel, AFoundingWithoutTheCharterOffersTheMallInsteadOfAnError) {
  guilds.UnionCreateRsp(WithReturnCode<Union_CreateRsp>(ERetCode::RET_UNION_CREATE_ITEM_LACK));
  EXPECT_THAT(player.Alert(), HasSubstr("Guild Charter"));
  // The sentence excluded here is the plain error text. The check above passes on either wording,
  // so it takes both to tell the offer from the error.
  EXPECT_THAT(player.Alert(), Not(HasSubstr("You need a Guild Charter")));
  EXPECT_EQ(server.Unexpected<Union_HallReq>(), 0);

  // A guild founded empties the invitations and asks for its hall.
  guilds.UnionInviteLib()->NewItemToEnd()->InitNetData(UnionInviteProto());
  // A reply with no return code set counts as success.
  guilds.UnionCreateRsp(Union_CreateRsp());
  EXPECT_EQ(guilds.UnionInviteLib()->Count(), 0);
  server.Expect<Union_HallReq>();
}

// Quitting and dissolving end alike: the membership and the fields copied to the player's own
// property are cleared, and the request about the trade runs goes out.
TEST_F(GuildModel, LeavingSaysDoneClearsTheMembershipAndClosesTheWindow) {
  Union_SyncInfoRsp member = Sync(1001, 5);
  member.set_union_icon(7);
  member.set_can_use_contri(120);
  member.set_history_contri(300);
  guilds.UnionSyncInfoRsp(member);
  // Held through the whole test, so the same object is seen filled by the sync and emptied by the
  // quit.
  const auto self = GameData::playerProperty();
  EXPECT_EQ(self->unionID(), 1001u);
  EXPECT_EQ(self->unionName, "Oakheart");
  EXPECT_EQ(self->UnionIcon, 7);
  EXPECT_EQ(self->canUseContri, 120);
  EXPECT_EQ(self->historyContri, 300);
  Page({1001});
  ASSERT_TRUE(player.Shows(WinID::Guild));
  // The check for the request about the trade runs must be met by the quit, not by something sent
  // while the window opened.
  server.ForgetRequests();
  guilds.UnionQuitRsp(Union_QuitRsp());
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Done."));
  EXPECT_FALSE(player.Shows(WinID::Guild));
  EXPECT_FALSE(guilds.IsInGuild());
  EXPECT_EQ(self->unionID(), 0u);
  EXPECT_TRUE(self->unionName.empty());
  EXPECT_EQ(self->UnionIcon, 0);
  // The guild's trade runs end with it.
  server.Expect<CGSetOperateLimitStageReq>();
  // So does a dissolution by the leader.
  guilds.UnionSyncInfoRsp(member);
  // The membership was synced again just before this, because the quit had cleared it and a second
  // clearing would prove nothing.
  guilds.UnionDismissRsp(Union_DismissRsp());
  EXPECT_FALSE(guilds.IsInGuild());
  EXPECT_EQ(self->UnionIcon, 0);
  server.Expect<CGSetOperateLimitStageReq>();

  // A refused quit shows its text and keeps the membership.
  guilds.UnionSyncInfoRsp(Sync(1001, 1));
  // The return code has to be looked at before anything is cleared.
  guilds.UnionQuitRsp(WithReturnCode<Union_QuitRsp>(ERetCode::RET_UNION_LEADER_CAN_NOT_EXIT));
  EXPECT_THAT(player.Alert(), HasSubstr("The leader cannot leave"));
  EXPECT_TRUE(guilds.IsInGuild());
}

// The notice itself carries no name. It has to be taken from the membership before that is
// cleared, or the line in the chat would name no guild.
TEST_F(GuildModel, ADissolutionNamesTheOldGuildInTheSystemChannel) {
  guilds.UnionSyncInfoRsp(Sync(1001, 5));
  server.ForgetRequests();
  guilds.UnionNotifyDismiss(Union_NotifyDismiss());
  EXPECT_FALSE(guilds.IsInGuild());
  server.Expect<CGSetOperateLimitStageReq>();
  const auto lines = ChatMgr::Inst().SystemLibrary()->GetChatItemsByChannelType(ChannelType::System);
  ASSERT_FALSE(lines.IsEmpty());
  EXPECT_THAT(lines.Last()->text, HasSubstr("Your guild Oakheart has been dissolved."));
}

// Follows the officers' replies in turn: clearing the applicants, handing the guild over, and
// raising a building.
TEST_F(GuildModel, AClearSendsTheApplicantsFromTheLastAndAnUpgradeOfTheHallRaisesTheGuild) {
  Union_ApplyListRsp applicants;
  for (const int index : {4, 7, 9}) {
    UnionApplyProto& applicant = applicants.mutable_apply().app_lst().Emplace();
    applicant.set_index(index);
    // Gives fights of 96, 93 and 91, falling as the index rises, so ordering by strongest first
    // leaves the applicants as they were fed.
    applicant.set_fight(static_cast<uint32_t>(100 - index));
  }
  guilds.UnionApplyListRsp(applicants);
  server.ForgetRequests();
  guilds.UnionClearApplyReq();
  EXPECT_THAT(server.Expect<Union_ClearApplyReq>().index_lst().View(), ElementsAre(9, 7, 4));
  // A success empties the kept list. The next clear still sends its request, but with no indexes
  // in it.
  guilds.UnionClearApplyRsp(Union_ClearApplyRsp());
  EXPECT_EQ(heard->events.Last(), Event::ClearApplyList);
  guilds.UnionClearApplyReq();
  EXPECT_THAT(server.Expect<Union_ClearApplyReq>().index_lst(), IsEmpty());
  // A hand-over makes a member of the vice-president who took the guild, and asks for the hall.
  Members({Member(1, 1, 40, 100, 1), Member(2, 2, 30, 100, 1)});
  guilds.UnionTransRsp(Union_TransRsp());
  // The list fed above had one vice-president and no plain member, so the hand-over takes the
  // first count from 1 to 0 and the second from 0 to 1.
  EXPECT_EQ(guilds.GuildPostCount[Post::VicePresident], 0);
  EXPECT_EQ(guilds.GuildPostCount[Post::Member], 1);
  server.Expect<Union_HallReq>();

  Union_UpgradeRsp upgraded;
  upgraded.set_type(1);
  upgraded.set_level(3);
  upgraded.set_money(700);
  guilds.UnionUpgradeRsp(upgraded);
  EXPECT_EQ(guilds.GetBuildingLevel(1), 3);
  // Building 1 is the hall, and its level is also the level of the guild, so both must change
  // together.
  EXPECT_EQ(guilds.UnionHallData()->info().level(), 3);
  EXPECT_EQ(guilds.UnionHallData()->mgr().money(), 700u);
  EXPECT_EQ(heard->events.Last(), Event::ReFreshGuildBuildingInfo);
  // The event carries the building's type, which tells a listener which one to redraw.
  EXPECT_EQ(As<int>(heard->data.Last()), 1);
  // Types end at 8. Setting one past that is ignored, and reading it gives 0 rather than failing.
  guilds.SetBuildingLevel(9, 4);
  EXPECT_EQ(guilds.GetBuildingLevel(9), 0);
  guilds.SetBuildingLevel(8, 2);  // the escort depot, the last of the buildings
  EXPECT_EQ(guilds.GetBuildingLevel(8), 2);
  // Only the hall moves the guild's level; raising building 8 to 2 leaves it at 3.
  EXPECT_EQ(guilds.UnionHallData()->info().level(), 3);
}

// The kind in the coup's info decides what happens: 5 gives only an alert, while 2 opens the coup
// and records when the news came.
TEST_F(GuildModel, ACoupThatCannotBeJoinedSaysSoAndTheLastAnswerAsksForTheMembers) {
  Union_CoupInfoRsp closed;
  closed.mutable_info().set_rsp_type(5);
  guilds.UnionCoupInfoRsp(closed);
  EXPECT_THAT(player.Alert(), HasSubstr("A coup cannot be joined now."));
  EXPECT_THAT(heard->events, IsEmpty());

  Union_CoupInfoRsp running;
  running.mutable_info().set_rsp_type(2);
  running.mutable_info().set_total(3);
  // One of three has answered, so two more are needed: the first reply below brings it to 2 and
  // must ask for nothing, the second brings it to 3 and asks for the members.
  running.mutable_info().set_rsp_coount(1);
  // Set to 0 so that the check below proves the handler wrote the time.
  GuildCoup::InitTime = 0;
  guilds.UnionCoupInfoRsp(running);
  EXPECT_EQ(GuildCoup::InitTime, GameData::Inst().CurTime());
  server.ForgetRequests();
  guilds.UnionRspCoupRsp(Union_RspCoupRsp());
  EXPECT_EQ(server.Unexpected<Union_MemberListReq>(), 0);
  guilds.UnionRspCoupRsp(Union_RspCoupRsp());
  server.Expect<Union_MemberListReq>();
  // The player's own answer changes the kind from 2 to 1 in the kept info.
  EXPECT_EQ(guilds.UnionCoupData->info().rsp_type(), 1);
  EXPECT_THAT(heard->events, ElementsAre(Event::OpenGuildCoup, Event::ReFreshGuildCoup, Event::ReFreshGuildCoup));

  // A coup started now counts down from now, however old the news of the last one was.
  GuildCoup::InitTime = 0;
  Union_StartCoupRsp started;
  // 3661 seconds is 1 hour, 1 minute and 1 second. It reads back whole below only if the start was
  // set to now; counted from 0, nothing would be left.
  started.mutable_info().set_left_sec(3661);
  guilds.UnionStartCoupRsp(started);
  uint32_t left = 0;
  EXPECT_EQ(guilds.GetLeftTimeHMS(3661, GuildCoup::InitTime, left, true), "01:01:01");
  // News of a coup before any look at it is kept all the same.
  guilds.UnionCoupData = nullptr;
  guilds.UnionRspCoupRsp(Union_RspCoupRsp());
  ASSERT_TRUE(guilds.UnionCoupData);
  // With nothing held before, the answer starts a new record and counts itself as the first.
  EXPECT_EQ(guilds.UnionCoupData->info().rsp_coount(), 1);
  guilds.UnionCoupData = nullptr;
  guilds.UnionStartCoupRsp(started);
  ASSERT_TRUE(guilds.UnionCoupData);
  EXPECT_EQ(guilds.UnionCoupData->info().left_sec(), 3661);
}

// A grab's answer replaces a whole envelope in the kept supplies. The envelope is found by its
// type, and the last one of that type is taken.
TEST_F(GuildModel, AGrabReplacesTheLastEnvelopeOfItsTypeOrNoneAndIsToldEitherWay) {
  Union_RobRedRsp grabbed;
  // Nothing is held yet, so this grab has no envelope to replace, but it is still told.
  grabbed.mutable_info().set_red_type(1);
  grabbed.mutable_info().set_already_num(4);
  guilds.UnionRobRedRsp(grabbed);  // before any supplies arrived
  Union_RedInfoRsp supplies;
  // Type 1 stands at indexes 0 and 2. The grab must land on 2 and leave 0 with a count of 0.
  for (const int type : {1, 2, 1}) supplies.mutable_info().red().Emplace().set_red_type(type);
  guilds.ReFreshUnionRedInfoReq();
  guilds.UnionRedInfoRsp(supplies);
  guilds.UnionRobRedRsp(grabbed);
  const auto& envelopes = guilds.UnionRedInfoData->info().red();
  EXPECT_EQ(envelopes[0].already_num(), 0);
  EXPECT_EQ(envelopes[2].already_num(), 4);
  grabbed.mutable_info().set_red_type(2);
  grabbed.mutable_info().set_already_num(6);
  Union_RedInfoRsp first;
  // Type 2 is now at index 0, the far end of a search from the back, which must not stop one short
  // of it.
  for (const int type : {2, 1}) first.mutable_info().red().Emplace().set_red_type(type);
  guilds.UnionRedInfoRsp(first);
  guilds.UnionRobRedRsp(grabbed);
  EXPECT_EQ(guilds.UnionRedInfoData->info().red()[0].already_num(), 6);
  // Five events were told, for three grabs and two lists of supplies. All are of the same type, so
  // dropping the last two only shortens the comparison.
  heard->events.RemoveRange(3, 2);
  EXPECT_THAT(heard->events, ElementsAre(Event::ReFreshGuildSuppliesReceive, Event::ReFreshGuildSuppliesReceive,
                                         Event::ReFreshGuildSuppliesReceive));
}

// The same reply serves two requests: after a refresh it only tells the event, after
// OpenGuildSupplies it brings up the window.
TEST_F(GuildModel, ARefreshOfTheSuppliesOpensNoWindowAndALinkGrabsOnlyByANumber) {
  guilds.ReFreshUnionRedInfoReq();
  guilds.UnionRedInfoRsp(Union_RedInfoRsp());
  EXPECT_THAT(heard->events, ElementsAre(Event::ReFreshGuildSuppliesReceive));
  EXPECT_FALSE(player.Shows(WinID::GuildSupplies));
  guilds.OpenGuildSupplies();  // asked to open after a refresh, it opens
  guilds.UnionRedInfoRsp(Union_RedInfoRsp());
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::GuildSupplies));
  // Closed again so that the window doesn't stand in the way of the link clicks that follow.
  player.Close(WinID::GuildSupplies);

  server.ForgetRequests();
  const auto click = New<RichTextCallBack>();
  // The text of a link is not sure to be a number. One that doesn't parse must send nothing, not a
  // request for character 0.
  click->param = "nonsense";
  RichTextManager::Inst().DispatchEvent(enumRichTextLinkType::Supplies, click);
  EXPECT_EQ(server.Unexpected<Union_RobMemRedReq>(), 0);
  click->param = "500003";
  RichTextManager::Inst().DispatchEvent(enumRichTextLinkType::Supplies, click);
  EXPECT_EQ(server.Expect<Union_RobMemRedReq>().redCharId(), 500003u);
  // Its answer is told whatever it is.
  guilds.UnionRobMemRedRsp(WithReturnCode<Union_RobMemRedRsp>(ERetCode::RET_UNION_MEM_RED_ALREADY_ROB));
  EXPECT_THAT(player.Alert(), Not(IsEmpty()));
  // The first check only asks for some text; this one makes sure it isn't the text of a success.
  EXPECT_THAT(player.Alert(), Not(HasSubstr("Done.")));
}

// The login brings the membership, the hall and the waiting envelopes in one reply. An empty one
// must wipe what an earlier sync left, and a full one must fill each of them.
TEST_F(GuildModel, TheLoginWithoutAGuildClearsItAndItsEnvelopesAreToldInOrder) {
  // Starts as the leader of a guild, so that the rights and the name have something to lose.
  guilds.UnionSyncInfoRsp(Sync(1001, 1));
  heard->events.Clear();
  guilds.UnionSyncLoginRsp(Union_SyncLoginRsp());
  EXPECT_FALSE(guilds.IsInGuild());
  EXPECT_EQ(guilds.UnionSyncData()->union_name(), "");
  EXPECT_FALSE(guilds.Has(Right::buildingUpgrade));
  EXPECT_THAT(heard->events, ElementsAre(Event::ReFreshMyJurisdiction));

  Union_SyncLoginRsp login;
  login.set_duty(1);
  login.set_can_use_contri(120);
  login.set_history_contri(300);
  login.set_cloud_state(2);
  login.set_union_icon(7);
  login.set_fetch(1);
  // The vault is building 2, as the level read back for it below shows.
  login.mutable_mgr().set_vault_lev(3);
  login.mutable_info() = Guild(1001);
  // Three senders in rising order, so the rumours can be checked for both number and order.
  for (const uint64_t sender : {500001u, 500003u, 500007u}) {
    UnionMemberRedProto& red = login.mutable_red().all_red().Emplace();
    red.set_cid(sender);
    red.set_name("Sender " + std::to_string(sender));
    red.set_supply_id(171300002);
  }
  guilds.UnionSyncLoginRsp(login);
  EXPECT_TRUE(guilds.IsInGuild());
  const auto self = GameData::playerProperty();
  EXPECT_EQ(self->unionID(), 1001u);
  EXPECT_EQ(self->unionName, "Guild 1001");
  EXPECT_EQ(self->UnionIcon, 7);
  EXPECT_EQ(self->canUseContri, 120);
  EXPECT_EQ(self->historyContri, 300);
  EXPECT_EQ(guilds.UnionSyncData()->cloud_state(), 2);
  EXPECT_EQ(guilds.CloudFetch, 1);
  EXPECT_TRUE(guilds.Has(Right::dissolveAssignGuild));  // the leader's post
  EXPECT_EQ(guilds.UnionHallData()->info().name(), "Guild 1001");
  EXPECT_EQ(guilds.GetBuildingLevel(2), 3);
  List<std::string> links;
  // Collects the links of every line in the library, so an extra rumour or one told twice would
  // fail the comparison.
  for (const auto& line : *RumorMgr::Inst().TempLibrary()) {
    for (const auto& link : line->linkInfos) links.Add(link->linkData);
  }
  EXPECT_THAT(links.View(), ElementsAre("500001", "500003", "500007"));
  // Each is a rumour of the supplies, naming the sender and the envelope, whose link is the envelope's name.
  const std::string envelope = ConfigMgr::GetGuildSupplyCfg(171300002)->supplyName;
  // Any text contains the empty string, so without this the search for the envelope's name could
  // pass on nothing.
  ASSERT_FALSE(envelope.empty());
  const auto rumours = RumorMgr::Inst().TempLibrary();
  const auto told = rumours->mList.Last();
  EXPECT_THAT(told->text, HasSubstr("Sender 500007"));
  EXPECT_THAT(told->text, HasSubstr(envelope));
  // Finding both names is not enough: swapped arguments would still hold both, but in the wrong
  // order.
  EXPECT_LT(told->text.find("Sender 500007"), told->text.find(envelope)) << "the sender has sent the envelope";
  ASSERT_EQ(told->linkInfos.Count(), 1);
  EXPECT_EQ(told->linkInfos[0]->linkType, enumRichTextLinkType::Supplies);
  EXPECT_EQ(told->linkInfos[0]->linkName, envelope);
  // One sent later is told the same way.
  Union_NotifyMemRedRsp sent;
  sent.mutable_red().set_cid(500009);
  sent.mutable_red().set_name("Sender 500009");
  sent.mutable_red().set_supply_id(171300002);
  // Goes through the notice for a single envelope instead of the login, and must end in the same
  // kind of line.
  guilds.UnionNotifyMemRedRsp(sent);
  EXPECT_EQ(rumours->mList.Last()->linkInfos[0]->linkData, "500009");
}

// Two separate limits: one on sending, 30 seconds for each invited player, and one on keeping a
// received invitation, 3600 seconds.
TEST_F(GuildModel, AnInvitationIsRepeatedOnlyAfterThirtySecondsAndAReceivedOneLastsAnHour) {
  server.ForgetRequests();
  guilds.UnionInviteReq(42);
  EXPECT_EQ(server.Expect<UnionInviteReq>().invite_cid(), 42u);
  // The times stand at the same index as the ids in inviteList, and 42 is the only one so far, at
  // 0. Back-dating it by 29 seconds leaves it one short of the limit.
  guilds.inviteTimeList[0] = ServerClock::CurTime() - 29;
  guilds.UnionInviteReq(42);
  EXPECT_THAT(player.Alert(), HasSubstr("That was a moment ago."));
  EXPECT_EQ(server.Unexpected<UnionInviteReq>(), 0);
  guilds.UnionInviteReq(43);
  // Still the entry of 42, since the refused try didn't move it and 43 was added behind it. At
  // exactly 30 seconds it may be sent again.
  guilds.inviteTimeList[0] = ServerClock::CurTime() - 30;
  guilds.UnionInviteReq(42);
  // The repeat takes 42 out of its old place and adds it at the end, so each player is listed once
  // and the list runs from oldest to newest.
  EXPECT_THAT(guilds.inviteList.View(), ElementsAre(43u, 42u));

  UnionNotifyInivteRsp invite;
  invite.mutable_new_invite().set_invite_cid(7);
  invite.mutable_new_invite().set_invite_union_id(1001);
  guilds.UnionInviteNotify(invite);
  // The same sender and guild again: the invitation is not kept twice.
  guilds.UnionInviteNotify(invite);
  EXPECT_EQ(guilds.UnionInviteLib()->Count(), 1);
  EXPECT_EQ(heard->events.Last(), Event::Invite);
  // The item held by the library itself, so moving its time back ages the real invitation.
  const auto item = guilds.UnionInviteLib()->GetInviteItem(7);
  ASSERT_TRUE(item);
  item->time -= 3599;
  EXPECT_FALSE(guilds.UnionInviteLib()->ClearOutTimeItem());
  // Brings the age to 3600, where it runs out. The call answers true only when it has removed
  // something.
  item->time -= 1;
  EXPECT_TRUE(guilds.UnionInviteLib()->ClearOutTimeItem());
  // One out of time goes when the next arrives.
  guilds.UnionInviteNotify(invite);
  guilds.UnionInviteLib()->GetInviteItem(7)->time -= 3600;
  // A copy with another sender, so it counts as a new invitation and not as a repeat of the old
  // one.
  UnionNotifyInivteRsp other = invite;
  other.mutable_new_invite().set_invite_cid(8);
  guilds.UnionInviteNotify(other);
  EXPECT_FALSE(guilds.UnionInviteLib()->GetInviteItem(7));
  EXPECT_TRUE(guilds.UnionInviteLib()->GetInviteItem(8));

  // With guild invitations refused, one that arrives is dropped, and still told.
  SettingData::Inst().refuseUnion = true;
  guilds.UnionInviteNotify(invite);
  // The invitation from 8 was still held before this, so refusing clears those already there as
  // well.
  EXPECT_EQ(guilds.UnionInviteLib()->Count(), 0);
  EXPECT_EQ(heard->events.Last(), Event::Invite);
  // The setting is shared, and the next step needs invitations to be accepted again.
  SettingData::Inst().refuseUnion = false;

  guilds.UnionInviteNotify(invite);
  guilds.UnionOnlineMemberRsp(Union_OnlineMemberRsp());
  EXPECT_EQ(heard->events.Last(), Event::OnlineMemUpdate);
  // Compares with the kept reply itself: listeners are handed the very data the model holds.
  EXPECT_EQ(As<Union_OnlineMemberRsp>(heard->data.Last()), guilds.UnionOnlineMemberData());
  guilds.ApplyRedPoint = true;
  // Goes through the manager, which must pass the reset on to the model: replies, red point,
  // invitations received and the record of those sent.
  GuildMgr::Inst().Reset();
  EXPECT_FALSE(guilds.UnionOnlineMemberData());
  EXPECT_FALSE(guilds.ApplyRedPoint);
  EXPECT_EQ(guilds.UnionInviteLib()->Count(), 0);
  EXPECT_THAT(guilds.inviteList, IsEmpty());
  EXPECT_THAT(guilds.inviteTimeList, IsEmpty());
}

// Membership is checked before anything is sent, and the return value tells the caller whether a
// request went out.
TEST_F(GuildModel, OnlyAMemberIsSentToTheGuildholdAndItsAnswerClosesTheWindow) {
  guilds.UnionSyncInfoRsp(Sync(0, 0));
  server.ForgetRequests();
  EXPECT_FALSE(guilds.UnionReturnSceneReq());
  EXPECT_THAT(player.Alert(), HasSubstr("Only members of a guild may go there."));
  EXPECT_EQ(server.Unexpected<Union_ReturnSceneReq>(), 0);
  guilds.UnionSyncInfoRsp(Sync(1001, 5));
  EXPECT_TRUE(guilds.UnionReturnSceneReq());
  server.Expect<Union_ReturnSceneReq>();

  heard->events.Clear();
  guilds.UnionReturnSceneRsp(WithReturnCode<Union_ReturnSceneRsp>(ERetCode::RET_UNION_NOT_JOIN));
  EXPECT_THAT(heard->events, IsEmpty());
  guilds.UnionReturnSceneRsp(Union_ReturnSceneRsp());
  // The answer uses the event for leaving the guild to close the window; the membership itself is
  // not touched by that event's name.
  EXPECT_THAT(heard->events, ElementsAre(Event::QuitGuild));
}

// A red point is held by guide id and summed up by kind: welfare, activity, and the guild as a
// whole. It shows only while the activity tied to the guide isn't known to be closed.
TEST_F(GuildModel, AGuidesRedPointCountsForItsKindAndGoesWhenItsActivityIsNotOpen) {
  guilds.UnionSyncInfoRsp(Sync(1001, 5));
  // An activity that the schedule does not push at login.
  ConfigMgr::Inst().GuildGuildance.Put({.guidanceId = 170900001, .guidanceType = 1, .cognateActiveId = 530200099});
  EXPECT_FALSE(guilds.RedPointFlag(170900077));  // a guide the table does not have
  // This guide is one of the welfare rows, so it lights the welfare and the guild but not the
  // activities.
  guilds.RedPointFlagDict[170900002] = true;
  EXPECT_TRUE(guilds.RedPointFlagWelfare());
  EXPECT_FALSE(guilds.RedPointFlagActivity());
  EXPECT_TRUE(guilds.RedPointFlagGuild());
  guilds.RedPointFlagFalse(170900002);
  EXPECT_FALSE(guilds.RedPointFlagWelfare());
  EXPECT_FALSE(guilds.RedPointFlagGuild());

  // Guide 170900001 is of the activity kind and was tied above to an activity of its own.
  guilds.RedPointFlagDict[170900001] = true;
  EXPECT_TRUE(guilds.RedPointFlagActivity());
  EXPECT_TRUE(guilds.RedPointFlag(170900001));  // its activity's state is not known
  NotifyActivityState closed;
  closed.set_activityId(530200099);
  ActivityMgr::Inst().ActivityNotify(closed, false);
  // The mark set above was never taken back. The known state of the activity is what hides it, for
  // the single guide and for its kind.
  EXPECT_FALSE(guilds.RedPointFlag(170900001));
  EXPECT_FALSE(guilds.RedPointFlagActivity());
}

// First the red point for applicants, which shows only in a guild, then the three ways the guild
// button can go: no camp, in a guild, and in none.
TEST_F(GuildModel, TheGuildsRedPointNeedsAGuildAndTheButtonAskForWhatFits) {
  guilds.ApplyRedPoint = true;
  guilds.UnionSyncInfoRsp(Sync(0, 0));
  EXPECT_FALSE(guilds.RedPointFlagGuild());
  guilds.UnionSyncInfoRsp(Sync(1001, 1));
  EXPECT_TRUE(guilds.RedPointFlagGuild());

  server.ForgetRequests();
  // Camp 0 is no camp. It is changed on the server's side, and the settling after it brings the
  // change to the player before the button is pressed.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 0);
  server.Settle();
  guilds.OpenGuild();
  EXPECT_THAT(player.Alert(), HasSubstr("Join a camp first."));
  // Adds both counts, so neither the list nor the hall may have been asked for.
  EXPECT_EQ(server.Unexpected<Union_ListReq>() + server.Unexpected<Union_HallReq>(), 0);

  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  server.ForgetRequests();
  guilds.OpenGuild();
  server.Expect<Union_HallReq>();
  guilds.UnionSyncInfoRsp(Sync(0, 0));
  // Set to the other mode beforehand, so the last check proves that opening without a guild
  // changed it.
  GuildList::CurrentMode = GuildList::Mode::GUILD;
  guilds.OpenGuild();
  // Without a guild the button asks for the list, and starts at page 1, not 0.
  EXPECT_EQ(server.Expect<Union_ListReq>().page_index(), 1);
  EXPECT_EQ(GuildList::CurrentMode, GuildList::Mode::NOGUILD);
}

}  // namespace
}  // namespace kelm
