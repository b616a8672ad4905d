/*
 * Shows at most one of the three recording hints, driven by the UI_Chat notices that a voice
 * button raises. The same event also carries notices for other listeners, so type and button
 * number decide whether one matters here.
 */
#include "features/chat/voice/ChatVoiceControl.h"

#include "engine/scene/Registration.h"
#include "features/chat/ChatMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(ChatVoiceControl, Component, FIELDS(forbidden, cancel, normal, state), HANDLERS(ForbiddenClicked));

namespace {

using RetnType = ChatMgr::ChatRetnType;

}  // namespace

void ChatVoiceControl::OnShown() {
  HideAll();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Chat, {this, &ChatVoiceControl::Control});
}

void ChatVoiceControl::OnHidden() { HideAll(); }

void ChatVoiceControl::HideAll() {
  forbidden->SetActive(false);
  cancel->SetActive(false);
  normal->SetActive(false);
}

void ChatVoiceControl::Control(const Any& notice) {
  const auto retn = As<ChatMgr::ChatRetnObj>(notice);
  // The payload must be an int equal to this button's number. A PlayAudio notice carries a string
  // and is dropped here.
  if (!retn || As<int>(retn->obj) != state) return;
  switch (retn->type) {
    case RetnType::Forbidden:
      // The refusal outlasts the finger: the other cases leave it alone, so it stays until it is
      // clicked or the component is hidden.
      forbidden->SetActive(true);
      cancel->SetActive(false);
      normal->SetActive(false);
      break;
    case RetnType::Cancel:
      cancel->SetActive(true);
      normal->SetActive(false);
      break;
    case RetnType::Normal:
      cancel->SetActive(false);
      normal->SetActive(true);
      break;
    case RetnType::Send:
      cancel->SetActive(false);
      normal->SetActive(false);
      break;
    default:
      break;
  }
}

void ChatVoiceControl::ForbiddenClicked() { forbidden->SetActive(false); }

}  // namespace kelm
