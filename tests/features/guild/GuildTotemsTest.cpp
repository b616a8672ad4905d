// The guild totems' state: the attribute lines of the light-up ring, the day's totems, member pages and swaps.
#include <gmock/gmock.h>

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Msg.h"
#include "config/tables/Totem.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/guild/totems/GuildTotemMgr.h"
#include "features/guild/totems/UIGuildTotem.h"
#include "protocol/Character.h"
#include "protocol/GuildAffairs.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kEmber = 180116202;
constexpr uint32_t kIncense = 180116210;

// What the player reads of a refusal.
std::string Said(ERetCode code) {
  const auto row = ConfigMgr::GetMsgErrorCfg(static_cast<int>(code));
  return row ? row->content : Format("error:{0}", static_cast<int>(code));
}

ProtoBuf::UnionTotemProto Totem(int idx, uint32_t id, int num) {
  ProtoBuf::UnionTotemProto totem;
  totem.set_idx(idx);
  totem.set_totem_id(id);
  totem.set_totem_num(num);
  return totem;
}

ProtoBuf::UnionMultTotemProto Totems(const std::vector<ProtoBuf::UnionTotemProto>& totems) {
  ProtoBuf::UnionMultTotemProto list;
  for (const auto& totem : totems) list.totem_lst().Add(totem);
  return list;
}

ProtoBuf::UnionMemTotemProto Member(uint64_t cid, const std::vector<ProtoBuf::UnionTotemProto>& totems) {
  ProtoBuf::UnionMemTotemProto member;
  member.set_cid(cid);
  member.set_name(Format("Member {0}", cid));
  member.set_prof(1);
  member.set_sex(1);
  member.mutable_info() = Totems(totems);
  return member;
}

class GuildTotems : public InWorld {
 protected:
  void Lit(uint32_t level, uint32_t index) {
    PlayerClientInfo info;
    info.set_tutenLevel(level);
    info.set_tutenIndex(index);
    totems.SetTotemInfo(info);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& line : totems.AttList()) lines.push_back(line.desc);
    return lines;
  }
  void Page(int index, int total, const std::vector<ProtoBuf::UnionMemTotemProto>& members) {
    UnionMemTotemLstRsp reply;
    reply.set_page_index(index);
    reply.set_page_total(total);
    reply.mutable_lst();
    for (const auto& member : members) reply.mutable_lst().mem_totem().Add(member);
    totems.OnTotemMemberList(reply);
  }
  void Own(const std::vector<ProtoBuf::UnionTotemProto>& own) {
    UnionPrayRsp reply;
    reply.mutable_info() = Totems(own);
    totems.OnTotemPray(reply);
  }
  uint64_t Self() { return GameData::playerProperty()->id; }

  GuildTotemMgr& totems = GuildTotemMgr::Inst();
};

TEST_F(GuildTotems, TheRingsIdsFollowTheProfessionsBlock) {
  // A warrior: profession 1, five levels of twelve points.
  ASSERT_EQ(totems.MaxLevel(), 5);
  ASSERT_EQ(totems.MaxIndex(), 12);
  Lit(0, 0);
  EXPECT_EQ(totems.NextTotemId(), 1);
  EXPECT_EQ(totems.NextUpgradId(), 1);
  EXPECT_THAT(Lines(), ElementsAre("Strength: 0[2ab46e] (next +2)[-]"));
  GameData::playerProperty()->SetAttr(PlayerAttr::P_PROF, 2);
  Lit(1, 3);
  EXPECT_EQ(totems.NextTotemId(), 76);
  EXPECT_EQ(totems.NextUpgradId(), 7);
  GameData::playerProperty()->SetAttr(PlayerAttr::P_PROF, 1);
}

