/*
 * Turns drags, swipes, wheel notches and bar movements into one fraction, from which the
 * container's position follows. A press on the background subscribes to the input manager's
 * update, which runs Follow while the button is down and Coast after a release that was fast
 * enough. These moves go through SetValue to PlaceContent, which also sets the bar. The bar's
 * answering signal is then ignored, because both values are equal by that time.
 */
#include "engine/toolkit/controls/ScrollArea.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/controls/ScrollBar.h"

namespace kelm {
namespace {

constexpr float kDragThreshold = 8;  // a press that strays less is still a click
constexpr float kWheelStep = 60;
constexpr float kVelocityMemory = 0.05f;  // seconds over which a drag's speed is averaged
constexpr float kSwipeFriction = 4;       // per second
constexpr float kSlowestSwipe = 20;
constexpr float kFastSwipe = 200;
constexpr float kNegligibleRange = 1;

}  // namespace

COMPONENT(ScrollArea, Component,
          FIELDS(scrollAxes, contentLength, visibleAreaLength, contentContainer, allowTouchScrolling,
                 allowSwipeScrolling, allowScrollWheel, allowScrollMiddle),
          OPTIONAL(backgroundUIItem, scrollBar));

void ScrollArea::SetValue(float value) {
  value = ToFraction(value);
  if (value == m_value) return;
  m_value = value;
  PlaceContent();
}

void ScrollArea::SetContentLength(float length) {
  ContentLengthVisibleAreaLengthChange(contentLength, length, visibleAreaLength, visibleAreaLength);
}

void ScrollArea::SetVisibleAreaLength(float length) {
  ContentLengthVisibleAreaLengthChange(contentLength, contentLength, visibleAreaLength, length);
}

void ScrollArea::ContentLengthVisibleAreaLengthChange(float previousContent, float newContent, float previousVisible,
                                                      float newVisible) {
  contentLength = newContent;
  visibleAreaLength = newVisible;
  // Range() already uses the new lengths here, so they have to be stored first. With content 1000,
  // view 200 and value 0.5 the offset is 400; when the content grows to 1200 the value becomes 400
  // / 1000 = 0.4 and the offset stays. A range shorter than the old offset clamps to the end.
  m_value = Range() > 0 ? ToFraction(m_value * (previousContent - previousVisible) / Range()) : 0;
  FitBar();
  if (!isNotScroll) PlaceContent();
}

Vec3 ScrollArea::ContentContainerOffset() const { return contentContainer->LocalPosition() * Vec3(-1, 1, 1); }

void ScrollArea::SetContentContainerOffset(Vec3 offset) { contentContainer->SetLocalPosition(offset * Vec3(-1, 1, 1)); }

void ScrollArea::BackgroundButtonDown() {
  // A press that stops a running list is not meant for the cell that happens to be passing.
  m_dragging = isSwipeScrollingInProgress && std::abs(swipeCurrVelocity) > kFastSwipe;
  // Starting out as a drag also skips the threshold in Follow.
  if (m_dragging) InputManager::ClaimPress(*backgroundUIItem);
  isBackgroundButtonDown = true;
  isSwipeScrollingInProgress = false;
  swipeCurrVelocity = 0;
  m_pointerPlace = PointerPlace();
  InputManager::InputUpdated() += {this, &ScrollArea::BackgroundOverUpdate};
}

void ScrollArea::BackgroundButtonRelease() {
  if (!isBackgroundButtonDown) return;
  // Catches movement since the last update before the speed is judged. A pointer at rest is left
  // out, because a step of zero would pull the averaged speed down.
  if (PointerPlace() != m_pointerPlace && m_dragging) Follow();
  isBackgroundButtonDown = false;
  isSwipeScrollingInProgress = allowSwipeScrolling && std::abs(swipeCurrVelocity) > kSlowestSwipe;
  if (!isSwipeScrollingInProgress) RemoveBackgroundOverUpdate();
  if (allowScrollMiddle) OnBackgroundButtonRelease();
}

void ScrollArea::BackgroundOverUpdate() {
  if (isBackgroundButtonDown) {
    Follow();
  } else {
    Coast();
  }
}

void ScrollArea::RemoveBackgroundOverUpdate() {
  InputManager::InputUpdated() -= {this, &ScrollArea::BackgroundOverUpdate};
  isSwipeScrollingInProgress = false;
  swipeCurrVelocity = 0;
}

void ScrollArea::SetTouchScrolling(bool allowed) {
  allowTouchScrolling = allowed;
  // A hidden area attaches nothing yet; OnShown does it from the stored flag.
  Listen(allowed && IsShown());
}

void ScrollArea::OnShown() {
  Listen(allowTouchScrolling);
  if (scrollBar) scrollBar->changed += {this, &ScrollArea::OnBarMoved};
  FitBar();
}

void ScrollArea::OnHidden() { Listen(false); }

void ScrollArea::Listen(bool listen) {
  if (!listen) {
    // Once this is cleared, a release that still arrives returns at once.
    isBackgroundButtonDown = false;
    RemoveBackgroundOverUpdate();
  }
  if (!backgroundUIItem) return;
  Button& background = *backgroundUIItem;
  if (listen) {
    background.hearsChildren = true;
    background.down += {this, &ScrollArea::BackgroundButtonDown};
    background.released += {this, &ScrollArea::BackgroundButtonRelease};
    // The flag is read when the listeners are attached, so setting it later takes effect only with
    // the next Listen(true). OnWheel tests it again, so clearing it works at once.
    if (allowScrollWheel) background.wheeled += {this, &ScrollArea::OnWheel};
  } else {
    background.down -= {this, &ScrollArea::BackgroundButtonDown};
    background.released -= {this, &ScrollArea::BackgroundButtonRelease};
    background.wheeled -= {this, &ScrollArea::OnWheel};
  }
}

// Measured in this node and not in the container, which moves as it scrolls.
float ScrollArea::PointerPlace() const { return Along(scrollAxes, backgroundUIItem->TouchIn(OwnNode())); }

void ScrollArea::Follow() {
  const float place = PointerPlace();
  const float distance = m_pointerPlace - place;
  if (!m_dragging) {
    // The stored place stays at the press until the threshold is reached, so slow movement adds
    // up: at 3 units an update, the third makes 9 and starts the drag, and the content then moves
    // by all 9.
    if (std::abs(distance) < kDragThreshold || Range() <= 0) return;
    m_dragging = true;
    InputManager::ClaimPress(*backgroundUIItem);
  }
  m_pointerPlace = place;
  if (const float seconds = Clock::UnscaledDeltaTime(); seconds > 0) {
    // A running average, weighted by the time passed. Moving 5 units in 0.01 s is 500 per second
    // at a weight of 0.2, which takes a speed of 0 to 100.
    swipeCurrVelocity = Lerp(swipeCurrVelocity, distance / seconds, seconds / kVelocityMemory);
  }
  ScrollBy(distance);
}

void ScrollArea::Coast() {
  const float seconds = Clock::UnscaledDeltaTime();
  const float before = m_value;
  // The exponential makes the slowdown independent of the frame rate: after 0.25 s about 37% of
  // the speed is left.
  swipeCurrVelocity *= std::exp(-kSwipeFriction * seconds);
  ScrollBy(swipeCurrVelocity * seconds);
  // An unchanged value means that the content has reached an end, so the swipe stops there.
  if (m_value == before || std::abs(swipeCurrVelocity) < kSlowestSwipe) RemoveBackgroundOverUpdate();
}

void ScrollArea::ScrollBy(float distance) {
  if (Range() <= 0 || distance == 0) return;
  SetValue((ContentContainerOffset()[IndexOf(scrollAxes)] + distance) / Range());
}

void ScrollArea::OnWheel(float notches) {
  if (!allowTouchScrolling || !allowScrollWheel || isBackgroundButtonDown) return;
  // Ends a swipe, which would otherwise go on moving the content after the notch.
  RemoveBackgroundOverUpdate();
  ScrollBy(-notches * kWheelStep);
}

void ScrollArea::OnBarMoved() {
  if (scrollBar->Value() == m_value) return;
  RemoveBackgroundOverUpdate();
  SetValue(scrollBar->Value());
}

// Content that is shorter than the view stays at the start.
void ScrollArea::PlaceContent() {
  Vec3 offset = ContentContainerOffset();
  offset[IndexOf(scrollAxes)] = std::max(Range(), 0.0f) * m_value;
  SetContentContainerOffset(offset);
  if (scrollBar) scrollBar->SetValue(m_value);
  if (!isNotScroll) OnScroll(this);
}

// With nothing to scroll, the bar's parts are hidden. Its own node is left to the window.
void ScrollArea::FitBar() {
  if (!scrollBar) return;
  const bool scrolls = Range() > kNegligibleRange;
  for (const Ref<Button>& part : {scrollBar->thumb, scrollBar->track}) {
    if (part) part->SetActive(scrolls);
  }
  // The thumb takes the share of the bar that the view takes of the content: 300 * 200 / 1000 =
  // 60.
  if (scrolls) scrollBar->SetThumbLength(scrollBar->Length() * visibleAreaLength / contentLength);
  scrollBar->SetValue(m_value);
}

}  // namespace kelm
