#include "ui/framework/parts/NumInputPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

std::string Grouped(std::string_view digits) {
  const std::optional<uint64_t> number = ParseUInt64(digits);
  return number ? Format("{0:N0}", *number) : "";
}

}  // namespace

COMPONENT(NumInputValue, Component, FIELDS(value));
COMPONENT(NumInputPanel, Component, FIELDS(Nums), HANDLERS(Hide));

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
  SetActive(true);
}

void NumInputPanel::Hide() {
  SetActive(false);
  _controlLabel = nullptr;
  _changeAction = nullptr;
  if (const Action hidden = std::exchange(_HideAction, nullptr)) hidden();
}

void NumInputPanel::numClickEvent(const Ref<Button>& pressed) {
  if (!_controlLabel) return;
  const Ref<NumInputValue> key = pressed->GetComponent<NumInputValue>();
  if (!key) return;
  std::string text = ReplaceAll(_controlLabel->GetText(), ",", "");
  if (key->value == kDelete) {
    text = text.size() >= 2 ? Grouped(std::string_view(text).substr(0, text.size() - 1)) : "";
  } else if (key->value == kClear) {
    text.clear();
  } else {
    if (text.size() <= kMaxDigits - 1) text += std::to_string(key->value);
    text = Grouped(text);
  }
  _controlLabel->SetText(text);
  if (_changeAction) _changeAction();
}

}  // namespace kelm
