#include <gmock/gmock.h>

#include "config/tables/Achievement.h"
#include "features/bag/BagCommonItem.h"
#include "features/emblems/AchievementRewarBoxInfoItem.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/emblems/glory/achievements/BindAchievementData.h"
#include "features/emblems/glory/achievements/BindAchievementItemData.h"
#include "features/emblems/glory/achievements/BindAchievementRewardBoxItemData.h"
#include "features/guides/Unlocks.h"
#include "hud/RedpointMgr.h"
#include "protocol/Progress.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxGlory.h"
#include "tests/support/InWorld.h"
#include "tests/support/ShortElements.h"
#include "ui/framework/effects/UIEffect.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using Kind = AchievementModuleType;
using testing::ElementsAre;

constexpr int kSideKind = 5;      // boxes at 10, 30 and 60 points
constexpr int kEverydayKind = 4;  // "First Blood" is its first

ClientAchievementInfo Entry(int id, uint32_t status, uint32_t count = 0) {
  ClientAchievementInfo info;
  info.set_id(static_cast<uint32_t>(id));
  info.set_status(status);
  info.set_completeCount(count);
  return info;
}

class Achievements : public InWorld {
 protected:
  UIAchievementMgr& achievements = UIAchievementMgr::Inst();
  void SetUp() override {
    InWorld::SetUp();
    server.Settle();
    player.Settle();
  }
  // Rows of a kind of the test's own, built afresh.
  void Rows(std::initializer_list<AchievementAchievementConfig> rows) {
    for (AchievementAchievementConfig row : rows) {
      if (row.achievementType == 0) row.achievementType = 9;
      row.google = 1;
      row.hiddenAchievement = 1;
      ConfigMgr::Inst().AchievementAchievement.Put(std::move(row));
    }
    achievements.Reset();
  }
  void Data(int kind, uint32_t progress, uint32_t taken, std::initializer_list<ClientAchievementInfo> entries) {
    GCGetAchievementInfoRsp reply;
    ClientAchievementSortInfo sort;
    sort.set_sortType(static_cast<uint32_t>(kind));
    sort.set_achievementProgress(progress);
    sort.set_achievementReward(taken);
    for (const auto& entry : entries) sort.achievementInfoList().Add(entry);
    reply.achievementList().Add(sort);
    server.Push(reply);
    player.Settle();
  }
  void Notify(std::initializer_list<ClientAchievementInfo> entries) {
    GCAchievementNotify notice;
    for (const auto& entry : entries) notice.changeAchievementList().Add(entry);
    server.Push(notice);
    player.Settle();
  }
  Ptr<AchievementAssembleInfoItem> Group(int kind) {
    return achievements.AchievementAssembleLib().GetItemByType(static_cast<Kind>(kind));
  }
  std::vector<int> BoxStates(int kind) {
    std::vector<int> states;
    for (const auto& box : Group(kind)->achievementRewarBoxLib) states.push_back(box->state);
    return states;
  }
};

TEST_F(Achievements, PointsOpenTheBoxesThatTheyReachAndTakingARewardAddsItsPoints) {
  Rows({{.achievementId = 3299001, .achievementType = kSideKind, .achievementObjectValue = 1, .achievementPoint = 25}});
  Data(kSideKind, 35, 1, {Entry(3299001, 2, 1), Entry(3200505, 1, 4)});
  EXPECT_THAT(BoxStates(kSideKind), ElementsAre(3, 2, 1));
  EXPECT_EQ(Group(kSideKind)->NextRewardItem()->id, 3300502);
  EXPECT_EQ(Group(kSideKind)->achievementLib.mList[0]->id, 3200501);

  GCGetAchievementRewardRsp taken;
  taken.set_sortType(kSideKind);
  taken.set_achievementId(3299001);
  server.Push(taken);
  player.Settle();
  EXPECT_EQ(Group(kSideKind)->achievementProgress, 60u);
  EXPECT_THAT(BoxStates(kSideKind), ElementsAre(3, 2, 2));
  // Taken comes after everything still to do.
  EXPECT_EQ(Group(kSideKind)->achievementLib.mList.Last()->id, 3299001);

  // A box reply marks its box, and leaves the points and bits to the next full reply.
  CGGetAchievementBoxRewardRsp box;
  box.set_prizeId(3300502);
  server.Push(box);
  player.Settle();
  EXPECT_THAT(BoxStates(kSideKind), ElementsAre(3, 3, 2));
  EXPECT_EQ(Group(kSideKind)->achievementReward, 1u);
}

