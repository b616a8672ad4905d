#include "engine/toolkit/controls/Button.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"

namespace kelm {

COMPONENT(Button, Component, FIELDS(press, click, release, hearsChildren, spends, closes));

Vec2 Button::TouchIn(const Node& space) const {
  const Ref<Camera> camera = GetCamera();
  return camera ? Vec2(space.ToLocal(camera->ScreenToWorldPoint({m_touch.position, 0}))) : Vec2(0);
}

bool Button::IsClickable() const {
  const Ref<BoxCollider> area = GetComponent<BoxCollider>();
  return area && area->IsEnabled();
}

void Button::SetClickable(bool clickable) {
  if (const Ref<BoxCollider> area = GetComponent<BoxCollider>()) area->SetEnabled(clickable);
}

Ref<Button> Button::ParentButton() const { return Parent() ? Parent()->GetComponentInParent<Button>() : nullptr; }

Ref<Camera> Button::GetCamera() const {
  Ref<Camera> last;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->orthographic && !camera->targetTexture && camera->DrawsLayer(OwnNode().GetLayer())) last = camera;
  }
  return last;
}

// Any listener may destroy the button, hence the tests of `self`.
void Button::Click() {
  const Ref<Button> self = this;
  if (const Ref<Toggle> toggle = GetComponent<Toggle>(); toggle && toggle->IsEnabled()) toggle->OnClicked();
  if (self) clicked(self);
  if (self) click(self);
}

void Button::OnHidden() {
  if (m_held) Release(false);
}

void Button::Hold(const Pointer& pointer) {
  const Ref<Button> self = this;
  m_touch = pointer;
  m_held = true;
  m_pressed = true;
  down(self);
  if (self) press(self);
}

void Button::SetPressed(bool pressed) {
  const bool lifted = m_pressed && !pressed;
  m_pressed = pressed;
  if (lifted) up(this);
}

void Button::Release(bool inSight) {
  const Ref<Button> self = this;
  m_held = false;
  SetPressed(false);
  if (self) released(self);
  // What a template binds to the release is an action, and letting go of a button that went out of sight is nobody's
  // choice: a window that closes under a finger acts on nothing.
  if (self && inSight) release(self);
}

}  // namespace kelm
