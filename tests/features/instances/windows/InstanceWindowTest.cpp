#include <gmock/gmock.h>

#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/windows/BossParam.h"
#include "features/instances/windows/InstanceBossUI.h"
#include "features/instances/windows/InstanceInfoParam.h"
#include "tests/support/InWorld.h"
#include "tests/support/InstanceRows.h"
#include "tests/support/WindowSweep.h"

namespace kelm {
namespace {

using testing::HasSubstr;

Ptr<InstanceParam> Listing(int showType, int groupId = 0) {
  const auto param = New<InstanceParam>();
  param->showType = showType;
  param->groupID = groupId;
  return param;
}

SWEEP_WINDOW(Instance) {
  KnowInstanceGroups();
  return Listing(0, kMineGroup);
}

SWEEP_WINDOW(Guide) {
  KnowInstanceGroups();
  return nullptr;
}

SWEEP_WINDOW(InstanceInfo) {
  KnowInstanceGroups();
  const auto param = New<InstanceInfoParam>();
  param->type = 2;
  param->data =
      InstanceMgr::Inst().InstanceGroupLibrary()->getGroupItemByID(kMineGroup)->instanceLib()->GetItemAtIndex(0);
  return param;
}

SWEEP_WINDOW(BossUI) {
  const auto param = New<BossParam>();
  param->bossid = kCryptLord;
  param->scale = 1.2f;
  return param;
}

class InstanceWindow : public InWorld {
 protected:
  InstanceWindow() { KnowInstanceGroups(); }
};

TEST_F(InstanceWindow, ListsTheGroupsByUnlockLevelAndDescribesTheOneChosen) {
  player.Open(WinID::Instance, Listing(0));
  EXPECT_TRUE(player.Sees("Hollow Mine"));
  EXPECT_TRUE(player.Sees("Opens at level 40")) << "the locked group says when it opens";
  EXPECT_FALSE(player.Sees("Sunken Crypt")) << "a group for rooms is not one to enter alone";
  player.Tap("Hollow Mine");
  EXPECT_TRUE(player.Sees("Tunnels, rats and something bigger at the bottom."));
  EXPECT_TRUE(player.Sees("5/5")) << "five entries a day, none used";
  EXPECT_TRUE(player.Sees("Crypt Lord"));
  EXPECT_TRUE(player.Find("AloneButtons/Go"));
  player.Shot("instance-window");
}

TEST_F(InstanceWindow, TheBossWindowListsTheSkillsAndTheStagesOfItsHealth) {
  player.Open(WinID::Instance, Listing(0));
  player.Tap("Hollow Mine");
  player.Tap("Crypt Lord");
  ASSERT_TRUE(player.Shows(WinID::BossUI));
  EXPECT_TRUE(player.Sees("Grave Blow"));
  EXPECT_TRUE(player.Sees("Cold Breath"));
  EXPECT_TRUE(player.Sees("Stage 1: below 50% health")) << "the stage of 0% is left out";
  EXPECT_FALSE(player.CanTap("Travel")) << "the crypt's lord is no world boss";
  player.Shot("instance-boss");
}

}  // namespace
}  // namespace kelm
