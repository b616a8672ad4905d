/*
 * Ties the zoom factor of TouchScale to the scroll positions of two areas. Changes of the factor
 * go through ApplyScale first, because the lengths of the content, and so the ranges, depend on
 * it. Then Move turns the wanted place into a scroll value for each area, and ScrollArea2Axis puts
 * the content where those values say. The content's position is therefore not written here
 * directly.
 */
#include "ui/framework/touch/TouchScroll2Axis.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/touch/ScrollArea2Axis.h"
#include "ui/framework/touch/TouchScale.h"

namespace kelm {

namespace {

// `fromMiddle` grows as later content comes into view.
void ScrollTo(ScrollArea& area, float fromMiddle) {
  const float range = area.ContentLength() - area.VisibleAreaLength();
  // A value of 0.5 is the middle: with a range of 400, 100 from the middle gives 0.75. Content
  // that fits has no range to divide by and gets 0.
  area.SetValue(range > 0 ? (range / 2 + fromMiddle) / range : 0);
}

Vec2 MiddleOfScreen() { return Vec2(Screen::Size() / 2); }

}  // namespace

COMPONENT(TouchScroll2Axis, Component,
          FIELDS(scrollArea, touchScale, fScrollContentLenX, fScrollContentLenY, FullDecLen),
          OPTIONAL(scaleDec, scaleAdd, uiCamera));

void TouchScroll2Axis::OnCreated() {
  if (scaleDec) scaleDec->clicked += {this, [this] { scaleDec_OnClick(); }};
  if (scaleAdd) scaleAdd->clicked += {this, [this] { scaleAdd_OnClick(); }};
  touchScale->ScaleCallback = {this, &TouchScroll2Axis::ScaleCallback};
  // CenterScroll raises this for drags and for Move alike, so the listener hears of both.
  scrollArea->ScrollCallback += {this, [this] { TouchScrollUpdateCallbck(this); }};
}

float TouchScroll2Axis::MinTouch() const { return touchScale->ScaleParamMin; }

void TouchScroll2Axis::set_MinTouch(float factor) { touchScale->ScaleParamMin = factor; }

float TouchScroll2Axis::MaxTouch() const { return touchScale->ScaleParamMax; }

void TouchScroll2Axis::set_MaxTouch(float factor) { touchScale->ScaleParamMax = factor; }

float TouchScroll2Axis::OneTouch() const { return MinTouch(); }

void TouchScroll2Axis::set_ScrollContentX(float length) {
  fScrollContentLenX = length;
  // This is the length at factor 1. Applying a factor replaces it: 1000 at factor 0.5 becomes 500.
  scrollArea->scrollAreaX->SetContentLength(length);
}

void TouchScroll2Axis::set_ScrollContentY(float length) {
  fScrollContentLenY = length;
  scrollArea->scrollAreaY->SetContentLength(length);
}

float TouchScroll2Axis::CurScale() const { return touchScale->ScaleParam; }

// The factor is not held to the limits here, so the caller has to keep it between MinTouch and
// MaxTouch.
void TouchScroll2Axis::set_CurScale(float factor) {
  touchScale->ScaleParam = factor;
  ApplyScale(factor);
  // The areas go to the middle with the content, or the first drag would make it jump.
  Move(0, 0);
}

void TouchScroll2Axis::ApplyScale(float factor) {
  scrollArea->ContentObj->SetLocalScale({factor, factor, 1});
  scrollArea->scrollAreaX->SetContentLength(fScrollContentLenX * factor);
  scrollArea->scrollAreaY->SetContentLength(fScrollContentLenY * factor);
}

// TouchAdd reports back to ScaleCallback, which does the actual zooming. With a lower limit of
// 0.5, a press on the other button takes 1 to 1.5.
void TouchScroll2Axis::scaleDec_OnClick() { touchScale->TouchAdd(-OneTouch(), MiddleOfScreen()); }

void TouchScroll2Axis::scaleAdd_OnClick() { touchScale->TouchAdd(OneTouch(), MiddleOfScreen()); }

void TouchScroll2Axis::scaleDec_OnClick(Vec3 pos) { StepAt(-OneTouch(), pos); }

void TouchScroll2Axis::scaleAdd_OnClick(Vec3 pos) { StepAt(OneTouch(), pos); }

void TouchScroll2Axis::StepAt(float step, Vec3 pos) {
  // The zoom comes first and keeps what is at `pos` in place as far as the edges allow, so the
  // next call can still look for it there.
  touchScale->TouchAdd(step, ViewCamera()->WorldToScreenPoint(pos));
  MoveToPos(pos);
}

void TouchScroll2Axis::ScaleCallback(float f, Vec2 screenpos) {
  const Ref<Node> content = scrollArea->ContentObj;
  const Vec2 fixed = content->Parent()->ToLocal(ViewCamera()->ScreenToWorldPoint({screenpos, 0}));
  // The distance from the fixed point grows by new factor over old. With the point at 100 and the
  // content at 20, going from 1 to 2 gives 100 - 80 * 2 = -60. The old factor is read off the
  // node, so this must precede ApplyScale.
  const Vec2 place = fixed + (Vec2(content->LocalPosition()) - fixed) * f / content->LocalScale().x;
  ApplyScale(f);
  Move(place.x, place.y);
}

// Later content comes into view as the content moves left or up, hence the minus for x alone. With
// a range of 400, x = -100 gives the value 0.75.
void TouchScroll2Axis::Move(float fContentXTo, float fContentYTo) {
  ScrollTo(*scrollArea->scrollAreaX, -fContentXTo);
  ScrollTo(*scrollArea->scrollAreaY, fContentYTo);
  scrollArea->CenterScroll();
}

void TouchScroll2Axis::MoveToPos(Vec2 pos) {
  const Vec3 place = scrollArea->ContentObj->LocalPosition();
  // Moving the content back by `pos` brings that point to the origin: content at 10 and a point at
  // 30 give -20.
  Move(place.x - pos.x, place.y - pos.y);
}

void TouchScroll2Axis::SetFull() {
  const Rect screen = InterfaceCamera::ScreenExtents();
  // The visible length shrinks by FullDecLen in all, not on each side.
  scrollArea->scrollAreaX->SetVisibleAreaLength(screen.width - FullDecLen);
  scrollArea->scrollAreaY->SetVisibleAreaLength(screen.height - FullDecLen);
}

Ref<Camera> TouchScroll2Axis::ViewCamera() const { return uiCamera ? uiCamera : InterfaceRoot::GetCamera(); }

}  // namespace kelm
