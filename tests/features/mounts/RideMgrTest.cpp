// The mount manager fed directly: the list replies and their order, the collect flag, the automatic choice of a mount,
// riding and dismounting, the remaining time of a timed mount, and a timed mount running out.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Item.h"
#include "config/tables/Link.h"
#include "config/tables/Mall.h"
#include "config/tables/Mount.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/mounts/RideMgr.h"
#include "protocol/Character.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using testing::ElementsAre;

constexpr int kGrey = 8600002, kBlack = 8600001, kSalt = 8600003, kBay = 290100001;

HorseItemInfo Horse(int id, bool unlocked, bool forever = true, uint32_t since = 0, uint32_t lasts = 0) {
  HorseItemInfo horse;
  horse.set_horse_id(static_cast<uint32_t>(id));
  horse.set_horse_unlock(unlocked);
  horse.set_forever(forever);
  horse.set_lock_time(since);
  horse.set_continue_time(lasts);
  horse.set_level(1);
  return horse;
}

class MountRules : public InWorld {
 protected:
  void SetUp() override {
    InWorld::SetUp();
    server.Settle();
    mounts.ClearData();
    mounts.Reset();
  }
  void List(std::initializer_list<HorseItemInfo> horses, int last = 0) {
    PlayerGetHorseInfoRep reply;
    reply.mutable_horse_info().set_last_horse_id(static_cast<uint32_t>(last));
    for (const auto& horse : horses) reply.mutable_horse_info().horse_info().Add(horse);
    server.Push(reply);
  }
  static ::kelm::List<int> Order() {
    ::kelm::List<int> ids;
    for (const auto& ride : RideMgr::Inst().GetRideList()) ids.Add(ride->id);
    return ids;
  }
  static void Riding(int id) { GameData::playerProperty()->f_ride.id = static_cast<uint32_t>(id); }
  RideMgr& mounts = RideMgr::Inst();
};

// Every mount that the mount pages list names its bonus under their "Bonus".
TEST_F(MountRules, EveryListedMountHasABonus) {
  ASSERT_FALSE(RideMgr::Inst().GetRideList().IsEmpty());
  for (const auto& ride : RideMgr::Inst().GetRideList()) {
    EXPECT_FALSE(ride->cfg->attribute.IsEmpty()) << ride->cfg->mountName;
  }
}

TEST_F(MountRules, AListPutsTheUnlockedFirstAndAnUpdateKeepsTheOrder) {
  List({Horse(kSalt, true), Horse(kBay, true), Horse(9999, true)}, kSalt);
  EXPECT_EQ(mounts.idLast, kSalt);
  // Unlocked by id, then the locked by id; an id that the table does not show is skipped.
  EXPECT_THAT(Order(), ElementsAre(kSalt, kBay, kBlack, kGrey));
  EXPECT_EQ(mounts.GetCollectInfo(), "2/4");

  HorseInfoUpdateNotify update;
  update.set_retCode(0);
  update.horsesInfo().Add(Horse(kBlack, true));
  server.Push(update);
  EXPECT_EQ(mounts.GetRieInfo(kBlack)->unlockState, 1);
  EXPECT_THAT(Order(), ElementsAre(kSalt, kBay, kBlack, kGrey));
}

TEST_F(MountRules, TheCollectFlagRisesOnlyForAThresholdNewlyPassed) {
  // The first list is the baseline, whatever it reaches.
  List({Horse(kSalt, true), Horse(kBay, true), Horse(kBlack, true)});
  EXPECT_FALSE(mounts.getNewCollectAttribute);
  EXPECT_EQ(mounts.lastActiveNumber, 3);

  // An expiry lowers the baseline without the flag, so that unlocking again raises it.
  server.Push([] {
    NotifyPlayerHorseTimeout notice;
    notice.set_horse_id(kBlack);
    return notice;
  }());
  EXPECT_FALSE(mounts.getNewCollectAttribute);
  EXPECT_EQ(mounts.lastActiveNumber, 2);
  PlayerActiveHorseRep unlock;
  unlock.set_ret(0);
  unlock.mutable_horse_info() = Horse(kBlack, true);
  server.Push(unlock);
  EXPECT_TRUE(mounts.getNewCollectAttribute);
  EXPECT_EQ(mounts.lastActiveNumber, 3);
  // The unlock opened the mount page, which offers to share the new mount.
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Surface));
  // A mount that reaches no new row raises nothing: the expiry and the unlock again above passed none between.
  mounts.getNewCollectAttribute = false;
  unlock.mutable_horse_info() = Horse(kBlack, true);
  server.Push(unlock);
  EXPECT_FALSE(mounts.getNewCollectAttribute) << "the same mount again";
  // The fourth reaches the last row.
  unlock.mutable_horse_info() = Horse(kGrey, true);
  server.Push(unlock);
  EXPECT_TRUE(mounts.getNewCollectAttribute);
  EXPECT_EQ(mounts.lastActiveNumber, 4);
}

