/*
 * Finds how far a box must move up or down to clear other boxes, and gathers the boxes of the
 * buttons in the windows on show, which can serve as those others. ClearShift measures from the
 * middle of the screen, so boxes passed to it need a space with its origin there.
 */
#include "ui/framework/screen/ClearPlace.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/screen/FullScreen.h"

namespace kelm {

bool OverlapOnScreen(const Bounds& one, const Bounds& other) {
  const Vec3 low = glm::max(one.Min(), other.Min());
  const Vec3 high = glm::min(one.Max(), other.Max());
  // Depth is ignored, and boxes that merely touch at an edge do not overlap.
  return low.x < high.x && low.y < high.y;
}

float ClearShift(const Bounds& home, std::span<const Bounds> others, float gap) {
  const float screenTop = FullScreen::VirtualSize().y / 2.0f;
  const auto clear = [&](float y) {
    Bounds moved = home;
    moved.center.y += y;
    if (moved.Max().y > screenTop || moved.Min().y < -screenTop) return false;
    return std::ranges::none_of(others, [&](const Bounds& other) { return OverlapOnScreen(moved, other); });
  };
  // Zero sorts first, so a box that is already clear stays where it is.
  std::vector<float> places{0};
  for (const Bounds& other : others) {
    // The places just above and just below each box: for a home from 0 to 10, another from 5 to 20
    // and a gap of 2, they are 20 + 2 - 0 = 22 and 5 - 2 - 10 = -7.
    places.push_back(other.Max().y + gap - home.Min().y);
    places.push_back(other.Min().y - gap - home.Max().y);
  }
  // The shortest move is tried first, here -7 before 22; of two equal distances the upward one
  // wins.
  std::ranges::sort(places, {}, [](float y) { return std::pair(std::abs(y), -y); });
  const auto place = std::ranges::find_if(places, clear);
  // With no free place the box stays at home, so a result of 0 can also mean that it still
  // overlaps.
  return place == places.end() ? 0 : *place;
}

namespace {

// The main screen's second layer: the character menu, which hides the screen's own buttons while it shows.
constexpr char kMainMenuLayer[] = "SecondLayer";

}  // namespace

List<Bounds> ShownWindowButtons(const Node& space) {
  const Vec2 half = Vec2(FullScreen::VirtualSize()) / 2.0f;
  List<Bounds> buttons;
  for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
    const WinID winId = static_cast<WinID>(id);
    const Ref<IWin> window = UIMgr::Inst().GetWin(winId);
    if (!window || !window->GetNode()->IsActiveInHierarchy()) continue;
    Ref<Node> root = window->GetNode();
    // Of a main screen, only the menu that it opens over itself, in place of its own buttons.
    if (winId == WinID::Main || winId == WinID::DuplicateMain) {
      root = root->FindInTree(kMainMenuLayer);
      if (!root || !root->IsActiveInHierarchy()) continue;
    }
    for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
      if (!button->IsShown() || !button->IsClickable()) continue;
      // A button without any handler claims no room.
      if (!button->click && !button->press && !button->clicked.HasListeners()) continue;
      const Bounds drawn = SubtreeBounds(*button->GetNode(), space);
      // Skips empty boxes and those that reach half the screen in either direction: on a screen of
      // 1000 by 600, a button of 500 by 50 is left out.
      if (drawn.size.x <= 0 || drawn.size.y <= 0 || drawn.size.x >= half.x || drawn.size.y >= half.y) continue;
      buttons.Add(drawn);
    }
  }
  return buttons;
}

}  // namespace kelm
