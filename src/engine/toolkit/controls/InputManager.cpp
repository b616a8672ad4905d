#include "engine/toolkit/controls/InputManager.h"

#include <optional>

#include "engine/physics/BoxCollider.h"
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
// A button that has slid further than this on the screen since it was clicked no longer stands where it was aimed at.
constexpr float kMovedDistance = 6;

List<Ptr<Press>> presses;

// The double tap is timed by the real clock. A click counts from the frame that reads it, and a press from the moment
// the desktop took it in: the mouse's changes are read one a frame, so in slow frames a press is read well after it
// came, and the frames' clock would stretch a quick double tap past its time.
double Now() { return Clock::RealTime(); }
double DownAt(int fingerId) { return fingerId == Pointer::kMouse ? Input::MouseChangedAt() : Now(); }

// Where and when a click last spent, or took its closing button out of sight, as a window that closes on its answer
// does. The second tap of that double tap would land on whatever the closing uncovered or the answer put there, which
// nobody chose, or would spend again. A spending button that goes out of sight within the time of a double tap, its
// window closed by the answer, guards its place for that time again from then: the answer may come just before the
// second tap.
struct SpentTap {
  Vec2 position;
  double at;
  Ref<Button> button;  // Until it goes out of sight.
  bool watched = false;
};
std::optional<SpentTap> spentTap;

// Where and when any button was last clicked, and where that button then stood. The second tap of a double tap
// belongs to that button, as long as it stands there for what it stood for: if the click closed it, moved it, or put
// another button in its place (a window it opened, what its closing uncovered, the next row of a list that closed
// up), that tap comes to nothing rather than press what nobody chose. A button still there takes it, so a double tap
// on it acts twice.
struct Click {
  Vec2 position;
  double at;
  Ref<Button> button;
  Vec2 place;
  bool replaced = false;  // its cell has been given another entry since
};
std::optional<Click> lastClick;
// The button whose click is running, and whether the click gave its cell another entry.
Ref<Button> clicking;
bool clickingReplaced = false;

Vec2 PlaceOf(const Button& button) {
  const Ref<Camera> camera = button.GetCamera();
  const Ref<BoxCollider> area = button.GetComponent<BoxCollider>();
  return camera && area ? Vec2(camera->WorldToScreenPoint(area->WorldBounds().center)) : Vec2(0);
}

bool StillThere(const Click& click) {
  return click.button && click.button->IsShown() && !click.replaced &&
         Distance(PlaceOf(*click.button), click.place) <= kMovedDistance;
}

bool FollowsLastClick(Vec2 position, double at) {
  return lastClick && at - lastClick->at < Button::kDoubleTapSeconds &&
         Distance(position, lastClick->position) <= kDoubleTapDistance;
}

bool IsSpentTap(Vec2 position, double at) {
  return spentTap && at - spentTap->at < Button::kDoubleTapSeconds &&
         (Distance(position, spentTap->position) <= kDoubleTapDistance ||
          (spentTap->button && ButtonAt(position) == spentTap->button));
}

bool Swallows(Vec2 position, double at) {
  if (IsSpentTap(position, at)) return true;
  return FollowsLastClick(position, at) && (ButtonAt(position) != lastClick->button || !StillThere(*lastClick));
}

bool IsInside(const Ref<Button>& button, const Node& node) {
  for (const Node* up = button ? &button->OwnNode() : nullptr; up; up = up->RawParent()) {
    if (up == &node) return true;
  }
  return false;
}

void WatchSpentTap() {
  if (!spentTap || !spentTap->watched) return;
  const double now = Now();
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

void Forget() {
  spentTap.reset();
  lastClick.reset();
}

void Begin(int fingerId, Vec2 position) {
  Application::FocusChanged() += &OnFocusChanged;
  PressComing()(position);
  const double at = DownAt(fingerId);
  const Ptr<Press> press = New<Press>(fingerId, position, at);
  if (Swallows(position, at)) {
    Forget();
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
  const Ref<Button> target = press->Target();
  // The second tap of a double tap came down on the button that the first clicked, and the first click's answer has
  // since moved it or given it another entry: it is lifted from what nobody chose.
  if (phase == TouchPhase::Canceled || (target && FollowsLastClick(press->Start(), press->At()) &&
                                        target == lastClick->button && !StillThere(*lastClick))) {
    if (phase == TouchPhase::Ended) Forget();
    return press->Cancel();
  }
  const bool spends = target && target->spends;
  const bool closes = target && target->closes;
  const Vec2 place = target ? PlaceOf(*target) : position;
  // A spending click guards its place even while its button stays: an answer may yet put another button there, as
  // a list does that rebuilds its rows and moves the next one up under the finger. The click may destroy it.
  clicking = target;
  clickingReplaced = false;
  const bool clicked = press->End();
  clicking = nullptr;
  if (clicked && (spends || (closes && !(target && target->IsShown())))) {
    spentTap = SpentTap{position, Now(), target, spends && target && target->IsShown()};
  }
  if (clicked) lastClick = Click{position, Now(), target, place, clickingReplaced};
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

bool SwallowsTapAt(Vec2 screenPoint) { return Swallows(screenPoint, Now()); }

void Replaced(const Node& node) {
  if (lastClick && IsInside(lastClick->button, node)) lastClick->replaced = true;
  if (IsInside(clicking, node)) clickingReplaced = true;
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

Signal<Vec2>& PressComing() {
  static Signal<Vec2> signal;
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
