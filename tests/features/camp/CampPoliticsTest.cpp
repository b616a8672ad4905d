// The camp's politics in the client: the election window's numbers and checks, the vote list, the worship panels, the
// leader's strip with its pages and requirements, and the administrator's checks before a change of camp.
#include <gmock/gmock.h>

#include <optional>

#include "config/ConfigMgr.h"
#include "config/lookups/RefreshTime.h"
#include "config/tables/Camp.h"
#include "config/tables/Msg.h"
#include "config/tables/Npc.h"
#include "config/tables/Ui.h"
#include "engine/scene/Clock.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/camp/CampMgr.h"
#include "features/camp/CampWorshipWinParam.h"
#include "features/camp/politics/CampVoteItemUI.h"
#include "features/camp/politics/Campaign.h"
#include "features/camp/windows/CampChangeDlgUI.h"
#include "features/camp/worship/WorshipAttrItemUI.h"
#include "features/camp/worship/WorshipLeftUI.h"
#include "features/social/SocialItem.h"
#include "features/social/marry/MarryMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxCampState.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/features/camp/DawnMember.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/NormalButtonItem.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr uint32_t kSolenneGod = 8000201;
constexpr uint32_t kAurinGod = 8000202;
constexpr uint32_t kGrandDuke = 7802010;

CampElectionRankInfo Candidate(uint64_t id, uint32_t votes) {
  CampElectionRankInfo candidate;
  candidate.set_char_id(id);
  candidate.set_name("Candidate " + std::to_string(votes));
  candidate.set_level(20);
  candidate.set_prof(1);
  candidate.set_sex(1);
  candidate.set_votes(votes);
  candidate.set_votes_gain(30000);
  candidate.set_declare("Open roads.");
  return candidate;
}

// A member of the dawn who may stand for election.
class CampPoliticsWindows : public DawnMember {
 protected:
  CampPoliticsWindows() : DawnMember(kBaronet) {}

  void SetAttribute(PlayerAttr attribute, uint32_t value) {
    World().SetPlayerAttribute(attribute, value);
    server.Settle();
  }
  // The options of an NPC window's strip stand in one column, clear of the edges of the strip's panel.
  void ExpectOptionsInTheirColumn(std::string_view strip) {
    const Ref<Node> panel = player.Find(strip);
    ASSERT_TRUE(panel) << strip;
    constexpr float kMargin = 4;
    const Bounds frame = panel->GetComponent<Graphic>()->GetMesh()->LocalBounds();
    std::optional<float> column;
    for (const Ref<NormalButtonItem>& cell : panel->GetComponentsInChildren<NormalButtonItem>()) {
      const Bounds option = SubtreeBounds(*cell->GetNode(), *panel);
      EXPECT_GE(option.Min().y, frame.Min().y + kMargin) << "the lowest option runs into the panel's edge";
      EXPECT_LE(option.Max().x, frame.Max().x - kMargin);
      if (!column) column = option.center.x;
      EXPECT_NEAR(option.center.x, *column, 0.5f) << "an option stands aside";
    }
    EXPECT_TRUE(column) << "no options";
  }
  Ref<Campaign> Election() { return player.Window<Campaign>(WinID::CampElecton); }
};

