/*
 * On an input update, turns the keyboard's height into interface units and lifts the panel by as
 * much as the keyboard's top passes the input. Lifts are measured from the resting place noted in
 * Init, so they do not add up, and Uninit returns the panel there.
 */
#include "ui/framework/screen/KeyboardToMove.h"

#include "core/GlobalSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/InputManager.h"

namespace kelm {

constexpr int iTitleHeight = 5;

void KeyboardToMove::Init(const Ref<Node>& tran, Vec3 inputdownpos) {
  // Puts back a panel still held from before and drops its subscription, so that the handler is
  // not added twice.
  Uninit();
  transform = tran;
  vOrign = tran->Position();
  vInputDownPos = inputdownpos;
  InputManager::InputUpdated() += {this, &KeyboardToMove::KeyboardStateUpdate};
}

void KeyboardToMove::Uninit() {
  InputManager::InputUpdated() -= {this, &KeyboardToMove::KeyboardStateUpdate};
  if (transform) transform->SetPosition(vOrign);
  transform = nullptr;
  moveHeight = 0;
}

void KeyboardToMove::KeyboardStateUpdate() {
  const float keyboard = getHeightByScreen(GetKeyboardAreaHeight());
  if (std::exchange(moveHeight, keyboard) == keyboard || !transform) return;
  // Heights start at the screen's bottom but positions at its middle: in a view 1000 high, a
  // keyboard of 400 ends at -100, so an input at -300 is lifted by 200.
  const float keyboardTop = keyboard - getHeightByScreen(Screen::Height() / 2);
  transform->SetPosition(vOrign + kUp * std::max(keyboardTop - vInputDownPos.y, 0.0f));
}

int KeyboardToMove::GetKeyboardAreaHeight() const {
  if (Application::Platform() != PlatformKind::Android || !NativeBridge::IsAvailable()) return 0;
  // The native side answers with the frame's height.
  const auto visible = NativeBridge::Call<int64_t>(NativeBridge::kActivity, "getWindowVisibleDisplayFrame");
  return Screen::Height() + iTitleHeight - static_cast<int>(visible);
}

float KeyboardToMove::getHeightByScreen(float pixels) const {
  const float designTallness = static_cast<float>(GlobalSettings::GameHeight) / GlobalSettings::GameWidth;
  const float tallness = static_cast<float>(Screen::Height()) / Screen::Width();
  return std::max(tallness / designTallness, 1.0f) * GlobalSettings::GameHeight * pixels / Screen::Height();
}

}  // namespace kelm
