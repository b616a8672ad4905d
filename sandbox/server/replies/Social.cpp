// The role's relations with the sandbox's people: friends, blacklist, enemies, recent contacts and applications, and
// the physical power that friends give one another. Bots answer an application after a moment; the GM verbs make
// them apply, give, collect, kill the role or change camp.
#include <algorithm>
#include <map>

#include "base/Text.h"
#include "engine/scene/Clock.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Social.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxSocial.h"
#include "sandbox/server/SandboxTeams.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Keeps one role's relations and gift counters in a single state object, which Social fetches and,
// on first use, sets up; the people themselves live in SandboxPeople and are looked up by id when
// a record is built. Requests change the lists through BecomeFriends, Blacklist, Remove and Give,
// and Record describes a person to the client in lists and notices. A friend application that the
// role sends is answered by a timer, while the GM verbs act for the other side by changing the
// same state and sending a notice of it.
constexpr double kBotAnswers = 1.0;    // seconds before a bot answers an application
constexpr double kRecommendEvery = 3;  // seconds between two batches of recommendations
// leftGiveTimes starts at this number and must not exceed it, because GivenToday subtracts it in
// unsigned arithmetic: 12 left means 8 given.
constexpr uint32_t kGiftsADay = 20;
constexpr uint32_t kGiftsForTheBox = 10;
constexpr uint32_t kGroupFriend = 0;
constexpr uint32_t kGroupBlacklist = 1;
constexpr uint32_t kGroupEnemy = 2;
// What the gift box holds: healing and mana draughts.
constexpr uint32_t kBoxItems[] = {180101001, 180101002};
// Count i belongs to item i, so both arrays must have the same length; the loop that fills the bag
// runs over kBoxItems.
constexpr uint32_t kBoxCounts[] = {5, 3};

// What one friend and the role have given each other today.
struct Gift {
  bool given = false;        // the role gave to this friend
  uint32_t waiting = 0;      // this friend's gift to the role: 0 none, 1 waiting, 2 taken
  bool collected = false;    // this friend took the role's gift
  uint64_t collectedAt = 0;  // when, in Unix seconds
};

struct SandboxSocial {
  bool started = false;
  List<uint64_t> friends;
  List<uint64_t> blacklist;
  // The presence of a key makes a person an enemy, so lookups use find; indexing would add an
  // enemy with 0 kills.
  std::map<uint64_t, uint32_t> enemies;  // kills of the role
  List<uint64_t> recent;
  List<uint64_t> applications;  // received
  List<uint64_t> applied;       // sent, not yet answered
  std::map<uint64_t, Gift> gifts;
  std::map<uint64_t, uint32_t> closeness;
  uint32_t leftGiveTimes = kGiftsADay;
  uint32_t giftProgress = 0;
  bool giftIsGet = false;
  // Far enough in the past for the first request to pass the wait between recommendations.
  double lastRecommend = -1000;
};

SandboxPeople& People(SandboxServer& server) { return SandboxPeople::Of(server); }

// A new role has no relations, unless the sandbox gives it acquaintances: three friends (one of them offline), a
// recent contact, a blacklisted player and two enemies; of the people in the town only Ada Brook is a friend.
SandboxSocial& Social(SandboxServer& server) {
  Accounts& accounts = server.State<Accounts>();
  SandboxSocial& social = accounts.Playing().State<SandboxSocial>();
  if (social.started) return social;
  // Set before the acquaintances are added and kept with the role, so a role that deletes them
  // does not get them back.
  social.started = true;
  if (!accounts.newRolesHaveAcquaintances) return social;
  SandboxPeople& people = People(server);
  for (const char* name : {"Ada Brook", "Oskar Vane", "Mara Quill"}) social.friends.Add(people.Get(name).id);
  social.closeness[people.Get("Ada Brook").id] = 420;
  social.closeness[people.Get("Oskar Vane").id] = 60;
  social.recent.Add(people.Get("Lina Holt").id);
  social.blacklist.Add(people.Get("Nora Pike").id);
  social.enemies[people.Get("Ben Alder").id] = 3;
  social.enemies[people.Get("Ivy Marsh").id] = 1;
  return social;
}

