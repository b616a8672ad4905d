/*
 * Counts presses near the screen's corners in the required order and opens the GM window at the
 * fourth.
 */
#include "features/developer/gmkb.h"

#include "core/GlobalSettings.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Registration.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(gmkb, Component);

void gmkb::Update() {
  constexpr float kReach = 0.15f;
  static const List<Vec2> kCorners = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  if (!GlobalSettings::ShowLoginChange || !Input::MouseDown()) return;
  const Vec2 tap = Input::MousePosition() / Vec2(Screen::Width(), Screen::Height());
  const int corner = kCorners.FindIndex([&](Vec2 place) { return Distance(tap, place) < kReach; });
  // A press elsewhere or out of order resets the count, but the upper left corner restarts it at
  // 1: after corners 0 and 1, pressing 0 again gives 1.
  m_cornersTapped = corner == m_cornersTapped || corner == 0 ? corner + 1 : 0;
  if (m_cornersTapped < kCorners.Count()) return;
  m_cornersTapped = 0;
  UIMgr::Inst().Open(WinID::GM);
}

}  // namespace kelm
