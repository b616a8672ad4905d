// When a prompt that opens by itself may come over the main screen.
#include <functional>

#include "features/guides/NewGuideManager.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/shared/busy/PlayerBusy.h"
#include "tests/support/InWorld.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

// A fight, a plot and a forced guide step hold a prompt back; a guide that only points the way does not.
TEST_F(InWorld, APromptWaitsForAFightAPlotOrAForcedGuideStepOnly) {
  NewGuideManager& guide = NewGuideManager::Instance();
  struct Moment {
    const char* what;
    std::function<void(bool)> set;
    bool busy;
  };
  const Moment moments[] = {
      {"a fight", [](bool on) { GameData::player()->IsFightState = on; }, true},
      {"a plot", [](bool on) { PlotTimeLine::IsRun = on; }, true},
      {"a forced guide step", [&](bool on) { guide.IsRun = guide.IsForcible = on; }, true},
      {"a guide that points the way", [&](bool on) { guide.IsRun = on; }, false},
      {"a forced step of a guide that has ended", [&](bool on) { guide.IsForcible = on; }, false},
  };
  EXPECT_FALSE(PlayerBusy::Now());
  for (const Moment& moment : moments) {
    moment.set(true);
    EXPECT_EQ(PlayerBusy::Now(), moment.busy) << moment.what;
    moment.set(false);
  }
}

}  // namespace
}  // namespace kelm