TEST_F(CampPoliticsWindows, TheElectionCountsInStepsAndColoursTheTotalByThePurse) {
  player.Open(WinID::CampElecton);
  player.Tap("-").Tap("-10");
  EXPECT_EQ(Election()->rewardNum, 0);
  EXPECT_EQ(Election()->personNum, 0);
  player.Tap("+10").Tap("+10").Tap("+10");
  EXPECT_EQ(Election()->personNum, 30);
  player.Tap("-10");
  for (int i = 0; i < 3; ++i) player.Tap("+");
  EXPECT_EQ(Election()->rewardNum, 3);
  EXPECT_THAT(Written("total"), HasSubstr("60"));  // each press of + counts the total again
  SetAttribute(PlayerAttr::P_GOLD, 599'999);
  player.Tap("+").Tap("-");
  EXPECT_EQ(Written("total"), "[FF0000]60[-]");
  SetAttribute(PlayerAttr::P_GOLD, 600'000);
  player.Tap("+").Tap("-");
  EXPECT_EQ(Written("total"), "[00FF00]60[-]");
  // 429,497 gold is 4,294,970,000 coin, which 32 bits would wrap to 2,704: red, not a wrapped green.
  Election()->rewardNum = 1;
  Election()->personNum = 429'497;
  Election()->TotalCount();
  EXPECT_EQ(Written("total"), "[FF0000]429497[-]");
}

// The election's costs: the popularity in red while the player holds too little, and the diamonds; the counts show
// as they are pressed; the help opens and closes, and giving up closes the window.
TEST_F(CampPoliticsWindows, TheElectionShowsItsCostsCountsAndHelp) {
  SetAttribute(PlayerAttr::P_CAMP_PRESTIGE, 99);
  player.Open(WinID::CampElecton);
  EXPECT_THAT(Written("consume"), HasSubstr("100"));
  EXPECT_THAT(Written("consume"), HasSubstr("["));
  EXPECT_THAT(player.Texts(WinID::CampElecton), testing::Contains("50"));  // the diamonds
  player.Tap("+").Tap("+").Tap("+10");
  EXPECT_EQ(Written("reward"), "2");
  EXPECT_EQ(Written("person"), "10");
  player.Tap("-").Tap("-10");
  EXPECT_EQ(Written("reward"), "1");
  EXPECT_EQ(Written("person"), "0");
  const Ref<Node> help = player.Window<IWin>(WinID::CampElecton)->GetNode()->FindChild("Help");
  player.Tap("Help");
  EXPECT_TRUE(help->IsActiveSelf());
  player.Tap(help->FindInTree("Close"));
  EXPECT_FALSE(help->IsActiveSelf());
  player.Tap("Give up");
  EXPECT_FALSE(player.Shows(WinID::CampElecton));
  SetAttribute(PlayerAttr::P_CAMP_PRESTIGE, 100);
  player.Open(WinID::CampElecton);
  EXPECT_EQ(Written("consume"), "100");
  EXPECT_EQ(Written("reward"), "0");
}

TEST_F(CampPoliticsWindows, TheDeclarationIsCheckedBeforeTheCandidacyIsSent) {
  server.Mute<Camp_ElectionReq>();
  player.Open(WinID::CampElecton);
  for (int i = 0; i < 3; ++i) player.Tap("+");
  player.Tap("+10").Tap("+10");
  // What the cleaning drops leaves the field too, so that the player reads what will be sent.
  player.Type("declaration", "Vote #1");
  EXPECT_EQ(player.Find("declaration")->GetComponent<TextInput>()->GetText(), "Vote 1");
  player.Type("declaration", "   ");
  player.Tap("Stand");
  EXPECT_EQ(player.Alert(), "Write something first.");
  player.Type("declaration", std::string(81, 'a'));
  EXPECT_EQ(player.Alert(), "That is too long.");
  player.Tap("Stand");
  EXPECT_EQ(server.Unexpected<Camp_ElectionReq>(), 0);
  player.Type("declaration", std::string(80, 'a'));
  player.Tap("Stand");
  const auto stand = server.Expect<Camp_ElectionReq>();
  EXPECT_EQ(stand.votes_gain(), 30'000);
  EXPECT_EQ(stand.num(), 20u);
  EXPECT_EQ(stand.declare(), std::string(80, 'a'));
  // The cleaning drops what could break a line's markup, and keeps the blanks between the words.
  player.Type("declaration", "Open roads [and] safe fords");
  player.Tap("Stand");
  EXPECT_EQ(server.Expect<Camp_ElectionReq>().declare(), "Open roads and safe fords");
  // Other news of the camp leaves the window as it is.
  CampMgr::Inst().ElectionRankResponse(Camp_ElectionRankRsp());
  EXPECT_TRUE(player.Shows(WinID::CampElecton));
  EXPECT_THAT(player.Alert(), Not(HasSubstr("You stand")));
  // Accepted: the window closes and congratulates; a new opening starts from nothing.
  Camp_ElectionRsp accepted;
  accepted.set_retcode(0);
  server.Reply(accepted);
  EXPECT_FALSE(player.Shows(WinID::CampElecton));
  EXPECT_EQ(player.Alert(), "You stand as Leader of the Dawn. May the camp choose well!");
  player.Open(WinID::CampElecton);
  EXPECT_EQ(Election()->rewardNum, 0);
  EXPECT_EQ(Election()->personNum, 0);
}

// A declaration is what its candidate typed, and reads as typed: its brackets colour nothing, as in chat.
TEST_F(CampPoliticsWindows, ADeclarationReadsAsTyped) {
  constexpr char kTyped[] = "[ff0000]Open[-] roads [b]now[/b]";
  server.Mute<Camp_ElectionRankReq>();
  player.Open(WinID::CampVote);
  server.Expect<Camp_ElectionRankReq>();
  Camp_ElectionRankRsp list;
  CampElectionRankInfo candidate = Candidate(501, 5);
  candidate.set_declare(kTyped);
  list.info().Add(candidate);
  server.Reply(list);
  const auto cells = player.Find("container")->GetComponentsInChildren<CampVoteItemUI>();
  ASSERT_FALSE(cells.IsEmpty());
  const Ref<sp2dUILabel> said = cells[0]->GetNode()->FindInTree("content")->GetComponent<sp2dUILabel>();
  EXPECT_EQ(said->GetText(), kTyped);
  EXPECT_FALSE(said->SupportEncoding()) << "the declaration takes colours from the keyboard";
}

TEST_F(CampPoliticsWindows, TheVoteListsTheMostVotesFirstAndMarksTheOwnVote) {
  server.Mute<Camp_ElectionRankReq>();
  player.Open(WinID::CampVote);
  server.Expect<Camp_ElectionRankReq>();
  Camp_ElectionRankRsp list;
  list.info().Add(Candidate(501, 5));
  list.info().Add(Candidate(502, 12));
  list.info().Add(Candidate(503, 7));
  list.set_charid(503);
  server.Reply(list);
  List<int> votes;
  for (const auto& item : CampMgr::Inst().VoteLibrary()->mList) votes.Add(item->voteNum);
  EXPECT_THAT(votes, ElementsAre(12, 7, 5));
  EXPECT_TRUE(player.Sees("Voted"));
  EXPECT_FALSE(player.Sees("No one stands"));
  // A cell shows its candidate: the name, level, declaration, promise and votes; only the voted one hides its button.
  const auto cells = player.Find("container")->GetComponentsInChildren<CampVoteItemUI>();
  const auto text = [](const Ref<Node>& cell, std::string_view part) {
    return cell->FindInTree(part)->GetComponent<sp2dUILabel>()->GetText();
  };
  Ref<Node> most;
  int buttons = 0;
  for (const Ref<CampVoteItemUI>& cell : cells) {
    const Ref<Node> node = cell->GetNode();
    if (!node->IsActiveInHierarchy()) continue;
    if (node->FindInTree("voteButton")->IsActiveSelf()) ++buttons;
    if (text(node, "name") == "Candidate 12") most = node;
  }
  EXPECT_EQ(buttons, 2);
  ASSERT_TRUE(most);
  EXPECT_EQ(text(most, "level"), "20");
  EXPECT_EQ(text(most, "content"), "Open roads.");
  EXPECT_EQ(text(most, "tickets"), "12");
  EXPECT_EQ(text(most, "consume"), "1");
  EXPECT_FALSE(most->FindInTree("Voted")->IsActiveSelf());
  EXPECT_THAT(most->FindInTree("desc")->GetComponent<RichText>()->GetText(), HasSubstr("Promises each voter 3"));
  EXPECT_EQ(most->FindInTree("head")->GetComponent<Sprite>()->SpriteName(),
            UIUtility::GetHeadStringByVocation(RoleVocation(1), true, true));
  server.Mute<Camp_VoteReq>();
  player.Tap(most->FindInTree("voteButton"));
  EXPECT_EQ(server.Expect<Camp_VoteReq>().charid(), 502u);
  // Each cell's promise stays on its card, which is 110 high.
  for (const Ref<CampVoteItemUI>& cell : player.Find("container")->GetComponentsInChildren<CampVoteItemUI>()) {
    const Bounds promise = SubtreeBounds(*cell->GetNode()->FindInTree("desc"), *cell->GetNode());
    EXPECT_GE(promise.Min().y, -55.0f);
  }
  player.Shot("camp-vote");

  // Below the level to vote nothing is sent.
  SetAttribute(PlayerAttr::P_LEVEL, 5);
  player.Tap("Vote");
  EXPECT_EQ(player.Alert(), "Reach level 10 to vote.");
  EXPECT_EQ(server.Unexpected<Camp_VoteReq>(), 0);

  // No candidate: the empty text names the camp.
  server.Push(Camp_ElectionRankRsp());
  EXPECT_TRUE(player.Sees("No one stands as Leader of the Dawn yet."));
}

// Each camp has one leader under one name: the figure on the square titled its leader, the leader that the camp's
// window names and the highest office of its lists are one person.
TEST_F(CampPoliticsWindows, EachCampsLeaderHasOneNameOnTheSquareAndInItsLists) {
  SandboxCampState& camps = SandboxCampState::Of(server);
  constexpr int kDuskLeader = 240150140;  // the dawn's is the fixture's
  const struct {
    uint32_t camp;
    int npc;
    int partition;  // of the camp's offices
    const char* title;
  } leaders[] = {{SandboxCampState::kBright, kDawnLeader, 120100001, "Leader of the Dawn"},
                 {SandboxCampState::kDark, kDuskLeader, 120100002, "Leader of the Dusk"}};
  for (const auto& leader : leaders) {
    const auto npc = ConfigMgr::GetNpcNpcCfg(leader.npc);
    ASSERT_TRUE(npc) << leader.title;
    EXPECT_EQ(npc->npcTitle, leader.title);
    EXPECT_EQ(camps.Side(leader.camp).leaderName, npc->npcName) << leader.title;
    const auto member = camps.Member(0, npc->npcName);
    ASSERT_TRUE(member) << npc->npcName << " is in no camp's list";
    EXPECT_EQ(member->first, leader.camp);
    int highest = 0;
    for (const auto& row : ConfigMgr::Inst().CampOfficial.configs()) {
      if (row->campPartition == leader.partition && (highest == 0 || row->officialId < highest)) {
        highest = row->officialId;
      }
    }
    EXPECT_EQ(member->second.official, highest) << npc->npcName << " holds the highest office";
  }
  // No one else calls himself a camp's leader.
  for (const auto& row : ConfigMgr::Inst().NpcNpc.configs()) {
    if (row->npcTitle.starts_with("Leader of the")) {
      EXPECT_TRUE(row->npcID == kDawnLeader || row->npcID == kDuskLeader) << row->npcName;
    }
  }
}

// The sandbox's own candidates stand with votes of their own, apart, so that the list has an order to show.
TEST_F(CampPoliticsWindows, TheServersCandidatesStandWithTheirOwnVotes) {
  CampMgr::Inst().ElectionRankRequest();
  server.Expect<Camp_ElectionRankReq>();
  server.Settle();
  player.Settle();
  List<int> votes;
  for (const auto& item : CampMgr::Inst().VoteLibrary()->mList) votes.Add(item->voteNum);
  EXPECT_THAT(votes, ElementsAre(3, 8, 13));
}

// The server hears a vote only from a member of a camp: a role of no camp is told so, in the ballot and at any
// level, before it looks for the candidate.
TEST_F(InWorld, TheServerRefusesAVoteFromARoleOfNoCamp) {
  const auto rules = ConfigMgr::GetCampConstantCfg(1);
  ASSERT_TRUE(rules);
  rules->BallotopenCycle = 1;
  rules->BallotopenTime = "00:00:00";
  rules->BallotclosedCycle = 7;
  rules->BallotclosedTime = "23:59:59";
  SandboxWorld& world = SandboxWorld::Of(server);
  ASSERT_EQ(world.PlayerAttribute(PlayerAttr::P_CAMP_ID), 0u);
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 60);
  server.Settle();
  CampMgr::Inst().VoteRequest(SandboxCampState::Of(server).Side(SandboxCampState::kBright).members[0].id);
  server.Expect<Camp_VoteReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), "Join a camp first.");
}

