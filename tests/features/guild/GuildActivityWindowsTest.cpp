// The windows of the guild's activities: the lost city's battle panel, its NPC's dialogue and its score board; the
// coffers and the placeholder shop; the cloud train's window with its boxes, its ranks, its dungeon panel and its
// result.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "config/tables/Msg.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBadge.h"
#include "features/guild/GuildBattleData.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildMgr.h"
#include "features/guild/WPGuild.h"
#include "features/guild/windows/GuildBattleDialogItem.h"
#include "features/guild/windows/UIGuild.h"
#include "features/guild/windows/UIGuildBattleDialog.h"
#include "features/guild/windows/UIGuildBattleMain.h"
#include "features/guild/windows/UIGuildBattleRank.h"
#include "features/guild/windows/UIGuildBattleRankItem.h"
#include "features/guild/windows/UIGuildCoffers.h"
#include "features/guild/windows/cloud/CloudGuildRank.h"
#include "features/guild/windows/cloud/CloudGuildRankItem.h"
#include "features/guild/windows/cloud/CloudPersonRank.h"
#include "features/guild/windows/cloud/CloudPersonRankItem.h"
#include "features/guild/windows/cloud/CloudTrainDup.h"
#include "features/guild/windows/cloud/CloudTrainReward.h"
#include "features/guild/windows/cloud/CloudTrainRewardItem.h"
#include "features/guild/windows/cloud/UICloudRank.h"
#include "features/guild/windows/cloud/UICloudResult.h"
#include "features/guild/windows/cloud/UICloudTrain.h"
#include "features/guild/windows/shop/GuildShop.h"
#include "features/guild/windows/shop/GuildShopBuyDialog.h"
#include "features/guild/windows/shop/GuildShopItem.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceMgr.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "protocol/Activities.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Instances.h"
#include "resources/ResMgr.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resources.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/Property.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// Both ids are kept as int, so SetActivity can take either one and cast it to the notice's
// unsigned field in one place.
constexpr int kCloud = UICloudTrain::activityId;
constexpr int kLostCity = static_cast<int>(GuildActivity::LostCityActivityId);

// Hands a state to the activity manager directly, without the server. The tests use state 1 for
// running and 0 for closed, and left is in seconds: 1800 with state 1 makes the train's window
// read 00:30:00. For a closed train the same number is the time to its next opening.
void SetActivity(int id, uint32_t state, uint32_t left) {
  NotifyActivityState notice;
  notice.set_activityId(static_cast<uint32_t>(id));
  notice.set_state(state);
  notice.set_leftTime(left);
  ActivityMgr::Inst().ActivityNotify(notice, false);
}

// Builds the guilds' rank reply with five rows whose ranks, camps and scores the rank test counts
// on. Camp 2 has three guilds (Nightjar, Thornwall, Unranked) and camp 1 two. The argument is the
// own guild's total score; it stands apart from the rows, and it decides which reward box the
// guild is in.
Union_UnionScoreRankRsp GuildRanks(uint64_t own) {
  Union_UnionScoreRankRsp reply;
  for (const auto& [name, rank, camp] :
       {std::tuple{"Riverwatch", 1, 1}, {"Nightjar", 2, 2}, {"Ember", 3, 1}, {"Thornwall", 4, 2}, {"Unranked", 0, 2}}) {
    UnionScoreRankProto& row = reply.mutable_union_rank().rank().Emplace();
    row.set_name(name);
    row.set_lev(2);
    row.set_rank(rank);
    // The score follows from the rank, so rank 4 has 5000 - 400 = 4600. The row of rank 0 gets
    // 5000, the highest of all, which shows that the rows are listed as they were sent and not
    // sorted by score.
    row.set_score(static_cast<uint64_t>(5000 - rank * 100));
    row.set_camp(camp);
  }
  reply.set_self_union_score(own);
  // Rank 0 stands for a guild without a rank: the own line then shows a message in place of a
  // number. A test that wants a ranked guild sets this field afterwards.
  reply.set_self_union_rank(0);
  return reply;
}

// Builds the members' rank reply: Aldric and Cass belong to guild 1001 and Bram to 1002, so a
// filter by guild 1001 leaves two of the three rows. An own score of 0 also means no own rank, and
// a score above 0 gives rank 1.
Union_CharScoreRankRsp PersonRanks(int own) {
  Union_CharScoreRankRsp reply;
  for (const auto& [name, guild] : {std::pair{"Aldric", 1001u}, {"Bram", 1002u}, {"Cass", 1001u}}) {
    UnionCharScoreRankProto& row = reply.mutable_all_rank().rank().Emplace();
    row.set_name(name);
    row.set_lev(20);
    row.set_union_name(guild == 1001 ? "Riverwatch" : "Nightjar");
    row.set_union_id(guild);
    row.set_score(300);
    // The row has already been added when the count is read, so the ranks run 1, 2, 3 and not from
    // 0.
    row.set_rank(reply.all_rank().rank().Count());
    row.set_camp(1);
  }
  reply.set_self_score(own);
  reply.set_self_rank(own > 0 ? 1 : 0);
  return reply;
}

SWEEP_WINDOW(CloudTrain) {
  GuildActivity::Inst().GuildScoreData = New<Union_UnionScoreRankRsp>(GuildRanks(4500));
  GuildActivity::Inst().PersonScoreData = New<Union_CharScoreRankRsp>(PersonRanks(300));
  SetActivity(kCloud, 1, 1800);
  return nullptr;
}

// Both replies are needed, because the window has a tab for each: the guilds' list reads one and
// the members' list the other.
SWEEP_WINDOW(CloudRank) {
  GuildActivity::Inst().GuildScoreData = New<Union_UnionScoreRankRsp>(GuildRanks(4500));
  GuildActivity::Inst().PersonScoreData = New<Union_CharScoreRankRsp>(PersonRanks(300));
  return nullptr;
}

// Fills the shared result in place. 3725 seconds are 1 hour, 2 minutes and 5 seconds, so they
// exercise all three parts of the time left. The dungeon's id has to be set as well, since the
// window takes its own countdown from that dungeon and leaves at once when the id is 0.
SWEEP_WINDOW(CloudResult) {
  DupCloudResultProto& result = GuildActivity::Inst().CloudResultData;
  result.set_union_score(2150);
  result.set_char_score(2150);
  result.set_union_bossnum(1);
  result.set_leftsec(3725);
  UICloudResult::Id = 7200801;
  return nullptr;
}

// Builds the score board's reply. The light side is complete and has five fighters, while the dark
// side has just a name and a badge id and no fighters, so one board covers a full side and a bare
// one. The name passed in gets rank 2, which puts the player's own row at index 1.
ActivityLostCityInfoRsp Board(const std::string& self) {
  ActivityLostCityInfoRsp board;
  LostCityUnionInfoProto& light = board.mutable_light_union_info();
  light.set_union_name("Riverwatch");
  light.set_leader_name("Tamsin Reeve");
  light.set_union_lv(3);
  light.set_union_mem(12);
  light.set_score(650);
  light.set_fight(52000);
  light.set_icon_id(7);
  board.mutable_dark_union_info().set_union_name("Nightjar");
  // An id beyond the end of the badge list, for which the board has no picture and must hide the
  // badge.
  board.mutable_dark_union_info().set_icon_id(GuildData::kBadgeCount + 3);
  for (const auto& [rank, name] :
       {std::pair{1u, "Bram"}, {2u, self.c_str()}, {3u, "Cass"}, {4u, "Dora"}, {0u, "Eli"}}) {
    LostCityCharInfoProto& row = board.light_char_info().Emplace();
    // The scores are multiples of the rank, so each column can be told apart: rank 4 has 40 for
    // kills, 20 for convoys and 400 in total. The row of rank 0 has zeros throughout.
    row.set_rank(rank);
    row.set_char_name(name);
    row.set_kill_score(10 * rank);
    row.set_convoy_score(5 * rank);
    row.set_total_score(100 * rank);
  }
  return board;
}

// Both sides of the lost city with their fighters.
SWEEP_WINDOW(GuildBattleRank) {
  ActivityLostCityInfoRsp board = Board("Aldric");
  LostCityUnionInfoProto& dark = board.mutable_dark_union_info();
  dark.set_leader_name("Corvin Ashe");
  dark.set_union_lv(2);
  dark.set_union_mem(9);
  dark.set_score(420);
  dark.set_fight(38000);
  // Replaces the id beyond the badge list that Board gave this side, so that both sides have a
  // badge to draw.
  dark.set_icon_id(3);
  for (const auto& [rank, name] : {std::pair{1u, "Hale"}, {2u, "Wren"}}) {
    LostCityCharInfoProto& row = board.dark_char_info().Emplace();
    row.set_rank(rank);
    row.set_char_name(name);
    row.set_kill_score(12 * rank);
    row.set_convoy_score(4 * rank);
    row.set_total_score(90 * rank);
  }
  GuildActivity::Inst().ActivityLostCityRankInfo = New<ActivityLostCityInfoRsp>(board);
  return nullptr;
}

