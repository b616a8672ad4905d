// The camp manager's own rules and its replies, fed directly: the election's periods, candidacy, the gods, prayers,
// rankings, votes, the dividend's flags and the change of camp.
#include <gmock/gmock.h>

#include "combat/ActorSkill.h"
#include "config/ConfigMgr.h"
#include "config/tables/Camp.h"
#include "config/tables/Msg.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "features/camp/CampLibrary.h"
#include "features/camp/CampMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/Instances.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/NameColors.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/presentation/audio/AudioChannel.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What UI_CampRefresh_Event carried, in order.
struct Heard : Object {
  List<CampMgr::CampRetnType> kinds;
  List<Any> payloads;
  void Hear(const Any& change) {
    const auto refresh = As<CampMgr::CampRetnObj>(change);
    kinds.Add(refresh->type);
    payloads.Add(refresh->obj);
  }
};

// Whether an interface sound of that file is playing.
bool SoundPlaying(std::string_view file) {
  for (const Ref<AudioChannel>& channel : AudioMgr::Inst().group(AudioMgr::Type0_ui)._list) {
    if (channel && channel->GetNode()->Name() == file) return true;
  }
  return false;
}

class CampRules : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_CampRefresh_Event, {heard.Get(), &Heard::Hear});
  }
  void TearDown() override {
    GameEvent::Inst().RemoveListenersOf(heard.Get());
    InWorld::TearDown();
  }
  void Attribute(PlayerAttr attribute, uint32_t value) {
    SandboxWorld::Of(server).SetPlayerAttribute(attribute, value);
    server.Settle();
  }
  void JoinCamp(int camp) {
    CampProtoInfo info;
    info.set_camp_id(camp);
    CampMgr::Inst().CampInfoChangeNotify(info);
  }
  CampMgr& camps = CampMgr::Inst();
  Ptr<Heard> heard = New<Heard>();
};

struct PeriodCase {
  DateTime at;
  bool election;  // open on Friday 20:00, closed on Sunday 22:00
  bool ballot;    // open on Saturday 12:00, closed on Tuesday 12:00
};

TEST_F(CampRules, ThePeriodsOpenAtTheirOpeningAndCloseAtTheirClosingAlsoOverTheWeeksEnd) {
  ConfigMgr::Inst().CampConstant.Put({.electionopenCycle = 1,
                                      .electionopenTime = "20:00:00",
                                      .electionclosedCycle = 7,
                                      .electionclosedTime = "22:00:00",
                                      .BallotopenCycle = 6,
                                      .BallotopenTime = "12:00:00",
                                      .BallotclosedCycle = 2,
                                      .BallotclosedTime = "12:00:00"});
  // The constants are keyed by the opening weekday, and the periods are those of the Monday row. Its election would
  // open on the Monday itself; moved to Friday, the election runs over the week's end, which is what this checks.
  auto row = ConfigMgr::GetCampConstantCfg(1);
  row->electionopenCycle = 5;
  const PeriodCase cases[] = {
      {DateTime(2024, 5, 17, 19, 59, 59), false, false},                                                    // Friday
      {DateTime(2024, 5, 17, 20, 0, 0), true, false},    {DateTime(2024, 5, 18, 11, 59, 59), true, false},  // Saturday
      {DateTime(2024, 5, 18, 12, 0, 0), true, true},     {DateTime(2024, 5, 19, 21, 59, 59), true, true},   // Sunday
      {DateTime(2024, 5, 19, 22, 0, 0), false, true},    {DateTime(2024, 5, 20, 9, 0, 0), false, true},     // Monday
      {DateTime(2024, 5, 21, 11, 59, 59), false, true},                                                     // Tuesday
      {DateTime(2024, 5, 21, 12, 0, 0), false, false},   {DateTime(2024, 5, 22, 12, 0, 0), false, false},   // Wednesday
      {DateTime(2024, 5, 23, 21, 0, 0), false, false},                                                      // Thursday
  };
  // The server's clock stands a little apart from the simulated one: set it so that the server's reads each case.
  const DateTime probe(2024, 5, 15, 12);
  Clock::Simulate(probe);
  const TimeSpan apart = probe - GameData::Inst().CurDateTime();
  const auto at = [&](DateTime moment) { Clock::Simulate(moment + apart); };
  for (const PeriodCase& test : cases) {
    at(test.at);
    const DateTime now = GameData::Inst().CurDateTime();
    ASSERT_EQ(now, test.at);
    EXPECT_EQ(camps.IsCampElectionTime(), test.election) << now.ToString();
    EXPECT_EQ(camps.IsCampBallotoTime(), test.ballot) << now.ToString();
  }
  // On one weekday: open between the two times only, and never when the closing comes first.
  row->electionopenCycle = 3;
  row->electionclosedCycle = 3;
  row->electionopenTime = "10:00:00";
  row->electionclosedTime = "12:00:00";
  at(DateTime(2024, 5, 22, 11, 0, 0));
  EXPECT_TRUE(camps.IsCampElectionTime());
  at(DateTime(2024, 5, 22, 12, 0, 0));
  EXPECT_FALSE(camps.IsCampElectionTime());
  row->electionclosedTime = "09:00:00";
  at(DateTime(2024, 5, 22, 9, 30, 0));
  EXPECT_FALSE(camps.IsCampElectionTime());
  // A time the table does not spell as one keeps the period shut, inside the hours it would have had.
  row->electionclosedTime = "noon";
  at(DateTime(2024, 5, 22, 11, 0, 0));
  EXPECT_FALSE(camps.IsCampElectionTime());
  // Without the row of the periods neither opens, even at an hour when both would be open.
  ConfigMgr::Inst().CampConstant.Clear();
  at(DateTime(2024, 5, 18, 12, 0, 0));
  EXPECT_FALSE(camps.IsCampElectionTime());
  EXPECT_FALSE(camps.IsCampBallotoTime());
}