// Every row of the collection can be reached with the mounts that the pages list.
TEST_F(MountRules, EveryCollectionRowCanBeReached) {
  const int listed = RideMgr::Inst().GetRideList().Count();
  ASSERT_GT(ConfigMgr::Inst().MountCollect.configs().Count(), 0);
  for (const auto& row : ConfigMgr::Inst().MountCollect.configs()) EXPECT_LE(row->collectNum, listed);
}

// A mount grows on what its feed box offers and rises on its upgrade items: each says where it is got, and the mall
// sells what its link names (the mall's own checks hold the page to it).
TEST_F(MountRules, EveryFoodAndUpgradeItemSaysWhereToGetIt) {
  std::vector<int> needed{180106001, 180106002, 180106003};  // the feed box's foods
  for (const auto& level : ConfigMgr::Inst().MountUpgrade.configs()) {
    for (const auto& item : level->upgradeitem) {
      if (item.id != 0 && std::ranges::find(needed, item.id) == needed.end()) needed.push_back(item.id);
    }
  }
  std::vector<int> nowhere;
  for (const int id : needed) {
    const auto row = ConfigMgr::GetItemItemCfg(id);
    if (!row || row->source.IsEmpty() || !ConfigMgr::GetLinkLinkCfg(row->source[0].link)) nowhere.push_back(id);
  }
  EXPECT_THAT(nowhere, testing::IsEmpty());
}

TEST_F(MountRules, RidingAsksForTheRightMountAndDismountingOnlyForTheOneRidden) {
  // Nothing unlocked: no automatic choice, and nothing asked.
  EXPECT_EQ(mounts.getAutoRideId(), 0);
  EXPECT_FALSE(mounts.rideUp(-1, false));
  List({Horse(kBay, true), Horse(kSalt, true)});
  // With no last mount, the first unlocked one of the list is chosen and remembered.
  EXPECT_TRUE(mounts.rideUp(-1, false));
  EXPECT_EQ(mounts.idLast, kSalt);
  EXPECT_EQ(server.Expect<PlayerMountHorseReq>().horse_id(), static_cast<uint32_t>(kSalt));

  Riding(kSalt);
  EXPECT_FALSE(mounts.rideUp(kSalt, false)) << "the mount ridden already";
  EXPECT_FALSE(mounts.rideDown(kBay)) << "another mount than the one ridden";
  EXPECT_EQ(server.Unexpected<PlayerMountHorseReq>() + server.Unexpected<PlayerDisMountHorseReq>(), 0);
  mounts.idLast = 0;
  EXPECT_TRUE(mounts.rideDown(0));
  EXPECT_EQ(mounts.idLast, kSalt);
  server.Expect<PlayerDisMountHorseReq>();
  Riding(0);
  EXPECT_FALSE(mounts.rideDown(0));
  // The last ridden mount is the automatic choice while it is unlocked.
  mounts.idLast = kBay;
  EXPECT_EQ(mounts.getAutoRideId(), kBay);
  // A change gets up on foot and down when riding.
  mounts.rideChange(-1, false);
  EXPECT_EQ(server.Expect<PlayerMountHorseReq>().horse_id(), static_cast<uint32_t>(kBay));
  Riding(kBay);
  mounts.rideChange(-1, false);
  server.Expect<PlayerDisMountHorseReq>();
  EXPECT_EQ(server.Unexpected<PlayerMountHorseReq>(), 0);
}

struct LeftCase {
  int left;
  int days, hours, minutes;  // -1 where that part is not written
};

TEST_F(MountRules, TheTimeLeftCountsWholeDaysAndHoursAndMinutesUpward) {
  const LeftCase cases[] = {{90061, 1, 1, 2},
                            {3700, -1, 1, 2},
                            {59, -1, -1, 1},
                            {-100, -1, -1, 0},
                            {0, -1, -1, 0},
                            // The last seconds of an hour and of a day carry, so that no part reads 60 minutes.
                            {3599, -1, 1, 0},
                            {604799, 7, 0, 0},
                            {604740, 6, 23, 59}};
  const auto now = static_cast<uint32_t>(GameData::Inst().CurTime());
  for (const LeftCase& test : cases) {
    std::string expected;
    if (test.days >= 0) expected += Utility::getMsgContentFromId(100107, ToText(test.days));
    if (test.hours >= 0) expected += Utility::getMsgContentFromId(100106, ToText(test.hours));
    expected += Utility::getMsgContentFromId(100105, ToText(test.minutes));
    // Begun an hour ago, lasting an hour more than is left.
    EXPECT_EQ(RideMgr::GetLeftTimeHM(now - 3600, test.left + 3600), expected) << test.left;
  }
}