TEST_F(GuildTotems, TheLinesSumEveryLitPointAndLevelAndShowTheNextGain) {
  Lit(1, 3);
  const std::vector<std::string> once = Lines();
  // Points 1-15 and the first upgrade; point 16 gives magic attack.
  EXPECT_THAT(once, ElementsAre("Strength: 15", "Agility: 10", "Vigour: 23", "Magic attack: 12[2ab46e] (next +8)[-]"));
  Lit(1, 3);
  EXPECT_EQ(Lines(), once);
  // A lit point moves the gain into its total before the next point's gain shows.
  bool upgraded = true;
  totems.OnPowerChange += [&](bool isUpgrade) { upgraded = isUpgrade; };
  totems.OnTotemLight(ServerToClientTuTenLightRsp());
  EXPECT_FALSE(upgraded);
  EXPECT_EQ(totems.PowerIndex, 4U);
  EXPECT_THAT(Lines(),
              ElementsAre("Strength: 15[2ab46e] (next +4)[-]", "Agility: 10", "Vigour: 23", "Magic attack: 20"));
}

TEST_F(GuildTotems, AFullRingShowsTheUpgradesGainAndAnUpgradeStartsTheNextLevel) {
  Lit(0, 12);
  EXPECT_TRUE(totems.IsFullLight());
  EXPECT_THAT(Lines(), ElementsAre("Strength: 6[2ab46e] (next +5)[-]", "Agility: 6", "Vigour: 9[2ab46e] (next +8)[-]",
                                   "Magic attack: 12"));
  totems.OnTotemUpgrade(ServerToClientTuTenLevelUpRsp());
  EXPECT_EQ(totems.PowerLevel, 1U);
  EXPECT_EQ(totems.PowerIndex, 0U);
  EXPECT_EQ(totems.NextTotemId(), 13);
  EXPECT_THAT(Lines(),
              ElementsAre("Strength: 11[2ab46e] (next +4)[-]", "Agility: 6", "Vigour: 17", "Magic attack: 12"));
}

TEST_F(GuildTotems, ARefusedLightOrUpgradeChangesNothing) {
  Lit(0, 5);
  const auto before = Lines();
  int changes = 0;
  totems.OnPowerChange += [&](bool) { ++changes; };
  totems.OnTotemLight(WithReturnCode<ServerToClientTuTenLightRsp>(ERetCode::RET_FAIL));
  totems.OnTotemUpgrade(WithReturnCode<ServerToClientTuTenLevelUpRsp>(ERetCode::RET_FAIL));
  EXPECT_EQ(totems.PowerIndex, 5U);
  EXPECT_EQ(Lines(), before);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(player.Alert().empty());
}

TEST_F(GuildTotems, AServerLevelPastTheTablesSumsNoMoreThanTheProfessionsBlock) {
  Lit(5, 0);
  const auto top = Lines();
  Lit(4000000000U, 4000000000U);
  // Neither sum runs past the block, and no other profession's row shows as the next gain.
  EXPECT_EQ(Lines(), top);
  EXPECT_EQ(top[0], "Strength: 165");
}

// The profession's last point and last level still show their gain; past the last level nothing is to come.
TEST_F(GuildTotems, TheLastStepsOfTheBlockShowTheirGainAndTheTopLevelNone) {
  struct Case {
    uint32_t level, index;
    bool next;
    const char* gain;  // the line that shows the next step's gain
  };
  for (const Case& test : {Case{4, 11, true, "Magic attack: 160[2ab46e] (next +20)[-]"},
                           Case{4, 12, true, "Strength: 140[2ab46e] (next +25)[-]"}, Case{5, 0, false, ""}}) {
    Lit(test.level, test.index);
    EXPECT_EQ(totems.HasNextStep(), test.next) << test.level << " " << test.index;
    const auto lines = Lines();
    const auto gains = std::count_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.find(" + ") != line.npos; });
    if (test.gain[0]) {
      EXPECT_THAT(lines, testing::Contains(test.gain)) << testing::PrintToString(lines);
    } else {
      EXPECT_EQ(gains, 0) << testing::PrintToString(lines);
    }
  }
}

