/*
 * Hands made-up server replies to the arena, ladder and world boss managers, then checks the state
 * they hold and the events they raise. The three fixtures fill config tables and hook a listener
 * in their constructors, so a test body mostly sends replies and reads results. Managers and
 * tables are both reached through Inst(), so a reply acts on what earlier steps left there.
 * Several tests rely on this: they send a second reply and check what it replaced and what it left
 * alone. One boss test goes further and loads a prefab to see that it draws what the manager
 * already holds.
 */
#include <gmock/gmock.h>

#include "base/Text.h"
#include "config/tables/Arena.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Mapboss.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Node.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "protocol/Activities.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Resources.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using ProtoBuf::ArenaRankInfo;

// Shared by the robot table row and the reply entry: a type 2 entry finds its name, level and gear
// through this id.
constexpr int kRobot = 740001;

// The level is fixed at 30, so a robot that shows level 12 must have taken it from its table row
// and not from the reply.
ArenaRankInfo Entry(uint64_t id, uint32_t type, uint32_t rank, std::string name = {}) {
  ArenaRankInfo entry;
  entry.set_dstId(id);
  entry.set_type(type);
  entry.set_rankId(rank);
  entry.set_dstName(std::move(name));
  entry.set_lv(30);
  return entry;
}

class Arena : public InterfaceTest {
 protected:
  Arena() {
    ConfigMgr::Inst().ArenaRobot.Put({.arenaId = kRobot,
                                      .robotname = "Training dummy",
                                      .robotProfession = 2,
                                      .sex = 1,
                                      .robotLv = 12,
                                      .sword = 900,
                                      .equip = {190100001, 190200001}});
    // The cast gives null for an argument of another kind, so only arena changes are recorded.
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_Arena, [this](const Any& argument) {
      if (const auto change = As<ArenaMgr::ArenaRetnObj>(argument)) types.push_back(change->m_Type);
    });
  }

  ArenaMgr& arena = ArenaMgr::Inst();
  // Kept in order of arrival and compared as a whole list, so an extra event fails a test just as
  // a missing one does.
  std::vector<ArenaMgr::ArenaRetnType> types;
};

TEST_F(Arena, OpponentsComeFromTheReplyOrTheRobotTableAndARefreshReplacesThemAll) {
  ProtoBuf::WCArenaUpdateOpponentInfoRsp reply;
  reply.set_rank(40);
  ArenaRankInfo ada = Entry(5001, 1, 30, "Ada Brook");
  ada.set_fight(4321);
  ada.set_sex(2);
  ada.set_prof(3);
  reply.arenaRankInfo().Add(ada);
  reply.arenaRankInfo().Add(Entry(kRobot, 2, 20));
  reply.arenaRankInfo().Add(Entry(999999, 2, 25));  // a robot that no table knows is left out
  arena.ArenaRefreshOppResponse(reply);
  ASSERT_EQ(arena.Lib()->GetItemCount(), 2);
  // Before sorting, the cards stand in the reply's order: Ada at rank 30 first, the robot at rank
  // 20 second.
  const Ptr<ArenaItem> player = arena.Lib()->mList[0];
  EXPECT_EQ(player->name, "Ada Brook");
  EXPECT_EQ(player->level, 30);
  EXPECT_EQ(player->fightforce, 4321) << "the card's power";
  EXPECT_EQ(player->sex, 2);
  EXPECT_EQ(player->vocation, 3);
  ASSERT_TRUE(player->facade) << "a rival with no look of his own is no figure of the player";
  EXPECT_EQ(player->facade->clothes_id(), 0u) << "his calling's own clothes";
  const Ptr<ArenaItem> robot = arena.Lib()->mList[1];
  EXPECT_EQ(robot->name, "Training dummy");
  EXPECT_EQ(robot->level, 12);
  EXPECT_EQ(robot->fightforce, 900);
  // The row's first equip piece is worn as the weapon and its second as the clothes, so their
  // order in the table matters.
  EXPECT_EQ(robot->facade->weapon_id(), 190100001u);
  EXPECT_EQ(robot->facade->clothes_id(), 190200001u);
  EXPECT_EQ(arena.MyArenaInfo()->rank, 40);
  // The smaller rank number comes first, which moves the robot (20) ahead of Ada (30).
  arena.Lib()->SortByRank();
  EXPECT_EQ(arena.Lib()->mList[0], robot);
  EXPECT_EQ(types, std::vector{ArenaMgr::ArenaRetnType::Refresh});

  // A reply without entries still counts as a refresh: it empties the list instead of keeping the
  // old rivals.
  arena.ArenaRefreshOppResponse(ProtoBuf::WCArenaUpdateOpponentInfoRsp());
  EXPECT_EQ(arena.Lib()->GetItemCount(), 0);
}