// Level 2 coffers hold 20000, so 12000 leaves the bar partly filled, at 0.6, rather than at either
// end.
SWEEP_WINDOW(GuildCoffers) {
  Union_HallRsp hall;
  hall.mutable_mgr().set_vault_lev(2);
  hall.mutable_mgr().set_money(12000);
  GuildData::Inst().UnionHallRsp(hall);
  return nullptr;
}

// How many window effects are playing, on the stage of those that belong to no window, whose template's root has that
// name: the boss's announcement is "CloudBoss", a new wave's "CloudWave" and "CloudWaveGlow".
int Playing(std::string_view effect) {
  // The effects hang two levels below this stage: each child is a base, and the copies of the
  // effect's template are the children of that base. That is why the count needs two loops and
  // compares the name on the inner level.
  const Ref<Node> stage = UIEffectMgr::Inst().NoParentObj();
  int count = 0;
  for (int i = 0; i < stage->ChildCount(); ++i) {
    const Ref<Node> base = stage->Child(i);
    for (int j = 0; j < base->ChildCount(); ++j) {
      const Ref<Node> copy = base->Child(j);
      // A copy that is present but inactive, itself or through a parent, is not playing and must
      // not be counted. Without this check, an announcement that has finished could still raise
      // the number.
      if (copy->IsActiveInHierarchy() && copy->Name() == effect) ++count;
    }
  }
  return count;
}

// Common ground for the tests of these windows. The windows read their data from singletons that
// outlive a test, so the helpers write to those singletons before a window is opened, and the
// destructor clears the scores and the fetch mark again. Other state, such as the activity, the
// cleared flag or the result, is not reset here, so a test that depends on it has to set it first.
class GuildActivityWindows : public InWorld {
 protected:
  ~GuildActivityWindows() override {
    GuildActivity::Inst().GuildScoreData = nullptr;
    GuildActivity::Inst().PersonScoreData = nullptr;
    GuildData::Inst().CloudFetch = 0;
  }
  // Replaces both rank replies as a whole. The first number is the own guild's score, which
  // chooses the box and fills the bar; the second is the player's own score, without which no
  // reward can be fetched. Call it before opening the window, and after a SetActivity that opens
  // the train anew.
  void Scores(uint64_t guild, int own) {
    GuildActivity::Inst().GuildScoreData = New<Union_UnionScoreRankRsp>(GuildRanks(guild));
    GuildActivity::Inst().PersonScoreData = New<Union_CharScoreRankRsp>(PersonRanks(own));
  }
  // Opens the window and returns it for its parts to be read. The tests close it before they call
  // this again, so that it is built from the new data.
  Ref<UICloudTrain> Train() {
    player.Open(WinID::CloudTrain);
    return player.Window<UICloudTrain>(WinID::CloudTrain);
  }
  std::string Message(int id) { return Utility::getMsgContentFromId(id); }
  // Tells the client through the guild's sync whether its guild has cleared the train: 1 for
  // cleared, 0 for not. The sync also carries the membership, in guild 1001, the same id that
  // PersonRanks gives Riverwatch.
  void Cleared(int state) {
    Union_SyncInfoRsp sync;
    sync.set_union_id(1001);
    sync.set_union_duty(5);
    sync.set_cloud_state(state);
    GuildData::Inst().UnionSyncInfoRsp(sync);
  }
};

// --- The cloud train.

TEST_F(GuildActivityWindows, TheTrainShowsItsHoursItsBoxAndWhetherItCanBeBoarded) {
  // A new opening of the train starts the scores at 0, so they come after it.
  SetActivity(kCloud, 1, 1800);
  // 16000 falls in the tenth and last box, whose maximum is 20000. This is why the labels below
  // read 10/10 and 16000/20000.
  Scores(16000, 300);
  Cleared(0);
  Ref<UICloudTrain> window = Train();
  EXPECT_EQ(window->LOpenTime->GetText(), "Every day, 21:00-22:00");
  EXPECT_EQ(window->LBoxLevel->GetText(), "Box 10/10");
  EXPECT_EQ(window->LBoxExp->GetText(), "Guild score 16000/20000");
  EXPECT_TRUE(window->BEnter->IsClickable());
  EXPECT_FALSE(window->BEnter->GetNode()->GetComponent<Sprite>()->IsGrey());
  EXPECT_TRUE(window->LEnter->IsActiveSelf());
  EXPECT_FALSE(window->LClear->IsActiveSelf());
  EXPECT_TRUE(window->LTimeEndDes->IsActiveSelf());
  EXPECT_EQ(window->LDownTime->GetText(), "00:30:00");
  // Two and a half seconds and not two: the reading then falls midway between two ticks, so a
  // slightly early or late frame does not change the expected two-second drop.
  LetTimePass(2.5f);
  EXPECT_EQ(window->LDownTime->GetText(), "00:29:58");
  player.Close(WinID::CloudTrain);

  // The top of a box fills its bar; a cleared guild may not board again.
  Scores(1999, 300);
  Cleared(1);
  window = Train();
  // 1999 is the box's own maximum, and the bar is already full there, not first at the score where
  // the next box begins.
  EXPECT_FLOAT_EQ(window->ProgressBar->Value(), 1.f);
  EXPECT_FALSE(window->BEnter->IsClickable());
  EXPECT_TRUE(window->BEnter->GetNode()->GetComponent<Sprite>()->IsGrey());
  EXPECT_FALSE(window->LEnter->IsActiveSelf());
  EXPECT_TRUE(window->LClear->IsActiveSelf());
  // The button can't be tapped now, so its handler is called directly: it has to refuse on its
  // own, without leaning on the button's state. Settling afterwards gives a wrongly sent request
  // time to arrive before the count is checked.
  window->EnterEvent();
  server.Settle();
  EXPECT_EQ(server.Unexpected<EnterActivityReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::CloudTrain));
  player.Close(WinID::CloudTrain);

  // Closed: within the hour it counts down to the opening, beyond it says so and counts nothing.
  Scores(0, 0);
  // The limit is one hour and includes it: 3600 seconds still show the countdown, while 3601 show
  // the text for a train that is over.
  struct Case {
    uint32_t left;
    bool countdown;
  };
  for (const Case& test : {Case{3600, true}, Case{3601, false}}) {
    SetActivity(kCloud, 0, test.left);
    window = Train();
    EXPECT_FLOAT_EQ(window->ProgressBar->Value(), 0.f);
    EXPECT_FALSE(window->BEnter->IsClickable());
    // The last sync still said that the guild had cleared the train, yet while the train is closed
    // the boarding label is shown again and not the cleared one.
    EXPECT_TRUE(window->LEnter->IsActiveSelf());
    EXPECT_EQ(window->LDownTime->IsShown(), test.countdown) << test.left;
    EXPECT_EQ(window->LTimeOpenDes->IsActiveSelf(), test.countdown);
    EXPECT_EQ(window->LOverDes->IsActiveSelf(), !test.countdown);
    EXPECT_FALSE(window->LTimeEndDes->IsActiveSelf());
    player.Close(WinID::CloudTrain);
  }
  // A box of no maximum shows an empty bar: here the first, which a score that no box holds falls back to.
  const GuildDungeonboxConfig first = *ConfigMgr::GetGuildDungeonboxCfg(171100001);
  // Two copies are made: one to change and one to restore the table from, since the table is
  // shared with whatever runs later.
  GuildDungeonboxConfig empty = first;
  empty.max_score = 0;
  // Put replaces the entry with the same id, so the windows opened from here on see a first box
  // with a maximum of 0. The bar must then read 0, although a score over a maximum of 0 has no
  // value.
  ConfigMgr::Inst().GuildDungeonbox.Put(empty);
  Scores(500, 0);
  window = Train();
  // With its maximum gone, the first box no longer holds 500, and no other box does either. The
  // search falls back to the first box, and this check makes sure that the bar below is really the
  // one with no maximum.
  ASSERT_EQ(GuildActivity::Inst().FindBoxConfig()->dungeonboxId, 171100001);
  EXPECT_FLOAT_EQ(window->ProgressBar->Value(), 0.f);
  player.Close(WinID::CloudTrain);
  // Restores the first box for the tests that follow.
  ConfigMgr::Inst().GuildDungeonbox.Put(first);
  Cleared(0);
}

// Taps the button at 179 and at 180 seconds, the two sides of the limit. The refusal shows a
// message, sends nothing and leaves the window open; the acceptance sends the request and closes
// it.
TEST_F(GuildActivityWindows, BoardingNeedsMoreThan179SecondsLeft) {
  Scores(0, 0);
  Cleared(0);
  SetActivity(kCloud, 1, 179);
  Train();
  player.Tap("Board the train");
  EXPECT_EQ(player.Alert(), Message(100510));
  EXPECT_EQ(server.Unexpected<EnterActivityReq>(), 0);
  EXPECT_TRUE(player.Shows(WinID::CloudTrain));
  player.Close(WinID::CloudTrain);
  // The message is closed too, so that the second round begins with no window left over from the
  // first.
  player.Close(WinID::Msg);

  SetActivity(kCloud, 1, 180);
  Train();
  server.Mute<EnterActivityReq>();
  player.Tap("Board the train");
  const EnterActivityReq enter = server.Expect<EnterActivityReq>();
  EXPECT_EQ(enter.activityId(), static_cast<uint32_t>(kCloud));
  EXPECT_EQ(enter.dup_id(), 0);
  EXPECT_FALSE(player.Shows(WinID::CloudTrain));
}