// Joins the person's own data with what this role alone knows of them. Each map is searched rather
// than indexed, so reading adds nothing, and a missing entry leaves its fields unset.
CharacterPlayerMiniInfo Record(SandboxServer& server, const SandboxPerson& person) {
  SandboxSocial& social = Social(server);
  CharacterPlayerMiniInfo info = person.MiniInfo();
  info.set_offlineTime(person.offlineTime);
  info.set_inTeam(bool(SandboxTeams::Of(server).Of(person.id)));
  if (const auto found = social.closeness.find(person.id); found != social.closeness.end()) {
    info.set_closeness(found->second);
  }
  if (const auto found = social.gifts.find(person.id); found != social.gifts.end()) {
    info.set_givePlysical(found->second.given);
    info.set_getPlyStatus(found->second.waiting);
    info.set_plygeted(found->second.collected);
    info.set_getPlyTime(found->second.collectedAt);
  }
  if (const auto found = social.enemies.find(person.id); found != social.enemies.end()) {
    info.set_killMeTimes(found->second);
  }
  return info;
}

// True when something was removed, which the delete handler uses to list the ids that really went.
bool Remove(List<uint64_t>& ids, uint64_t id) {
  return ids.RemoveIf([id](uint64_t other) { return other == id; }) > 0;
}

// The notice of a relation that came about or ended, as the client hears it.
WCNotifyRelationRsp Notice(SandboxServer& server, const SandboxPerson& person, uint32_t flag, uint32_t group,
                           bool agree) {
  WCNotifyRelationRsp notice;
  notice.set_ret(0);
  notice.set_flag(flag);
  notice.set_agree(agree);
  notice.set_groupIndex(group);
  // The record is a snapshot, so callers change the state first: the kill verb raises the count
  // and then builds the notice, which carries the new number.
  notice.mutable_friendInfo() = Record(server, person);
  return notice;
}

// Takes the id out of the lists that a friendship replaces, the blacklist among them, and adds it
// once. Enemies are not touched, so a person can be a friend and an enemy at the same time.
void BecomeFriends(SandboxSocial& social, uint64_t id) {
  Remove(social.applications, id);
  Remove(social.applied, id);
  Remove(social.blacklist, id);
  Remove(social.recent, id);
  if (!social.friends.Contains(id)) social.friends.Add(id);
}

// The counterpart of BecomeFriends: each clears the other's list, which keeps an id from being
// friend and blacklisted at once. Closeness and gifts stay stored.
void Blacklist(SandboxSocial& social, uint64_t id) {
  Remove(social.friends, id);
  Remove(social.applications, id);
  Remove(social.applied, id);
  Remove(social.recent, id);
  if (!social.blacklist.Contains(id)) social.blacklist.Add(id);
}

ANSWER(CWRelationInfoReq) {
  SandboxSocial& social = Social(server);
  WCRelationInfoRsp reply;
  reply.set_groupIndex(request.groupIndex());
  GroupRelationInfo group;
  const auto add = [&](uint64_t id) {
    // An id without a person is left out of the list, not reported.
    if (const auto person = People(server).Find(id)) group.relationInfoList().Add(Record(server, *person));
  };
  if (request.groupIndex() == kGroupFriend) {
    for (const uint64_t id : social.friends) add(id);
  } else if (request.groupIndex() == kGroupBlacklist) {
    for (const uint64_t id : social.blacklist) add(id);
  } else if (request.groupIndex() == kGroupEnemy) {
    for (const auto& [id, kills] : social.enemies) add(id);
  }
  // Exactly one group is sent, empty for an unknown index, and the gift counters go with it
  // whatever group was asked for.
  reply.relationInfo().Add(group);
  reply.set_leftGiveTimes(social.leftGiveTimes);
  reply.set_giftProgress(social.giftProgress);
  reply.set_giftIsGet(social.giftIsGet);
  client.Send(reply);
}