TEST_F(CampRules, ACandidateNeedsACampLevelSixtyAnOfficeAndAPeerage) {
  EXPECT_FALSE(camps.VerifyCampain());
  camps.CampElectionWin();
  EXPECT_THAT(player.Alert(), HasSubstr("Join a camp first."));
  EXPECT_FALSE(player.Shows(WinID::CampElecton));
  player.Close(WinID::Msg);
  camps.CampVoteWin();  // the vote too needs a camp
  EXPECT_THAT(player.Alert(), HasSubstr("Join a camp first."));
  EXPECT_FALSE(player.Shows(WinID::CampVote));

  JoinCamp(1);
  server.Mute<Camp_ElectionRankReq>();
  camps.CampVoteWin();
  EXPECT_TRUE(player.Shows(WinID::CampVote));
  player.Close(WinID::CampVote);
  Attribute(PlayerAttr::P_LEVEL, 59);
  Attribute(PlayerAttr::P_OFFICIAL, 7801005);  // the lowest office that may stand
  Attribute(PlayerAttr::P_KNIGHT, 7802004);    // the lowest peerage that may
  EXPECT_FALSE(camps.VerifyCampain());
  camps.CampElectionWin();
  EXPECT_THAT(player.Alert(), HasSubstr("Reach level 60 first."));

  Attribute(PlayerAttr::P_LEVEL, 60);
  EXPECT_TRUE(camps.VerifyCampain());
  camps.CampElectionWin();
  EXPECT_TRUE(player.Shows(WinID::CampElecton));
  player.Close(WinID::CampElecton);
  Attribute(PlayerAttr::P_OFFICIAL, 7801006);
  EXPECT_FALSE(camps.VerifyCampain());
  camps.CampElectionWin();
  EXPECT_THAT(player.Alert(), HasSubstr("That needs the post of Templar Knight or higher."));
  Attribute(PlayerAttr::P_OFFICIAL, 0);  // no office at all
  Attribute(PlayerAttr::P_KNIGHT, 7802003);
  EXPECT_FALSE(camps.VerifyCampain());
  camps.CampElectionWin();
  EXPECT_THAT(player.Alert(), HasSubstr("That needs the peerage of Baronet or higher."));
}

TEST_F(CampRules, PeeragesStepByIdWithinTheirCamp) {
  JoinCamp(2);
  Attribute(PlayerAttr::P_KNIGHT, 7802019);
  EXPECT_FALSE(camps.KnightMax());
  EXPECT_EQ(camps.GetNextKnighthood(), 7802020);
  Attribute(PlayerAttr::P_KNIGHT, 7802020);  // the top of the dusk
  EXPECT_TRUE(camps.KnightMax());
  EXPECT_EQ(camps.GetNextKnighthood(), 7802020);
  Attribute(PlayerAttr::P_KNIGHT, 7802010);  // the top of the dawn: the next row is the dusk's
  EXPECT_TRUE(camps.KnightMax());
}