TEST_F(MountRules, AnExpiryLocksTheMountForgetsItAsTheLastAndOffersItsCard) {
  // A mount that the mall does not sell offers nothing to buy, even when its card is sold there.
  MountMountConfig bay = *ConfigMgr::GetMountMountCfg(kBay);
  bay.needItem = {8600101};
  ConfigMgr::Inst().MountMount.Put(bay);
  List({Horse(kBay, true, false, 0, 604800)}, kBay);
  server.Push([] {
    NotifyPlayerHorseTimeout notice;
    notice.set_horse_id(kBay);
    return notice;
  }());
  EXPECT_EQ(mounts.GetRieInfo(kBay)->unlockState, 0);
  player.Settle();
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::QuickToBuyTip));
  List({Horse(kGrey, true, false, 0, 604800)}, kGrey);
  server.Push([] {
    NotifyPlayerHorseTimeout notice;
    notice.set_horse_id(kGrey);
    return notice;
  }());
  EXPECT_EQ(mounts.GetRieInfo(kGrey)->unlockState, 0);
  EXPECT_EQ(mounts.idLast, 0);
  EXPECT_TRUE(player.Sees("Your Grey Palfrey's time is up."));
  EXPECT_TRUE(UIMgr::Inst().GetWinShow(WinID::QuickToBuyTip));
}

TEST_F(MountRules, TheCardOfferIsLookedUpOnTheFirstMountCardPage) {
  EXPECT_EQ(RideMgr::FindMallIdByType8(8600101), 0) << "no page of mount cards";
  ConfigMgr::Inst().MallMalltype.Put({.id = 7698000, .groupType = 8, .groupParam = "8600203;8600201"});
  EXPECT_EQ(RideMgr::FindMallIdByType8(8600101), 8600201);
  EXPECT_EQ(RideMgr::FindMallIdByType8(8600104), 0);
}

// A mount's bonus and its first level's are one figure: the card's riding speed is what level 1 gives.
TEST_F(MountRules, EachMountsFirstLevelGivesTheBonusItsCardNames) {
  int checked = 0;
  for (const auto& mount : ConfigMgr::Inst().MountMount.configs()) {
    for (const auto& bonus : mount->attribute) {
      const auto first = ConfigMgr::Inst().MountUpgrade.configs().FirstWhere(
          [&](const auto& row) { return row.mountid == mount->mountId && row.level == 1; });
      if (!first) continue;
      std::optional<int> given;
      for (const auto& entry : first->useattr) {
        if (entry.id == bonus.type) given = entry.value;
      }
      EXPECT_EQ(given, bonus.value) << mount->mountName;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST_F(MountRules, TheUpgradeTableIsReadPerMountAsAFreshReadWould) {
  EXPECT_EQ(mounts.RideMaxLevelById(kGrey), 3);
  EXPECT_EQ(mounts.RideMaxLevelById(12345), 0);
  EXPECT_THAT(mounts.GetItemRideAttrInfo(kGrey, 2), ElementsAre("Riding speed +6%", "Attack +5"));
  // A percentage is kept in hundredths, and a part of a percent is not dropped.
  for (const auto& [value, shown] : {std::pair{150, "Riding speed +1.5%"},
                                     {80, "Riding speed +0.8%"},
                                     {105, "Riding speed +1.05%"},
                                     {500, "Riding speed +5%"}}) {
    EXPECT_EQ(RideMgr::BonusText(90, value), shown) << value;
  }
  EXPECT_TRUE(mounts.GetItemRideAttrInfo(kGrey, 9).IsEmpty());
  // A row added later is seen at once.
  ConfigMgr::Inst().MountUpgrade.Put({.id = 10, .level = 4, .mountid = kGrey, .totalexp = 700});
  EXPECT_EQ(mounts.RideMaxLevelById(kGrey), 4);
  EXPECT_EQ(mounts.GetItemConfig(kGrey, 4)->totalexp, 700);
  EXPECT_EQ(mounts.GetAllRideInfo()[kGrey].Count(), 4);
}

}  // namespace
}  // namespace kelm
