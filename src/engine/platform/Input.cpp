#include "engine/platform/Input.h"

#include <array>

#include <algorithm>
#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "engine/platform/HostWindow.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"

namespace kelm::Input {
namespace {

// A bank of keys or buttons. Codes come from stored bindings, so any number may be asked about.
template <class Code>
class Switches {
 public:
  bool Held(Code code) const { return Test(m_held, code); }
  bool WentDown(Code code) const { return Test(m_changed, code) && Held(code); }
  bool WentUp(Code code) const { return Test(m_changed, code) && !Held(code); }
  bool AnyHeld() const { return m_held.any(); }
  bool AnyChanged() const { return m_changed.any(); }
  const auto& HeldBits() const { return m_held; }

  void BeginFrame() { m_changed.reset(); }

  // False when the switch has already changed in this frame, which a second change would hide.
  bool Set(Code code, bool down) {
    const auto index = static_cast<size_t>(code);
    if (index >= kCount || m_held[index] == down) return true;
    if (m_changed[index]) return false;
    m_held[index] = down;
    m_changed[index] = true;
    return true;
  }

  void ReleaseAll() {
    m_changed |= m_held;
    m_held.reset();
  }

 private:
  static constexpr auto kCount = static_cast<size_t>(Code::Count);

  static bool Test(const std::bitset<kCount>& bits, Code code) {
    const auto index = static_cast<size_t>(code);
    return index < kCount && bits[index];
  }

  std::bitset<kCount> m_held;
  std::bitset<kCount> m_changed;
};

// One frame's input. Each Take answers false when its event has to wait for the next frame.
struct Frame {
  void Begin(bool typing) {
    // A key held while a field had the keyboard stays the field's until it is released.
    typedKeys = typed ? keys.HeldBits() : typedKeys & keys.HeldBits();
    typed = typing;
    keys.BeginFrame();
    for (size_t index = 0; index < releasing.size(); ++index) {
      if (releasing[index]) keys.Set(static_cast<Key>(index), false);
    }
    releasing.reset();
    buttons.BeginFrame();
    firstKeyDown = Key::None;
    mouseDelta = {};
    wheel = 0;
    keystrokes.clear();
    std::erase_if(touches, [](const TouchPoint& touch) { return touch.IsOver(); });
    for (TouchPoint& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
    }
  }

  bool Take(const MouseMoveEvent& event) {
    if (event.position == mousePosition) return true;
    if (buttons.AnyChanged()) return false;
    mouseDelta += event.position - mousePosition;
    mousePosition = event.position;
    return true;
  }

  bool Take(const MouseButtonEvent& event) {
    // What was typed into a field in this frame is that field's: a press that may hand the keyboard to another
    // waits for the next frame.
    if (event.down && typed && !keystrokes.empty()) return false;
    // The way to where a drag begins is no part of the drag.
    if (event.down && !buttons.AnyHeld() && !buttons.AnyChanged()) mouseDelta = {};
    if (!buttons.Set(event.button, event.down)) return false;
    buttonChangedAt[static_cast<size_t>(event.button)] = event.at;
    return true;
  }

  bool Take(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool Take(const KeyEvent& event) {
    const auto index = static_cast<size_t>(event.key);
    if (index < releasing.size() && releasing[index]) {
      // A field reads keystrokes, not presses: while it has the keyboard, a key struck again in this frame is typed
      // at once, where a press would wait a frame for each repeat and a quick typist's letters would lag behind.
      if (!typed) return false;
      if (event.down) Stroke(event.key);
      return true;
    }
    const bool repeated = keys.Held(event.key);
    if (!keys.Set(event.key, event.down)) {
      if (event.down || index >= releasing.size()) return false;
      // A key that went down in this frame goes up in the next, and what comes after it need not wait: a typist
      // presses more keys in a frame than one.
      releasing.set(index);
      return true;
    }
    if (!event.down) return true;
    if (!repeated && firstKeyDown == Key::None) firstKeyDown = event.key;
    Stroke(event.key);
    return true;
  }

  void Stroke(Key key) {
    // While it composes, the editing keys are the input method's.
    if (!composition.empty()) return;
    keystrokes.push_back({.key = key,
                          .control = keys.Held(Key::LeftControl) || keys.Held(Key::RightControl),
                          .shift = keys.Held(Key::LeftShift) || keys.Held(Key::RightShift)});
  }

  bool Take(const TextEvent& event) {
    // A click may be about to give the focus to the field that this text is meant for.
    if (buttons.AnyChanged()) return false;
    composition.clear();
    keystrokes.push_back({.text = event.text});
    return true;
  }

  bool Take(const CompositionEvent& event) {
    if (buttons.AnyChanged()) return false;
    composition = event.text;
    return true;
  }

  bool Take(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &TouchPoint::fingerId);
    if (touch == touches.end()) return event.phase != TouchPhase::Began || BeginTouch(event);
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    if (pointingFinger == event.fingerId) PointWith(*touch);
    return true;
  }

  bool Take(const ReleaseAllEvent&) {
    if (keys.AnyChanged() || buttons.AnyChanged()) return false;
    keys.ReleaseAll();
    buttons.ReleaseAll();
    for (TouchPoint& touch : touches) touch.phase = TouchPhase::Canceled;
    pointingFinger.reset();
    composition.clear();
    return true;
  }