// Logging in again forgets the day's totems, the member page and the ring's lines, and closes the window.
TEST_F(GuildTotems, ALoginAgainForgetsTheDayAndClosesTheWindow) {
  server.Mute<UnionCharTotemInfoReq>();
  Lit(1, 3);
  Own({Totem(0, 181000001, 2)});
  Page(1, 1, {Member(21, {})});
  UnionCharTotemInfoRsp info;
  info.swap_lst().Add(21);
  totems.OnTotemInfo(info);
  UIGuildTotem::Open(nullptr, UITotemPage::Power);
  ASSERT_TRUE(player.Shows(WinID::GuildTotem));
  EXPECT_TRUE(totems.Reset());
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::GuildTotem));
  EXPECT_THAT(totems.MyTotem(), IsEmpty());
  EXPECT_THAT(totems.MemberTotem(), IsEmpty());
  EXPECT_THAT(totems.AttList(), IsEmpty());
  EXPECT_FALSE(totems.IsTraded(21));
}

TEST_F(GuildTotems, APageLeavesThePlayerOutAndPagingStaysWithinIt) {
  // The player leaves the page from its first place as from any other.
  Page(1, 2, {Member(Self(), {}), Member(11, {})});
  ASSERT_EQ(totems.MemberTotem().Count(), 1);
  EXPECT_EQ(totems.MemberTotem()[0].cid(), 11U);
  Page(1, 2, {Member(11, {}), Member(Self(), {}), Member(12, {})});
  ASSERT_EQ(totems.MemberTotem().Count(), 2);
  EXPECT_EQ(totems.MemberTotem()[1].cid(), 12U);
  server.ForgetRequests();
  totems.TryLoadMore(-1);
  totems.TryLoadMore(0);
  EXPECT_EQ(server.Unexpected<UnionMemTotemLstReq>(), 0);
  totems.TryLoadMore(1);
  EXPECT_EQ(server.Expect<UnionMemTotemLstReq>().page_index(), 2);
  Page(2, 2, {});
  totems.TryLoadMore(1);
  EXPECT_EQ(server.Unexpected<UnionMemTotemLstReq>(), 0);
  // The pages count from 1.
  Page(0, 1, {});
  EXPECT_TRUE(Logged("totem page index is 0"));
}

TEST_F(GuildTotems, ASwapNeedsATotemEachSideMayTake) {
  struct Case {
    std::vector<ProtoBuf::UnionTotemProto> own, theirs;
    bool possible;
  };
  const auto wolf2 = Totem(0, 181000001, 2), bear2 = Totem(1, 181000002, 2), hawk1 = Totem(2, 181000003, 1);
  for (const Case& test :
       {Case{{}, {bear2}, false}, Case{{wolf2}, {bear2}, true}, Case{{wolf2}, {wolf2}, false},
        Case{{wolf2}, {hawk1}, false}, Case{{wolf2, bear2}, {bear2, Totem(3, 181000004, 3)}, true}}) {
    Own(test.own);
    if (test.own.empty()) totems.ResetData();
    Page(1, 1, {Member(21, test.theirs)});
    EXPECT_EQ(totems.Enable2Trade(21), test.possible) << test.own.size() << " " << test.theirs.size();
    EXPECT_FALSE(totems.Enable2Trade(22));
  }
}

TEST_F(GuildTotems, AFailedSwapStillTakesTheListsButMarksNobody) {
  Own({Totem(0, 181000001, 2)});
  Page(1, 1, {Member(21, {Totem(0, 181000002, 2)})});
  int done = 0;
  totems.OnTradeDone += [&] { ++done; };
  UnionSwapTotemRsp refused = WithReturnCode<UnionSwapTotemRsp>(ERetCode::RET_FAIL);
  refused.set_swap_cid(21);
  refused.mutable_self_info() = Totems({Totem(0, 181000001, 3)});
  refused.mutable_swap_info() = Totems({Totem(0, 181000002, 1)});
  totems.OnTotemExchange(refused);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(totems.IsTraded(21));
  EXPECT_EQ(totems.MyTotem()[0].totem_num(), 3);
  EXPECT_EQ(totems.MemberTotem()[0].info().totem_lst()[0].totem_num(), 1);
  UnionSwapTotemRsp swapped;
  swapped.set_swap_cid(21);
  totems.OnTotemExchange(swapped);
  EXPECT_TRUE(totems.IsTraded(21));
  EXPECT_EQ(player.Alert(), "The totems have been swapped.");
  EXPECT_EQ(totems.MyTotem()[0].totem_num(), 3);
}

