// Moves a container along one axis, by dragging, swiping, the wheel or a scroll bar. Lists derive from it.
//
// The container is at its parent's origin when the value is 0. The background button has to lie above the content in
// the tree, so that it hears the presses on it. Cutting the content to the view is a ClipArea's job.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/controls/ScrollAxis.h"

namespace kelm {

class Button;
class ScrollBar;

class ScrollArea : public Component {
 public:
  // 0 at the start and 1 at the end.
  float Value() const { return m_value; }
  // Clamps. Only a change moves the content and raises `OnScroll`.
  void SetValue(float value);

  // A change of either length keeps the content where it is, as far as it can stay there.
  float ContentLength() const { return contentLength; }
  void SetContentLength(float length);
  float VisibleAreaLength() const { return visibleAreaLength; }
  void SetVisibleAreaLength(float length);
  void ContentLengthVisibleAreaLengthChange(float previousContent, float newContent, float previousVisible,
                                            float newVisible);

  // (-x, y, z) of the container: both grow as later content comes into view.
  virtual Vec3 ContentContainerOffset() const;
  virtual void SetContentContainerOffset(Vec3 offset);

  // The listeners of the background's `down` and `released`, and of the input manager's update.
  void BackgroundButtonDown();
  void BackgroundButtonRelease();
  void BackgroundOverUpdate();
  // Stops following the pointer, and ends a swipe.
  void RemoveBackgroundOverUpdate();
  // Attaches or detaches the background's listeners. Switching off also ends a drag or a swipe.
  void SetTouchScrolling(bool allowed);

  Signal<Ref<ScrollArea>> OnScroll;

  ScrollAxis scrollAxes = ScrollAxis::YAxis;
  float contentLength = 1;
  float visibleAreaLength = 1;
  Ref<Node> contentContainer;
  Ref<Button> backgroundUIItem;  // optional
  Ref<ScrollBar> scrollBar;      // optional

  bool allowTouchScrolling = true;
  bool allowSwipeScrolling = true;
  bool allowScrollWheel = true;
  bool allowScrollMiddle = false;  // whether a release calls OnBackgroundButtonRelease
  bool isNotScroll = false;        // while set, `OnScroll` is silent and a change of length moves nothing

  bool isBackgroundButtonDown = false;
  bool isSwipeScrollingInProgress = false;
  float swipeCurrVelocity = 0;  // of the offset, per second

 protected:
  void OnShown() override;
  void OnHidden() override;
  virtual void OnBackgroundButtonRelease() {}

 private:
  float Range() const { return contentLength - visibleAreaLength; }
  void Listen(bool listen);
  float PointerPlace() const;
  void Follow();
  void Coast();
  void ScrollBy(float distance);
  void OnWheel(float notches);
  void OnBarMoved();
  void PlaceContent();
  void FitBar();

  float m_value = 0;
  float m_pointerPlace = 0;
  bool m_dragging = false;
};

}  // namespace kelm