TEST(WorshipBonus, IsTheDevotionsShareOfTheGodsGain) {
  EXPECT_EQ(WorshipLeftUI::CurrentAdd(25, 10), "2.5%");
  EXPECT_EQ(WorshipLeftUI::CurrentAdd(33, 10), "3.3%");
  EXPECT_EQ(WorshipLeftUI::CurrentAdd(100, 8), "8%");
  EXPECT_EQ(WorshipLeftUI::CurrentAdd(0, 8), "0%");
}

TEST_F(CampPoliticsWindows, WorshipAsksForTheOfferingItselfAndOneGodADay) {
  server.Mute<Camp_PrayReq>();
  const auto param = New<CampWorshipWinParam>();
  param->npcID = kSolenne;
  player.Open(WinID::Worship, param);
  // A god that the base data never named counts as devotion 0.
  EXPECT_THAT(player.Texts(WinID::Worship), IsSupersetOf({"Solenne", "0%", "10%"}));
  // Both sides stand below the title bar.
  const Ref<Node> window = player.Window<IWin>(WinID::Worship)->GetNode();
  const float titleBottom = SubtreeBounds(*window->FindInTree("TitleBar"), *window).Min().y;
  for (const char* side : {"God", "Offerings"}) {
    EXPECT_LE(SubtreeBounds(*window->FindInTree(side), *window).Max().y, titleBottom) << side;
  }
  player.Tap("Worship");
  EXPECT_EQ(player.Alert(), "You need more Temple Incense.");
  EXPECT_EQ(server.Unexpected<Camp_PrayReq>(), 0);
  Give(kIncense, 1);
  player.Tap("Worship");
  auto pray = server.Expect<Camp_PrayReq>();
  EXPECT_EQ(pray.gods_id(), kSolenneGod);
  EXPECT_EQ(pray.gods_type_id(), 8000301u);
  player.Tap("Senior").Tap("Worship");
  pray = server.Expect<Camp_PrayReq>();
  EXPECT_EQ(pray.gods_type_id(), 8000302u);

  // Once Solenne is worshipped, Aurin waits for the refresh, and Solenne does not.
  Camp_PrayRsp prayed;
  prayed.set_retcode(0);
  prayed.set_devout(3);
  server.Reply(prayed);
  EXPECT_EQ(CampMgr::Inst().WorshipGodID(), static_cast<int>(kSolenneGod));
  player.Close(WinID::Worship);
  param->npcID = kAurin;
  player.Open(WinID::Worship, param);
  EXPECT_TRUE(player.Sees("You have worshipped another god today."));
  EXPECT_FALSE(player.Find("Offer"));
  player.Shot("camp-worship-another-god");
  // The daily refresh frees the choice again, at its moment.
  const TimeSpan untilRefresh = Utility::NextRefreshTime() - GameData::Inst().CurDateTime();
  Clock::Simulate(Clock::UtcNow() + untilRefresh - TimeSpan::FromSeconds(1.5));
  RunSeconds(0.5f);
  EXPECT_FALSE(player.Find("Offer")) << "a second before the refresh";
  RunSeconds(1.5f);
  EXPECT_TRUE(player.Find("Offer")) << "half a second after it";
  EXPECT_EQ(CampMgr::Inst().WorshipGodID(), 0);
  player.Close(WinID::Worship);
  param->npcID = kSolenne;
  player.Open(WinID::Worship, param);
  EXPECT_TRUE(player.Find("Offer"));
}

