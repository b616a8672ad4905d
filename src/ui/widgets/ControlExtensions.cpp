/*
 * Thin helpers that set a scroll area's touch scrolling and position, and read a button's box
 * collider.
 */
#include "ui/widgets/ControlExtensions.h"

#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollArea.h"

namespace kelm {

void sp2dUIScrollableAreaExtensions::EnableScroll(ScrollArea& area) {
  // Leaves alone an area that has no background item or already scrolls by touch.
  if (area.backgroundUIItem && !area.allowTouchScrolling) area.SetTouchScrolling(true);
}

void sp2dUIScrollableAreaExtensions::DisableScroll(ScrollArea& area) { area.SetTouchScrolling(false); }

void sp2dUIScrollableAreaExtensions::Scroll2End(ScrollArea& area) { area.SetValue(1); }

void sp2dUIScrollableAreaExtensions::SetScrollOffset(ScrollArea& area, int offset) {
  // Divides by the distance the content can travel. With content 500 long, 300 of it visible, an
  // offset of 200 gives 1, the end that Scroll2End sets.
  area.SetValue(offset / (area.ContentLength() - area.VisibleAreaLength()));
}

float sp2dUIItemExtensions::GetBoxWidth(const Button& button) {
  const Ref<BoxCollider> box = button.GetComponent<BoxCollider>();
  return box ? box->size.x : 0;
}

float sp2dUIItemExtensions::GetBoxHeight(const Button& button) {
  const Ref<BoxCollider> box = button.GetComponent<BoxCollider>();
  return box ? box->size.y : 0;
}

Vec2 sp2dUIItemExtensions::GetBoxCenter(const Button& button) {
  const Ref<BoxCollider> box = button.GetComponent<BoxCollider>();
  // Taken from the world bounds with z dropped, whereas width and height come from the collider's
  // own size.
  return box ? Vec2(box->WorldBounds().center) : Vec2(0);
}

bool sp2dUIItemExtensions::PreventTouchByTutorial(const Button& /*button*/, bool /*isClick*/) { return false; }

}  // namespace kelm