ANSWER(CWRecentChatListReq) {
  WCRecentChatListRsp reply;
  for (const uint64_t id : Social(server).recent) {
    if (const auto person = People(server).Find(id)) {
      CharacterPlayerMiniInfo record = Record(server, *person);
      record.set_recentType(1);
      reply.recentList().Add(record);
    }
  }
  client.Send(reply);
}

// Everybody the role has no relation with and has not asked yet.
ANSWER(CWOneKeyFriendReq) {
  SandboxSocial& social = Social(server);
  WCOneKeyFriendRsp reply;
  // A refused request does not restart the wait: after a batch at 10 seconds, one at 12.5 is
  // refused and one at 13 passes.
  if (server.Now() - social.lastRecommend < kRecommendEvery) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_IN_CD_TIME));
    return client.Send(reply);
  }
  social.lastRecommend = server.Now();
  for (const auto& person : People(server).All()) {
    const uint64_t id = person->id;
    // Just these three lists keep a person out; enemies, recent contacts and people who applied to
    // the role can still be recommended.
    if (social.friends.Contains(id) || social.blacklist.Contains(id) || social.applied.Contains(id)) continue;
    CharacterPlayerMiniInfo record = Record(server, *person);
    record.set_recentType(4);
    reply.recommend().Add(record);
  }
  reply.set_ret(0);
  client.Send(reply);
}

ANSWER(CWSearchUserReq) {
  WCSearchUserRsp reply;
  const auto person = People(server).Named(std::string(Trim(request.name())));
  if (!person) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_NOT_SEARCH));
    return client.Send(reply);
  }
  reply.set_ret(0);
  reply.mutable_playerInfo() = Record(server, *person);
  client.Send(reply);
}

// A friend application is taken at once, and the bot accepts it a moment later; a blacklisting is done at once.
ANSWER(CWApplyRelationReq) {
  SandboxSocial& social = Social(server);
  WCApplyRelationRsp reply;
  reply.set_playerId(request.playerId());
  const auto person = People(server).Find(request.playerId());
  if (!person) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_NOT_SEARCH));
    return client.Send(reply);
  }
  // Asked only for the friend group, so that a friend can still be blacklisted.
  if (request.groupIndex() == kGroupFriend && social.friends.Contains(person->id)) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_IS_MY_FRIEND));
    return client.Send(reply);
  }
  reply.set_ret(0);
  client.Send(reply);
  // Any group other than the blacklist is handled further down as a friend application.
  if (request.groupIndex() == kGroupBlacklist) {
    Blacklist(social, person->id);
    return client.Send(Notice(server, *person, 2, kGroupBlacklist, true));
  }
  if (!social.applied.Contains(person->id)) social.applied.Add(person->id);
  const uint64_t id = person->id;
  server.Later(kBotAnswers, [&server, &client, id] {
    SandboxSocial& later = Social(server);
    // Looks again, since the lists may have changed during the wait: blacklisting the person
    // removes the id from applied. Two applications in a row start two timers, and the second
    // finds the id gone and sends nothing.
    if (!later.applied.Contains(id)) return;
    BecomeFriends(later, id);
    client.Send(Notice(server, *People(server).Find(id), 3, kGroupFriend, true));
  });
}

// Settles one received application, whether the client answered it alone or all of them together.
// An id that is not among the applications is ignored, so it brings neither a friendship nor a
// notice.
void Answer(SandboxServer& server, SandboxPeer& client, uint64_t id, bool agree) {
  SandboxSocial& social = Social(server);
  const auto person = People(server).Find(id);
  if (!person || !social.applications.Contains(id)) return;
  if (agree) {
    BecomeFriends(social, id);
  } else {
    Remove(social.applications, id);
  }
  client.Send(Notice(server, *person, 2, kGroupFriend, agree));
}