// A reward box shows whether its kind's points have reached it, glows while it waits to be opened and is greyed once
// taken; a tap opens a reached box, and only shows the reward of any other.
TEST_F(Achievements, ARewardBoxShowsItsStateAndOnlyAReachedOneOpens) {
  constexpr const char* kBox = R"(
<node size="80 80" with="BindAchievementRewardBoxItemData">
  <slot id="rewardItem" name="Reward" size="64"/>
  <label id="num"/>
  <node id="lockedSprite"/>
  <node id="unlockedSprite"/>
  <node id="completeSprite"/>
</node>)";
  Data(kSideKind, 35, 1, {});
  ASSERT_THAT(BoxStates(kSideKind), ElementsAre(3, 2, 1));  // taken, reached, not yet
  const auto& boxes = Group(kSideKind)->achievementRewarBoxLib;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Ref<Node> holder = InstantiateElements(kBox);
    const auto cell = holder->GetComponent<BindAchievementRewardBoxItemData>();
    ASSERT_TRUE(cell);
    cell->BindData(Any(boxes.mList[i]));
    player.Settle();
    EXPECT_EQ(cell->lockedSprite->IsActiveSelf(), i == 2) << "the points fall short of it";
    EXPECT_EQ(cell->unlockedSprite->IsActiveSelf(), i != 2);
    EXPECT_EQ(cell->completeSprite->IsActiveSelf(), i == 0) << "taken";
    EXPECT_EQ(bool(cell->effect), i == 1) << "only the box that waits glows";
    server.ForgetRequests();
    cell->Open();
    player.Settle();
    if (i == 1) {
      EXPECT_EQ(server.Expect<CGGetAchievementBoxRewardReq>().prizeId(), static_cast<uint32_t>(boxes.mList[i]->id));
    } else {
      EXPECT_EQ(server.Unexpected<CGGetAchievementBoxRewardReq>(), 0);
    }
    holder->Destroy();
  }
}

// A box's rewards leave out the table's empty entries, so that the first one shown is an item.
TEST_F(Achievements, ABoxsRewardsLeaveOutTheEmptyEntries) {
  AchievementAchievementrewardConfig row = *ConfigMgr::GetAchievementAchievementrewardCfg(3300101);
  row.Reward.Insert(0, {});  // an empty entry, as tables pad their lists
  ConfigMgr::Inst().AchievementAchievementreward.Put(row);
  const auto box = Group(1)->achievementRewarBoxLib.GetItemById(3300101);
  ASSERT_TRUE(box);
  std::vector<uint32_t> items;
  for (const auto& reward : box->RewardList()) items.push_back(reward->id());
  EXPECT_THAT(items, ElementsAre(180101001u));
}

// The server's answer tells which boxes of a kind were taken, so a box opened before stays open when asked again.
TEST_F(Achievements, TheServerTellsTheBoxesTakenWithThePoints) {
  SandboxAchievements& kept = SandboxAchievements::Of(server);
  kept.points[kSideKind] = 35;
  kept.boxes[kSideKind] = 1;
  achievements.RequestAchiementData();
  server.Settle();
  player.Settle();
  EXPECT_THAT(BoxStates(kSideKind), ElementsAre(3, 2, 1));
}

// An achievement is listed from the level it names, the player's own level included.
TEST_F(Achievements, AnAchievementIsListedFromItsLevelOn) {
  const int level = static_cast<int>(GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL));
  Rows({{.achievementId = 3299101, .achievementLevel = level, .achievementObjectValue = 1},
        {.achievementId = 3299102, .achievementLevel = level + 1, .achievementObjectValue = 1}});
  Data(9, 0, 0, {Entry(3299101, 1, 0), Entry(3299102, 1, 0)});
  std::vector<int> listed;
  for (const auto& item : BindAchievementData::Listed(*Group(9))) listed.push_back(item->id);
  EXPECT_THAT(listed, testing::Contains(3299101)) << "of the player's level";
  EXPECT_THAT(listed, testing::Not(testing::Contains(3299102))) << "a level above";
}

TEST_F(Achievements, OnlyAnAchievementSeenUnderWayAndThenDoneIsAnnounced) {
  Data(kEverydayKind, 0, 0, {Entry(3200401, 1, 0), Entry(3200402, 0, 0)});
  RedpointMgr::Inst().RemoveAchvNotice(kEverydayKind);
  Notify({Entry(3200402, 2, 5)});  // never reported under way
  EXPECT_FALSE(player.Sees("Hunter"));
  Notify({Entry(3200401, 2, 1)});
  Await("the finished achievement's tip", [&] { return player.Sees("First Blood"); });
  EXPECT_TRUE(RedpointMgr::Inst().Contain(RedpointMgr::AchvMap(kEverydayKind)));
  // An id of no achievement changes nothing, and is no fault.
  Notify({Entry(3999999, 2, 1)});
  // A full reply that holds a finished one lights the notice as well.
  RedpointMgr::Inst().RemoveAchvNotice(kEverydayKind);
  Data(kEverydayKind, 0, 0, {Entry(3200401, 2, 1)});
  EXPECT_TRUE(RedpointMgr::Inst().Contain(RedpointMgr::AchvMap(kEverydayKind)));
}