TEST_F(Arena, TheOwnCardFollowsThePlayerButKeepsTheServersRank) {
  ProtoBuf::WCArenaUpdateOpponentInfoRsp reply;
  reply.set_rank(15);
  arena.ArenaRefreshOppResponse(reply);
  // No reply follows this change, so the card must pick up the level from the player while its
  // rank stays the 15 sent above.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 33);
  EXPECT_EQ(arena.MyArenaInfo()->level, 33);
  EXPECT_EQ(arena.MyArenaInfo()->rank, 15);
}

TEST_F(Arena, TheDailyRewardIsTheFirstBracketHoldingTheRankAndNoneInAGap) {
  ConfigMgr::Inst().ArenaRankaward.Clear();
  // The rows go in as 3, 1, 7, so the order read back at the end cannot be mere insertion order.
  ConfigMgr::Inst().ArenaRankaward.Put({.PrizeId = 3, .arenaDown = 11, .arenaUp = 50});
  ConfigMgr::Inst().ArenaRankaward.Put({.PrizeId = 1, .arenaDown = 1, .arenaUp = 10});
  ConfigMgr::Inst().ArenaRankaward.Put({.PrizeId = 7, .arenaDown = 101, .arenaUp = 500});
  const struct {
    uint32_t rank;
    // Both ends of a bracket belong to it: 11 and 50 give prize 3. Ranks 51 to 100 lie between
    // brackets and 501 lies past the last, so they give 0.
    int prize;
  } cases[] = {{1, 1}, {10, 1}, {11, 3}, {50, 3}, {51, 0}, {100, 0}, {500, 7}, {501, 0}};
  for (const auto& [rank, prize] : cases) {
    ProtoBuf::WCArenaUpdateOpponentInfoRsp reply;
    reply.set_rank(rank);
    arena.ArenaRefreshOppResponse(reply);
    EXPECT_EQ(arena.GetMyRewardPrizeId(), prize) << "rank " << rank;
  }
  arena.InitRewardConfig(true);
  // PrizeId and arenaDown rise together in these rows, so this check does not tell which of them
  // is the sort key.
  std::vector<int> order;
  for (const auto& row : arena.GetRewardConfig()) order.push_back(row->PrizeId);
  EXPECT_EQ(order, (std::vector{1, 3, 7}));
}

TEST_F(Arena, OnlyAnAcceptedStartBeginsTheFight) {
  ProtoBuf::Duplicate_StartChallengeRsp refused;
  refused.set_retcode(5);
  arena.StartChallResponse(refused);
  EXPECT_TRUE(types.empty());
  arena.StartChallResponse(ProtoBuf::Duplicate_StartChallengeRsp());
  EXPECT_EQ(types, std::vector{ArenaMgr::ArenaRetnType::Start});
}