TEST_F(GuildTotems, ANoticeOnNoTotemsIsAPrayerAndOtherwiseOnlyCounts) {
  totems.ResetData();
  int prayers = 0;
  totems.OnPrayResult += [&] { ++prayers; };
  UnionMemTotemNotify notice;
  notice.mutable_info() = Totems({Totem(0, 181000001, 2)});
  totems.OnTotemNotify(notice);
  EXPECT_EQ(prayers, 1);
  notice.mutable_info() = Totems({Totem(0, 181000001, 4), Totem(1, 181000005, 2)});
  totems.OnTotemNotify(notice);
  EXPECT_EQ(prayers, 1);
  ASSERT_EQ(totems.MyTotem().Count(), 2);
  EXPECT_EQ(totems.MyTotem()[0].totem_num(), 4);
  EXPECT_EQ(totems.MyTotem()[1].totem_id(), 181000005U);
}

TEST_F(GuildTotems, TheDayResetEndsTheDaysTotemsButNotTheRing) {
  Lit(2, 7);
  Own({Totem(0, 181000001, 2)});
  Page(1, 1, {Member(21, {})});
  UnionCharTotemInfoRsp info;
  info.swap_lst().Add(21);
  info.mutable_info() = Totems({Totem(0, 181000001, 2)});
  totems.OnTotemInfo(info);
  ASSERT_TRUE(totems.IsTraded(21));
  const auto lines = Lines();
  totems.ResetData();
  EXPECT_THAT(totems.MyTotem(), IsEmpty());
  EXPECT_THAT(totems.MemberTotem(), IsEmpty());
  EXPECT_FALSE(totems.IsTraded(21));
  EXPECT_EQ(totems.PowerLevel, 2U);
  EXPECT_EQ(totems.PowerIndex, 7U);
  EXPECT_EQ(Lines(), lines);
}

// The advice rates the ring against the first level whose last point the player's level does not pass yet.
TEST_F(GuildTotems, TheStrengthAdviceRatesTheLitPoints) {
  StrengthenTipMgr& advice = StrengthenTipMgr::Inst();
  constexpr float kUnrated = static_cast<float>(StrengthenTipMgr::DefaultVal);
  // The last points of the warrior's first four levels ask for player levels 1, 6, 11 and 16.
  struct Case {
    uint32_t playerLevel;
    uint32_t level;
    uint32_t index;
    float rating;
  };
  for (const Case& c : {Case{4, 0, 6, 0.25f}, Case{4, 1, 0, 0.5f}, Case{4, 1, 9, 21.0f / 24},
                        Case{6, 1, 0, 0.5f},  // level 6 does not pass the second level's limit of 6
                        Case{7, 1, 0, 12.0f / 36}, Case{17, 3, 0, kUnrated}}) {
    GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, c.playerLevel);
    advice.Refresh();
    Lit(c.level, c.index);
    EXPECT_FLOAT_EQ(advice.EvalTotem(EvalType::GuildTotem), c.rating)
        << "player " << c.playerLevel << ", ring " << c.level << " " << c.index;
  }
}

// The server's side: a full ring lights no further point, a ring not yet full raises no level, nor does the top level.
TEST_F(GuildTotems, TheServerLightsNothingPastAFullRingAndRaisesNoLevelBeforeIt) {
  const auto refused = [&](ERetCode code) { return ConfigMgr::GetMsgErrorCfg(static_cast<int>(code))->content; };
  Role().info.set_tutenLevel(0);
  Role().info.set_tutenIndex(12);
  totems.RequestLightup();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), refused(ERetCode::RET_TUTEN_LIGHT_ALL));
  EXPECT_EQ(Role().info.tutenIndex(), 12u);
  player.Close(WinID::Msg);
  Role().info.set_tutenIndex(11);
  totems.RequestUpgrade();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), refused(ERetCode::RET_TUTEN_LIGHT_NOT_ENOUGH));
  EXPECT_EQ(Role().info.tutenLevel(), 0u);
  // The top level rises no further, whatever its ring.
  player.Close(WinID::Msg);
  const auto top = static_cast<uint32_t>(totems.MaxLevel());
  Role().info.set_tutenLevel(top);
  Role().info.set_tutenIndex(12);
  totems.RequestUpgrade();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), refused(ERetCode::RET_TUTEN_LEVELUP_MAX));
  EXPECT_EQ(Role().info.tutenLevel(), top);
  // Nor does it light a point of a ring past the top level.
  player.Close(WinID::Msg);
  Role().info.set_tutenIndex(0);
  totems.RequestLightup();
  server.Settle();
  player.Settle();
  EXPECT_EQ(player.Alert(), refused(ERetCode::RET_TUTEN_LIGHT_ALL));
  EXPECT_EQ(Role().info.tutenIndex(), 0u);
}

