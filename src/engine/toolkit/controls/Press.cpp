#include "engine/toolkit/controls/Press.h"

#include "engine/scene/Clock.h"
#include "engine/toolkit/controls/InputManager.h"

namespace kelm {
namespace {

// Within this many pixels a pointer has not slid off, even if the button has shrunk or moved from under it.
constexpr float kSteadyDistance = 6;

}  // namespace

Press::Press(int fingerId, Vec2 position, double at)
    : m_pointer{fingerId, position, position},
      m_at(at),
      m_firstFrame(Clock::FrameNumber()),
      m_target(InputManager::ButtonAt(position)) {}

void Press::Drop() { m_target = nullptr; }

bool Press::IsNew() const { return m_firstFrame == Clock::FrameNumber(); }

// A button that was hidden has let go by itself, and another finger may hold it by now.
bool Press::Holds(const Button& button) const { return button.IsHeld() && button.Touch().fingerId == FingerId(); }

void Press::Begin() {
  for (Ref<Button> button = m_target; button; button = button->ParentButton()) {
    if (button == m_target || button->hearsChildren) m_held.Add(button);
  }
  for (const Ref<Button>& button : m_held) {
    if (m_isDrag) break;
    if (button && button->IsShown() && !button->IsHeld()) button->Hold(m_pointer);
  }
}

void Press::MoveTo(Vec2 position) {
  m_pointer.position = position;
  for (const Ref<Button>& button : m_held) {
    if (button && Holds(*button)) button->m_touch = m_pointer;
  }
  if (m_target && Holds(*m_target) && !m_isDrag) m_target->SetPressed(IsOverTarget());
}

void Press::GiveTo(const Button& dragged) {
  m_isDrag = true;
  for (const Ref<Button>& button : m_held) {
    if (button.Get() != &dragged) LetGo(button);
  }
}

bool Press::End() {
  bool clicked = false;
  if (m_target && Holds(*m_target) && m_target->IsPressed() && !m_isDrag) {
    m_target->SetPressed(false);
    if (m_target) m_target->Click();
    clicked = true;
  }
  Cancel();
  return clicked;
}

void Press::Cancel() {
  for (const Ref<Button>& button : m_held) LetGo(button);
}

bool Press::IsOverTarget() const {
  if (!m_target->IsClickable()) return false;
  return Distance(m_pointer.position, m_pointer.start) <= kSteadyDistance ||
         InputManager::ButtonAt(m_pointer.position) == m_target;
}

void Press::LetGo(const Ref<Button>& button) {
  if (button && Holds(*button)) button->Release();
}

}  // namespace kelm
