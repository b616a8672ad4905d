// The world's events: the Reaver's hunt, whose boss stands in the town and which the server tracks with the
// world boss in the field; the world boss's damage ranking and its HP broadcasts; a big boss at the town's gates; and
// the two quizzes, three questions a day each, which every role answers in its own series. GM verbs: "hunt" moves
// the hunt's boss or ends the hunt, "bosshp" hits the world boss, "bosskill" has it killed, "bigboss" calls the big
// boss, "quizday" starts the quizzes afresh.
#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Answer.h"
#include "engine/scene/Clock.h"
#include "protocol/Activities.h"
#include "protocol/Instances.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/SandboxWorldEvents.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr uint32_t kHunt = 530200001;
constexpr uint32_t kWorldBoss = 530200009;
constexpr uint32_t kHuntMonster = 530320001;
constexpr uint32_t kHunterBox = 180108498;
constexpr uint32_t kHuntDrop = 530300001;
constexpr uint32_t kHuntRumor = 400109601;
constexpr uint32_t kDragon = 530320002;
constexpr uint32_t kBigBoss = 530320003;
constexpr uint32_t kBigBossNotice = 400109602;
constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr uint32_t kRumorChannel = 9;
// Both the HP the dragon starts with and the maximum that every HP notice reports, so the two
// cannot drift apart.
constexpr uint64_t kDragonHp = 500000;

// The quizzes' questions, in the order every series asks them, and what each right answer earns.
constexpr uint32_t kFirstQuestion = 530330001;
// Also the number of right answers the prize asks for, and the upper limit of the "quiz" verb. The
// question ids must follow each other without a gap from kFirstQuestion, since QuestionAt only
// adds to it.
constexpr uint32_t kQuestions = 3;
constexpr uint32_t kExpPerRight = 50;
constexpr uint32_t kGoldPerRight = 20;
constexpr uint32_t kDailyPrize = 180108499;
constexpr uint32_t kWorldPrize = 180108500;