// The offerings show their costs and what the player holds, kept up as the bag changes; a prayer plays the effect of
// whether the devotion rose and lists the attributes that it gave, as many rows as attributes.
TEST_F(CampPoliticsWindows, TheOfferingsShowTheirCostsAndAPrayerItsEffectAndAttributes) {
  server.Mute<Camp_PrayReq>();
  SetAttribute(PlayerAttr::P_DIAMOND, 35);
  const auto param = New<CampWorshipWinParam>();
  param->npcID = kSolenne;
  player.Open(WinID::Worship, param);
  const Ref<Node> god = player.Window<IWin>(WinID::Worship)->GetNode()->FindInTree("God");
  for (const auto& [label, shown] :
       {std::pair{"normal", "1"}, std::pair{"highNum", "3"}, std::pair{"highDiamond", "10"},
        std::pair{"currentNum", "0"}, std::pair{"currentDiamond", "35"}, std::pair{"level", "30"},
        std::pair{"maxAdd", "10%"}, std::pair{"devout", "0"}}) {
    EXPECT_EQ(Written(label), shown) << label;
  }
  Give(kIncense, 2);
  EXPECT_EQ(Written("currentNum"), "2");
  SetAttribute(PlayerAttr::P_DIAMOND, 36);
  player.Settle();
  EXPECT_EQ(Written("currentDiamond"), "36");

  const auto pray = [&](uint32_t devotion, std::initializer_list<uint32_t> attributes) {
    player.Tap("Worship");
    server.Expect<Camp_PrayReq>();
    Camp_PrayRsp prayed;
    prayed.set_retcode(0);
    prayed.set_devout(devotion);
    for (const uint32_t id : attributes) {
      auto& line = prayed.att().Emplace();
      line.set_attrId(id);
      line.set_attAdd(5);
      line.set_attBase(40);
    }
    server.Reply(prayed);
    player.Settle();
  };
  const auto rows = [&] {
    int shown = 0;
    for (const Ref<WorshipAttrItemUI>& row :
         god->FindChild("Attributes")->GetComponentsInChildren<WorshipAttrItemUI>()) {
      if (row->GetNode()->IsActiveSelf()) ++shown;
    }
    return shown;
  };
  EXPECT_EQ(rows(), 1);  // what the god gives now, as the server tells it on opening
  pray(4, {1, 3});
  EXPECT_TRUE(RunUntil([&] { return bool(player.Find("efx120012")); }, 0.5f));
  EXPECT_FALSE(player.Find("efx120013"));
  EXPECT_EQ(Written("devout"), "4");
  EXPECT_EQ(Written("currentAdd"), "0.4%");
  EXPECT_EQ(rows(), 2);
  EXPECT_TRUE(player.Sees("Strength"));
  EXPECT_TRUE(player.Sees("Agility"));
  EXPECT_TRUE(player.Sees("40  (+5)"));
  pray(4, {2});
  EXPECT_TRUE(RunUntil([&] { return bool(player.Find("efx120013")); }, 0.5f));
  EXPECT_FALSE(player.Find("efx120012"));
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(player.Sees("Intellect"));

  const Ref<Node> help = god->FindChild("Help");
  player.Tap("?");
  EXPECT_TRUE(help->IsActiveSelf());
  player.Tap(help->FindInTree("Close"));
  EXPECT_FALSE(help->IsActiveSelf());
}