// The open reward panel serves as the marker here: a rebuild of the window shuts it. While it
// stays open, the window has been left alone, and when it is gone, the window has been rebuilt.
TEST_F(GuildActivityWindows, AStateOfTheTrainRebuildsTheOpenWindowAndTheRanksReplaceIt) {
  Scores(0, 0);
  SetActivity(kCloud, 0, 600);
  // This reference is kept over the state changes: the rebuild refills the same window object, so
  // the later checks can go on using it.
  const Ref<UICloudTrain> window = Train();
  EXPECT_FALSE(window->BEnter->IsClickable());
  player.Tap("Box rewards");
  ASSERT_TRUE(window->PReward->IsShown());
  // Another activity's state leaves the window as it is.
  SetActivity(kLostCity, 0, 600);
  player.Settle();
  EXPECT_TRUE(window->PReward->IsShown());
  SetActivity(kCloud, 1, 600);
  player.Settle();
  EXPECT_TRUE(window->BEnter->IsClickable());
  EXPECT_FALSE(window->PReward->IsShown());
  player.Tap("Ranks");
  EXPECT_FALSE(player.Shows(WinID::CloudTrain));
  EXPECT_TRUE(player.Shows(WinID::CloudRank));
}

TEST_F(GuildActivityWindows, TheBoxesMarkTheGuildsAndTheFetchFollowsTheRule) {
  // The fetch rule is tested around the top box's maximum. While the train runs, the guild must
  // have reached that maximum exactly or more: one point less is refused. Once it is closed, any
  // box will do, even at 10 points. In both states the player needs a score of their own, and a
  // reward already fetched bars another.
  const int top = ConfigMgr::GetGuildDungeonboxCfg(CloudTrainReward::kTopBox)->max_score;
  struct Case {
    uint32_t state;
    uint64_t guild;
    int own;
    int fetched;
    bool enabled;
  };
  for (const Case& test :
       {Case{1, static_cast<uint64_t>(top) - 1, 300, 0, false}, Case{1, static_cast<uint64_t>(top), 300, 0, true},
        Case{1, static_cast<uint64_t>(top), 0, 0, false}, Case{0, 10, 300, 0, true}, Case{0, 10, 0, 0, false},
        Case{0, 10, 300, 1, false}}) {
    SetActivity(kCloud, test.state, 600);
    Scores(test.guild, test.own);
    // Set before the window opens, because the button's state is read from this mark when the
    // rewards are shown.
    GuildData::Inst().CloudFetch = test.fetched;
    const Ref<UICloudTrain> window = Train();
    player.Tap("Box rewards");
    const Ref<CloudTrainReward> boxes = window->PReward;
    EXPECT_EQ(boxes->BGet->IsClickable(), test.enabled) << test.state << " " << test.guild << " " << test.own;
    EXPECT_EQ(boxes->BGet->GetNode()->GetComponent<Sprite>()->IsGrey(), !test.enabled);
    if (!test.enabled) {
      // A disabled button would swallow a tap, so the handler itself is called to show that it
      // sends nothing when the rule is not met.
      boxes->GetRewardEvent();
      server.Settle();
      EXPECT_EQ(server.Unexpected<Union_FetchScoreRewardReq>(), 0);
    }
    // The guild's box is in view, the top one (the list's last row) too.
    const auto box = GuildActivity::Inst().FindBoxConfig();
    // The window's texts must contain the range of the guild's own box. For a score at the top
    // maximum that is the last of ten rows, so the list has to have been scrolled down to it.
    EXPECT_THAT(player.Texts(WinID::CloudTrain), testing::Contains(Format("{0}-{1}", box->min_score, box->max_score)))
        << test.guild;
    player.Close(WinID::CloudTrain);
  }
  // The guild's box carries the mark, and its row is the list's chosen one.
  SetActivity(kCloud, 0, 600);
  Scores(4500, 300);
  GuildData::Inst().CloudFetch = 0;
  const Ref<UICloudTrain> window = Train();
  player.Tap("Box rewards");
  const Ref<CloudTrainReward> boxes = window->PReward;
  // 4500 lies within 4000-5999, the fourth box. The keys begin at 171100001, so the fourth is
  // 171100004, and its row has index 3 because the list counts from 0.
  EXPECT_EQ(CloudTrainReward::CurrentKey, 171100004);
  EXPECT_EQ(boxes->LI->clickSelIndex, 3);
  ASSERT_EQ(boxes->LI->m_ItemDatas.Count(), 10);
  const auto row = boxes->LI->CellAt<CloudTrainRewardItem>(3);
  EXPECT_TRUE(row->ImgSelected->IsActiveSelf());
  EXPECT_EQ(row->LScore->GetText(), "4000-5999");
  EXPECT_EQ(row->LLevel->GetText(), "4");
  // The neighbouring row is checked as well, since a mark shown on every row would pass the check
  // above.
  EXPECT_FALSE(boxes->LI->CellAt<CloudTrainRewardItem>(4)->ImgSelected->IsActiveSelf());

  // A fetch greys the button once the reward is given; a refusal leaves it.
  player.Tap("Fetch");
  server.Expect<Union_FetchScoreRewardReq>();
  // A reply with an error code must leave the button usable, so that the player can try again, as
  // the second tap does.
  server.Reply(WithReturnCode<Union_FetchScoreRewardRsp>(ERetCode::RET_UNION_ALREADY_PASS_CLOUD));
  player.Settle();
  EXPECT_TRUE(boxes->BGet->IsClickable());
  player.Tap("Fetch");
  server.Expect<Union_FetchScoreRewardReq>();
  server.Reply(Union_FetchScoreRewardRsp());
  player.Settle();
  EXPECT_THAT(player.Texts(WinID::Msg), testing::Contains(Message(100499)));
  EXPECT_FALSE(boxes->BGet->IsClickable());
  EXPECT_TRUE(boxes->BGet->GetNode()->GetComponent<Sprite>()->IsGrey());
  // The successful reply sets the same mark that the cases above set by hand, so a window opened
  // later would find the reward fetched too.
  EXPECT_EQ(GuildData::Inst().CloudFetch, 1);
}