class Ladder : public InterfaceTest {
 protected:
  Ladder() {
    ConfigMgr::Inst().DuplicateDuplicate.Clear();
    for (const int id : {3005, 3001, 3003}) {
      // The level limits come out as 11 for 3001, 13 for 3003 and 15 for 3005.
      ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = id, .duplicateType = 63, .levelLimit = id - 2990});
    }
    // Its id falls between the ladder stages but its type is not 63, so it must show up neither in
    // the stage list nor as a next stage.
    ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 3002, .duplicateType = 1});
    ladder.OnRecordUpdate += [this] { ++records; };
  }
  void Reach(int layer, uint32_t next) {
    ProtoBuf::Duplicate_SingleLadderUpdateRsp notice;
    notice.mutable_single_ladder().set_single_layer(layer);
    notice.mutable_single_ladder().set_next_dup(next);
    ladder.RecvLadderUpdate(notice);
  }
  static ProtoBuf::MultDupPassInfoProto Records(std::initializer_list<std::pair<int, std::string>> names) {
    ProtoBuf::MultDupPassInfoProto records;
    for (const auto& [layer, name] : names) {
      ProtoBuf::DupPassInfoProto record;
      record.set_layer(layer);
      record.set_name(name);
      records.info().Add(record);
    }
    return records;
  }

  SingleChallengeMgr& ladder = SingleChallengeMgr::Inst();
  int records = 0;
};

TEST_F(Ladder, StagesAreTheLadderRowsByIdAndGoingOnNeedsTheNextStagesLevel) {
  std::vector<int> ids;
  for (const auto& row : ladder.TotalStages()) ids.push_back(row->duplicateID);
  EXPECT_EQ(ids, (std::vector{3001, 3003, 3005}));

  // Level 12 is enough for stage 3001 but not for 3003, so the refusal after Reach(1, 3003) shows
  // that the next stage's limit is the one that counts.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 12);
  EXPECT_FALSE(ladder.GoNext()) << "no ladder state yet";
  Reach(1, 3003);  // level 13 needed
  EXPECT_FALSE(ladder.GoNext());
  GameData::playerProperty()->SetAttr(PlayerAttr::P_LEVEL, 13);
  EXPECT_TRUE(ladder.GoNext());
  // A next_dup of 0 names no stage, so there is nowhere to go on to whatever the player's level.
  Reach(3, 0);
  EXPECT_FALSE(ladder.GoNext());
  Reach(2, 3002);  // not a ladder stage
  EXPECT_FALSE(ladder.GoNext());
}

TEST_F(Ladder, ANoticeReplacesTheNamedLayersAndKeepsTheOthers) {
  ProtoBuf::Duplicate_SLadderPassInfoRsp first;
  first.mutable_pass_info() = Records({{1, "Ada"}, {2, "Tomas"}, {3, "Lina"}});
  ladder.RecvRecordInfo(first);
  // The full record list raises no OnRecordUpdate; the later notice does, once for its two layers
  // together.
  EXPECT_EQ(records, 0);
  ProtoBuf::Duplicate_NotifySLadderPassInfo update;
  // The bytes ff and fe never occur in valid UTF-8, so the name of layer 4 cannot be kept as it
  // was sent.
  update.mutable_pass_info() = Records({{1, "Mira"}, {4, std::string("Bad\xff\xfename")}});
  ladder.RevRecordUpdate(update);
  EXPECT_EQ(records, 1);
  EXPECT_EQ(*ladder.RecordOf(1), "Mira");
  EXPECT_EQ(*ladder.RecordOf(2), "Tomas");
  EXPECT_EQ(*ladder.RecordOf(3), "Lina");
  EXPECT_TRUE(IsValidUtf8(*ladder.RecordOf(4)));
  // A layer without a record gives an empty result, so callers must test it before dereferencing.
  EXPECT_FALSE(ladder.RecordOf(5));
}

class Bosses : public InterfaceTest {
 protected:
  Bosses() {
    ConfigMgr::Inst().MapbossBosslist.Put({.bosid = 1, .monsterid = 7401, .watchLv = 20});
    ConfigMgr::Inst().MapbossBosslist.Put({.bosid = 2, .monsterid = 7402, .watchLv = 30});
    ConfigMgr::Inst().MapbossBosslist.Put({.bosid = 3, .monsterid = 7403, .watchLv = 30});  // a second row for 30
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_BOSSInfo, [this](const Any&) { ++told; });
  }
  static ProtoBuf::GetMBInfoNotify Notice(uint32_t watched, std::initializer_list<uint32_t> bosses) {
    ProtoBuf::GetMBInfoNotify notice;
    notice.set_retCode(0);
    notice.set_myWatchMBId(watched);
    for (const uint32_t boss : bosses) {
      ProtoBuf::MBInfo info;
      info.set_bossId(boss);
      notice.bossInfos().Add(info);
    }
    return notice;
  }

  WorldBossMgr& bosses = WorldBossMgr::Inst();
  int told = 0;
};