TEST_F(CampPoliticsWindows, FullDevotionGreysTheWorship) {
  Camp_GetDataRsp data;
  data.set_retcode(0);
  CampProtoPrayInfo& full = data.pray_info().Emplace();
  full.set_godId(kAurinGod);
  full.set_devout(100);
  server.Push(data);
  const auto param = New<CampWorshipWinParam>();
  param->npcID = kAurin;
  player.Open(WinID::Worship, param);
  EXPECT_THAT(player.Texts(WinID::Worship), IsSupersetOf({"100", "8%"}));
  EXPECT_FALSE(player.CanTap("WorshipButton"));
  // 99 is not full yet.
  player.Close(WinID::Worship);
  full.set_devout(99);
  server.Push(data);
  player.Open(WinID::Worship, param);
  EXPECT_TRUE(player.CanTap("WorshipButton"));
}

TEST_F(CampPoliticsWindows, TheLeaderOffersWhatTheStateAllows) {
  TalkTo(kDawnLeader);
  EXPECT_THAT(player.Texts(WinID::NPC),
              IsSupersetOf({"Farewell", "Stand as\nLeader of the Dawn", "Vote", "Raise my peerage"}));
  EXPECT_FALSE(player.Sees("Open the election"));
  ExpectOptionsInTheirColumn("UICampChallengeDlg");
  player.Tap("Farewell");
  EXPECT_FALSE(player.Shows(WinID::NPC));

  // After a won challenge the election window takes the candidacy's place; at the top peerage there is no promotion.
  CampMgr::Inst().challengeLeader = true;
  SetAttribute(PlayerAttr::P_KNIGHT, kGrandDuke);
  TalkTo(kDawnLeader);
  EXPECT_TRUE(player.Sees("Open the election"));
  EXPECT_FALSE(player.Sees("Stand as\nLeader of the Dawn"));
  EXPECT_FALSE(player.Sees("Raise my peerage"));
  player.Tap("Open the election");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Shows(WinID::CampElecton));
}