// Goes through both tabs with one set of replies. The player is put in camp 2 and guild 1001, so
// the expected counts follow from the rows: three of five guilds for the camp, two of three
// members for the guild.
TEST_F(GuildActivityWindows, TheRanksShowMedalsTheOwnLineAndFilterByCampAndGuild) {
  Scores(4500, 0);
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  me->set_campID(2);
  me->set_unionID(1001);
  me->unionName = "Riverwatch";
  // The level on the guild's own line comes from the hall's reply and not from the rank reply,
  // which has no such field filled in here.
  Union_HallRsp hall;
  hall.mutable_mgr().set_hall_lev(3);
  GuildData::Inst().UnionHallRsp(hall);
  player.Open(WinID::CloudRank);
  const Ref<UICloudRank> window = player.Window<UICloudRank>(WinID::CloudRank);
  const Ref<CloudGuildRank> guilds = window->PGuildRank;
  ASSERT_TRUE(guilds->IsShown());
  // The own rank is 0, so a message takes the number's place.
  EXPECT_EQ(guilds->LMyNO->GetText(), Message(100193));
  EXPECT_EQ(guilds->LMyScore->GetText(), "4500");
  EXPECT_EQ(guilds->LMyName->GetText(), "Riverwatch");
  EXPECT_EQ(guilds->LMyLevel->GetText(), "3");
  EXPECT_THAT(player.Texts(WinID::CloudRank), testing::IsSupersetOf({"Guilds", "Members"}));
  ASSERT_EQ(guilds->LI->m_ItemDatas.Count(), 5);
  // Ranks 1 to 3 show a medal picture and hide the number. The pictures are numbered from 1 and
  // the rows from 0, hence i + 1.
  for (int i = 0; i < 3; ++i) {
    const auto row = guilds->LI->CellAt<CloudGuildRankItem>(i);
    EXPECT_TRUE(row->IMGNO->IsActiveSelf());
    EXPECT_FALSE(row->LNO->IsShown());
    EXPECT_EQ(row->IMGNO->SpriteName(), Format("common_paih{0}", i + 1));
  }
  const auto fourth = guilds->LI->CellAt<CloudGuildRankItem>(3);
  EXPECT_FALSE(fourth->IMGNO->IsActiveSelf());
  EXPECT_EQ(fourth->LNO->GetText(), "4");
  EXPECT_EQ(fourth->LName->GetText(), "Thornwall");
  EXPECT_EQ(fourth->LLevel->GetText(), "2");
  EXPECT_EQ(fourth->LScore->GetText(), "4600");
  EXPECT_FALSE(fourth->IMGN0->IsActiveSelf());
  EXPECT_FALSE(guilds->LI->CellAt<CloudGuildRankItem>(0)->IMGN1->IsActiveSelf());
  // Camp 2 shows the second mark, camp 1 the first; a rank of 0 is a number, not a medal.
  EXPECT_TRUE(fourth->IMGN1->IsActiveSelf());
  EXPECT_TRUE(guilds->LI->CellAt<CloudGuildRankItem>(0)->IMGN0->IsActiveSelf());
  // The fifth row has rank 0. A check for ranks of 3 or less alone would wrongly look for a medal
  // with the number 0.
  EXPECT_TRUE(guilds->LI->CellAt<CloudGuildRankItem>(4)->LNO->IsShown());

  player.Tap("My camp");
  EXPECT_EQ(guilds->LI->m_ItemDatas.Count(), 3);
  EXPECT_TRUE(guilds->BCamp->IsShown());
  EXPECT_FALSE(guilds->BAll->IsShown());
  player.Tap("All");
  EXPECT_EQ(guilds->LI->m_ItemDatas.Count(), 5);
  // The camp filter is left on deliberately before the tab changes. The five rows found on the
  // return then show that the tab drops the old filter, and not that none was set.
  player.Tap("My camp");

  window->Tabs->SetIndex(UICloudRank::kPeople);
  const Ref<CloudPersonRank> people = window->PPersonRank;
  ASSERT_TRUE(people->IsShown());
  EXPECT_FALSE(guilds->IsShown());
  EXPECT_EQ(people->LMyNO->GetText(), Message(100193));
  EXPECT_EQ(people->LMyScore->GetText(), "0");
  EXPECT_EQ(people->LMyName->GetText(), me->name);
  EXPECT_EQ(people->LMyLevel->GetText(), ToText(me->level()));
  EXPECT_EQ(people->LMyGuild->GetText(), "Riverwatch");
  EXPECT_EQ(people->LI->m_ItemDatas.Count(), 3);
  const auto second = people->LI->CellAt<CloudPersonRankItem>(1);
  EXPECT_EQ(second->LName->GetText(), "Bram");
  EXPECT_EQ(second->LScore->GetText(), "300");
  player.Tap("My guild");
  EXPECT_EQ(people->LI->m_ItemDatas.Count(), 2);
  // Aldric and Cass remain after the filter, so the row at index 1 is now Cass and no longer Bram.
  EXPECT_EQ(people->LI->CellAt<CloudPersonRankItem>(1)->LGuildName->GetText(), "Riverwatch");
  EXPECT_TRUE(people->BGuild->IsShown());
  player.Tap("All");
  EXPECT_EQ(people->LI->m_ItemDatas.Count(), 3);
  EXPECT_TRUE(people->BAll->IsShown());
  // Back on the guilds, whatever filter they had, they start whole.
  window->Tabs->SetIndex(UICloudRank::kGuilds);
  EXPECT_EQ(guilds->LI->m_ItemDatas.Count(), 5);
  // A guild that is ranked shows its rank on its own line.
  player.Close(WinID::CloudRank);
  // The held replies are changed in place while the window is closed, and the new ranks are read
  // when it opens again. The panels taken before the close are still the ones in use, so no new
  // references are needed.
  GuildActivity::Inst().GuildScoreData->set_self_union_rank(2);
  GuildActivity::Inst().PersonScoreData->set_self_rank(5);
  player.Open(WinID::CloudRank);
  EXPECT_EQ(guilds->LMyNO->GetText(), "2");
  window->Tabs->SetIndex(UICloudRank::kPeople);
  EXPECT_EQ(people->LMyNO->GetText(), "5");
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::CloudRank));
}

// Follows the result from its texts through the countdown to the request to leave. The dungeon's
// end time is ten seconds, but the first number shown is nine.
TEST_F(GuildActivityWindows, TheResultCountsDownFromOneBelowItsEndAndLeaves) {
  DupCloudResultProto& result = GuildActivity::Inst().CloudResultData;
  // The result is a shared object, so it is emptied first: otherwise a field that this test
  // doesn't set could keep a value from an earlier one.
  result = DupCloudResultProto();
  result.set_union_score(2150);
  result.set_char_score(900);
  result.set_leftsec(3725);
  result.set_leftsecscore(44);
  // The eight details get the values 1 to 8, each used once. If two labels were filled from each
  // other's field, the ordered comparison below would show it.
  result.set_union_bossnum(1);
  result.set_union_bossscore(2);
  result.set_union_normalnum(3);
  result.set_union_normalscore(4);
  result.set_char_bossnum(5);
  result.set_char_bossscore(6);
  result.set_char_normalnum(7);
  result.set_char_normalscore(8);
  UICloudResult::Id = 7200801;  // ten seconds
  player.Open(WinID::CloudResult);
  const Ref<UICloudResult> window = player.Window<UICloudResult>(WinID::CloudResult);
  EXPECT_EQ(window->LGuildScore->GetText(), "Guild score 2150");
  EXPECT_THAT(
      (std::vector<std::string>{window->LGuildKillBoss->GetText(), window->LGuildKillBossScore->GetText(),
                                window->LGuildKillMonster->GetText(), window->LGuildKillMonsterScore->GetText(),
                                window->LPersonKillBoss->GetText(), window->LPersonKillBossScore->GetText(),
                                window->LPersonKillMonster->GetText(), window->LPersonKillMonsterScore->GetText()}),
      ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
  EXPECT_EQ(window->LPersonScore->GetText(), "Your score 900");
  // 3725 = 1 x 3600 + 2 x 60 + 5. The parts are written without leading zeros here, unlike the
  // train's countdown.
  EXPECT_EQ(window->LGuildLeftTime->GetText(), "1:2:5");
  EXPECT_EQ(window->LGuildLeftTimeScore->GetText(), "44");
  EXPECT_EQ(window->LSec->GetText(), "You leave the dungeon in 9 s.");
  // The button doesn't leave the dungeon by itself. It swaps the content for the panel with the
  // time, and the request goes out when the count has run down.
  player.Tap("Leave");
  EXPECT_TRUE(window->TimePanel->IsActiveSelf());
  EXPECT_FALSE(window->ContentPanel->IsActiveSelf());
  server.Mute<Duplicate_LeaveReq>();
  LetTimePass(7.5f);
  player.Settle();
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 0);
  // After 7.5 seconds seven ticks have passed, so 9 - 7 = 2. The half second keeps the reading
  // away from a tick.
  EXPECT_EQ(window->LSec->GetText(), "You leave the dungeon in 2 s.");
  // Nine seconds and a half after the opening the window has gone and the leave was asked, not a second later.
  LetTimePass(2);
  EXPECT_FALSE(player.Shows(WinID::CloudResult));
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 1);

  // A dungeon with no end time leaves at once.
  UICloudResult::Id = 0;
  player.Open(WinID::CloudResult);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::CloudResult));
  // The count goes on from the earlier one: one request from the first countdown and one from this
  // dungeon without an end time.
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 2);
  // The id is static and outlives the window, so the value with the ten-second end is put back.
  UICloudResult::Id = 7200801;
}

// A second run's result fills the window's formats anew, not the first run's texts.
TEST_F(GuildActivityWindows, TheResultShowsTheScoresOfEachRun) {
  DupCloudResultProto& result = GuildActivity::Inst().CloudResultData;
  UICloudResult::Id = 7200801;
  // The first round expects 2150 and 1075, the second 380 and 190. Both rounds use the same window
  // id, and the second fails if a label still carries a text from the first.
  for (const uint32_t score : {2150u, 380u}) {
    result = DupCloudResultProto();
    result.set_union_score(score);
    result.set_char_score(score / 2);
    player.Open(WinID::CloudResult);
    const Ref<UICloudResult> window = player.Window<UICloudResult>(WinID::CloudResult);
    EXPECT_EQ(window->LGuildScore->GetText(), Format("Guild score {0}", score));
    EXPECT_EQ(window->LPersonScore->GetText(), Format("Your score {0}", score / 2));
    EXPECT_EQ(window->LSec->GetText(), "You leave the dungeon in 9 s.");
    player.Close(WinID::CloudResult);
  }
}

// The in-dungeon panel, shown alone under the main screen's instance layout.
class CloudTrainPanel : public GuildActivityWindows {
 protected:
  // The loaded layout that holds the panel. It is loaded by the first Show of a test and used
  // again by the later ones, so a reference to the panel stays good from one call to the next.
  Ref<Node> m_holder;
  // Puts the dungeon into a given state and has the panel built from it. The end is given as
  // seconds from the server's present time, and wait is the pause before a new wave. If the layout
  // holds no such panel the result is null, which a test should check before using it.
  Ref<CloudTrainDup> Show(int wave, int dead, int total, uint64_t leftSeconds, int wait = 5) {
    const Ptr<InstanceData> dungeon = InstanceMgr::Inst().CurInstanceData();
    // Starting from an empty message matters for the boss list: Add appends, so without this each
    // further call would leave one more boss in it.
    dungeon->CloudWaveInfo = DupCloudWaveProto();
    dungeon->CloudWaveInfo.set_wave(wave);
    dungeon->CloudWaveInfo.set_mons_die(dead);
    dungeon->CloudWaveInfo.set_total_mons(total);
    dungeon->CloudWaveInfo.boss_lst().Add(7200502);
    dungeon->CloudEndTime = GameData::Inst().CurTime() + leftSeconds;
    dungeon->waittime = wait;
    // The wave and its total are kept both in the wave's info and in fields of the dungeon's own.
    // Both are set, so that the panel finds the same numbers whichever it reads.
    dungeon->wave = wave;
    dungeon->WaveTotalMonster = total;
    if (!m_holder) {
      m_holder = As<Node>(LoadAndWait("UI/Prefab/DuplicateMain"));
      m_holder->SetParent(ResMgr::Inst().root());
    }
    // The search includes inactive nodes, because the panel may be switched off in the layout
    // until its kind of dungeon is shown.
    const Ref<CloudTrainDup> panel = m_holder->GetComponentInChildren<CloudTrainDup>(Inactive::Include);
    if (panel) {
      // Hiding before building again makes each call a fresh start, which a test relies on when it
      // expects the tips or the info panel of an earlier state to be gone.
      panel->Hide();
      panel->InitView();
    }
    player.Settle();
    return panel;
  }
};