// The server takes the step's price: the player's level, the items and the gold, each at least what the row asks.
TEST_F(GuildTotems, TheServerLightsAPointOnlyForItsLevelItemsAndGold) {
  SandboxWorld& world = SandboxWorld::Of(server);
  struct Case {
    uint32_t level;  // of the ring; level 1's points ask for player level 6, two embers and 400 copper
    uint32_t playerLevel;
    int embers;
    uint32_t gold;
    ERetCode refusal;  // RET_SUCCESS: lit
  };
  for (const Case& test :
       {Case{1, 5, 2, 400, ERetCode::RET_LEVEL_LACK}, Case{1, 6, 1, 400, ERetCode::RET_TUTEN_LIGHT_NOT_ENOUGH},
        Case{1, 6, 2, 399, ERetCode::RET_GOLD_LACK}, Case{1, 6, 2, 400, ERetCode::RET_SUCCESS}}) {
    player.Close(WinID::Msg);
    Role().info.set_tutenLevel(test.level);
    Role().info.set_tutenIndex(0);
    world.SetPlayerAttribute(PlayerAttr::P_LEVEL, test.playerLevel);
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, test.gold);
    SandboxBag& bag = SandboxBag::Of(server);
    if (const int held = bag.Held(kEmber); held > 0) bag.Take(server, kEmber, held);
    if (test.embers > 0) {
      ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {ToText(kEmber), ToText(test.embers)}), 0u);
    }
    totems.RequestLightup();
    server.Settle();
    player.Settle();
    if (test.refusal == ERetCode::RET_SUCCESS) {
      EXPECT_EQ(Role().info.tutenIndex(), 1u);
      EXPECT_EQ(bag.Held(kEmber), 0);
      EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 0u);
    } else {
      EXPECT_EQ(player.Alert(), Said(test.refusal)) << test.playerLevel << " " << test.embers << " " << test.gold;
      EXPECT_EQ(Role().info.tutenIndex(), 0u);
      EXPECT_EQ(bag.Held(kEmber), test.embers);
    }
  }
}

// A totem that a guild member gives comes as a notice: on no totems it is the day's first, as a prayer's.
TEST_F(GuildTotems, AMembersGiftComesAsANotice) {
  int prayed = 0;
  totems.OnPrayResult += [&] { ++prayed; };
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "totemgift", {"181000003"}), 0u);
  server.Settle();
  player.Settle();
  ASSERT_EQ(totems.MyTotem().Count(), 1);
  EXPECT_EQ(totems.MyTotem()[0].totem_id(), 181000003u);
  EXPECT_EQ(totems.MyTotem()[0].totem_num(), 2);
  EXPECT_EQ(prayed, 1);
  // A second gift of that kind adds to the one held.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "totemgift", {"181000003"}), 0u);
  server.Settle();
  player.Settle();
  ASSERT_EQ(totems.MyTotem().Count(), 1);
  EXPECT_EQ(totems.MyTotem()[0].totem_num(), 4);
  EXPECT_EQ(prayed, 1);
}