TEST_F(CampRules, NamesOfCampsOfficesAndPeerages) {
  EXPECT_EQ(camps.GetCampNameByIndex(3), "");
  EXPECT_EQ(camps.GetCampNameById(1), "Dawn");
  EXPECT_EQ(camps.GetCampNameById(CampMgr::kDarkCampID), "Dusk");
  EXPECT_EQ(camps.GetCampConfigByCampType(2), CampMgr::kDarkCampID);
  EXPECT_EQ(camps.GetCampConfigByCampType(1), CampMgr::kBrightCampID);
  EXPECT_EQ(camps.GetCampConfigByCampType(3), 0);
  EXPECT_EQ(camps.GetCampNameById(2), "Dusk");
  EXPECT_EQ(camps.GetCampNameById(CampMgr::kBrightCampID), "Dawn");
  EXPECT_EQ(camps.CampConfigID(), 0);
  EXPECT_EQ(camps.CampLeader(), "");
  EXPECT_FALSE(camps.ShowCampAdmin(240150123));
  JoinCamp(1);
  EXPECT_TRUE(camps.VerifyBright());
  EXPECT_TRUE(camps.ShowCampAdmin(240150123));  // each camp's administrator is its own
  EXPECT_FALSE(camps.ShowCampAdmin(240150122));
  JoinCamp(2);
  EXPECT_FALSE(camps.VerifyBright());
  EXPECT_TRUE(camps.ShowCampAdmin(240150122));
  EXPECT_FALSE(camps.ShowCampAdmin(240150123));
  EXPECT_EQ(camps.HostileCampConfigID(), CampMgr::kBrightCampID);
  EXPECT_EQ(camps.GetOfficerName(7801011), "Witch King");
  EXPECT_EQ(camps.GetPeerageName(999), "");
  EXPECT_FALSE(camps.VerifyViewCampLeader());
  // The officer rows of a camp, highest place first; none for a camp without rows.
  const auto offices = camps.GetOfficerConfig(0);
  ASSERT_TRUE(offices);
  EXPECT_EQ((*offices)[0]->officialId, 7801015);  // the open span -1 is kept as the table gives it
  EXPECT_EQ(camps.GetOfficerConfig(999), nullptr);
  // Nought asks for the player's own camp; any other number for the camp that it names.
  for (const int asked : {0, CampMgr::kDarkCampID, CampMgr::kBrightCampID}) {
    const int camp = asked == 0 ? CampMgr::kDarkCampID : asked;
    const auto officers = camps.GetOfficerConfig(asked);
    const auto peerages = camps.GetPeerageConfig(asked);
    ASSERT_TRUE(officers && peerages) << asked;
    ASSERT_FALSE(officers->IsEmpty() || peerages->IsEmpty()) << asked;
    for (const auto& row : *officers) EXPECT_EQ(row->campPartition, camp) << asked;
    for (const auto& row : *peerages) EXPECT_EQ(row->campPartition, camp) << asked;
  }
  EXPECT_EQ(camps.GetPeerageConfig(999), nullptr);
}

TEST_F(CampRules, APrayerShowsTheGainRaisesTheEffectAndThenTheAttributes) {
  ConfigMgr::Inst().MsgMsg.Put({.id = 100666, .content = "Devotion xxx"});
  Camp_GetDataRsp base;
  base.set_retcode(0);
  CampProtoPrayInfo god;
  god.set_godId(31);
  god.set_devout(40);
  base.pray_info().Add(god);
  camps.CampBaseInfoResponse(base);

  camps.CampWorshipRequest(31, 1);
  Camp_PrayRsp prayed;
  prayed.set_retcode(0);
  prayed.set_devout(45);
  prayed.att().Emplace().set_attrId(7);
  camps.CampWorshipResponse(prayed);
  EXPECT_THAT(player.Alert(), HasSubstr("Devotion +5"));
  ASSERT_THAT(heard->kinds, ElementsAre(CampMgr::CampRetnType::WorshipEffect, CampMgr::CampRetnType::Worship));
  EXPECT_EQ(As<bool>(heard->payloads[0]), true);
  const auto attributes = As<List<Camp_PrayRsp::Attr>>(heard->payloads[1]);
  ASSERT_TRUE(attributes);
  EXPECT_EQ((*attributes)[0].attrId(), 7u);
  EXPECT_EQ(camps.DevotionOf(31), 45u);
  EXPECT_EQ(camps.WorshipGodID(), 31);

  // Unchanged: the gain is 0, without a sign.
  heard->kinds.Clear();
  heard->payloads.Clear();
  camps.CampWorshipResponse(prayed);
  EXPECT_THAT(player.Alert(), HasSubstr("Devotion 0"));
  EXPECT_EQ(As<bool>(heard->payloads[0]), false);

  // A notice of the prayers merges like the base data and tells the panels, leaving the last payload.
  heard->kinds.Clear();
  heard->payloads.Clear();
  Camp_PrayInfoNotify notice;
  CampProtoPrayInfo& news = notice.pray_info().Emplace();
  news.set_godId(31);
  news.set_devout(60);
  notice.pray_info().Emplace().set_godId(33);
  server.Push(notice);
  EXPECT_EQ(camps.DevotionOf(31), 60u);
  EXPECT_EQ(camps.WorshipList().Count(), 2);
  ASSERT_THAT(heard->kinds, ElementsAre(CampMgr::CampRetnType::Worship));
  EXPECT_TRUE(As<List<Camp_PrayRsp::Attr>>(heard->payloads[0]));

  // A god that the base data never named counts from 0, and gets its entry.
  camps.CampWorshipRequest(32, 1);
  prayed.set_devout(3);
  camps.CampWorshipResponse(prayed);
  EXPECT_THAT(player.Alert(), HasSubstr("+3"));
  EXPECT_EQ(camps.DevotionOf(32), 3u);
  EXPECT_EQ(camps.WorshipList().Count(), 3);
}