ANSWER(CWAgreeRelationReq) {
  WCAgreeRelationRsp reply;
  reply.set_playerID(request.playerId());
  // Read before Answer runs, because Answer removes the application; the reply also goes out ahead
  // of the notice.
  const bool known = Social(server).applications.Contains(request.playerId());
  reply.set_ret(known ? 0 : static_cast<uint32_t>(ERetCode::RET_RELATION_NOT_IN_APPLY));
  client.Send(reply);
  if (known) Answer(server, client, request.playerId(), request.agree());
}

ANSWER_TO(CLIENT_TO_CENTER_ONEKEYAGREERELATION, CWOneKeyAgreeRelationReq) {
  WCOneKeyAgreeRelationRsp reply;
  reply.set_ret(0);
  client.Send(reply);
  for (const uint64_t id : Social(server).applications) Answer(server, client, id, true);
}

ANSWER_TO(CLIENT_TO_CENTER_CLEARAPPLYLIST, CWClearApplyListReq) {
  // Clears only what the role received; the applications it sent stay in applied, and no notice is
  // sent for those dropped.
  Social(server).applications.Clear();
  WCClearApplyListRsp reply;
  reply.set_ret(0);
  client.Send(reply);
}

ANSWER_TO(CLIENT_TO_CENTER_APPLYLIST, CWApplyListReq) {
  WCApplyListRsp reply;
  for (const uint64_t id : Social(server).applications) {
    if (const auto person = People(server).Find(id)) reply.applyInfo().Add(Record(server, *person));
  }
  client.Send(reply);
}

ANSWER(CWDeleteRelationReq) {
  SandboxSocial& social = Social(server);
  CWDeleteRelationRsp reply;
  reply.set_groupIndex(request.groupIndex());
  for (const uint64_t id : request.playerIdList()) {
    // Every group but the blacklist deletes from friends. Closeness and gifts are left behind,
    // which is why FriendsCloseness checks the friends list first.
    const bool removed =
        request.groupIndex() == kGroupBlacklist ? Remove(social.blacklist, id) : Remove(social.friends, id);
    if (removed) reply.playerId().Add(id);
  }
  // One id removed is enough for success: of three ids with one friend among them, the reply lists
  // that one and ret is 0. An id sent twice is listed once.
  reply.set_ret(reply.playerId().IsEmpty() ? static_cast<uint32_t>(ERetCode::RET_RELATION_NOT_FRIENDS) : 0);
  client.Send(reply);
}

ANSWER(CWAddRecentListReq) {
  SandboxSocial& social = Social(server);
  WCAddRecentListRsp reply;
  reply.set_dstId(request.dstId());
  const auto person = People(server).Find(request.dstId());
  if (!person) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_NOT_SEARCH));
    return client.Send(reply);
  }
  if (!social.recent.Contains(person->id)) social.recent.Add(person->id);
  reply.set_ret(0);
  reply.set_online(person->online);
  client.Send(reply);
}

// --- Physical power.

uint32_t GivenToday(const SandboxSocial& social) { return kGiftsADay - social.leftGiveTimes; }

// The role gives to one friend; false when it cannot.
ERetCode Give(SandboxSocial& social, uint64_t id) {
  // Friendship is checked before the map is indexed, so a stranger gets no entry. Only a
  // successful call uses up one of the gifts left.
  if (!social.friends.Contains(id)) return ERetCode::RET_RELATION_NOT_FRIENDS;
  Gift& gift = social.gifts[id];
  if (gift.given) return ERetCode::RET_RELATION_HAVE_GIVE_PHYSICAL;
  if (social.leftGiveTimes == 0) return ERetCode::RET_RELATION_GIVE_PHYSICAL_TIMES_LIMIT;
  gift.given = true;
  --social.leftGiveTimes;
  return ERetCode::RET_SUCCESS;
}