  bool BeginTouch(const TouchEvent& event) {
    if (std::ranges::all_of(touches, &TouchPoint::IsOver)) {
      if (!buttons.Set(MouseButton::Left, true)) return false;
      pointingFinger = event.fingerId;
      mousePosition = event.position;
    }
    touches.push_back({.fingerId = event.fingerId, .position = event.position});
    return true;
  }

  void PointWith(const TouchPoint& touch) {
    mousePosition = touch.position;
    mouseDelta = touch.delta;
    if (!touch.IsOver()) return;
    buttons.Set(MouseButton::Left, false);
    pointingFinger.reset();
  }

  Switches<Key> keys;
  Key firstKeyDown = Key::None;
  Switches<MouseButton> buttons;
  std::array<double, static_cast<size_t>(MouseButton::Count)> buttonChangedAt{};
  glm::vec2 mousePosition{};
  glm::vec2 mouseDelta{};
  float wheel = 0;
  std::vector<TouchPoint> touches;
  std::optional<int> pointingFinger;
  std::vector<Keystroke> keystrokes;
  std::string composition;
  bool typed = false;  // a field had the keyboard at some moment of this frame
  std::bitset<static_cast<size_t>(Key::Count)> typedKeys;
  std::bitset<static_cast<size_t>(Key::Count)> releasing;  // released in the frame after the one they went down in

  bool IsTyped(Key key) const {
    const auto index = static_cast<size_t>(key);
    return typed || (index < typedKeys.size() && typedKeys[index]);
  }
};

Frame frame;
std::deque<InputEvent> queue;
bool typing = false;
std::string ownClipboard;  // used when there is no desktop to share one with

// Whether a press is still to be read, or read and not yet let go.
bool PressIsPending() {
  if (frame.buttons.AnyHeld()) return true;
  return std::ranges::any_of(queue, [](const InputEvent& event) {
    return std::holds_alternative<MouseButtonEvent>(event) || std::holds_alternative<TouchEvent>(event);
  });
}

const FrameTask kReadDevices(FramePhase::Input, &BeginFrame);

}  // namespace

bool KeyDown(Key key) { return !frame.IsTyped(key) && frame.keys.WentDown(key); }
bool KeyHeld(Key key) { return !frame.IsTyped(key) && frame.keys.Held(key); }
bool KeyUp(Key key) { return !frame.IsTyped(key) && frame.keys.WentUp(key); }
Key FirstKeyDown() { return frame.typed ? Key::None : frame.firstKeyDown; }

bool MouseDown(MouseButton button) { return frame.buttons.WentDown(button); }
bool MouseHeld(MouseButton button) { return frame.buttons.Held(button); }
bool MouseUp(MouseButton button) { return frame.buttons.WentUp(button); }
double MouseChangedAt(MouseButton button) { return frame.buttonChangedAt.at(static_cast<size_t>(button)); }
glm::vec2 MousePosition() { return frame.mousePosition; }
glm::vec2 MouseDelta() { return frame.mouseDelta; }
glm::vec2 MouseAxis() { return frame.mouseDelta / Screen::PixelDensity() * Clock::DeltaTime(); }
float Wheel() { return frame.wheel; }

std::span<const TouchPoint> Touches() { return frame.touches; }
int TouchCount() { return static_cast<int>(frame.touches.size()); }
const TouchPoint& TouchAt(int index) { return frame.touches.at(index); }

void StartTyping(glm::vec2 fieldLowerLeft, glm::vec2 fieldSize) {
  typing = true;
  frame.typed = true;
  if (HostWindow* window = HostWindow::OnDesktop()) window->StartTextInput(fieldLowerLeft, fieldSize);
}

void StopTyping() {
  typing = false;
  frame.composition.clear();
  HostWindow* window = HostWindow::OnDesktop();
  if (!window) return;
  // A press that takes the focus from one field may be giving it to another.
  if (PressIsPending()) {
    window->KeepTypingForPress();
  } else {
    window->StopTextInput();
  }
}

bool IsTyping() { return typing; }
std::span<const Keystroke> Keystrokes() { return frame.keystrokes; }
const std::string& Composition() { return frame.composition; }

std::string Clipboard() {
  const HostWindow* window = HostWindow::OnDesktop();
  return window ? window->Clipboard() : ownClipboard;
}

void SetClipboard(const std::string& text) {
  if (HostWindow* window = HostWindow::OnDesktop()) {
    window->SetClipboard(text);
  } else {
    ownClipboard = text;
  }
}

void Post(InputEvent event) {
  if (auto* button = std::get_if<MouseButtonEvent>(&event); button && button->at < 0) button->at = Clock::RealTime();
  queue.push_back(std::move(event));
}

void PostClick(glm::vec2 position, MouseButton button) {
  Post(MouseMoveEvent{position});
  Post(MouseButtonEvent{button, true});
  Post(MouseButtonEvent{button, false});
}

void PostKeyPress(Key key) {
  Post(KeyEvent{key, true});
  Post(KeyEvent{key, false});
}

void PostText(std::string_view text) { Post(TextEvent{std::string(text)}); }

bool HasQueuedEvents() { return !queue.empty(); }

void BeginFrame() {
  // The last frame's press has been handled: the text that the window turned on for it is wanted only by a field.
  HostWindow* window = HostWindow::OnDesktop();
  if (window && window->IsTypingForPress() && !typing && !PressIsPending()) window->StopTextInput();
  frame.Begin(typing);
  const auto take = [](const auto& event) { return frame.Take(event); };
  while (!queue.empty() && std::visit(take, queue.front())) queue.pop_front();
}

}  // namespace kelm::Input
