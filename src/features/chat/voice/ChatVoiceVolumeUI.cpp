/*
 * Lights part of a row of icons according to the volume in a UI_Chat notice, counting from the
 * last icon.
 */
#include "features/chat/voice/ChatVoiceVolumeUI.h"

#include "base/Checked.h"
#include "engine/scene/Registration.h"
#include "features/chat/ChatMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(ChatVoiceVolumeUI, Component, FIELDS(volumeIcons));

namespace {

constexpr int kVolumePerIcon = 4;

}  // namespace

void ChatVoiceVolumeUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Chat, {this, &ChatVoiceVolumeUI::Control});
}

void ChatVoiceVolumeUI::Control(const Any& notice) {
  const auto retn = As<ChatMgr::ChatRetnObj>(notice);
  if (!retn || retn->type != ChatMgr::ChatRetnType::Volume) return;
  // A volume of 9 gives level 2 and lights the last three icons. Zero, or a payload that is no
  // int, still lights one.
  const int level = Divide(As<int>(retn->obj).value_or(0), kVolumePerIcon);
  const int count = volumeIcons.Count();
  for (int i = 0; i < count; ++i) volumeIcons[count - 1 - i]->SetActive(i <= level);
}

}  // namespace kelm
