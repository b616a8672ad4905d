// A view that the player zooms with buttons, here the map of the player's area.
#include <gmock/gmock.h>

#include "hud/maps/OneMapUI.h"
#include "tests/support/InWorld.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/touch/ScrollArea2Axis.h"
#include "ui/framework/touch/TouchScroll2Axis.h"

namespace kelm {
namespace {

// Each press of a zoom button changes the scale by one step, and a step out and a step in come back where they began.
TEST_F(InWorld, TheMapZoomsByOneStepAPress) {
  player.Open(WinID::MapUI);
  const Ref<OneMapUI> map = player.Window<OneMapUI>(WinID::OneMap);
  ASSERT_TRUE(map);
  const Ref<TouchScroll2Axis> zoom = map->GetNode()->GetComponentInChildren<TouchScroll2Axis>();
  ASSERT_TRUE(zoom);
  const float start = zoom->CurScale();
  const float step = zoom->MinTouch();
  ASSERT_GE(start - step, zoom->MinTouch()) << "the map opens zoomed in far enough to step out";
  player.Tap("ZoomOut");
  EXPECT_FLOAT_EQ(zoom->CurScale(), start - step);
  EXPECT_FLOAT_EQ(zoom->scrollArea->ContentObj->LocalScale().x, start - step) << "the map is drawn at its scale";
  player.Tap("ZoomIn");
  EXPECT_FLOAT_EQ(zoom->CurScale(), start);
  EXPECT_FLOAT_EQ(zoom->scrollArea->ContentObj->LocalScale().x, start);
}

}  // namespace
}  // namespace kelm
