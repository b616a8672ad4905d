// The badge under the hero for what the hero does by itself: it comes with each such state and goes with it.
#include <gmock/gmock.h>

#include "tests/support/InWorld.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"

namespace kelm {
namespace {

using AutoType = UIAutoEffectMgr::AutoType;

TEST_F(InWorld, TheBadgeOfWhatTheHeroDoesByItselfGoesWhenItStops) {
  const struct {
    AutoType state;
    const char* badge;
  } states[] = {{AutoType::Fight, "Fighting"}, {AutoType::Mining, "Mining"}, {AutoType::Follow, "Following"}};
  for (const auto& [state, badge] : states) {
    SCOPED_TRACE(badge);
    UIAutoEffectMgr::Inst().Add(state);
    EXPECT_TRUE(RunUntil([&] { return player.Sees(badge); }, 2));
    UIAutoEffectMgr::Inst().Remove(state);
    RunFrames(2);
    EXPECT_FALSE(player.Sees(badge));
  }
}

}  // namespace
}  // namespace kelm
