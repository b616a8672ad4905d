/*
 * Switches the optional chat extension node on for chat and off for mail, and does nothing without
 * it.
 */
#include "features/social/windows/SocialRightControl.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(SocialRightControl, Component, OPTIONAL(chatExtend));

void SocialRightControl::ShowChat() {
  if (chatExtend) chatExtend->SetActive(true);
}

void SocialRightControl::ShowMail() {
  if (chatExtend) chatExtend->SetActive(false);
}

}  // namespace kelm
