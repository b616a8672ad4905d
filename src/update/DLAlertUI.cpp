/*
 * Shows one alert at a time and hands its outcome to a callback. DLAlertUI takes the item whose
 * place in itemObjs is the type's value, activates it alone and passes the callback on. The item
 * then waits for a click, for an Answer from outside or, without buttons, for a two-second timer;
 * each of these ends in DLAlertItemUI::Answer.
 */
#include "update/DLAlertUI.h"

#include "core/utility/Texts.h"
#include "engine/platform/Application.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(DLAlertUI, Component, FIELDS(itemObjs));
COMPONENT(DLAlertItemUI, Component, FIELDS(contentTemp, contentObj), OPTIONAL(btns));

constexpr float kNoticeSeconds = 2;

void DLAlertUI::Show(DLAlertType type, DLAlertCallback callback, const List<std::string>& args) {
  const Ref<DLAlertItemUI> chosen = itemObjs[static_cast<int>(type)];
  // A question waits for the player, not for a load, so its frames keep to the display's beat.
  Application::SetUnpaced(false);
  SetActive(true);
  for (const Ref<DLAlertItemUI>& item : itemObjs) item->SetActive(item == chosen);
  chosen->Show(type, std::move(callback), args);
}

bool DLAlertUI::Shows(DLAlertType type) const {
  const Ref<DLAlertItemUI> item = itemObjs[static_cast<int>(type)];
  // An answered item keeps its own active flag, since only the parent is hidden, so both must be
  // looked at.
  return GetNode()->IsActiveInHierarchy() && item->GetNode()->IsActiveSelf();
}

std::optional<std::string> DLAlertUI::Question() const {
  if (!GetNode()->IsActiveInHierarchy()) return std::nullopt;
  for (const Ref<DLAlertItemUI>& item : itemObjs) {
    if (item->GetNode()->IsActiveSelf() && item->HasButtons()) return item->Text();
  }
  return std::nullopt;
}

bool DLAlertUI::Answer(DLAlertType type, int button) {
  if (!Shows(type)) return false;
  itemObjs[static_cast<int>(type)]->Answer(button);
  return true;
}

void DLAlertItemUI::Show(DLAlertUI::DLAlertType type, DLAlertUI::DLAlertCallback callback,
                         const List<std::string>& args) {
  mType = type;
  mCallback = std::move(callback);
  // The template keeps its "xxx" unfilled, so the item can be shown again with other arguments.
  contentTemp->SetActive(false);
  contentObj->SetText(Utility::getContentFromString(contentTemp->GetText(), args));
  // A timer left from an earlier Show would close this alert too soon.
  CancelAllCalls();
  if (btns.IsEmpty()) CallAfter(kNoticeSeconds, {this, &DLAlertItemUI::CloseByItself});
}

std::string DLAlertItemUI::Text() const { return contentObj->GetText(); }

void DLAlertItemUI::OnCreated() {
  for (const Ref<Button>& button : btns) button->clicked += {this, &DLAlertItemUI::OnClick};
}

void DLAlertItemUI::OnHidden() { CancelAllCalls(); }

void DLAlertItemUI::OnClick(const Ref<Button>& button) { Answer(btns.IndexOf(button)); }

void DLAlertItemUI::CloseByItself() { Answer(DLAlertUI::kNoButton); }

// The callback may show the next alert.
void DLAlertItemUI::Answer(int button) {
  // Hiding after the callback would hide an alert that the callback has just shown.
  GetNode()->GetComponentInParent<DLAlertUI>()->SetActive(false);
  // mCallback is emptied before the call, so a callback that shows this same item again keeps its
  // new one.
  std::exchange(mCallback, nullptr)(mType, button);
}

}  // namespace kelm