// The leader opens the election and never stands against itself; outside the election and the ballot their options
// are gone, and only the peerage is offered.
TEST_F(CampPoliticsWindows, TheLeaderOpensTheElectionAndClosedPeriodsOfferNothing) {
  CampProtoInfo info;
  info.set_camp_id(1);
  info.set_leader_name(GameData::playerProperty()->name);
  CampMgr::Inst().CampInfoChangeNotify(info);
  TalkTo(kDawnLeader);
  EXPECT_TRUE(player.Sees("Open the election"));
  EXPECT_FALSE(player.Sees("Stand as\nLeader of the Dawn"));
  EXPECT_TRUE(player.Sees("Vote"));
  player.Tap("Vote");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Shows(WinID::CampVote));
  player.Close(WinID::CampVote);

  auto row = ConfigMgr::GetCampConstantCfg(1);
  for (auto* open :
       {&row->electionopenCycle, &row->electionclosedCycle, &row->BallotopenCycle, &row->BallotclosedCycle}) {
    *open = 1;
  }
  row->electionopenTime = row->electionclosedTime = row->BallotopenTime = row->BallotclosedTime = "00:00:00";
  for (const bool leader : {true, false}) {
    if (!leader) {
      info.set_leader_name("Aurelian");
      CampMgr::Inst().CampInfoChangeNotify(info);
    }
    TalkTo(kDawnLeader);
    EXPECT_THAT(player.Texts(WinID::NPC), IsSupersetOf({"Farewell", "Raise my peerage"})) << leader;
    EXPECT_FALSE(player.Sees("Open the election")) << leader;
    EXPECT_FALSE(player.Sees("Stand as\nLeader of the Dawn")) << leader;
    EXPECT_FALSE(player.Sees("Vote")) << leader;
    player.Tap("Farewell");
  }
}

TEST_F(CampPoliticsWindows, TheCandidacyNamesOnlyTheFirstUnmetRequirement) {
  SetAttribute(PlayerAttr::P_LEVEL, 10);
  SetAttribute(PlayerAttr::P_KNIGHT, kKnight);
  TalkTo(kDawnLeader);
  EXPECT_TRUE(player.Sees("I speak for the Leader of the Dawn"));
  player.Tap("Stand as\nLeader of the Dawn");
  // The candidacy's page takes the leader's words' place, and names the other camp.
  EXPECT_FALSE(player.Sees("I speak for"));
  EXPECT_TRUE(player.Sees("only the strongest may lead us against the Dusk"));
  ExpectOptionsInTheirColumn("UICampChallengeDlg");  // the pressed option is laid out with the others
  EXPECT_THAT(Written("level"), HasSubstr("[fc5858]"));
  EXPECT_THAT(Written("peerage"), HasSubstr("[fc5858]"));
  EXPECT_THAT(Written("offcial"), Not(HasSubstr("[")));  // the office at its limit is enough
  player.Tap("I meet the requirements");
  EXPECT_EQ(player.Alert(), "Reach level 20 first.");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  // At the level, an office below the limit is named next, in red.
  SetAttribute(PlayerAttr::P_LEVEL, 20);
  SetAttribute(PlayerAttr::P_OFFICIAL, 7801006);
  TalkTo(kDawnLeader);
  player.Tap("Stand as\nLeader of the Dawn");
  EXPECT_THAT(Written("offcial"), HasSubstr("[fc5858]"));
  EXPECT_THAT(Written("level"), Not(HasSubstr("[")));
  player.Tap("I meet the requirements");
  EXPECT_EQ(player.Alert(), "Hold the office of Templar Knight or higher first.");
  SetAttribute(PlayerAttr::P_OFFICIAL, kTemplarKnight);

  // Level and peerage at their limits pass, and lead to the challenge, which the manager sends.
  SetAttribute(PlayerAttr::P_LEVEL, 20);
  SetAttribute(PlayerAttr::P_KNIGHT, kBaronet);
  server.Mute<Camp_ChallengeReq>();
  TalkTo(kDawnLeader);
  player.Tap("Stand as\nLeader of the Dawn").Tap("I meet the requirements");
  EXPECT_TRUE(player.Sees("You meet every requirement. Beat the Leader of the Dawn in a duel"));
  player.Tap("Challenge the\nLeader of the Dawn");
  server.Expect<Camp_ChallengeReq>();
  EXPECT_TRUE(player.Shows(WinID::NPC));
}

TEST_F(CampPoliticsWindows, PromotionNeedsTheNextPeeragesPrestige) {
  server.Mute<Camp_KnightUpReq>();
  SetAttribute(PlayerAttr::P_CAMP_PRESTIGE, 399);  // the Baron costs 400
  TalkTo(kDawnLeader);
  player.Tap("Raise my peerage");
  EXPECT_TRUE(player.Sees("From Baronet to Baron"));
  EXPECT_FALSE(player.Sees("I speak for"));
  EXPECT_EQ(Written("needTxt"), "Prestige needed: [fc5858]999[-]");  // the top of the own peerage, short of it
  player.Tap("Raise it");
  EXPECT_TRUE(player.Sees("The next peerage costs 400 prestige."));
  EXPECT_FALSE(player.Sees("From Baronet to Baron"));
  EXPECT_EQ(server.Unexpected<Camp_KnightUpReq>(), 0);
  player.Tap("OK");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  SetAttribute(PlayerAttr::P_CAMP_PRESTIGE, 400);
  TalkTo(kDawnLeader);
  // Talked to again, the leader starts from its words, with no page of before.
  EXPECT_TRUE(player.Sees("I speak for the Leader of the Dawn"));
  EXPECT_FALSE(player.Sees("The next peerage costs"));
  EXPECT_FALSE(player.Sees("From Baronet to Baron"));
  player.Tap("Raise my peerage").Tap("Raise it");
  server.Expect<Camp_KnightUpReq>();
  EXPECT_FALSE(player.Shows(WinID::NPC));
  SetAttribute(PlayerAttr::P_CAMP_PRESTIGE, 999);
  TalkTo(kDawnLeader);
  player.Tap("Raise my peerage");
  EXPECT_THAT(Written("needTxt"), HasSubstr("999"));
  EXPECT_THAT(Written("needTxt"), Not(HasSubstr("fc5858")));
}