// The leader of one of the sandbox's guilds, whose members hold totems of their own today.
class GuildTotemServer : public LoggingIn {
 protected:
  GuildTotemServer() : LoggingIn(LoginScene::Skipped) {
    Role().JoinCamp(1);
    EnterWorld();
    Gm("guildlead", {"Riverwatch"});
  }
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    Settled();
  }
  void Settled() {
    server.Settle();
    player.Settle();
  }
  // Each request starts from a closed alert, so that an alert seen is this one's.
  std::string Asked(const std::function<void()>& request) {
    player.Close(WinID::Msg);
    request();
    Settled();
    return player.Alert();
  }
  std::vector<uint32_t> Held() {
    std::vector<uint32_t> ids;
    for (const auto& totem : totems.MyTotem()) ids.push_back(totem.totem_id());
    return ids;
  }
  // The other members of both pages with their totems.
  List<ProtoBuf::UnionMemTotemProto> Members() {
    List<ProtoBuf::UnionMemTotemProto> all;
    for (int page = 1; page <= std::max(1, totems.MaxPage); ++page) {
      totems.RequestExchangeList(page);
      Settled();
      all.AddAll(totems.MemberTotem());
    }
    return all;
  }

  GuildTotemMgr& totems = GuildTotemMgr::Inst();
};

TEST_F(GuildTotemServer, EachPrayerComesOnceADayAndTheAdvancedOneTakesIncense) {
  EXPECT_EQ(Asked([&] { totems.RequestPray(3); }), Said(ERetCode::RET_FAIL));
  EXPECT_EQ(Asked([&] { totems.RequestPray(2); }), Said(ERetCode::RET_UNION_PRAY_ITEM_LACK));
  EXPECT_TRUE(totems.MyTotem().IsEmpty());
  Gm("additem", {ToText(kIncense), "1"});
  totems.RequestPray(2);
  Settled();
  // Three draws of the advanced pool, the first twice.
  int pieces = 0;
  for (const auto& totem : totems.MyTotem()) {
    pieces += totem.totem_num();
    EXPECT_EQ(ConfigMgr::GetTotemTotemCfg(static_cast<int>(totem.totem_id()))->totemLibrary, 2);
  }
  EXPECT_EQ(pieces, 4);
  EXPECT_EQ(SandboxBag::Of(server).Held(kIncense), 0);
  Gm("additem", {ToText(kIncense), "1"});
  EXPECT_EQ(Asked([&] { totems.RequestPray(2); }), Said(ERetCode::RET_UNION_ALREADY_PRAY));
  EXPECT_EQ(SandboxBag::Of(server).Held(kIncense), 1);
  // The normal prayer is a prayer of its own.
  totems.RequestPray(1);
  Settled();
  pieces = 0;
  for (const auto& totem : totems.MyTotem()) pieces += totem.totem_num();
  EXPECT_EQ(pieces, 8);
}

// With every point of level 0 lit, each profession upgrades from its own row: one ember and 1,000 gold.
TEST_F(GuildTotemServer, EveryProfessionUpgradesItsTotemFromItsOwnRow) {
  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxRole& role = server.State<Accounts>().Playing();
  world.SetPlayerAttribute(PlayerAttr::P_LEVEL, 30);
  for (uint32_t profession = 1; profession <= 5; ++profession) {
    SCOPED_TRACE(profession);
    world.SetPlayerAttribute(PlayerAttr::P_PROF, profession);
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, 1'000);
    role.info.set_tutenLevel(0);
    role.info.set_tutenIndex(12);
    Gm("additem", {"180116203", "1"});
    totems.RequestUpgrade();
    Settled();
    EXPECT_EQ(role.info.tutenLevel(), 1u);
    EXPECT_EQ(SandboxBag::Of(server).Held(180116203), 0);
    EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_GOLD), 0u);
  }
}

