// What the main screen floats over the world, and how a pop-up window grows into view.
#include "engine/platform/Input.h"
#include "tests/support/InWorld.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"

namespace kelm {
namespace {

constexpr char kLevelTip[] = "UI/Prefab/Tips/LevelTip";

// Removing the floating tips takes the one shown and those that wait their turn; with none shown it does nothing.
TEST_F(InWorld, RemovingTheFloatingTipsTakesTheShownOneAndTheWaiting) {
  UIEffectMgr& effects = UIEffectMgr::Inst();
  effects.RemoveAllFloat();
  effects.AddFloatTip(kLevelTip, "4321", true);
  effects.AddFloatTip(kLevelTip, "4322", true);
  RunFrames(2);
  ASSERT_TRUE(player.Sees("4321"));
  effects.RemoveAllFloat();
  RunSeconds(4);  // the second one's turn has come and gone by now
  EXPECT_FALSE(player.Sees("4321"));
  EXPECT_FALSE(player.Sees("4322"));
}

// Queued tips take their turns, each for its three seconds; one not queued shows at once beside them and goes after
// its own three.
TEST_F(InWorld, QueuedFloatingTipsTakeTurnsAndAnUnqueuedOneShowsAtOnce) {
  UIEffectMgr& effects = UIEffectMgr::Inst();
  effects.RemoveAllFloat();
  effects.AddFloatTip(kLevelTip, "4321", true);
  effects.AddFloatTip(kLevelTip, "4322", true);
  RunFrames(2);
  EXPECT_TRUE(player.Sees("4321"));
  EXPECT_FALSE(player.Sees("4322")) << "it waits its turn";
  RunSeconds(1);
  effects.AddFloatTip(kLevelTip, "77", false);
  RunFrames(2);
  EXPECT_TRUE(player.Sees("77"));
  RunSeconds(1.7f);
  EXPECT_TRUE(player.Sees("4321"));
  EXPECT_FALSE(player.Sees("4322"));
  RunSeconds(0.5f);
  EXPECT_FALSE(player.Sees("4321"));
  EXPECT_TRUE(player.Sees("4322"));
  EXPECT_TRUE(player.Sees("77"));
  RunSeconds(1);
  EXPECT_FALSE(player.Sees("77"));
  RunSeconds(2.2f);
  EXPECT_FALSE(player.Sees("4322"));
}

// The back key takes the dialogs first, and only then the window beneath them.
TEST_F(InWorld, TheBackKeyClosesTheDialogsBeforeTheWindowBeneath) {
  player.Open(WinID::Mail);
  AlertMgr::Inst().Show(AlertType::OK, "Ahoy");
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Alert));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Shows(WinID::Alert));
  EXPECT_TRUE(player.Shows(WinID::Mail));
  player.Press(Key::Escape);
  EXPECT_FALSE(player.Shows(WinID::Mail));
}

// A pop-up window grows from a fifth of its size to its full size in 0.3 s.
// The very first opening grows as well, once its template has come, and so does the next one.
TEST_F(InWorld, APopUpWindowGrowsIntoViewFromItsFirstOpening) {
  UIMgr& windows = UIMgr::Inst();
  ASSERT_FALSE(windows.GetWin(WinID::Mail)) << "its template is not loaded yet";
  for (const char* opening : {"first", "second"}) {
    SCOPED_TRACE(opening);
    windows.Open(WinID::Mail);
    ASSERT_TRUE(RunUntil([&] {
      const Ref<IWin> mail = windows.GetWin(WinID::Mail);
      return mail && mail->GetNode()->IsActiveInHierarchy();
    }));
    EXPECT_LT(windows.GetWin(WinID::Mail)->GetNode()->LocalScale().x, 0.5f) << "shown whole at once";
    RunSeconds(0.5f);
    EXPECT_EQ(windows.GetWin(WinID::Mail)->GetNode()->LocalScale().x, 1);
    windows.Close(WinID::Mail);
  }
}

// A screen given back from beneath another comes whole at once, without growing again: also when its window was
// destroyed while it was held and its template must come anew.
TEST_F(InWorld, AScreenGivenBackFromBeneathAnotherComesWholeEvenIfItsWindowWasDestroyed) {
  UIMgr& windows = UIMgr::Inst();
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "kept");
    player.Open(WinID::Mail);
    RunSeconds(0.5f);
    player.Open(WinID::Task);
    ASSERT_FALSE(windows.GetWin(WinID::Mail)->GetNode()->IsActiveInHierarchy()) << "held beneath";
    if (destroyed) {
      windows.Destroy(WinID::Mail);
      ASSERT_FALSE(windows.GetWin(WinID::Mail));
    }
    windows.Close(WinID::Task);
    ASSERT_TRUE(RunUntil([&] {
      const Ref<IWin> mail = windows.GetWin(WinID::Mail);
      return mail && mail->GetNode()->IsActiveInHierarchy();
    }));
    EXPECT_EQ(windows.GetWin(WinID::Mail)->GetNode()->LocalScale().x, 1);
    windows.Close(WinID::Mail);
    player.Settle();
  }
}

TEST_F(InWorld, APopUpWindowGrowsIntoViewInAThirdOfASecond) {
  player.Open(WinID::Mail).Close(WinID::Mail);  // its template is loaded, so that the opening starts at once
  UIMgr::Inst().Open(WinID::Mail);
  const Ref<Node> window = UIMgr::Inst().GetWin(WinID::Mail)->GetNode();
  const Ref<Node> backdrop = window->FindChild("Backdrop");
  ASSERT_TRUE(backdrop);
  RunFrames(1);
  EXPECT_LT(window->LocalScale().x, 0.5f);
  EXPECT_FALSE(backdrop->IsActiveSelf()) << "the backdrop waits while the window grows";
  RunSeconds(0.1f);
  EXPECT_LT(window->LocalScale().x, 1) << "still growing";
  RunSeconds(0.25f);
  EXPECT_EQ(window->LocalScale().x, 1);
  EXPECT_TRUE(backdrop->IsActiveSelf());
}

}  // namespace
}  // namespace kelm
