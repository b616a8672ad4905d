// The day's activities from the player's side: the activity window from the main screen with its deeds, points bar
// and boxes, a box opened into the bag, the timed tab and the week's calendar; then an event of the day announced five
// minutes ahead, the window opening by itself when it begins, and its tracker on the main screen while it runs.
#include <gmock/gmock.h>

#include "engine/scene/Clock.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/windows/ActivityUI.h"
#include "features/bag/BagMgr.h"
#include "protocol/Welfare.h"
#include "sandbox/server/GmVerbs.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::IsSupersetOf;
using testing::Not;

constexpr int kDraught = 180101001;

class Activity : public InWorld {
 protected:
  void Gm(const std::string& verb, const List<std::string>& args) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, args), 0u) << verb;
    server.Settle();
    player.Settle();
  }

  static void LetTheClockReach(DateTime moment, float seconds) {
    Clock::Simulate(moment);
    RunSeconds(seconds);
  }
};

JOURNEY(Activity, ActivityDailyPointsBoxesAndCalendar) {
  Gm("deed", {"650201101", "4"});

  // 1. The Activities button opens the window on the daily tab: each deed's completions and points, the bar and its
  // boxes.
  player.Tap("Activities");
  server.Settle();
  ASSERT_TRUE(player.Shows(WinID::Activity));
  EXPECT_THAT(player.Texts(WinID::Activity),
              IsSupersetOf({"Boar hunt", "4/10", "20/50", "Errands", "0/5", "20/100", "20", "40", "100"}));
  player.Shot("journey/activity-1-daily");

  // 2. The first box is full: a press opens it, and its draughts reach the bag.
  const int before = BagMgr::Inst().GetBagItemCount(kDraught);
  player.Tap("20");
  EXPECT_EQ(server.Expect<ProtoBuf::CGHuoYueDuRewardReq>().index(), 0u);
  server.Settle();
  EXPECT_TRUE(GeneralActivityMgr::Inst().IsRewradRecvd(0));
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kDraught), before + 2);
  // A locked box asks for nothing.
  player.Tap("40");
  server.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGHuoYueDuRewardReq>(), 0);
  player.Shot("journey/activity-2-box");

  // 3. The timed tab: the watch runs now, the parade starts later today, the dawn's muster is over.
  player.Tap("Timed");
  EXPECT_THAT(player.Texts(WinID::Activity),
              IsSupersetOf({"Noon Watch", "In progress", "Lantern Parade", "12:30", "Dawn Muster", "Over for today"}));

  // An event's tips tell its hours and what it is.
  player.Tap("Lantern Parade");
  EXPECT_THAT(player.Texts(WinID::Activity),
              IsSupersetOf({"Walk with the lanterns through the town.", "Every day  12:30-13:00"}));
  player.Shot("journey/activity-3-timed");

  // 4. The calendar: seven weekdays, with today's openings.
  player.Tap("Calendar");
  EXPECT_THAT(player.Texts(WinID::Activity),
              IsSupersetOf({"Monday", "Wednesday", "Sunday", "Noon Watch", "11:45-12:45", "Harvest Fair"}));
  player.Shot("journey/activity-4-calendar");
}

JOURNEY(Activity, ActivityEventAnnouncedOpenedAndTracked) {
  // 5. Five minutes before the parade a tip announces it; a press on it opens the timed tab.
  LetTheClockReach(DateTime(2024, 5, 15, 12, 24, 58), 10);
  ASSERT_TRUE(player.Sees("Lantern Parade begins in five minutes."));
  player.Shot("journey/activity-5-notice");
  player.Tap("Lantern Parade begins in five minutes.");
  ASSERT_TRUE(player.Shows(WinID::Activity));
  EXPECT_EQ(player.Window<ActivityUI>(WinID::Activity)->CurrentModuleType(), ActivityUI::ModuleType::Time);
  player.Close(WinID::Activity);

  // When it begins, the window opens by itself on the timed tab with the parade's tips, and its tracker shows.
  LetTheClockReach(DateTime(2024, 5, 15, 12, 29, 58), 10);
  ASSERT_TRUE(player.Shows(WinID::Activity));
  EXPECT_EQ(player.Window<ActivityUI>(WinID::Activity)->CurrentModuleType(), ActivityUI::ModuleType::Time);
  EXPECT_THAT(player.Texts(WinID::Activity), IsSupersetOf({"Walk with the lanterns through the town.", "In progress"}));
  player.Shot("journey/activity-6-opened");
  player.Close(WinID::Activity);
  EXPECT_TRUE(player.Sees("Group run"));
  player.Shot("journey/activity-7-tracker");
  // A press on it sets out for the town's square, where the parade walks.
  ASSERT_TRUE(player.Sees("Go to Kelmford"));
  player.Tap("Group run");
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100001);

  // Once it is over, its tracker goes.
  LetTheClockReach(DateTime(2024, 5, 15, 13, 0, 2), 3);
  EXPECT_FALSE(player.Sees("Group run"));
}

}  // namespace
}  // namespace kelm