TEST(CampChangeCooldown, CountsServerSecondsAndNamesTheDaysLeftPlusOne) {
  constexpr int64_t kNow = 1'767'225'600;
  struct Case {
    int64_t left;
    bool running;
    int64_t days;
  };
  for (const Case& c : {Case{2 * 86400 + 3 * 3600, true, 3}, Case{5 * 3600, true, 1}, Case{1, true, 1},
                        Case{0, false, 1}, Case{-86400, false, 0}}) {
    const int64_t left = CampChangeDlgUI::CooldownLeft(kNow + c.left, kNow);
    EXPECT_EQ(left >= 1, c.running) << c.left;
    if (c.running) EXPECT_EQ(CampChangeDlgUI::CooldownDays(left), c.days) << c.left;
  }
  EXPECT_EQ(CampChangeDlgUI::GetTimeChange(-5), "00:00:00");
  EXPECT_EQ(CampChangeDlgUI::GetTimeChange(3725), "01:02:05");
  EXPECT_EQ(CampChangeDlgUI::GetTimeChange(90061), "1 d\n01:01:01");
}

TEST_F(CampPoliticsWindows, TheAdministratorChecksTheChangeInOrder) {
  server.Mute<Camp_ChangeReq>();
  const auto confirm = [&] {
    TalkTo(kDawnAdministrator);
    player.Tap("Change camp");
    ExpectOptionsInTheirColumn("UICampChangeDlg");
    player.Tap("Change for good");
    EXPECT_FALSE(player.Shows(WinID::NPC));
  };
  // Married beats everything.
  MarryMgr::Inst().spouse = New<SocialItem>();
  GameData::playerProperty()->set_unionID(9);
  UITeamMgr::Inst().isHaveTeam = true;
  confirm();
  EXPECT_EQ(player.Alert(), "You may not change camp while you are married.");
  // In a guild and a team: only the guild is named.
  MarryMgr::Inst().spouse = nullptr;
  confirm();
  EXPECT_EQ(player.Alert(), "Leave your guild before you change camp.");
  GameData::playerProperty()->set_unionID(0);
  confirm();
  EXPECT_EQ(player.Alert(), "Leave your team before you change camp.");
  UITeamMgr::Inst().isHaveTeam = false;
  // No cooldown and no token: the token is named. A cooldown over, no token: the mall's offer is looked up.
  confirm();
  EXPECT_EQ(player.Alert(), "You need a Camp Change Token to change camp.");
  CampMgr::Inst().changeCampTime = GameData::Inst().CurTime() - 10;
  confirm();
  EXPECT_THAT(player.Alert(), HasSubstr("Camp Change Token"));
  EXPECT_THAT(player.Alert(), HasSubstr("shop"));
  player.Tap("Cancel");
  // Once the cooldown is over the guild and then the team stand in the way as before.
  GameData::playerProperty()->set_unionID(9);
  UITeamMgr::Inst().isHaveTeam = true;
  confirm();
  EXPECT_EQ(player.Alert(), "Leave your guild before you change camp.");
  GameData::playerProperty()->set_unionID(0);
  confirm();
  EXPECT_EQ(player.Alert(), "Leave your team before you change camp.");
  UITeamMgr::Inst().isHaveTeam = false;
  // A cooldown of two days and three hours names three days.
  CampMgr::Inst().changeCampTime = GameData::Inst().CurTime() + 2 * 86400 + 3 * 3600;
  confirm();
  EXPECT_EQ(player.Alert(), "You may change camp again in 3 days.");
  CampMgr::Inst().changeCampTime = GameData::Inst().CurTime() + 5 * 3600;
  confirm();
  EXPECT_EQ(player.Alert(), "You may change camp again in 1 days.");
  // One second of the cooldown left still holds the change back.
  TalkTo(kDawnAdministrator);
  player.Tap("Change camp");
  CampMgr::Inst().changeCampTime = GameData::Inst().CurTime() + 1;
  player.Tap("Change for good");
  EXPECT_EQ(player.Alert(), "You may change camp again in 1 days.");
  EXPECT_EQ(server.Unexpected<Camp_ChangeReq>(), 0);
  // With the token and nothing in the way, the change is asked for, also once a cooldown is over.
  Give(180112006, 1);
  for (const int64_t until : {int64_t{0}, int64_t{GameData::Inst().CurTime()} - 10}) {
    CampMgr::Inst().changeCampTime = until;
    confirm();
    server.Expect<Camp_ChangeReq>();
  }
}