// Checks the panel first as built from stored data and then as changed by the server's pushes.
// Between the pushes Show(0, 0, 0, 600) takes the info panel away again, so that each push has to
// bring it back by itself.
TEST_F(CloudTrainPanel, TheWaveShowsItsMonstersOrItsBossAndTheTimeTurnsRed) {
  Ref<CloudTrainDup> panel = Show(2, 1, 3, 600);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->InfoPanel->IsActiveSelf());
  EXPECT_FALSE(panel->NextSecondsTextMesh->IsShown());
  EXPECT_EQ(panel->LWave->GetText(), "Wave 2");
  EXPECT_EQ(panel->LMonster->GetText(), "Monsters down 1/3");
  EXPECT_TRUE(panel->LMonster->IsShown());
  EXPECT_FALSE(panel->LBoss->IsShown());
  LetTimePass(0.1f);
  // The seconds are left open because the clock runs on between setting the end and reading the
  // text. Just the ten minutes having dropped to nine is certain.
  EXPECT_THAT(panel->LTime->GetText(), testing::MatchesRegex(R"(\[00FF00\]00:09:[0-9][0-9]\[-\])"));
  const Ptr<InstanceData> dungeon = InstanceMgr::Inst().CurInstanceData();
  // The server's clock counts whole seconds: the readings below begin just after one has turned, so that none turns
  // between setting the end and reading the panel.
  const uint32_t second = GameData::Inst().CurTime();
  ASSERT_TRUE(RunUntil([&] { return GameData::Inst().CurTime() != second; }));
  // The colour changes between 60 and 59 seconds: a full minute is still green, and anything below
  // it is red.
  dungeon->CloudEndTime = GameData::Inst().CurTime() + 60;
  LetTimePass(0.1f);
  EXPECT_EQ(panel->LTime->GetText(), "[00FF00]00:01:00[-]");
  dungeon->CloudEndTime = GameData::Inst().CurTime() + 59;
  LetTimePass(0.1f);
  EXPECT_EQ(panel->LTime->GetText(), "[FF0000]00:00:59[-]");

  // All down: the boss's line instead of the count. No wave yet: no info panel.
  panel = Show(3, 3, 3, 600);
  EXPECT_TRUE(panel->LBoss->IsShown());
  EXPECT_EQ(panel->LBoss->GetText(), "Boss: Barrow King");
  EXPECT_FALSE(panel->LMonster->IsShown());
  panel = Show(0, 0, 0, 600);
  EXPECT_FALSE(panel->InfoPanel->IsActiveSelf());

  // With no wave shown yet: a boss brings the panel with the boss's line, a new wave brings it with the count, and
  // a wave's info fills it; each as the server tells it.
  Duplicate_NotifyBossAppearRsp boss;
  boss.set_boss_id(7200502);
  server.Push(boss);
  player.Settle();
  LetTimePass(0.5f);
  // With 600 seconds left the boss is announced exactly once. The same event during the last
  // minute plays nothing, as the test of the tips shows.
  EXPECT_EQ(Playing("CloudBoss"), 1);
  EXPECT_TRUE(panel->InfoPanel->IsActiveSelf());
  EXPECT_EQ(panel->LBoss->GetText(), "Boss: Barrow King");
  EXPECT_TRUE(panel->LBoss->IsShown());
  EXPECT_FALSE(panel->LMonster->IsShown());
  EXPECT_EQ(panel->CurrentTipType, CloudTrainDup::TipType::None);
  panel = Show(0, 0, 0, 600);
  Duplicate_MonsWaveRsp wave;
  wave.set_wave(5);
  wave.set_total_mons(6);
  wave.set_sec(3);
  server.Push(wave);
  player.Settle();
  EXPECT_TRUE(panel->InfoPanel->IsActiveSelf());
  EXPECT_EQ(panel->LWave->GetText(), "Wave 5");
  // The push for a new wave has a total but no number of the fallen, so the count must start at 0
  // and not carry over an old one.
  EXPECT_EQ(panel->LMonster->GetText(), "Monsters down 0/6");
  EXPECT_FALSE(panel->LBoss->IsShown());
  EXPECT_TRUE(panel->LMonster->IsShown());
  Duplicate_NotifyWaveInfoRsp info;
  info.mutable_wave_info().set_wave(4);
  info.mutable_wave_info().set_mons_die(2);
  info.mutable_wave_info().set_total_mons(5);
  server.Push(info);
  player.Settle();
  // The wave goes back from 5 to 4 here: the panel shows what the latest message says and does not
  // hold on to the higher number.
  EXPECT_EQ(panel->LWave->GetText(), "Wave 4");
  EXPECT_EQ(panel->LMonster->GetText(), "Monsters down 2/5");

  // The entry's reply brings the wave under way and the end of the dungeon, for one who comes in late.
  Duplicate_EnterRsp entered;
  entered.set_duplicate_id(7200801);
  entered.mutable_wave_info().set_wave(3);
  entered.mutable_wave_info().set_mons_die(1);
  entered.mutable_wave_info().set_total_mons(4);
  // Thirty seconds lie below the minute, so the time must be red as soon as the entry's reply has
  // been taken in.
  entered.set_cloud_end_time(GameData::Inst().CurTime() + 30);
  server.Push(entered);
  player.Settle();
  EXPECT_EQ(panel->LWave->GetText(), "Wave 3");
  EXPECT_EQ(panel->LMonster->GetText(), "Monsters down 1/4");
  EXPECT_THAT(panel->LTime->GetText(), testing::MatchesRegex(R"(\[FF0000\]00:00:[0-9][0-9]\[-\])"));
}

// The wait is limited to 1 to 9 before it is shown: 0 and -3 become 1, 12 becomes 9, and 5 stays
// as it is.
TEST_F(CloudTrainPanel, ANewWaveCountsItsWaitWithinOneToNine) {
  struct Case {
    int wait;
    int count;
  };
  for (const Case& test : {Case{0, 1}, Case{-3, 1}, Case{5, 5}, Case{12, 9}}) {
    const Ref<CloudTrainDup> panel = Show(1, 0, 3, 600, test.wait);
    InstanceMgr::InstanceRetnObj wave;
    wave.type = InstanceMgr::InstanceRetnType::SceneWaveTime;
    panel->Event(New<InstanceMgr::InstanceRetnObj>(wave));
    EXPECT_EQ(panel->LMonster->GetText(), "Monsters down 0/3");
    EXPECT_EQ(panel->NextTime, test.count) << test.wait;
    // Called by hand to write the first number at once, so the text can be compared before any
    // time has passed.
    panel->NextWaveTimeEvent();
    EXPECT_EQ(panel->NextSecondsTextMesh->GetText(), ToText(test.count)) << test.wait;
    LetTimePass(0.3f);
    // One of each is expected in the later rounds too, so the effects of the round before must
    // have ended by then.
    EXPECT_EQ(Playing("CloudWave"), 1) << test.wait;
    EXPECT_EQ(Playing("CloudWaveGlow"), 1) << test.wait;
    // Waits for the whole count and a second and a half more, after which the number must be
    // hidden and the counter back at 0, ready for the next wave.
    LetTimePass(static_cast<float>(test.count) + 1.5f);
    EXPECT_FALSE(panel->NextSecondsTextMesh->IsShown()) << test.wait;
    EXPECT_EQ(panel->NextTime, 0);
  }
}