uint32_t Bad() { return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

// Whole days since the Unix epoch in UTC, so the quizzes' day turns at midnight UTC and not at the
// player's local midnight.
int64_t Today() { return (Clock::UtcNow().Date() - DateTime::UnixEpoch()).Days(); }

// The bosses of the world, the same for every role.
struct SandboxWorldBosses {
  Vec3 huntBoss{61, 0, 66};  // in the town
  Vec3 dragon{40, 0, 40};    // in the field
  // Only falls, and stops at 0; from then on FillInfo leaves the dragon out of the activity's
  // info.
  uint64_t dragonHp = kDragonHp;
  std::string killer;
  // 0 means that the role has not hit the boss yet, which keeps it off the ranking's list.
  uint32_t ownDamage = 0;
};

// Kept on the server itself, while the quizzes below hang on the role in play.
SandboxWorldBosses& Bosses(SandboxServer& server) { return server.State<SandboxWorldBosses>(); }

// The answer to a tracking request and the unasked notice have the same setters, so one template
// fills both.
template <class Track>
Track TrackOf(SandboxServer& server, uint32_t activity) {
  const SandboxWorldBosses& bosses = Bosses(server);
  Track track;
  track.set_activityId(activity);
  // Any activity other than kWorldBoss is taken for the hunt, so callers have to sort out foreign
  // ids first.
  const bool dragon = activity == kWorldBoss;
  const Vec3 at = dragon ? bosses.dragon : bosses.huntBoss;
  track.set_mapId(static_cast<uint32_t>(dragon ? kField : kTown));
  track.set_read_pos(true);
  track.set_posX(at.x);
  track.set_posY(at.y);
  track.set_posZ(at.z);
  track.set_bossId(dragon ? kWorldBoss : kHuntMonster);
  return track;
}

ANSWER(ActivitySonOfKillingInfoReq) {
  ProtoBuf::ActivitySonOfKillingInfoRsp reply;
  reply.set_ret(0);
  reply.set_monsterId(kHuntMonster);
  reply.set_goodsId(kHunterBox);
  reply.set_dropId(kHuntDrop);
  GCSystemChatMsgNotify& rumor = reply.mutable_content();
  rumor.set_chatType(static_cast<CHAT_TYPE>(kRumorChannel));
  rumor.set_msgType(kHuntRumor);
  rumor.text().Add("the old well");
  rumor.parmas().Add(static_cast<uint32_t>(kTown));
  client.Send(reply);
}

ANSWER(ActivitySonOfKillingTrackReq) {
  // Other activities get no answer at all; without this check TrackOf would send them the hunt's
  // boss.
  if (request.activityId() != kHunt && request.activityId() != kWorldBoss) return;
  client.Send(TrackOf<ProtoBuf::ActivitySonOfKillingTrackRsp>(server, request.activityId()));
}

// Someone of the sandbox's people stands by the boss, on the role's own map.
ANSWER(ActivitySonOfKillingPosInfoReq) {
  const SandboxWorldBosses& bosses = Bosses(server);
  const List<Ptr<SandboxPerson>>& people = SandboxPeople::Of(server).All();
  ProtoBuf::ActivitySonOfKillingPosInfoRsp reply;
  reply.set_charId(people.IsEmpty() ? 0 : people[0]->id);
  reply.set_mapId(server.State<Accounts>().Playing().info.mapId());
  reply.set_posX(bosses.huntBoss.x);
  reply.set_posY(bosses.huntBoss.y);
  reply.set_posZ(bosses.huntBoss.z);
  client.Send(reply);
}

// Rank, damage and camp are all uint32_t, so the compiler does not notice when a caller swaps
// them.
ProtoBuf::JoinPlayerInfo Line(uint32_t rank, uint32_t damage, uint64_t id, const std::string& name, uint32_t camp) {
  ProtoBuf::JoinPlayerInfo line;
  line.set_rankId(rank);
  line.set_damageVal(damage);
  line.set_charId(id);
  line.set_charName(name);
  line.set_campId(camp);
  return line;
}

// The people of the sandbox have dealt their damage already; the role's own counts from its hits.
ANSWER(ActivityTopListReq) {
  const SandboxWorldBosses& bosses = Bosses(server);
  const SandboxRole& role = server.State<Accounts>().Playing();
  ProtoBuf::ActivityTopListRsp reply;
  const List<Ptr<SandboxPerson>>& people = SandboxPeople::Of(server).All();
  uint32_t rank = 0;
  // At most five people are listed, with 9000, 7500, 6000, 4500 and 3000 damage, and camps 1 and 2
  // in turn. The limit also keeps the unsigned subtraction from wrapping: an eighth person would
  // come to 9000 - 10500.
  for (int i = 0; i < people.Count() && i < 5; ++i) {
    const SandboxPerson& person = *people[i];
    reply.playerList().Add(
        Line(++rank, 9000 - 1500 * static_cast<uint32_t>(i), person.id, person.name, static_cast<uint32_t>(i % 2 + 1)));
  }
  // A role without a hit is given rank 1000. Otherwise it comes right after the people, whatever
  // its damage: with five of them listed it is sixth.
  const uint32_t own = bosses.ownDamage == 0 ? 1000 : rank + 1;
  reply.mutable_myInfo() = Line(own, bosses.ownDamage, role.info.playerId(), role.info.playername(), 0);
  // The role's own line is always in myInfo, but joins the list only once it has dealt damage.
  if (bosses.ownDamage != 0) reply.playerList().Add(reply.myInfo());
  reply.set_killerName(bosses.killer);
  client.Send(reply);
}

// Reads the HP as it stands, so a caller changes dragonHp first and tells it afterwards.
void TellDragonHp(SandboxServer& server, SandboxPeer& client) {
  ProtoBuf::ActivityChaosDragonDropHpBocrast notice;
  notice.set_monsterId(kDragon);
  notice.set_curHp(Bosses(server).dragonHp);
  notice.set_maxHp(kDragonHp);
  client.Send(notice);
}

// "win" and "dead" only send their notices and leave the server's state alone; "move" is the one
// that changes something, and the new place then shows in later tracking and position answers too.
GM_VERB(hunt, "move,x,z: the hunt's boss walks there; win: the hunt is won; dead: its boss falls") {
  const std::string what = args.GetOr(0);
  if (what == "win") {
    client.Send(ProtoBuf::ActivitySonOfKillingVictory());
    return 0;
  }
  if (what == "dead") {
    client.Send(ProtoBuf::SonOfKillingBossDeadNotify());
    return 0;
  }
  if (what != "move") return Bad();
  const auto x = ParseFloat(args.GetOr(1));
  const auto z = ParseFloat(args.GetOr(2));
  // Both numbers must parse before the boss is moved, so a bad argument leaves it where it stood.
  if (!x || !z) return Bad();
  Bosses(server).huntBoss = {*x, 0, *z};
  client.Send(TrackOf<ProtoBuf::ActivitySonOfKillingTrackNotify>(server, kHunt));
  return 0;
}

GM_VERB(bosshp, "damage: the role hits the world boss so hard, and everyone on its map hears of its HP") {
  const auto damage = ParseUInt(args.GetOr(0));
  if (!damage) return Bad();
  SandboxWorldBosses& bosses = Bosses(server);
  // The HP is unsigned, so the damage is capped at what is left: 600000 against 500000 takes
  // 500000 and ends at 0 instead of wrapping round.
  bosses.dragonHp -= std::min<uint64_t>(*damage, bosses.dragonHp);
  bosses.ownDamage += *damage;
  TellDragonHp(server, client);
  return 0;
}

GM_VERB(bosskill, "name: that player deals the world boss its last blow") {
  SandboxWorldBosses& bosses = Bosses(server);
  // Sets the HP directly and leaves ownDamage as it is, so the role's place in the ranking does
  // not change with the kill.
  bosses.dragonHp = 0;
  bosses.killer = args.GetOr(0, "Ada");
  TellDragonHp(server, client);
  return 0;
}

GM_VERB(bigboss, "a big boss comes to the town's gates") {
  ProtoBuf::ActivityCityBigBossAppear notice;
  notice.set_big_boss_id(kBigBoss);
  notice.set_chat_id(kBigBossNotice);
  client.Send(notice);
  return 0;
}

// The quizzes.

uint32_t PrizeOf(ProtoBuf::enActiveAnswerType type) {
  // Every type but the daily one earns the world quiz's prize.
  return type == ProtoBuf::enActiveAnswerType::enActiveAnswerType_Daily ? kDailyPrize : kWorldPrize;
}

// Takes the count of questions already answered: 0 gives 530330001, 2 gives 530330003, and 3 gives
// 0, which stands for a finished series.
uint32_t QuestionAt(uint32_t asked) { return asked < kQuestions ? kFirstQuestion + asked : 0; }

ANSWER(ActivityAnswerInfoReq) {
  const auto type = static_cast<uint32_t>(request.activeType());
  // Merely asking for the info can start a new day's series, since Of resets one left from an
  // earlier day.
  const SandboxQuizSeries& series = SandboxQuizzes::Of(server).Of(type);
  ProtoBuf::ActivityAnswerInfoRsp reply;
  reply.set_result(0);
  reply.set_activeType(request.activeType());
  reply.set_answerID(QuestionAt(series.asked));
  reply.set_answerIndex(series.asked);
  reply.set_allexp(series.exp);
  reply.set_allmoney(series.money);
  reply.set_correctnum(series.correct);
  reply.set_maxAnswerNum(kQuestions);
  reply.set_isGetReward(series.rewardTaken ? 1 : 0);
  client.Send(reply);
}

ANSWER(ActivityAnswerResultReq) {
  SandboxQuizSeries& series = SandboxQuizzes::Of(server).Of(static_cast<uint32_t>(request.activeType()));
  ProtoBuf::ActivityAnswerResultRsp reply;
  reply.set_activeType(request.activeType());
  // The question comes from the server's own count, not from the request. After the third answer
  // the id is 0, no row is found, and the request is refused without touching the series.
  const auto question = ConfigMgr::GetAnswerAnswerCfg(static_cast<int>(QuestionAt(series.asked)));
  if (!question) {
    reply.set_result(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_ALREADY_ANSWER_ERROR));
    client.Send(reply);
    return;
  }
  // The empty check has to come before the read of the first entry; a question without a right
  // answer counts every choice as wrong.
  const bool right =
      !question->corectAnswer.IsEmpty() && static_cast<int64_t>(request.selectid()) == question->corectAnswer[0];
  // A wrong answer uses up its question as well. The count goes up before answerID is set, so the
  // reply already names the next question, or 0 after the last.
  series.asked += 1;
  reply.set_result(right ? 0 : static_cast<uint32_t>(ERetCode::RET_ACTIVITY_ANSWER_ERROR));
  reply.set_answerID(QuestionAt(series.asked));
  if (right) {
    series.correct += 1;
    // The series keeps the running totals that the info answer shows, while this reply carries one
    // question's share: three right answers add up to 150 exp and 60 money.
    series.exp += kExpPerRight;
    series.money += kGoldPerRight;
    reply.set_exp(kExpPerRight);
    reply.set_money(kGoldPerRight);
  }
  client.Send(reply);
}