TEST_F(CampRules, ARankingReplacesOnlyItsOwnListInTheServersOrder) {
  Camp_RankInfoRsp fight;
  fight.set_retcode(0);
  fight.set_rank_type(2);
  for (const char* name : {"Cara", "Abel", "Bram"}) fight.info().Emplace().set_name(name);
  camps.CampRankingInfoResponse(fight);
  Camp_RankInfoRsp level = fight;
  level.set_rank_type(7);  // any other type files under the level list
  level.info().RemoveLast();
  camps.CampRankingInfoResponse(level);

  const auto& list = camps.FightLibrary()->mList;
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0]->name, "Cara");
  EXPECT_EQ(list[2]->rank, 3u);
  EXPECT_EQ(camps.LevelLibrary()->GetItemCount(), 2);
  EXPECT_EQ(camps.GetCurrentLibrary(0), camps.LevelLibrary());
  EXPECT_EQ(heard->kinds.Count(), 2);

  // A second reply of a type replaces its list.
  fight.info().RemoveLast();
  camps.CampRankingInfoResponse(fight);
  EXPECT_EQ(camps.FightLibrary()->GetItemCount(), 2);
  EXPECT_EQ(list[1]->name, "Abel");
  fight.info().Emplace().set_name("Bram");

  // A refused one leaves the list.
  fight.set_retcode(1105);
  fight.info().Clear();
  camps.CampRankingInfoResponse(fight);
  EXPECT_EQ(camps.FightLibrary()->GetItemCount(), 2);
}

TEST_F(CampRules, TheElectionListMarksTheVotedCandidateAndAVoteCountsForOneOfThem) {
  Camp_ElectionRankRsp list;
  list.set_charid(502);
  for (const uint64_t id : {501, 502}) {
    CampElectionRankInfo& candidate = list.info().Emplace();
    candidate.set_char_id(id);
    candidate.set_votes(static_cast<uint32_t>(id - 500));
    candidate.set_sex(1);
  }
  camps.ElectionRankResponse(list);
  const auto& candidates = camps.VoteLibrary()->mList;
  ASSERT_EQ(candidates.Count(), 2);
  EXPECT_FALSE(candidates[0]->voted);
  EXPECT_TRUE(candidates[1]->voted);
  EXPECT_TRUE(candidates[1]->isMale);

  Camp_VoteRsp vote;
  vote.set_retcode(0);
  vote.mutable_info().set_char_id(501);
  vote.mutable_info().set_votes(9);
  camps.VoteResponse(vote);
  EXPECT_EQ(candidates[0]->voteNum, 9);
  EXPECT_TRUE(candidates[0]->voted);
  camps.VoteLibrary()->SortItem();
  EXPECT_EQ(candidates[0]->actorId, 501u);

  // Nobody of that id: the event all the same, and nothing else.
  vote.mutable_info().set_char_id(999);
  vote.mutable_info().set_votes(4);
  camps.VoteResponse(vote);
  EXPECT_EQ(heard->kinds.Count(), 3);
  EXPECT_EQ(candidates[0]->voteNum, 9);
  EXPECT_EQ(candidates[1]->voteNum, 2);
  // A vote for the second touches only the second.
  candidates[1]->voted = false;
  vote.mutable_info().set_char_id(502);
  camps.VoteResponse(vote);
  EXPECT_EQ(candidates[0]->voteNum, 9);
  EXPECT_EQ(candidates[1]->voteNum, 4);
  EXPECT_TRUE(candidates[1]->voted);
  EXPECT_EQ(camps.VotePlayer(), 502u);
}

TEST_F(CampRules, TheDividendsFlagsTellTheRedDotsOnlyWhenTheReminderIsWritten) {
  camps.SetBonusFlag(true);
  EXPECT_FALSE(camps.HasShowBonus());
  EXPECT_TRUE(heard->kinds.IsEmpty());
  camps.SetHasShowBonus(false);
  camps.SetHasShowBonus(false);
  EXPECT_EQ(heard->kinds.Count(), 2);  // every time, changed or not
  camps.SetLastCampID(true);
  camps.Reset();
  EXPECT_FALSE(camps.LastCampID());  // a new login shows no introduction of a new camp
  EXPECT_FALSE(camps.HasShowBonus());
  EXPECT_FALSE(camps.BonusFlag());

  // Taking the dividend marks it taken and ends the reminder, telling nobody.
  camps.SetBonusFlag(false);
  ASSERT_TRUE(camps.HasShowBonus());
  camps.DividendResponse(Camp_DividendRsp());
  EXPECT_TRUE(camps.BonusFlag());
  EXPECT_FALSE(camps.HasShowBonus());
  EXPECT_EQ(heard->kinds.Count(), 3);
}