// Walks the tips through their order: None above 60 seconds, Over from 60 down, Result at the end.
// CountDownTime is called by hand as a single tick, which lets each step be looked at separately.
TEST_F(CloudTrainPanel, TheTipsGoFromNoneToOverToTheFinalTipAndNoAnnouncementPlaysAtTheEnd) {
  const Ref<CloudTrainDup> panel = Show(2, 0, 3, 61);
  const Ptr<InstanceData> dungeon = InstanceMgr::Inst().CurInstanceData();
  // The end is set again here, because Show lets some time pass and the 61 seconds given to it may
  // already have shrunk to 60.
  dungeon->CloudEndTime = GameData::Inst().CurTime() + 61;
  panel->CountDownTime();
  EXPECT_EQ(panel->CurrentTipType, CloudTrainDup::TipType::None);
  // From just after a second has turned, so that none turns before the tip is read.
  const uint32_t second = GameData::Inst().CurTime();
  ASSERT_TRUE(RunUntil([&] { return GameData::Inst().CurTime() != second; }));
  dungeon->CloudEndTime = GameData::Inst().CurTime() + 60;
  panel->CountDownTime();
  EXPECT_EQ(panel->CurrentTipType, CloudTrainDup::TipType::Over);
  // The tick that changes the type does not show the tip yet; the next one does. Both are checked,
  // so a change that merges the two steps will show here.
  EXPECT_FALSE(panel->OverTip->IsActiveSelf());
  panel->CountDownTime();
  EXPECT_TRUE(panel->OverTip->IsActiveSelf());
  EXPECT_TRUE(panel->OverSecondsTip->IsShown());
  LetTimePass(0.1f);
  EXPECT_EQ(panel->OverSecondsTip->GetText(), "60");
  // A new wave while it ends counts nothing down.
  InstanceMgr::InstanceRetnObj wave;
  wave.type = InstanceMgr::InstanceRetnType::SceneWaveTime;
  panel->Event(New<InstanceMgr::InstanceRetnObj>(wave));
  EXPECT_EQ(panel->CurrentTipType, CloudTrainDup::TipType::Over);
  // Nor does a boss take the tip away.
  InstanceMgr::InstanceRetnObj boss;
  boss.type = InstanceMgr::InstanceRetnType::NotifyBoss;
  boss.obj = uint32_t{7200502};
  panel->Event(New<InstanceMgr::InstanceRetnObj>(boss));
  EXPECT_EQ(panel->CurrentTipType, CloudTrainDup::TipType::Over);
  LetTimePass(0.5f);
  // Neither the wave nor the boss above may have started an effect. Half a second is the same wait
  // after which the other test finds the boss's announcement playing, so it is long enough to
  // notice one.
  EXPECT_EQ(Playing("CloudBoss") + Playing("CloudWave") + Playing("CloudWaveGlow"), 0);
  panel->CountDownTime();
  EXPECT_TRUE(panel->OverTip->IsActiveSelf());

  // The end is set to the present moment, so no time is left and the next tick must switch to the
  // final tip.
  dungeon->CloudEndTime = GameData::Inst().CurTime();
  LetTimePass(0.1f);
  ASSERT_EQ(panel->CurrentTipType, CloudTrainDup::TipType::Result);
  // A boss during the end updates the line but plays nothing.
  panel->Event(New<InstanceMgr::InstanceRetnObj>(boss));
  EXPECT_EQ(panel->CurrentTipType, CloudTrainDup::TipType::Result);
  EXPECT_TRUE(panel->LBoss->IsShown());
  // Time has passed since the switch, so the panel's own ticks may have used some of the count.
  // Setting it back gives the loop a known start: three ticks show the tip, and the fourth hides
  // it and restores the count.
  panel->ResultTime = CloudTrainDup::kResultTicks;
  for (int tick = 1; tick <= 3; ++tick) {
    panel->CountDownTime();
    EXPECT_TRUE(panel->ResultTip->IsActiveSelf()) << tick;
  }
  panel->CountDownTime();
  EXPECT_FALSE(panel->ResultTip->IsActiveSelf());
  EXPECT_EQ(panel->ResultTime, CloudTrainDup::kResultTicks);
  // Then the ticks have stopped: the final tip does not come back.
  LetTimePass(2.5f);
  EXPECT_FALSE(panel->ResultTip->IsActiveSelf());
  // Shown again, the panel starts with no tip.
  panel->CurrentTipType = CloudTrainDup::TipType::Over;
  panel->CountDownTime();
  ASSERT_TRUE(panel->OverTip->IsActiveSelf());
  Show(2, 0, 3, 600);
  EXPECT_EQ(panel->CurrentTipType, CloudTrainDup::TipType::None);
  EXPECT_FALSE(panel->OverTip->IsActiveSelf());
  EXPECT_FALSE(panel->OverSecondsTip->IsShown());
}

// The first press moves the panel 300 units along x, and the second brings it back to where it
// started. Three quarters of a second is enough for each slide to finish, and the half unit of
// tolerance allows for rounding at its end.
TEST_F(CloudTrainPanel, TheArrowSlidesTheInfoPanelAsideAndBack) {
  const Ref<CloudTrainDup> panel = Show(1, 0, 3, 600);
  const Vec3 home = panel->InfoPanel->LocalPosition();
  EXPECT_TRUE(panel->IsInfoPanelOpen());
  panel->BtnArrowEvent();
  LetTimePass(0.75f);
  EXPECT_FALSE(panel->IsInfoPanelOpen());
  EXPECT_NEAR(panel->InfoPanel->LocalPosition().x, home.x + 300, 0.5f);
  panel->BtnArrowEvent();
  LetTimePass(0.75f);
  EXPECT_TRUE(panel->IsInfoPanelOpen());
  EXPECT_NEAR(panel->InfoPanel->LocalPosition().x, home.x, 0.5f);
}

// Hidden in the middle of a new wave's count, the panel comes back without the number it had reached.
TEST_F(CloudTrainPanel, ACountCutShortByHidingIsNotLeftOnTheScreen) {
  const Ref<CloudTrainDup> panel = Show(1, 0, 3, 600, 5);
  InstanceMgr::InstanceRetnObj wave;
  wave.type = InstanceMgr::InstanceRetnType::SceneWaveTime;
  panel->Event(New<InstanceMgr::InstanceRetnObj>(wave));
  // One and a half seconds into a count of five, so a number is certain to be on the screen when
  // the panel is hidden.
  LetTimePass(1.5f);
  ASSERT_TRUE(panel->NextSecondsTextMesh->IsShown());
  // The parent is switched off and not the panel, so the panel goes out of sight without its own
  // Hide being called. Cleaning up in Hide alone would therefore not be enough.
  const Ref<Node> layout = panel->GetNode()->Parent();
  layout->SetActive(false);
  RunFrames();
  layout->SetActive(true);
  LetTimePass(1.5f);
  EXPECT_FALSE(panel->NextSecondsTextMesh->IsShown());
}

// --- The lost city.

TEST_F(GuildActivityWindows, TheBattlePanelCountsDownShowsTheScoreAndAsksForTheBoard) {
  Union_SyncInfoRsp member;
  member.set_union_id(1001);
  GuildData::Inst().UnionSyncInfoRsp(member);
  // Nothing opens the battle panel by hand: the running state makes the manager load it. The
  // loading takes some frames, which is why the test waits for the reference to appear.
  SetActivity(kLostCity, 1, 3600);
  Await("the battle panel", [] { return static_cast<bool>(GuildMgr::Inst().GuildBattleMain); });
  player.Settle();
  const Ref<UIGuildBattleMain> panel = GuildMgr::Inst().GuildBattleMain;
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->IsShown());
  // A full hour was set, but some time has gone by while the panel loaded, so the text must
  // already be within the 59th minute.
  EXPECT_THAT(panel->LTime->GetText(), testing::MatchesRegex(R"(Left: 00:59:[0-9][0-9])"));
  ActivityLostCityScoreChange score;
  score.set_our_score(420);
  GuildActivity::Inst().OnActivityLostCityScoreChange(score);
  LetTimePass(0.1f);
  EXPECT_EQ(panel->LScore->GetText(), "420");
  // Thirty seconds are still told; from 29 on the panel says the battle is ending.
  SetActivity(kLostCity, 1, 30);
  // The tick is called directly after the state is set, so that 30 and 29 are read before the
  // clock can take another second off.
  panel->CountDownTime();
  EXPECT_EQ(panel->LTime->GetText(), "Left: 00:00:30");
  SetActivity(kLostCity, 1, 29);
  panel->CountDownTime();
  EXPECT_EQ(panel->LTime->GetText(), Message(100524));

  player.Tap(player.Find("BattlePanel"));
  EXPECT_EQ(server.Expect<ProtoBuf::ActivityLostCityInfoReq>().activityId(), GuildActivity::LostCityActivityId);
  // The badge: a push shows at once on a shown panel, and waits on a hidden one.
  ActivityLostCityIconNotify icon;
  icon.set_iconId(9);
  server.Push(icon);
  EXPECT_EQ(panel->Badge->IMGFront->SpriteName(), GuildData::Inst().GuildBadgeList[9].Front);
  GuildMgr::Inst().HideGuildBattleMain();
  icon.set_iconId(11);
  server.Push(icon);
  GuildMgr::Inst().ShowGuildBattleMain();
  EXPECT_TRUE(panel->IsShown());
  // The second badge arrived while the panel was hidden, and showing the panel does not bring it
  // in at once: right after the call the picture is still that of id 9.
  EXPECT_EQ(panel->Badge->IMGFront->SpriteName(), GuildData::Inst().GuildBadgeList[9].Front);
  // The panel goes along to another map.
  SandboxWorld::Of(server).Transfer(GuildData::GuildMapId, Vec3(24, 0, 24));
  Await("the Guildhold", [] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); });
  player.Settle();
  // It is the same object as before the transfer, not a new one that happens to look alike.
  EXPECT_EQ(GuildMgr::Inst().GuildBattleMain, panel);
  EXPECT_TRUE(panel->IsShown());
  SetActivity(kLostCity, 0, 80000);
  player.Settle();
  EXPECT_FALSE(GuildMgr::Inst().GuildBattleMain);
}