ANSWER(ActivityAnswerGetLastRewardReq) {
  SandboxQuizSeries& series = SandboxQuizzes::Of(server).Of(static_cast<uint32_t>(request.activeType()));
  ProtoBuf::ActivityAnswerGetLastRewardRsp reply;
  reply.set_activeType(request.activeType());
  // All three must be right. As no question is asked twice in a day, one wrong answer puts that
  // day's prize out of reach.
  if (series.correct < kQuestions) {
    reply.set_result(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_ACTIVE_ANSWER_NO_ALL_CORRECT));
  } else if (series.rewardTaken) {
    reply.set_result(static_cast<uint32_t>(ERetCode::RET_ACTIVITY_ACTIVE_ANSWER_HAS_GET_REWARD));
  } else {
    // Remembered in the series, so a second request on the same day is refused by the branch
    // above.
    series.rewardTaken = true;
    ProtoBuf::ItemProtoInfo prize;
    prize.set_item_id(PrizeOf(request.activeType()));
    prize.set_item_num(1);
    SandboxBag::Of(server).Gain(server, prize);
    reply.set_result(0);
    reply.set_itemid(prize.item_id());
  }
  client.Send(reply);
}

// The exploit points that the role has earned in its instance, for the exploit shop.
struct SandboxExploits {
  int32_t points = 0;
};