// A swap gives one of each side's totems held twice, to a member who holds none of that kind, once a day each.
TEST_F(GuildTotemServer, TheServerSwapsOnlyWhatEachSideMayGiveAndTakeOnceAMember) {
  totems.RequestPray(1);
  Settled();
  const List<ProtoBuf::UnionTotemProto> mine = totems.MyTotem();
  ASSERT_EQ(mine.Count(), 3);
  ASSERT_EQ(mine[0].totem_num(), 2);
  ASSERT_EQ(mine[1].totem_num(), 1);
  const auto holds = [](const ProtoBuf::UnionMemTotemProto& member, uint32_t id) {
    return member.info().totem_lst().Exists([&](const auto& totem) { return totem.totem_id() == id; });
  };
  const List<ProtoBuf::UnionMemTotemProto> members = Members();
  ASSERT_GE(members.Count(), 2);
  // One whose first totem the player holds too, and one who holds none of the player's first.
  const int sharing = members.FindIndex([&](const auto& member) {
    return member.info().totem_lst().Count() == 2 && totems.MyTotem().Exists([&](const auto& own) {
      return own.totem_id() == member.info().totem_lst()[0].totem_id();
    });
  });
  // A partner with two of its advanced totem, the fewest that it may give.
  const int other = members.FindIndex([&](const auto& member) {
    return member.info().totem_lst().Count() == 2 && !holds(member, mine[0].totem_id()) &&
           member.info().totem_lst()[1].totem_num() == 2;
  });
  ASSERT_GE(sharing, 0);
  ASSERT_GE(other, 0);
  const uint64_t partner = members[other].cid();
  const uint64_t self = GameData::playerProperty()->id;
  struct Case {
    uint64_t cid;
    int theirs, own;
    ERetCode refusal;
  };
  for (const Case& test : {
           Case{self, 0, 0, ERetCode::RET_UNION_OTHER_TOTEM_NOT_EXIST},
           Case{987654321, 0, 0, ERetCode::RET_UNION_OTHER_TOTEM_NOT_EXIST},
           Case{partner, 1, 3, ERetCode::RET_UNION_TOTEM_NOT_EXIST},
           Case{partner, 1, -1, ERetCode::RET_UNION_TOTEM_NOT_EXIST},
           Case{partner, 2, 0, ERetCode::RET_UNION_OTHER_TOTEM_NOT_EXIST},
           Case{partner, -1, 0, ERetCode::RET_UNION_OTHER_TOTEM_NOT_EXIST},
           Case{partner, 1, 1, ERetCode::RET_UNION_SWAP_TOTEM_NUM_LIMIT},
           Case{members[sharing].cid(), 0, 0, ERetCode::RET_UNION_SWAP_HAS_TOTEM_LIMIT},
       }) {
    EXPECT_EQ(Asked([&] { totems.RequestExchange(test.cid, test.theirs, test.own); }), Said(test.refusal))
        << test.cid << " " << test.theirs << " " << test.own;
    EXPECT_FALSE(totems.IsTraded(test.cid));
  }
  EXPECT_EQ(Held(), [&] {
    std::vector<uint32_t> ids;
    for (const auto& totem : mine) ids.push_back(totem.totem_id());
    return ids;
  }());
  // The partner's advanced totem for the player's first: each side gives one and takes the other's.
  const uint32_t taken = members[other].info().totem_lst()[1].totem_id();
  EXPECT_EQ(Asked([&] { totems.RequestExchange(partner, 1, 0); }), "The totems have been swapped.");
  EXPECT_TRUE(totems.IsTraded(partner));
  EXPECT_EQ(totems.MyTotem()[0].totem_num(), 1);
  ASSERT_TRUE(totems.MyTotem().Exists([&](const auto& totem) { return totem.totem_id() == taken; }));
  EXPECT_EQ(Asked([&] { totems.RequestExchange(partner, 0, 0); }), Said(ERetCode::RET_UNION_ALREADY_SWAP_MEM));
  // The partner gave one and holds the player's kind now.
  const List<ProtoBuf::UnionMemTotemProto> later = Members();
  const int again = later.FindIndex([&](const auto& member) { return member.cid() == partner; });
  ASSERT_GE(again, 0);
  EXPECT_EQ(later[again].info().totem_lst()[1].totem_num(), 1);
  EXPECT_TRUE(holds(later[again], mine[0].totem_id()));

  // Logging in again, the server's account of the day comes back: the totems and whom the player swapped with.
  const std::vector<uint32_t> after = Held();
  totems.Reset();
  totems.RequestPlayerTotem();
  Settled();
  EXPECT_EQ(Held(), after);
  EXPECT_TRUE(totems.IsTraded(partner));
}

}  // namespace
}  // namespace kelm