TEST_F(GuildActivityWindows, TheHeraldOffersItsDialogueOnlyInTheThreeHoursAfterTheBattle) {
  struct Case {
    uint32_t state;
    uint32_t left;
    bool offered;
  };
  // With the battle closed, the offer stands at 10800 seconds to go, which is 3 x 3600, and is
  // gone one second later. While the battle runs there is no offer, even with 20000 seconds left.
  for (const Case& test : {Case{0, 10800, true}, Case{0, 10799, false}, Case{1, 20000, false}}) {
    SetActivity(kLostCity, test.state, test.left);
    EXPECT_EQ(GuildBattleData::GuildBattleDialogShowFlag(), test.offered) << test.state << " " << test.left;
  }
  // Takes the activity out of the running state that the last case left, as the manager keeps it
  // beyond this test.
  SetActivity(kLostCity, 0, 0);
}

// Adds the way to the herald's dialogue: set the activity and the awards, go to the guild's map,
// speak to the NPC and choose the entry. The awards must be in place before the dialogue opens,
// since its entries and texts depend on them.
class LostCityDialog : public GuildActivityWindows {
 protected:
  // The herald stands beside the role: it is chosen as a touch on it would choose it.
  void SpeakTo(int npcId) {
    Await("the herald", [npcId] { return static_cast<bool>(ActorMgr::Inst().GetNPCbyId(npcId)); });
    NpcLogic::Inst().SelectedNpc(ActorMgr::Inst().GetNPCbyId(npcId), true);
    // The window being active is not enough, because its pages are loaded one by one. It is ready
    // when its root has as many children as there are entries in the loader list; a tap before
    // that could miss the page it needs.
    Await("the NPC window", [] {
      const Ref<NPCdlgUI> window = UIMgr::Inst().GetWin<NPCdlgUI>(WinID::NPC);
      return window && window->GetNode()->IsActiveInHierarchy() &&
             window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size());
    });
    player.Settle();
  }
  // Brings up the dialogue for a given state and score, and returns null if it isn't shown. The
  // 20000 seconds lie above the 10800 that the offer needs. The total is three times the score, so
  // 600 gives the 1800 that the titles' page quotes.
  Ref<UIGuildBattleDialog> Talk(uint32_t state, uint32_t score, bool collected) {
    SetActivity(kLostCity, state, 20000);
    auto awards = New<ActivityLostCityAwardsUpdate>();
    awards->set_score(score);
    awards->set_total_score(score * 3);
    awards->set_is_get(collected);
    GuildActivity::Inst().ActivityLostCityAwardsData = awards;
    player.Settle();
    GuildMgr::Inst().DisposeGuildBattleMain();
    // A test may call Talk several times, and the transfer is needed just for the first: later
    // calls find the player on the guild's map already.
    if (SceneMgr::Inst().m_sceneID != GuildData::GuildMapId) {
      SandboxWorld::Of(server).Transfer(GuildData::GuildMapId, Vec3(30, 0, 24));
      Await("the Guildhold", [] { return SceneMgr::Inst().m_sceneID == GuildData::GuildMapId && IsInWorld(); });
    }
    SpeakTo(240189932);
    player.Tap("The lost city");
    player.Shot("guild-lost-city-dialog");
    const Ref<UIGuildBattleDialog> dialog = UIMgr::Inst().GetWin<NPCdlgUI>(WinID::NPC)->GuildBattleDialog;
    return dialog && dialog->IsShown() ? dialog : nullptr;
  }
  // Reads the entries in the order of the list, so that a test can check which are offered and in
  // what order.
  std::vector<std::string> Entries(const Ref<UIGuildBattleDialog>& dialog) {
    std::vector<std::string> texts;
    for (int i = 0; i < dialog->LI->m_ItemDatas.Count(); ++i) {
      texts.push_back(dialog->LI->CellAt<GuildBattleDialogItem>(i)->LText->GetText());
    }
    return texts;
  }
};

TEST_F(LostCityDialog, TheEntriesFollowTheBattleAndTheRewardAndTheGradeFollowsTheScore) {
  Ref<UIGuildBattleDialog> dialog = Talk(0, 600, false);
  ASSERT_TRUE(dialog);
  EXPECT_THAT(Entries(dialog), ElementsAre("Claim the rewards", "Take a title", "Points table"));
  // The list's height goes with the page, because the text above it differs in length: -35 on the
  // first page, -155 for the reward and 128 for the titles. Going back must restore the first
  // value.
  EXPECT_FLOAT_EQ(dialog->LI->GetNode()->LocalPosition().y, -35);
  EXPECT_TRUE(dialog->Content1->IsShown());
  EXPECT_FALSE(dialog->Content2->IsShown());
  EXPECT_FALSE(dialog->Content3->IsShown());
  player.Tap("Claim the rewards");
  EXPECT_THAT(Entries(dialog), ElementsAre("Claim"));
  EXPECT_FLOAT_EQ(dialog->LI->GetNode()->LocalPosition().y, -155);
  EXPECT_EQ(dialog->Content2->GetText(),
            "Aldric, you scored 600 in the last battle of the lost city. Your reward: a king's chest.");
  EXPECT_FALSE(dialog->Content1->IsShown());
  player.Tap("Claim");
  const ActivityLostCityGetAwards collect = server.Expect<ActivityLostCityGetAwards>();
  // Both uses share one request. Operation 1 claims the reward and names no exchange; operation 2,
  // further down, takes a title and carries the id of the title chosen.
  EXPECT_EQ(collect.operate(), 1u);
  EXPECT_EQ(collect.exchangeId(), 0u);
  EXPECT_FALSE(player.Shows(WinID::NPC));
  ActivityLostCityAwardsUpdate collected;
  collected.set_is_get(true);
  server.Reply(collected);
  player.Settle();
  EXPECT_EQ(player.Alert(), ConfigMgr::GetMsgErrorCfg(0)->content);

  // Each grade from its own price on; below the second grade's price the grade is the first.
  for (const auto& [score, grade] :
       {std::pair{99u, "a soldier's purse"}, {100u, "a ranger's purse"}, {1000u, "the war god's hoard"}}) {
    // 99 is one below the second grade's price and gets the first grade, 100 is exactly that price
    // and gets the second, and 1000 reaches the war god's.
    dialog = Talk(0, score, false);
    player.Tap("Claim the rewards");
    EXPECT_THAT(dialog->Content2->GetText(), testing::HasSubstr(grade)) << score;
    player.Close(WinID::NPC);
  }

  // Collected: the titles and the board; the titles' page lists their prices, and back returns.
  dialog = Talk(0, 600, true);
  EXPECT_THAT(Entries(dialog), ElementsAre("Take a title", "Points table"));
  player.Tap("Take a title");
  // Five titles and the entry that leads back.
  EXPECT_EQ(Entries(dialog).size(), 6u);
  EXPECT_FLOAT_EQ(dialog->LI->GetNode()->LocalPosition().y, 128);
  EXPECT_TRUE(dialog->Content3->IsShown());
  EXPECT_FALSE(dialog->Content1->IsShown());
  EXPECT_EQ(dialog->Content3->GetText(),
            "Aldric, your total score is 1800. The titles cost: the war god 10000, the king 6000, the guard 3000, the "
            "ranger 1500, the soldier 500.");
  player.Tap("Back");
  EXPECT_THAT(Entries(dialog), ElementsAre("Take a title", "Points table"));
  EXPECT_FLOAT_EQ(dialog->LI->GetNode()->LocalPosition().y, -35);
  EXPECT_TRUE(dialog->Content1->IsShown());
  EXPECT_FALSE(dialog->Content3->IsShown());
  player.Tap("Take a title");
  player.Tap("<Lost City Ranger>");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  const ActivityLostCityGetAwards title = server.Expect<ActivityLostCityGetAwards>();
  EXPECT_EQ(title.operate(), 2u);
  EXPECT_EQ(title.exchangeId(), 171200007u);
}

TEST_F(LostCityDialog, WhileTheBattleRunsOnlyTheBoardIsOffered) {
  // The herald doesn't offer the dialogue during a battle, so it is opened while the battle is
  // closed. The state then changes under the open dialogue, and ShowDefault builds the entries
  // again for it.
  const Ref<UIGuildBattleDialog> dialog = Talk(0, 0, false);
  ASSERT_TRUE(dialog);
  SetActivity(kLostCity, 1, 600);
  dialog->ShowDefault();
  EXPECT_THAT(Entries(dialog), ElementsAre("Points table"));
  player.Tap("Points table");
  server.Expect<ProtoBuf::ActivityLostCityInfoReq>();
  EXPECT_FALSE(player.Shows(WinID::NPC));
  server.Reply(Board("Aldric"));
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::GuildBattleRank));
}