TEST_F(Bosses, ANoticeReplacesTheListAndARefusalKeepsIt) {
  bosses.BossInfoNotify(Notice(2, {1, 2}));
  EXPECT_EQ(bosses.bossWatchID, 2u);
  // The notice carries boss ids only; monster 7402 is matched to boss 2 through the boss table.
  EXPECT_EQ(bosses.GetBInfoByMonsterid(7402)->bossId(), 2u);
  // Boss 3 has a table row but is not in the notice, and the row alone yields no info.
  EXPECT_FALSE(bosses.GetBInfoByMonsterid(7403));
  // The refusal carries an empty list, so a manager that ignored retCode would lose its two bosses
  // here.
  auto refused = Notice(1, {});
  refused.set_retCode(1);
  bosses.BossInfoNotify(refused);
  TakeErrors();
  EXPECT_EQ(bosses.BossInfo().Count(), 2);
  EXPECT_EQ(told, 1);
  // The same empty list with retCode 0 does clear the bosses and is announced: the code decides,
  // not the emptiness.
  bosses.BossInfoNotify(Notice(1, {}));
  EXPECT_TRUE(bosses.BossInfo().IsEmpty());
  EXPECT_EQ(told, 2);
}

// The notice below the map shows the watched boss as soon as it is shown, without waiting for more news of it.
TEST_F(Bosses, TheNoticeShowsTheWatchedBossAsSoonAsItIsShown) {
  ConfigMgr::Inst().MapbossBosslist.Put({.bosid = 4, .monsterid = 7400511});  // Old Tusk
  ProtoBuf::GetMBInfoNotify notice = Notice(4, {4});
  notice.bossInfos()[0].set_status(1);
  // The news comes before the prefab is loaded, so the place has to draw it from what the manager
  // holds.
  bosses.BossInfoNotify(notice);
  const Ref<Node> place = As<Node>(LoadAndWait("UI/Prefab/Main/Places/WorldBoss"));
  ASSERT_TRUE(place);
  RunFrames(1);
  EXPECT_TRUE(place->FindInTree("Notice")->IsActiveInHierarchy());
  EXPECT_EQ(place->FindInTree("bossname")->GetComponent<sp2dUILabel>()->GetText(), "Old Tusk");
  EXPECT_TRUE(place->FindInTree("hasshow")->IsActiveInHierarchy()) << "on the field now";
  place->Destroy();
}

TEST_F(Bosses, AWatchLevelNamesItsFirstBoss) {
  EXPECT_EQ(bosses.Level().GetOr(20), 1);
  // Bosses 2 and 3 both have watch level 30; the first row wins and the second adds no entry,
  // which leaves two levels.
  EXPECT_EQ(bosses.Level().GetOr(30), 2);
  EXPECT_EQ(bosses.Level().Count(), 2);
}

TEST_F(Bosses, ABossReturnsSoonWithinTenMinutesAndNotOnceThatTimeHasPassed) {
  // Read once, so that the three checks measure from the same second.
  const uint32_t now = GameData::Inst().CurTime();
  EXPECT_TRUE(WorldBossMgr::ReturnsSoon(now + 600));
  EXPECT_FALSE(WorldBossMgr::ReturnsSoon(now + 601));
  // A check of the upper bound alone, time <= now + 600, would wrongly accept this moment in the
  // past.
  EXPECT_FALSE(WorldBossMgr::ReturnsSoon(now - 1));
}

}  // namespace
}  // namespace kelm