// Only the news of a change tells the player of the new camp: the open dialog hears the camp's other news too.
TEST_F(CampPoliticsWindows, TheChangeDialogTellsOfTheNewCampOnlyAfterAChange) {
  // The greeting is written as the dialogue pages write their texts: a written line break and braces for brackets.
  ConfigMgr::GetUiCampChallengeDlgUICfg(9)->notesContent = "Leave {this} camp?\\nThink twice.";
  TalkTo(kDawnAdministrator);
  EXPECT_TRUE(player.Sees("Leave [this] camp?\nThink twice."));
  player.Tap("Change camp");
  CampMgr::Inst().ElectionResponse(Camp_ElectionRsp());
  EXPECT_EQ(player.Alert(), "");
  EXPECT_TRUE(player.Sees("A change of camp costs 1 Camp Change Token"));  // the page of what a change needs
  Camp_ChangeRsp changed;
  changed.set_retcode(0);
  CampMgr::Inst().CampChangeResponse(changed);
  EXPECT_EQ(player.Alert(), "You belong to the other camp now.");
  player.Tap("Farewell");
  EXPECT_FALSE(player.Shows(WinID::NPC));

  // Without a camp there is nothing to change.
  GameData::playerProperty()->set_campID(0);
  TalkTo(kDawnAdministrator);
  player.Tap("Change camp");
  EXPECT_EQ(player.Alert(), "Join a camp first.");
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

// What the server may refuse of the camp's politics reaches the player in words, not as a bare code.
TEST_F(CampPoliticsWindows, EveryRefusalOfThePoliticsHasItsText) {
  using Ret = ERetCode;
  for (const Ret code : {Ret::RET_DIAMOND_LACK,
                         Ret::RET_LEVEL_LACK,
                         Ret::RET_MISSION_MUST_QUIT_TEAM,
                         Ret::RET_CAMP_NOT_EXIST,
                         Ret::RET_CAMP_NOT_JOIN_CAMP,
                         Ret::RET_CAMP_PRAY_OTHER_GOD,
                         Ret::RET_CAMP_PRAY_ENEMY_GOD,
                         Ret::RET_CAMP_PRESTIGE_LACK,
                         Ret::RET_CAMP_KNIGHT_LIMIT,
                         Ret::RET_CAMP_OFFICIAL_LIMIT,
                         Ret::RET_CAMP_JOIN_ECLETION,
                         Ret::RET_CAMP_HAS_NOT_CHALLENGE,
                         Ret::RET_CAMP_HAS_VOTE,
                         Ret::RET_CAMP_COIN_LACK,
                         Ret::RET_CAMP_CANDIDATE_NOT_EXIST,
                         Ret::RET_CAMP_ERROR_ELECTIONT_TIME,
                         Ret::RET_CAMP_ERROR_VOTE_TIME,
                         Ret::RET_CAMP_DEVOUT_FULL,
                         Ret::RET_CAMP_TOP_KNIGHT_NOW,
                         Ret::RET_CAMP_CHANGE_UNION_ERROR,
                         Ret::RET_CAMP_CHANGE_LEADER_ERROR,
                         Ret::RET_CAMP_CHANGE_ITEM_ERROR,
                         Ret::RET_CAMP_CHANGE_IN_CD,
                         Ret::RET_CAMP_NOT_SAME,
                         Ret::RET_CAMP_CHANGE_HAVE_MARRY,
                         Ret::RET_ACTIVITY_CAMP_WAP_IN_TEAM,
                         Ret::RET_ACTIVITY_CLOSE,
                         Ret::RET_ACTIVITY_NOT_IN_ACTIVITY_TIME}) {
    EXPECT_TRUE(ConfigMgr::GetMsgErrorCfg(static_cast<int>(code))) << static_cast<int>(code);
  }
}

// Name plates of NPCs that stand closer run into each other as the camera sees the square.
TEST_F(CampPoliticsWindows, TheGodsStatuesStandClearOfTheTownsPeople) {
  constexpr float kClear = 4.5f;
  const List<Ref<Actor>> people = ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC);
  for (const int id : {kSolenne, kAurin, 8000103, 8000104}) {
    const Ref<NPC> statue = ActorMgr::Inst().GetNPCbyId(id);
    ASSERT_TRUE(statue) << id;
    for (const Ref<Actor>& other : people) {
      if (other == statue) continue;
      const Vec3 apart = other->GetPosition() - statue->GetPosition();
      EXPECT_GE(glm::length(Vec2(apart.x, apart.z)), kClear)
          << "statue " << id << " and the NPC at " << other->GetPosition().x << ", " << other->GetPosition().z;
    }
  }
}

SWEEP_WINDOW(Worship) {
  const auto param = New<CampWorshipWinParam>();
  param->npcID = DawnMember::kSolenne;
  return param;
}

// The vote asks for its camp's candidates as it opens: the role is of the Dusk, where the sandbox's people stand.
SWEEP_WINDOW(CampVote) {
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, SandboxCampState::kDark);
  server.Settle();
  return nullptr;
}

}  // namespace
}  // namespace kelm