// The NPC being spoken to dies: its window closes. Another NPC's death leaves it open.
TEST_F(LostCityDialog, TheDeathOfTheNpcSpokenToClosesItsWindow) {
  ASSERT_TRUE(Talk(0, 0, false));
  const uint64_t herald = NpcLogic::Inst().actorId();
  ASSERT_NE(herald, 0u);
  ActivityNotifyNpcDie dead;
  // The herald's id plus one is certain not to be the herald's, so this message is about someone
  // else. The second one has both ids, which shows that the whole list is searched and not just
  // its first entry.
  dead.npc_lst() = {herald + 1};
  server.Push(dead);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::NPC));
  dead.npc_lst() = {herald + 1, herald};
  server.Push(dead);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

TEST_F(GuildActivityWindows, TheBoardShowsBothSidesMedalsAndThePlayersOwnRow) {
  const std::string self = GameData::player()->GetActorName();
  // The reply's handler is called directly, and it opens the board itself, so no Open is needed
  // before the window is fetched.
  GuildActivity::Inst().OnActivityLostCityInfoRsp(Board(self));
  const Ref<UIGuildBattleRank> board = player.Window<UIGuildBattleRank>(WinID::GuildBattleRank);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->LGuildNameL->GetText(), "Riverwatch");
  EXPECT_EQ(board->LMasterNameL->GetText(), "Tamsin Reeve");
  EXPECT_EQ(board->LGuildPowerL->GetText(), "52000");
  EXPECT_EQ(board->LGuildLevelL->GetText(), "3");
  EXPECT_EQ(board->LGuildMemberNumL->GetText(), "12");
  EXPECT_EQ(board->LScoreL->GetText(), "650");
  EXPECT_EQ(board->LGuildNameR->GetText(), "Nightjar");
  EXPECT_TRUE(board->GuildBadgeL->IsShown());
  EXPECT_EQ(board->GuildBadgeL->IMGFront->SpriteName(), GuildData::Inst().GuildBadgeList[7].Front);
  EXPECT_FALSE(board->GuildBadgeR->IsShown());  // a badge the list does not have
  ASSERT_EQ(board->LiL->m_ItemDatas.Count(), 5);
  EXPECT_EQ(board->LiR->m_ItemDatas.Count(), 0);
  for (int i = 0; i < 3; ++i) {
    const auto row = board->LiL->CellAt<UIGuildBattleRankItem>(i);
    EXPECT_EQ(row->IMGNO->SpriteName(), Format("common_paih{0}", i + 1));
    EXPECT_FALSE(row->LNO->IsShown());
    // Just the row at index 1, where Board placed the player's name, may be highlighted.
    EXPECT_EQ(row->HL->IsActiveSelf(), i == 1);
  }
  const auto fourth = board->LiL->CellAt<UIGuildBattleRankItem>(3);
  EXPECT_EQ(fourth->LNO->GetText(), "4");
  EXPECT_EQ(fourth->LName->GetText(), "Dora");
  EXPECT_EQ(fourth->LKill->GetText(), "40");
  EXPECT_EQ(fourth->LFlag->GetText(), "20");
  EXPECT_EQ(fourth->LScore->GetText(), "400");
  EXPECT_FALSE(board->LiL->CellAt<UIGuildBattleRankItem>(3)->IMGNO->IsActiveSelf());
  EXPECT_TRUE(board->LiL->CellAt<UIGuildBattleRankItem>(4)->LNO->IsShown());
  player.Tap("?");
  EXPECT_TRUE(board->PTip->IsActiveSelf());
  // The tip is closed by a tap on itself, not by a second tap on the button that opened it.
  player.Tap(board->PTip);
  EXPECT_FALSE(board->PTip->IsActiveSelf());
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::GuildBattleRank));
  // The tip left open is shut when the board opens again.
  GuildActivity::Inst().OnActivityLostCityInfoRsp(Board(self));
  player.Tap("?");
  player.Close(WinID::GuildBattleRank);
  GuildActivity::Inst().OnActivityLostCityInfoRsp(Board(self));
  EXPECT_FALSE(board->PTip->IsActiveSelf());
}

// --- The coffers and the shop.

TEST_F(GuildActivityWindows, TheCoffersShowTheirLevelFundsAndBarAndLeadToTheirUpgrade) {
  // The bar is the money over the capacity, so 5000 of 20000 gives 0.25. The capacity and the
  // warning level come from the table's row for the level; for level 9, which has none, both read
  // 0, and the bar must stay at 0 although there is money.
  struct Case {
    int level;
    uint64_t money;
    std::string capacity, warn;
    float bar;
  };
  // A level the table has no coffers for holds nothing, and shows an empty bar.
  for (const Case& test : {Case{2, 20000, "20000", "4000", 1.f}, Case{2, 0, "20000", "4000", 0.f},
                           Case{2, 5000, "20000", "4000", 0.25f}, Case{9, 12000, "0", "0", 0.f}}) {
    Union_SyncInfoRsp sync;
    sync.set_union_id(1001);
    sync.set_union_duty(1);
    GuildData::Inst().UnionSyncInfoRsp(sync);
    Union_HallRsp hall;
    hall.mutable_info().set_union_id(1001);
    hall.mutable_mgr().set_vault_lev(test.level);
    hall.mutable_mgr().set_hall_lev(2);
    hall.mutable_mgr().set_money(test.money);
    GuildData::Inst().UnionHallRsp(hall);
    // Both windows are closed in each round, so that the coffers are opened afresh with the level
    // and the money just set.
    player.Close(WinID::Guild);
    player.Close(WinID::GuildCoffers);
    player.Open(WinID::GuildCoffers);
    const Ref<UIGuildCoffers> coffers = player.Window<UIGuildCoffers>(WinID::GuildCoffers);
    EXPECT_EQ(coffers->LLevel->GetText(), ToText(test.level));
    EXPECT_EQ(coffers->LCapacity->GetText(), test.capacity);
    EXPECT_EQ(coffers->LWarn->GetText(), test.warn);
    EXPECT_EQ(coffers->LCapital->GetText(), ToText(test.money));
    EXPECT_FLOAT_EQ(coffers->Progress->Value(), test.bar) << test.level << " " << test.money;
  }
  server.Mute<Union_HallReq>();
  player.Tap("Upgrade");
  EXPECT_FALSE(player.Shows(WinID::GuildCoffers));
  // The way to the guild's window may still be under way or already finished. In the first case
  // the request waits in the queue and must name the coffers; in the second the window is open.
  // Either is accepted, and Last is not called on an empty queue.
  const Ptr<WPGuild> queued = GuildData::Inst().UIQueue.IsEmpty() ? nullptr : GuildData::Inst().UIQueue.Last();
  if (queued) EXPECT_EQ(queued->UpgradeBuildingType, UIGuildCoffers::kCoffersBuilding);
  EXPECT_TRUE(queued || player.Shows(WinID::Guild));
}

// The shop is loaded on its own, outside the guild's window, and its goods are made up by the shop
// itself, with fixed numbers. What is tested is the sold-out first ware and the limits of the
// amount in the buying dialogue.
TEST_F(GuildActivityWindows, TheShopsFirstWareIsSoldOutAndItsAmountStaysWithinOneToTen) {
  const Ref<Node> holder = As<Node>(LoadAndWait("UI/Prefab/Guild/GuildShop"));
  ASSERT_TRUE(holder);
  holder->SetParent(ResMgr::Inst().root());
  const Ref<GuildShop> shop = holder->GetComponent<GuildShop>();
  shop->Open(nullptr);
  player.Settle();
  ASSERT_EQ(shop->LIGoods->m_ItemDatas.Count(), GuildShop::kGoodsCount);
  EXPECT_FALSE(shop->VBuyDialog->IsShown());
  EXPECT_EQ(shop->LTime->GetText(), "00:00:01");
  EXPECT_EQ(shop->LContribution->GetText(), "1024");
  const auto first = shop->LIGoods->CellAt<GuildShopItem>(0);
  EXPECT_TRUE(first->LOutSale->IsActiveSelf());
  EXPECT_FALSE(first->BSale->IsShown());
  const auto second = shop->LIGoods->CellAt<GuildShopItem>(1);
  EXPECT_FALSE(second->LOutSale->IsActiveSelf());
  player.Tap(second->BSale->GetNode());
  const Ref<GuildShopBuyDialog> dialog = shop->VBuyDialog;
  ASSERT_TRUE(dialog->IsShown());
  EXPECT_EQ(dialog->LNum->GetText(), "1");
  // The amount is already at its lowest, so this must leave it at 1 and not take it to 0.
  dialog->ReduceEvent();
  EXPECT_EQ(dialog->num, 1);
  // Twelve steps up from 1 would make 13; the amount has to stop at 10. The step down that follows
  // gives 9, so the extra presses have not been stored up.
  for (int i = 0; i < 12; ++i) dialog->AddEvent();
  EXPECT_EQ(dialog->LNum->GetText(), "10");
  dialog->ReduceEvent();
  EXPECT_EQ(dialog->num, 9);
  dialog->MaxEvent();
  EXPECT_EQ(dialog->LNum->GetText(), "10");
  // Ten pieces for 1000, which is 100 each.
  EXPECT_EQ(dialog->LCost->GetText(), "1000");
  dialog->Hide();
  EXPECT_FALSE(dialog->IsShown());
  // The test placed the shop under the root itself, so no window's closing would remove it.
  holder->Destroy();
}

}  // namespace
}  // namespace kelm