// While achievements are locked, one finished is neither announced nor marked, and nothing tells why.
TEST_F(Achievements, WhileLockedAFinishedAchievementIsNeitherAnnouncedNorMarked) {
  Data(kEverydayKind, 0, 0, {Entry(3200401, 1, 0)});
  RedpointMgr::Inst().RemoveAchvNotice(kEverydayKind);
  server.Push(FunctionUnlockInfo());  // the server's list of open functions, without the achievements
  player.Settle();
  ASSERT_FALSE(Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ACHIEVEMENT, false));
  Notify({Entry(3200401, 2, 1)});
  EXPECT_EQ(achievements.AchievementAssembleLib().FindItem(3200401)->state, 2u) << "though its state is kept";
  EXPECT_FALSE(player.Sees("First Blood"));
  EXPECT_EQ(player.Alert(), "");
  EXPECT_FALSE(RedpointMgr::Inst().Contain(RedpointMgr::AchvMap(kEverydayKind)));
}

TEST_F(Achievements, OnlyTheFirstFinishedAchievementOfAKindDecidesWhetherItCanBeTaken) {
  Rows({{.achievementId = 3299011, .beforeAchievement = 3299012},
        {.achievementId = 3299012},
        {.achievementId = 3299013}});
  Data(9, 0, 0, {Entry(3299011, 2), Entry(3299012, 2), Entry(3299013, 2)});
  EXPECT_FALSE(achievements.CanCollectAchievementToSingle(static_cast<Kind>(9)));
  Data(9, 0, 0, {Entry(3299012, 3)});
  EXPECT_TRUE(achievements.CanCollectAchievementToSingle(static_cast<Kind>(9)));
  EXPECT_FALSE(achievements.CanCollectAchievementToSingle(Kind::Sideline));  // nothing finished there
}

// A table whose earlier achievements go round in a circle must not hang the red points or the list.
TEST_F(Achievements, ACircleOfEarlierAchievementsEndsTheWalk) {
  Rows({{.achievementId = 3299021, .beforeAchievement = 3299022},
        {.achievementId = 3299022, .beforeAchievement = 3299023},
        {.achievementId = 3299023, .beforeAchievement = 3299022}});
  Data(9, 0, 0, {Entry(3299021, 2), Entry(3299022, 3), Entry(3299023, 3)});
  EXPECT_TRUE(achievements.CanCollectAchievementToSingle(static_cast<Kind>(9)));
  EXPECT_EQ(BindAchievementData::Listed(*Group(9)).Count(), 3);
}

// After a new login every group starts again from the tables, whatever the pool hands back.
TEST_F(Achievements, ALoginAgainForgetsTheServersDataOfEveryKind) {
  Data(kSideKind, 35, 3, {Entry(3200501, 3, 2), Entry(3200502, 2, 3)});
  ASSERT_THAT(BoxStates(kSideKind), ElementsAre(3, 3, 1));
  achievements.Reset();
  const auto group = Group(kSideKind);
  EXPECT_EQ(group->achievementProgress, 0u);
  EXPECT_EQ(group->achievementReward, 0u);
  EXPECT_THAT(BoxStates(kSideKind), ElementsAre(1, 1, 1));
  for (const auto& item : group->achievementLib) EXPECT_EQ(item->state, 0u) << item->id;
  EXPECT_EQ(group->achievementLib.GetItemCount(), 5);
}

TEST_F(Achievements, AMoneyAchievementCountsInWholeGoldAndAHiddenOneHidesItsCondition) {
  Data(2, 0, 0, {Entry(3200203, 1, 1234567)});
  const auto hoarder = achievements.AchievementAssembleLib().FindItem(3200203);
  EXPECT_EQ(hoarder->CurCompleteNum(), 123u);
  EXPECT_EQ(hoarder->completeCount(), 50);
  EXPECT_THAT(BindAchievementItemData::ConditionText(*hoarder), testing::HasSubstr("[fc5858]123[-]"));
  EXPECT_THAT(BindAchievementItemData::ConditionText(*hoarder), testing::HasSubstr("[ffffff]50[-]"));
  EXPECT_EQ(BindAchievementItemData::ConditionText(*achievements.AchievementAssembleLib().FindItem(3200106)), "??????");
}

TEST_F(Achievements, TheListLeavesOutWhatIsAboveTheLevelWaitsOnAnotherOrIsNeverListed) {
  Data(1, 0, 0, {Entry(3200101, 2, 1), Entry(3200102, 1, 0), Entry(3200103, 1, 0)});
  std::vector<int> listed;
  for (const auto& item : BindAchievementData::Listed(*Group(1))) listed.push_back(item->id);
  // Finished first; then with a link before without; shown before hidden; by id.
  EXPECT_THAT(listed, ElementsAre(3200101, 3200102, 3200104, 3200106));
}

}  // namespace
}  // namespace kelm