ANSWER(CWGivePhyscialReq) {
  SandboxSocial& social = Social(server);
  WCGivePhyscialRsp reply;
  reply.set_playerID(request.playerID());
  reply.set_ret(static_cast<uint32_t>(Give(social, request.playerID())));
  reply.set_count(GivenToday(social));
  client.Send(reply);
}

ANSWER(CWAllGivePhyscialReq) {
  SandboxSocial& social = Social(server);
  WCAllGivePhyscialRsp reply;
  for (const uint64_t id : request.playerIds()) {
    // Refusals are passed over: with three gifts left and five friends not yet given to, the first
    // three are listed. A repeated id is refused the second time.
    if (Give(social, id) == ERetCode::RET_SUCCESS) reply.playerIds().Add(id);
  }
  client.Send(reply);
}

ANSWER(CWGetPhyscialReq) {
  SandboxSocial& social = Social(server);
  WCGetPhyscialRsp reply;
  reply.set_playerID(request.playerID());
  Gift& gift = social.gifts[request.playerID()];
  // Only a waiting gift can be taken; the change to 2 below makes a repeated request fail here.
  if (gift.waiting != 1) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_NOT_GET_PHYSICAL));
    return client.Send(reply);
  }
  gift.waiting = 2;
  reply.set_ret(0);
  client.Send(reply);
}

// The box opens after ten gifts given, once a day; its contents go into the bag.
ANSWER_TO(CLIENT_TO_CENTER_GET_PHYSICAL_GIFT, CWGetPhysicalGiftReq) {
  SandboxSocial& social = Social(server);
  WCGetPhysicalGiftRsp reply;
  // Goes by the gifts given, not by giftProgress, which rises when a friend collects.
  if (social.giftIsGet || GivenToday(social) < kGiftsForTheBox) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_GET_PHYSICAL_GIFT_LIMIT));
    return client.Send(reply);
  }
  social.giftIsGet = true;
  reply.set_ret(0);
  client.Send(reply);
  // A second message after the acceptance, filled in the same loop that puts the stacks into the
  // bag so that both agree.
  LCGetPhysicalGiftRsp contents;
  SandboxBag& bag = SandboxBag::Of(server);
  for (size_t i = 0; i < std::size(kBoxItems); ++i) {
    contents.goodId().Add(kBoxItems[i]);
    contents.goodNum().Add(kBoxCounts[i]);
    ItemProtoInfo stack;
    stack.set_item_id(kBoxItems[i]);
    stack.set_item_num(kBoxCounts[i]);
    bag.Gain(server, stack);
  }
  client.Send(contents);
}

// --- What the bots do when a GM verb asks.

constexpr uint32_t kWrongArguments = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);

// The person named by the first arguments, which may hold the commas' spaces ("Ada Brook").
Ptr<SandboxPerson> Named(SandboxServer& server, const List<std::string>& args) {
  // Null for a missing argument as well as for an unknown name; the verbs answer both with
  // kWrongArguments.
  return args.IsEmpty() ? nullptr : People(server).Named(std::string(Trim(args.First())));
}

GM_VERB(apply, "name: that person asks to be the role's friend") {
  const auto person = Named(server, args);
  if (!person) return kWrongArguments;
  SandboxSocial& social = Social(server);
  if (social.friends.Contains(person->id)) return static_cast<uint32_t>(ERetCode::RET_RELATION_IS_MY_FRIEND);
  // Asking twice leaves one application but sends the notice again.
  if (!social.applications.Contains(person->id)) social.applications.Add(person->id);
  client.Send(Notice(server, *person, 1, kGroupFriend, false));
  return 0;
}

GM_VERB(givepower, "name: that friend gives the role physical power") {
  const auto person = Named(server, args);
  SandboxSocial& social = Social(server);
  if (!person || !social.friends.Contains(person->id)) return kWrongArguments;
  // Set to waiting whatever it was, so a gift already taken can be offered and taken again.
  social.gifts[person->id].waiting = 1;
  WCPhysicalNotifyRsp notice;
  notice.set_type(1);
  notice.set_playerID(person->id);
  client.Send(notice);
  return 0;
}

