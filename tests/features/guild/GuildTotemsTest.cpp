// The guild totems' state: the attribute lines of the light-up ring, the day's totems, member pages and swaps.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Msg.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/guild/GuildTotemMgr.h"
#include "protocol/Character.h"
#include "protocol/GuildAffairs.h"
#include "protocol/World.h"
#include "sandbox/server/GmVerbs.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
  EXPECT_THAT(Lines(), ElementsAre("Strength:0[2ab46e] + 2[-]"));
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
  EXPECT_THAT(once, ElementsAre("Strength:15", "Agility:10", "Vigour:23", "Magic attack:12[2ab46e] + 8[-]"));
  Lit(1, 3);
  EXPECT_EQ(Lines(), once);
  // A lit point moves the gain into its total before the next point's gain shows.
  bool upgraded = true;
  totems.OnPowerChange += [&](bool isUpgrade) { upgraded = isUpgrade; };
  totems.OnTotemLight(ServerToClientTuTenLightRsp());
  EXPECT_FALSE(upgraded);
  EXPECT_EQ(totems.PowerIndex, 4U);
  EXPECT_THAT(Lines(), ElementsAre("Strength:15[2ab46e] + 4[-]", "Agility:10", "Vigour:23", "Magic attack:20"));
}

TEST_F(GuildTotems, AFullRingShowsTheUpgradesGainAndAnUpgradeStartsTheNextLevel) {
  Lit(0, 12);
  EXPECT_TRUE(totems.IsFullLight());
  EXPECT_THAT(Lines(),
              ElementsAre("Strength:6[2ab46e] + 5[-]", "Agility:6", "Vigour:9[2ab46e] + 8[-]", "Magic attack:12"));
  totems.OnTotemUpgrade(ServerToClientTuTenLevelUpRsp());
  EXPECT_EQ(totems.PowerLevel, 1U);
  EXPECT_EQ(totems.PowerIndex, 0U);
  EXPECT_EQ(totems.NextTotemId(), 13);
  EXPECT_THAT(Lines(), ElementsAre("Strength:11[2ab46e] + 4[-]", "Agility:6", "Vigour:17", "Magic attack:12"));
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
  EXPECT_EQ(top[0], "Strength:165");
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
}

}  // namespace
}  // namespace kelm