// Called after each change of the points. It runs without a client at hand, so it asks the server
// for the peer and sends nothing if there is none.
void TellExploits(SandboxServer& server) {
  ProtoBuf::Duplicate_UpdateExploitRsp notice;
  notice.set_exploit(server.State<SandboxExploits>().points);
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(notice);
}

GM_VERB(exploit, "points: the role earns so many exploit points in its instance") {
  const auto points = ParseUInt(args.GetOr(0));
  if (!points) return Bad();
  server.State<SandboxExploits>().points += static_cast<int32_t>(*points);
  TellExploits(server);
  return 0;
}

GM_VERB(dragon, "takes the role to the world boss's lair in the field") {
  // The same point that TrackOf reports for the world boss, so the role arrives where the tracking
  // leads.
  SandboxWorld::Of(server).Transfer(kField, Bosses(server).dragon);
  return 0;
}

GM_VERB(quiz, "type,answered,right: the role's series of that quiz (1 world, 2 daily) stands so far") {
  const auto type = ParseUInt(args.GetOr(0));
  const auto asked = ParseUInt(args.GetOr(1));
  const auto right = ParseUInt(args.GetOr(2));
  // Keeps right <= answered <= 3 and is checked before anything is written. "quiz,2,3,3" makes the
  // daily prize ready to claim, unless it was taken today; exp, money and rewardTaken stay as they
  // were.
  if (!type || !asked || !right || *right > *asked || *asked > kQuestions) return Bad();
  SandboxQuizSeries& series = SandboxQuizzes::Of(server).Of(*type);
  series.asked = *asked;
  series.correct = *right;
  return 0;
}

GM_VERB(quizday, "the role's quizzes start afresh, as on a new day") {
  // Forgets the taken prizes too, so they can be won again; Of makes each series anew when it is
  // next asked for.
  SandboxQuizzes::Of(server).series.clear();
  return 0;
}

}  // namespace

// Takes all or nothing: a negative or too high total returns false and changes nothing. With 100
// points, a total of 30 leaves 70 and the client is told. The cast cannot lose anything, because
// the total is by then no larger than an int32_t.
bool SandboxWorldEvents::PayExploits(SandboxServer& server, int64_t total) {
  int32_t& points = server.State<SandboxExploits>().points;
  if (total < 0 || points < total) return false;
  points -= static_cast<int32_t>(total);
  TellExploits(server);
  return true;
}

SandboxQuizzes& SandboxQuizzes::Of(SandboxServer& server) {
  return server.State<Accounts>().Playing().State<SandboxQuizzes>();
}

// The handlers reach a series through here, which is what makes the daily reset work without a
// timer. The reference points into the map, so it must not be held across the clear in "quizday".
SandboxQuizSeries& SandboxQuizzes::Of(uint32_t quizType) {
  SandboxQuizSeries& day = series[quizType];
  // Replaces the whole record, so the counts, the totals and rewardTaken all go back to their
  // defaults together.
  if (day.day != Today()) day = SandboxQuizSeries{.day = Today()};
  return day;
}

// The caller must have set the activity's id in the reply already. For other activities, or once
// the dragon is dead, the reply stays untouched.
void SandboxWorldEvents::FillInfo(SandboxServer& server, ProtoBuf::Activity_InfoRsp& reply) {
  if (reply.info().activity_id() != kWorldBoss || Bosses(server).dragonHp == 0) return;
  ProtoBuf::ChaoDragonInfoProto& dragon = reply.mutable_info().mutable_chaoDrangon();
  dragon.set_monsterId(kDragon);
  dragon.set_mapId(static_cast<uint32_t>(kField));
}

// A new field of the series has to be named here to be kept. The day belongs with the others: Of
// compares it with today to decide whether the kept progress still counts.
KEEP_RECORD(SandboxQuizSeries, &SandboxQuizSeries::asked, &SandboxQuizSeries::correct, &SandboxQuizSeries::exp,
            &SandboxQuizSeries::money, &SandboxQuizSeries::rewardTaken, &SandboxQuizSeries::day)
KEEP_ROLE_STATE(SandboxQuizzes, &SandboxQuizzes::series)

}  // namespace kelm
