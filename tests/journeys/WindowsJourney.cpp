/*
 * Drives stacked windows, alerts and screen layout with a simulated player, while three window ids
 * share one sample window. The body first puts a coloured world behind the interface and lends the
 * windows, since the steps open them by id. Three steps then run in order on the same player.
 * StackScreens leaves the Mail screen open, and AnswerAlerts needs an open screen whose Done
 * button the dialog can cover.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "tests/support/Resources.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Lends an id the sample window, so that the journey depends on no feature.
void LendSampleWindow(WinID id) {
  const Ref<Node> root = As<Node>(LoadAndWait("UI/SampleWindow"));
  // The sample starts hidden, so it shows only once the journey opens it.
  root->SetActive(false);
  UIMgr::Inst().AddWinByOther(id, root->GetComponent<IWin>());
}

// A bright world behind the interface, on which a gap in a backdrop would show.
void FillTheWorldWith(Color color) {
  const Ref<Camera> camera = Node::Create("World")->AddComponent<Camera>();
  // The empty culling mask leaves this camera no objects to draw, only its clear colour.
  camera->depth = -1;
  camera->cullingMask = 0;
  camera->clearFlags = ClearFlags::Color;
  camera->backgroundColor = color;
}

class WindowsJourney : public InterfaceTest {
 protected:
  void StackScreens() {
    player.Open(WinID::Mail);
    EXPECT_FALSE(player.Sees("The attic"));
    // The drag scrolls a hidden line into view. The check after Task closes looks for the same
    // line, to prove that the scroll position was kept.
    player.Drag("The hall", {0, 150});
    EXPECT_TRUE(player.Sees("The attic"));

    player.Open(WinID::BuffList).Open(WinID::Task);
    EXPECT_FALSE(player.Shows(WinID::BuffList)) << "a screen closes the pop-ups";
    EXPECT_FALSE(player.Shows(WinID::Mail));
    player.Tap("Close");
    EXPECT_FALSE(player.Shows(WinID::Task));
    EXPECT_THAT(player.Texts(WinID::Mail), Contains("The attic")) << "the held screen is as it was left";

    player.Open(WinID::BuffList).TapAt({600, 0});
    EXPECT_FALSE(player.Shows(WinID::BuffList));
    EXPECT_TRUE(player.Shows(WinID::Mail)) << "the tap went no further than the pop-up's backdrop";
  }

  void AnswerAlerts() {
    const auto answers = New<List<AlertReturnType>>();
    // The callback holds its own share of the list, so the list lives as long as the alert may
    // still call it.
    AlertMgr::Inst().Show(AlertType::NOANDYES, "Leave", "Really?", [answers](AlertReturnType it) { answers->Add(it); });
    EXPECT_EQ(player.Alert(), "Really?");
    EXPECT_FALSE(player.CanTap("Done")) << "the dialog covers the screen";
    player.Tap("Yes");
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(*answers, List{AlertReturnType::YES});
    EXPECT_TRUE(player.CanTap("Done"));
  }

  void FitEveryScreen() {
    const std::pair<const char*, glm::ivec2> shapes[] = {
        {"16x9", {1280, 720}}, {"4x3", {1024, 768}}, {"21x9", {1680, 720}}};
    for (const auto& [name, size] : shapes) {
      SCOPED_TRACE(name);
      Screen::Resize(size.x, size.y);
      player.Open(WinID::Task);
      const Ptr<Texture> shot = player.Shot(fmt::format("journey/window-{}", name));
      EXPECT_THAT(player.CutTexts(), IsEmpty());
      // The corners are the first and the last pixel, (0, 0) and (1279, 719) at 1280x720. The
      // world's green is 0.7, so a gap in the backdrop there would exceed 0.4.
      for (const glm::ivec2& corner : {glm::ivec2(0), size - 1}) EXPECT_LT(shot->GetPixel(corner.x, corner.y).g, 0.4f);

      AlertMgr::Inst().Show(AlertType::CANCELANDOK, "Quarters", "Give up the attic and all that is stored in it?");
      AlertMgr::Inst().Show(AlertType::MSG, "The cellar is locked.");
      RunSeconds(0.7f);
      player.Shot(fmt::format("journey/alert-{}", name));
      player.Tap("Cancel").TapAt(InterfaceCamera::ScreenExtents().Max() - 2.0f);
      EXPECT_FALSE(player.Shows(WinID::Task)) << "the backdrop reaches the corner";
      // Nobody dismisses the message, so this waits for it to go before the next shape starts.
      EXPECT_TRUE(RunUntil([&] { return player.Alert().empty(); }));
    }
  }
};

JOURNEY(WindowsJourney, Windows) {
  FillTheWorldWith({0.5f, 0.7f, 0.5f, 1});
  for (const WinID id : {WinID::Mail, WinID::Task, WinID::BuffList}) LendSampleWindow(id);
  StackScreens();
  AnswerAlerts();
  FitEveryScreen();
}

}  // namespace
}  // namespace kelm
