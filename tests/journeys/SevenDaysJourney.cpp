// The seven-day goals from the player's side: the Goals entry of the main screen glints while a reward is ready; the
// window opens on today's tab, a login gift and a goal met by levelling are claimed and their dots go out, the glint
// with them; on the third day the box on sale is bought with diamonds, and a progress box opens into the bag.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/activities/badges/UISevenDayNotification.h"
#include "features/bag/BagMgr.h"
#include "hud/MainUI.h"
#include "hud/tracker/PathMove.h"
#include "protocol/Attributes.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kDraught = 180101001;

class SevenDayGoals : public InWorld {
 protected:
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  bool Glints() {
    const auto badge = player.Window<MainUI>(WinID::Main)
                           ->GetNode()
                           ->GetComponentInChildren<UISevenDayNotification>(Inactive::Include);
    const auto light = badge ? badge->GetNode()->GetComponentInChildren<PathMove>(Inactive::Include) : nullptr;
    return light && light->GetNode()->IsActiveSelf();
  }
};

JOURNEY(SevenDayGoals, SevenDaysGoalsClaimedAndTheirDotsGo) {
  // 1. The first day's gift is ready: the entry glints, and the window opens on today's tab with the gift.
  EXPECT_TRUE(Glints());
  player.Tap("Goals");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::SevenDays));
  EXPECT_THAT(player.Texts(WinID::SevenDays),
              IsSupersetOf({"Today", "Day Two", "7 days left", "Welcome gift", "Claim"}));
  player.Shot("journey/sevendays-1-open");

  // 2. The gift is claimed: the button says so, and the progress moves.
  player.Tap("Claim");
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Claimed", "(10%)"}));

  // 3. Reaching level 3 meets a goal of the first steps: its dot lights, and goes out when the target is looked at.
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_LEVEL, 3);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Find("TargetBadge"));
  player.Tap("First steps");
  EXPECT_FALSE(player.Find("TargetBadge"));
  EXPECT_FALSE(player.Find("DayBadge"));
  EXPECT_THAT(player.Texts(WinID::SevenDays), IsSupersetOf({"Reach level 3", "(3/3)"}));
  player.Tap("Claim");
  server.Settle();
  EXPECT_TRUE(player.Find("Taken"));
  player.Shot("journey/sevendays-2-goals");

  // 4. Nothing is left to take: back on the main screen the entry no longer glints.
  player.Tap("Close");
  EXPECT_FALSE(player.Shows(WinID::SevenDays));
  EXPECT_FALSE(Glints());

  // 5. On the third day the stall's box is bought: the price is asked first, and paid in diamonds.
  Gm("sevenday", {"3"});
  player.Tap("Goals");
  server.Settle();
  player.Tap("Market stall");
  player.Tap("Buy");
  EXPECT_THAT(player.Alert(), HasSubstr("Box of goods"));
  player.Tap("Pay");
  server.Settle();
  EXPECT_THAT(player.Texts(WinID::SevenDays), Contains("Bought"));
  EXPECT_EQ(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_DIAMOND), 50u);
  player.Shot("journey/sevendays-3-sale");

  // 6. Three rewards make 30 %: the first progress box opens, and its draughts reach the bag.
  const int before = BagMgr::Inst().GetBagItemCount(kDraught);
  player.Tap("20");
  EXPECT_EQ(server.Expect<ProtoBuf::CGGetGoals7DaysProAwardsReq>().progress_id(), 660700001u);
  server.Settle();
  EXPECT_TRUE(SevenDaysActivityMgr::Inst().GetAwardsList().Contains(660700001));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kDraught), before + 4);
  player.Shot("journey/sevendays-4-progress");
}

}  // namespace
}  // namespace kelm
