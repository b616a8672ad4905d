// The badge under the hero for what the hero does by itself: it comes with each such state, gives way to the next,
// goes when the state stops, and comes back with the main screen.
#include <gmock/gmock.h>

#include "tests/support/InWorld.h"
#include "ui/framework/WinID.h"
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

TEST_F(InWorld, TheBadgeShowsOnlyTheLatestStateAndComesBackWithTheMainScreen) {
  UIAutoEffectMgr::Inst().Add(AutoType::Mining);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Mining"); }, 2));
  UIAutoEffectMgr::Inst().Add(AutoType::Fight);
  ASSERT_TRUE(RunUntil([&] { return player.Sees("Fighting"); }, 2));
  EXPECT_FALSE(player.Sees("Mining"));
  // A window that hides the main screen takes the badge with it; the fight goes on, and so does its badge.
  player.Open(WinID::Task);
  RunFrames(2);
  player.Close(WinID::Task);
  EXPECT_TRUE(RunUntil([&] { return player.Sees("Fighting"); }, 2));
}

}  // namespace
}  // namespace kelm
