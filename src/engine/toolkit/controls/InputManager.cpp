#include "engine/toolkit/controls/InputManager.h"

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/toolkit/controls/Press.h"

namespace kelm::InputManager {
namespace {

// A second tap this near the first is the same double tap, though a finger never lands twice on one pixel.
constexpr float kDoubleTapDistance = 24;

List<Ptr<Press>> presses;

// Where and when a click last spent, or took its closing button out of sight, as a window that closes on its answer
// does. The second tap of that double tap would land on whatever the closing uncovered or the answer put there, which
// nobody chose. A spending button that goes out of sight within the time of a double tap, its window closed by the
// answer, guards its place for that time again from then: the answer may come just before the second tap.
struct SpentTap {
  Vec2 position;
  double at;
  Ref<Button> button;  // Until it goes out of sight.
  bool watched = false;
};
std::optional<SpentTap> spentTap;

// Where and when any button was last clicked. The second tap of a double tap belongs to that button: if the click
// has put another button in its place (a window it opened, or what its closing uncovered), that tap comes to nothing
// rather than press what nobody chose. A button still there takes it, so a double tap on it acts twice.
struct Click {
  Vec2 position;
  double at;
  Ref<Button> button;
};
std::optional<Click> lastClick;

bool IsSecondTapOnAnother(Vec2 position) {
  if (!lastClick || Clock::UnscaledTime() - lastClick->at >= Button::kDoubleTapSeconds ||
      Distance(position, lastClick->position) > kDoubleTapDistance) {
    return false;
  }
  return ButtonAt(position) != lastClick->button;
}

void WatchSpentTap() {
  if (!spentTap || !spentTap->watched) return;
  const double now = Clock::UnscaledTime();
  if (now - spentTap->at < Button::kDoubleTapSeconds && spentTap->button && spentTap->button->IsShown()) return;
  if (now - spentTap->at < Button::kDoubleTapSeconds) spentTap->at = now;
  spentTap->watched = false;
  spentTap->button = nullptr;
}

Ref<Button> NearestButton(const Camera& camera, Vec2 screenPoint) {
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  Ref<Button> nearest;
  float nearestDepth = kInfinity;
  for (const RayHit& hit : Physics::RaycastAll(ray, camera.farClip - camera.nearClip, camera.cullingMask)) {
    const Ref<Button> button = hit.node->GetComponent<Button>();
    if (!button || !button->IsShown() || ClipArea::Hides(*hit.node, hit.point)) continue;
    // By its middle, so that a thick hit area does not reach in front of what is drawn over it.
    const float depth = Dot(hit.collider->WorldBounds().center, ray.direction);
    if (depth < nearestDepth) {
      nearest = button;
      nearestDepth = depth;
    }
  }
  return nearest;
}

Ptr<Press> PressOf(int fingerId) {
  return presses.Find([&](const Ptr<Press>& press) { return press->FingerId() == fingerId; });
}

// Losing the focus lifts the mouse button, which must not count as a click on whatever it was holding.
void OnFocusChanged(bool focused) {
  if (focused) return;
  for (const Ptr<Press>& press : std::exchange(presses, {})) press->Cancel();
}

void Begin(int fingerId, Vec2 position) {
  Application::FocusChanged() += &OnFocusChanged;
  const Ptr<Press> press = New<Press>(fingerId, position);
  if (SwallowsTapAt(position)) {
    spentTap.reset();
    lastClick.reset();
    press->Drop();
  }
  presses.Add(press);
  AnyPress()(press->Target());
  press->Begin();
}

void Continue(int fingerId, Vec2 position, TouchPhase phase) {
  const Ptr<Press> press = PressOf(fingerId);
  if (!press) return;
  press->MoveTo(position);
  if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return;
  presses.Remove(press);
  if (phase == TouchPhase::Ended) {
    const Ref<Button> target = press->Target();
    const bool spends = target && target->spends;
    const bool closes = target && target->closes;
    // A spending click guards its place even while its button stays: an answer may yet put another button there, as
    // a list does that rebuilds its rows and moves the next one up under the finger. The click may destroy it.
    const bool clicked = press->End();
    if (clicked && (spends || (closes && !(target && target->IsShown())))) {
      spentTap = SpentTap{position, Clock::UnscaledTime(), target, spends && target && target->IsShown()};
    }
    if (clicked) lastClick = Click{position, Clock::UnscaledTime(), target};
  } else {
    press->Cancel();
  }
}

void ReadPointers() {
  for (const TouchPoint& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch.fingerId, touch.position);
    } else {
      Continue(touch.fingerId, touch.position, touch.phase);
    }
  }
  Continue(Pointer::kMouse, Input::MousePosition(), Input::MouseHeld() ? TouchPhase::Moved : TouchPhase::Ended);
  // The first finger also acts as the mouse, and must not press twice.
  if (Input::MouseDown() && Input::TouchCount() == 0) Begin(Pointer::kMouse, Input::MousePosition());
}

void ReadWheel() {
  if (Input::Wheel() == 0) return;
  Ref<Button> button = ButtonAt(Input::MousePosition());
  while (button && !button->wheeled.HasListeners()) button = button->ParentButton();
  if (button) button->wheeled(Input::Wheel());
}

void Update() {
  WatchSpentTap();
  ReadPointers();
  ReadWheel();
  InputUpdated()();
}

const FrameTask kTask(FramePhase::Controls, &Update);

}  // namespace

Ref<Button> ButtonAt(Vec2 screenPoint) {
  const List<Ref<Camera>> cameras = Camera::All();
  for (int i = cameras.Count() - 1; i >= 0; --i) {
    const Camera& camera = *cameras[i];
    if (!camera.orthographic || camera.targetTexture || !camera.PixelRect().Contains(screenPoint)) continue;
    if (const Ref<Button> button = NearestButton(camera, screenPoint)) return button;
  }
  return nullptr;
}

bool SwallowsTapAt(Vec2 screenPoint) {
  const bool spent = spentTap && Clock::UnscaledTime() - spentTap->at < Button::kDoubleTapSeconds &&
                     Distance(screenPoint, spentTap->position) <= kDoubleTapDistance;
  return spent || IsSecondTapOnAnother(screenPoint);
}

List<Ref<Button>> PressedButtons() {
  List<Ref<Button>> buttons;
  for (const Ptr<Press>& press : presses) buttons.Add(press->Target());
  return buttons;
}

List<Ref<Button>> NewlyPressedButtons() {
  List<Ref<Button>> buttons;
  for (const Ptr<Press>& press : presses) {
    if (press->IsNew()) buttons.Add(press->Target());
  }
  return buttons;
}

Signal<Ref<Button>>& AnyPress() {
  static Signal<Ref<Button>> signal;
  return signal;
}

Signal<>& InputUpdated() {
  static Signal<> signal;
  return signal;
}

bool IsAnyTouchOver(const Button& button) {
  return presses.Exists([&](const Ptr<Press>& press) { return ButtonAt(press->Position()).Get() == &button; });
}

void ClaimPress(const Button& dragged) {
  for (const Ptr<Press>& press : presses) {
    if (press->Holds(dragged)) press->GiveTo(dragged);
  }
}

}  // namespace kelm::InputManager