TEST_F(CampRules, AChangeOfCampIsToldWithCodeZerosTextAndARefusalChangesNothing) {
  Camp_ChangeRsp refused;
  refused.set_retcode(1104);
  refused.set_change_camp_tick(99);
  camps.CampChangeResponse(refused);
  EXPECT_TRUE(heard->kinds.IsEmpty());
  EXPECT_EQ(camps.changeCampTime, 0);

  Camp_ChangeRsp changed;
  changed.set_retcode(0);
  changed.set_change_camp_tick(1'700'000'000);
  camps.CampChangeResponse(changed);
  EXPECT_THAT(player.Alert(), HasSubstr("Done."));
  ASSERT_THAT(heard->kinds, ElementsAre(CampMgr::CampRetnType::ChangeCamp));
  EXPECT_EQ(camps.changeCampTime, 1'700'000'000);

  // The camp itself comes with the notice, which shows the camp window with the new camp's tip.
  CampProtoInfo info;
  info.set_camp_id(2);
  info.set_camp_change(1);
  camps.CampInfoChangeNotify(info);
  EXPECT_EQ(camps.CampID(), 2);
  EXPECT_TRUE(player.Shows(WinID::Camp));
  EXPECT_TRUE(player.Sees("The camp of the dusk walks the night roads"));
  EXPECT_FALSE(camps.LastCampID());
  player.Close(WinID::Camp).Open(WinID::Camp);
  EXPECT_FALSE(player.Sees("The camp of the dusk walks the night roads"));  // once per change
}

// A change of camp turns the names over the camps' people from friendly to hostile and back, at once.
TEST_F(CampRules, AChangeOfCampRecoloursTheNamesOverTheCampsPeople) {
  constexpr uint32_t kDawnAdministrator = 240150123;
  const auto name = [&] {
    RunFrames();
    const Ref<NPC> cassia = ActorMgr::Inst().GetNPCbyId(kDawnAdministrator);
    const Ptr<sp2dTopInfo> plate = cassia ? cassia->GetTopInfo() : nullptr;
    return plate && plate->view() ? plate->view()->nameObj->GetText() : std::string();
  };
  JoinCamp(1);
  Await("the administrator's plate", [&] { return !name().empty(); });
  for (const uint32_t camp : {2u, 1u}) {
    CampProtoInfo change;
    change.set_camp_id(camp);
    change.set_camp_change(1);
    camps.CampInfoChangeNotify(change);
    player.Close(WinID::Camp);
    const Color expected = camp == 1 ? UIUtility::kFriendlyName : UIUtility::kHostileName;
    EXPECT_THAT(name(), HasSubstr(UIUtility::setTextColor("Cassia", expected))) << "in camp " << camp;
  }
}

TEST_F(CampRules, WorshipGoesToTheOwnGodAnotherOfTheCampOrOneOfTheOtherCamp) {
  constexpr int kSolenne = 8000101, kAurin = 8000102, kNyx = 8000103;  // statues: two of the dawn, one of the dusk
  JoinCamp(1);
  // Worshipping nobody yet, any god of the own camp may be the player's.
  EXPECT_EQ(camps.GetWorshipType(kSolenne), 0);
  EXPECT_EQ(camps.GetWorshipType(kAurin), 0);
  EXPECT_EQ(camps.GetWorshipType(kNyx), 2);

  // Only a god of the own camp opens its worship.
  camps.OpenWorshipUI(kNyx);
  EXPECT_FALSE(player.Shows(WinID::Worship));
  camps.OpenWorshipUI(kSolenne);
  EXPECT_TRUE(player.Shows(WinID::Worship));
  EXPECT_TRUE(player.Sees("Solenne"));
  player.Close(WinID::Worship);

  Camp_GetDataRsp data;
  data.set_gods_id(8000202);  // Aurin
  camps.CampBaseInfoResponse(data);
  EXPECT_EQ(camps.GetWorshipType(kAurin), 0);
  EXPECT_EQ(camps.GetWorshipType(kSolenne), 1);
  EXPECT_EQ(camps.GetWorshipType(kNyx), 2);
}

TEST_F(CampRules, AChangeOfCampNeedsItsTaskInHandUnlessThePlayerHasNoCamp) {
  EXPECT_TRUE(camps.VerifyCampChange());
  JoinCamp(1);
  EXPECT_FALSE(camps.VerifyCampChange());  // the change task has not been taken
  constexpr int kDawnsChangeTask = 319201002;
  const auto task = New<TaskItemData>();
  task->dynamicId = kDawnsChangeTask;
  task->SetId(kDawnsChangeTask);
  task->status(enumTaskStatus::HasGet);
  TaskMgr::Inst().GetDataDict(false).Add(task);
  EXPECT_TRUE(camps.VerifyCampChange());  // in hand
  task->status(enumTaskStatus::Complete);
  EXPECT_FALSE(camps.VerifyCampChange());  // done already
  TaskMgr::Inst().GetDataDict(false).Clear(true);
}

// The offices' ranking: the higher level first, then the greater fight force, then the lower peerage row.
TEST(CampOfficerOrder, LevelThenFightForceThenPeerage) {
  struct Case {
    uint32_t level, force;
    int peerage;
    int expected;  // of the first against a member at level 30, force 500, peerage 3
  };
  const Case cases[] = {{31, 100, 9, -1}, {29, 900, 1, 1}, {30, 600, 9, -1}, {30, 400, 1, 1},
                        {30, 500, 2, -1}, {30, 500, 4, 1}, {30, 500, 3, 0}};
  const auto other = New<CampItem>();
  other->level = 30;
  other->fightForce = 500;
  other->peerage = 3;
  for (const Case& c : cases) {
    const auto one = New<CampItem>();
    one->level = c.level;
    one->fightForce = c.force;
    one->peerage = c.peerage;
    EXPECT_EQ(CampOfficerCmp().Compare(one, other), c.expected) << c.level << " " << c.force << " " << c.peerage;
  }
  // The library turns the server's list round before sorting it, so of two equal members the later comes first.
  CampLibrary list;
  for (const uint32_t level : {29u, 30u, 31u, 30u}) {
    const auto member = New<CampItem>();
    member->level = level;
    member->name = std::to_string(list.GetItemCount());
    list.AddItem(member);
  }
  list.CampOfficerOrder();
  List<std::string> order;
  for (const Ptr<CampItem>& member : list) order.Add(member->name);
  EXPECT_THAT(order, ElementsAre("2", "3", "1", "0"));
}

TEST_F(CampRules, AChallengesResultIsKeptWhateverItsCode) {
  Camp_ChallengeRsp result;
  result.set_retcode(1110);
  result.set_is_win(true);
  camps.ResponseCampChallenge(result);
  EXPECT_TRUE(camps.challengeLeader);
  // An instance entry without a result opens nothing.
  camps.EnterDuplicateResult(DupCampProto());
  EXPECT_FALSE(player.Shows(WinID::CampDupResult));
}

// The requests carry what the player chose: the destiny's id only with the camp that it suggested, the voted
// candidate, the god asked about and the notice; a challenge is refused on the client in a team.
TEST_F(CampRules, TheRequestsCarryThePlayersChoice) {
  server.Mute<Camp_JoinReq>();
  Camp_DestinyIdRsp drawn;
  drawn.set_destinyId(7803002);
  drawn.set_campId(2);
  camps.SelectCampResponse(drawn);
  ASSERT_THAT(heard->kinds, ElementsAre(CampMgr::CampRetnType::Select));
  EXPECT_EQ(As<int>(heard->payloads[0]), 7803002);
  camps.JoinCampRequest(2);
  auto join = server.Expect<Camp_JoinReq>();
  EXPECT_EQ(join.type(), 2);
  EXPECT_EQ(join.destinyId(), 7803002u);
  camps.JoinCampRequest(1);
  join = server.Expect<Camp_JoinReq>();
  EXPECT_EQ(join.type(), 1);
  EXPECT_EQ(join.destinyId(), 0u);

  server.Mute<Camp_VoteReq>();
  camps.VoteRequest(501);
  EXPECT_EQ(server.Expect<Camp_VoteReq>().charid(), 501u);
  server.Mute<Camp_PrayAttrInfoReq>();
  camps.GetWorshipAttrInfo(8000202);
  EXPECT_EQ(server.Expect<Camp_PrayAttrInfoReq>().gods_id(), 8000202u);
  server.Mute<Camp_PublishNoticeReq>();
  camps.CampPublishRequest("Hold the fords");
  EXPECT_EQ(server.Expect<Camp_PublishNoticeReq>().notice(), "Hold the fords");

  server.Mute<Camp_ChallengeReq>();
  UITeamMgr::Inst().TeamId = 7;
  camps.CampChallengeRequest();
  EXPECT_EQ(player.Alert(), "Leave your team first.");
  server.Settle();
  EXPECT_EQ(server.Unexpected<Camp_ChallengeReq>(), 0);
  UITeamMgr::Inst().TeamId = 0;
  camps.CampChallengeRequest();
  server.Expect<Camp_ChallengeReq>();
}

// What the base data, the camp info and its change bring is kept; a refusal of either keeps what was there.
TEST_F(CampRules, TheBaseDataAndTheCampInfoAreKeptUnlessRefused) {
  Camp_GetDataRsp base;
  base.set_retcode(1105);
  base.set_gods_id(31);
  base.set_leader_name("Aurel Dane");
  camps.CampBaseInfoResponse(base);
  EXPECT_EQ(camps.WorshipGodID(), 0);
  EXPECT_EQ(camps.CampLeader(), "");

  base.set_retcode(0);
  base.set_dividend_flag(true);
  base.set_challenge(true);
  base.set_change_camp_tick(1'700'000'000);
  CampProtoPrayInfo& god = base.pray_info().Emplace();
  god.set_godId(31);
  god.set_devout(40);
  camps.CampBaseInfoResponse(base);
  god.set_devout(55);  // again: the entry takes the new devotion, and stays one
  camps.CampBaseInfoResponse(base);
  EXPECT_EQ(camps.WorshipGodID(), 31);
  EXPECT_EQ(camps.DevotionOf(31), 55u);
  EXPECT_EQ(camps.WorshipList().Count(), 1);
  EXPECT_TRUE(camps.BonusFlag());
  EXPECT_FALSE(camps.HasShowBonus());
  EXPECT_TRUE(camps.challengeLeader);
  EXPECT_EQ(camps.CampLeader(), "Aurel Dane");
  EXPECT_TRUE(camps.VerifyViewCampLeader());
  EXPECT_EQ(camps.changeCampTime, 1'700'000'000);
  EXPECT_EQ(camps.CampID(), 0);  // the base data names no camp
  EXPECT_TRUE(heard->kinds.IsEmpty());

  Camp_CampInfoRsp info;
  info.set_retcode(0);
  info.mutable_info().set_camp_id(2);
  info.mutable_info().set_notice("Muster at dusk");
  info.mutable_info().set_notice_cd(123);
  info.mutable_info().set_leader_name("Nox");
  info.mutable_info().set_change_camp_tick(1'800'000'000);
  info.set_retcode(1105);
  camps.CampInfoResponse(info);
  EXPECT_EQ(camps.CampID(), 0);
  info.set_retcode(0);
  camps.CampInfoResponse(info);
  EXPECT_EQ(camps.CampID(), 2);
  EXPECT_EQ(camps.Notice(), "Muster at dusk");
  EXPECT_EQ(camps.NoticeCD(), 123u);
  EXPECT_EQ(camps.CampLeader(), "Nox");
  EXPECT_EQ(camps.changeCampTime, 1'800'000'000);
  Camp_CampInfoRsp bare;  // no info at all
  camps.CampInfoResponse(bare);
  EXPECT_EQ(camps.CampID(), 2);

  // Without a leader's name the camp's leader NPC stands in.
  CampProtoInfo change = info.info();
  change.set_leader_name("");
  change.set_dividend_flag(false);
  change.set_change_camp_tick(1'900'000'000);
  camps.CampInfoChangeNotify(change);
  EXPECT_EQ(camps.changeCampTime, 1'900'000'000);
  EXPECT_EQ(camps.CampLeader(), "Morwen");
  EXPECT_FALSE(camps.VerifyViewCampLeader());
  EXPECT_FALSE(camps.BonusFlag());
  EXPECT_TRUE(camps.HasShowBonus());
  EXPECT_FALSE(player.Shows(WinID::Camp));  // not a change of camp
  EXPECT_TRUE(heard->kinds.IsEmpty());
}

// Joining: a refusal shows its text and leaves the choice open; an accepted join takes the camp, asks for the base
// data and opens the camp window.
TEST_F(CampRules, AJoinTakesTheCampAndOpensItsWindowOrShowsTheRefusal) {
  player.Open(WinID::CampSelect);
  server.Settle();
  server.ForgetRequests();
  Camp_JoinRsp refused;
  refused.set_retcode(1103);
  camps.JoinCampResponse(refused);
  EXPECT_THAT(player.Alert(), HasSubstr("You belong to a camp already."));
  EXPECT_TRUE(player.Shows(WinID::CampSelect));
  EXPECT_EQ(camps.CampID(), 0);
  server.Settle();
  EXPECT_EQ(server.Unexpected<Camp_GetDataReq>(), 0);

  server.Mute<Camp_GetDataReq>();
  Camp_JoinRsp joined;
  joined.set_retcode(0);
  joined.mutable_info().set_camp_id(1);
  joined.mutable_info().set_leader_name("Aurel Dane");
  joined.mutable_info().set_notice("Keep the fords");
  joined.mutable_info().set_notice_cd(77);
  joined.mutable_info().set_dividend_flag(false);
  camps.JoinCampResponse(joined);
  server.Expect<Camp_GetDataReq>();
  EXPECT_FALSE(player.Shows(WinID::CampSelect));
  EXPECT_TRUE(player.Shows(WinID::Camp));
  EXPECT_EQ(camps.CampID(), 1);
  EXPECT_EQ(camps.CampLeader(), "Aurel Dane");
  EXPECT_EQ(camps.Notice(), "Keep the fords");
  EXPECT_EQ(camps.NoticeCD(), 77u);
  EXPECT_TRUE(camps.HasShowBonus());
  // Each camp greets its new member with its own sound.
  EXPECT_TRUE(SoundPlaying("Audio/camp_dawn"));
  EXPECT_FALSE(SoundPlaying("Audio/camp_dusk"));
  player.Close(WinID::Camp);
  joined.mutable_info().set_camp_id(2);
  camps.JoinCampResponse(joined);
  EXPECT_TRUE(SoundPlaying("Audio/camp_dusk"));
}

// The server's refusals reach the player in words and change nothing; the notice's own reply keeps its cooldown.
TEST_F(CampRules, RefusalsShowTheirTextAndChangeNothing) {
  Camp_PublishNoticeRsp publish;
  publish.set_retcode(1100);
  publish.set_notice_cd(999);
  camps.CampPublishResponse(publish);
  EXPECT_THAT(player.Alert(), HasSubstr("Only the camp's leader may publish its notice."));
  EXPECT_EQ(camps.NoticeCD(), 0u);
  EXPECT_TRUE(heard->kinds.IsEmpty());
  player.Close(WinID::Msg);
  publish.set_retcode(0);
  camps.CampPublishResponse(publish);
  EXPECT_EQ(camps.NoticeCD(), 999u);
  EXPECT_THAT(heard->kinds, ElementsAre(CampMgr::CampRetnType::CampNoticeChanged));

  Camp_KnightUpRsp promotion;
  promotion.set_retcode(1104);
  server.Push(promotion);
  EXPECT_THAT(player.Alert(), HasSubstr("You may not change camp yet."));
  Camp_ChallengeRsp challenge;
  challenge.set_retcode(1112);
  camps.ResponseCampChallenge(challenge);
  EXPECT_THAT(player.Alert(), HasSubstr("Your peerage earns no dividend."));

  // The replies that the handlers check: a refused one shows its text and is not applied.
  Camp_ElectionRankRsp list;
  list.info().Emplace().set_char_id(501);
  camps.ElectionRankResponse(list);
  heard->kinds.Clear();
  Camp_VoteRsp vote;
  vote.set_retcode(1118);
  vote.mutable_info().set_char_id(501);
  vote.mutable_info().set_votes(9);
  server.Push(vote);
  EXPECT_THAT(player.Alert(), HasSubstr("You have too little camp coin."));
  EXPECT_FALSE(camps.VoteLibrary()->mList[0]->voted);
  Camp_ElectionRsp election;
  election.set_retcode(1118);
  server.Push(election);
  Camp_PrayRsp prayer;
  prayer.set_retcode(1118);
  prayer.set_devout(5);
  server.Push(prayer);
  EXPECT_EQ(camps.WorshipList().Count(), 0);
  EXPECT_TRUE(heard->kinds.IsEmpty());
  camps.SetBonusFlag(false);
  Camp_DividendRsp dividend;
  dividend.set_retcode(1110);
  server.Push(dividend);
  EXPECT_THAT(player.Alert(), HasSubstr("You have taken this dividend already."));
  EXPECT_FALSE(camps.BonusFlag());
}

// The duel with the leader ends in the result window, won or lost, with every skill ready again.
TEST_F(CampRules, ADuelsResultOpensTheResultWindowWithTheSkillsReady) {
  server.Mute<Duplicate_LeaveReq>();
  ActorSkill& skills = *GameData::player()->GetActorSkill();
  struct Case {
    std::function<void()> arrive;
    bool win;
  };
  const Case cases[] = {
      {[&] {
         WCArenaCampChallResult won;
         won.set_ret(ARENA_CHALL_RESULT_E::ACRE_WIN);
         camps.CampDupResult(won);
       },
       true},
      {[&] {
         WCArenaCampChallResult lost;
         lost.set_ret(ARENA_CHALL_RESULT_E::ACRE_LOSE);
         camps.CampDupResult(lost);
       },
       false},
      {[&] {
         DupCampProto entry;
         entry.set_result(1);
         camps.EnterDuplicateResult(entry);
       },
       true},
      {[&] {
         DupCampProto entry;
         entry.set_result(2);
         camps.EnterDuplicateResult(entry);
       },
       false},
  };
  for (const Case& test : cases) {
    skills.RegisterSkillCD(2, 30);
    skills.SetSkillInCD(2);
    RunSeconds(0.1f);  // the cooldown began a moment before the result
    ASSERT_TRUE(skills.IsSkillInCD(2));
    test.arrive();
    ASSERT_TRUE(player.Shows(WinID::CampDupResult)) << test.win;
    EXPECT_EQ(static_cast<bool>(player.Find(test.win ? "LeaveWon" : "LeaveLost")), true) << test.win;
    EXPECT_FALSE(player.Find(test.win ? "LeaveLost" : "LeaveWon")) << test.win;
    EXPECT_FALSE(skills.IsSkillInCD(2)) << test.win;
    player.Close(WinID::CampDupResult);
  }
}

}  // namespace
}  // namespace kelm