GM_VERB(takepower, "name: that friend collects the role's gift") {
  const auto person = Named(server, args);
  SandboxSocial& social = Social(server);
  // The role must have given to this person first; whether they are still friends is not asked.
  if (!person || !social.gifts[person->id].given) return kWrongArguments;
  Gift& gift = social.gifts[person->id];
  gift.collected = true;
  gift.collectedAt = static_cast<uint64_t>(Clock::UtcNow().UnixSeconds());
  ++social.giftProgress;
  WCPhysicalNotifyRsp notice;
  notice.set_type(2);
  notice.set_playerID(person->id);
  client.Send(notice);
  return 0;
}

GM_VERB(giftsleft, "count: the gifts of physical power the role may still give today") {
  const auto left = ParseUInt(args.GetOr(0));
  // The upper bound keeps GivenToday from wrapping below zero. With 10 left it returns 10, which
  // is enough for the gift box; the given flags of friends are not cleared, so those friends still
  // refuse a second gift.
  if (!left || *left > kGiftsADay) return kWrongArguments;
  Social(server).leftGiveTimes = *left;
  return 0;
}

GM_VERB(kill, "name: that person kills the role and becomes an enemy") {
  const auto person = Named(server, args);
  if (!person) return kWrongArguments;
  // Indexing starts a new enemy at 0, so the first kill gives 1.
  ++Social(server).enemies[person->id];
  client.Send(Notice(server, *person, 0, kGroupEnemy, false));
  return 0;
}

GM_VERB(closeness, "name, closeness: that person is the role's friend, as close as that") {
  const auto person = Named(server, args);
  const auto closeness = ParseUInt(args.GetOr(1));
  if (!person || !closeness) return kWrongArguments;
  SandboxSocial& social = Social(server);
  // Makes the person a friend first, since FriendsCloseness reports closeness for friends alone.
  BecomeFriends(social, person->id);
  social.closeness[person->id] = *closeness;
  client.Send(Notice(server, *person, 2, kGroupFriend, true));
  return 0;
}

GM_VERB(camp, "name, camp: a friend changes camp") {
  const auto person = Named(server, args);
  const auto camp = ParseUInt(args.GetOr(1));
  if (!person || !camp) return kWrongArguments;
  // Written to the person, not to the role's relations, so it is not part of the state kept below.
  person->camp = *camp;
  W2CRelationCampUpdate notice;
  notice.set_charId(person->id);
  notice.set_camp(*camp);
  client.Send(notice);
  return 0;
}

}  // namespace

CharacterPlayerMiniInfo RelationRecord(SandboxServer& server, const SandboxPerson& person) {
  return Record(server, person);
}

std::optional<uint32_t> FriendsCloseness(SandboxServer& server, uint64_t personId) {
  const SandboxSocial& social = Social(server);
  // No value means not a friend, while 0 is a friend without stored closeness; callers must tell
  // the two apart.
  if (!social.friends.Contains(personId)) return std::nullopt;
  const auto found = social.closeness.find(personId);
  return found == social.closeness.end() ? 0 : found->second;
}

}  // namespace kelm

namespace kelm {
namespace {

// lastRecommend is the one member left out, so after a restart the wait between recommendations
// begins afresh. A new member has to be added here to be kept.
KEEP_ROLE_STATE(SandboxSocial, &SandboxSocial::started, &SandboxSocial::friends, &SandboxSocial::blacklist,
                &SandboxSocial::enemies, &SandboxSocial::recent, &SandboxSocial::applications, &SandboxSocial::applied,
                &SandboxSocial::gifts, &SandboxSocial::closeness, &SandboxSocial::leftGiveTimes,
                &SandboxSocial::giftProgress, &SandboxSocial::giftIsGet)

}  // namespace
}  // namespace kelm
