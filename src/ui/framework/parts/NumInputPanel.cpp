#include "ui/framework/parts/NumInputPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

std::string Grouped(std::string_view digits) {
  const std::optional<uint64_t> number = ParseUInt64(digits);
  return number ? Format("{0:N0}", *number) : "";
}

}  // namespace

COMPONENT(NumInputValue, Component, FIELDS(value));
COMPONENT(NumInputPanel, Component, FIELDS(Nums, typed), HANDLERS(Hide));

void NumInputPanel::OnStarted() {
  Component::OnStarted();
  for (int k = Nums.Count() - 1; k >= 0; --k) {
    Ref<NumInputValue> key = Nums[k]->GetComponent<NumInputValue>();
    if (!key) key = Nums[k]->GetNode()->AddComponent<NumInputValue>();
    key->value = k;
    Nums[k]->clicked -= {this, &NumInputPanel::numClickEvent};
    Nums[k]->clicked += {this, &NumInputPanel::numClickEvent};
  }
}

void NumInputPanel::Show(const Ref<sp2dUILabel>& label, Action changeAction, Action HideAction) {
  _controlLabel = label;
  _changeAction = changeAction;
  _HideAction = HideAction;
  if (typed) typed->SetText(label ? label->GetText() : "");
  SetActive(true);
  TakeKeyboard(true);
}

void NumInputPanel::Hide() {
  TakeKeyboard(false);
  SetActive(false);
  _controlLabel = nullptr;
  _changeAction = nullptr;
  if (const Action hidden = std::exchange(_HideAction, nullptr)) hidden();
}

void NumInputPanel::OnHidden() { TakeKeyboard(false); }

void NumInputPanel::numClickEvent(const Ref<Button>& pressed) {
  if (const Ref<NumInputValue> key = pressed->GetComponent<NumInputValue>()) Press(key->value);
}

void NumInputPanel::Press(int32_t value) {
  if (!_controlLabel) return;
  std::string text = ReplaceAll(_controlLabel->GetText(), ",", "");
  if (value == kDelete) {
    text = text.size() >= 2 ? Grouped(std::string_view(text).substr(0, text.size() - 1)) : "";
  } else if (value == kClear) {
    text.clear();
  } else {
    if (text.size() <= kMaxDigits - 1) text += std::to_string(value);
    text = Grouped(text);
  }
  _controlLabel->SetText(text);
  if (_changeAction) _changeAction();
  // The owner may have bounded the number in the label as it heard the change.
  if (typed && _controlLabel) typed->SetText(_controlLabel->GetText());
}

// The input method opens beside the keys, so that it covers neither them nor the label they edit. The keys are those
// of the panel that holds them: a veil behind them, however large, is not the keypad.
void NumInputPanel::TakeKeyboard(bool taken) {
  if (taken == m_hasKeyboard) return;
  m_hasKeyboard = taken;
  if (!taken) {
    InputManager::PressComing() -= {this, &NumInputPanel::OnPressComing};
    InputManager::InputUpdated() -= {this, &NumInputPanel::ReadKeyboard};
    return Input::StopTyping();
  }
  InputManager::PressComing() += {this, &NumInputPanel::OnPressComing};
  InputManager::InputUpdated() += {this, &NumInputPanel::ReadKeyboard};
  const Node& pad = *GetNode();
  const Ref<Node> panel = Nums.IsEmpty() || !Nums[0] ? nullptr : Nums[0]->Parent();
  const Bounds bounds = SubtreeBounds(panel ? *panel : pad, pad);
  const Ref<Camera> camera = Camera::ForLayer(pad.GetLayer());
  const auto onScreen = [&](Vec3 point) {
    return camera ? Vec2(camera->WorldToScreenPoint(pad.ToWorld(point))) : Vec2(0);
  };
  m_keysLow = onScreen(bounds.center - bounds.size / 2.0f);
  m_keysHigh = onScreen(bounds.center + bounds.size / 2.0f);
  Input::StartTyping(m_keysLow, m_keysHigh - m_keysLow);
}

bool NumInputPanel::OnKeys(Vec2 point) const {
  return point.x >= m_keysLow.x && point.y >= m_keysLow.y && point.x <= m_keysHigh.x && point.y <= m_keysHigh.y;
}

// A press beside the keys closes the keypad before it finds its button, and goes on to what it fell on: a tap on a
// button beside it is not spent on closing it.
void NumInputPanel::OnPressComing(Vec2 point) {
  if (!OnKeys(point)) Hide();
}

void NumInputPanel::ReadKeyboard() {
  const Ref<NumInputPanel> self = this;
  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (!self || !m_hasKeyboard) return;
    if (stroke.text.size() == 1 && stroke.text[0] >= '0' && stroke.text[0] <= '9') {
      Press(stroke.text[0] - '0');
    } else if (stroke.key == Key::Backspace || stroke.key == Key::Delete) {
      Press(kDelete);
    } else if (stroke.key == Key::Return || stroke.key == Key::KeypadEnter || stroke.key == Key::Escape) {
      Hide();
    }
  }
}

}  // namespace kelm
