/*
 * Copies four flags of SocialMgr onto the red points of the tab buttons. They are read once on
 * showing, then again on each social data refresh and each new voice message.
 */
#include "features/social/windows/SocialButtonControl.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChatMgr.h"
#include "features/social/SocialMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {
namespace {

// Only a new voice message changes the red points.
bool IsNewVoice(const Any& change) {
  // A payload of another type gives null and counts as no new voice.
  const auto notice = As<ChatMgr::ChatRetnObj>(change);
  return notice && notice->type == ChatMgr::ChatRetnType::New_Voice;
}

}  // namespace

COMPONENT(SocialButtonControl, Component, OPTIONAL(redShowArray));

void SocialButtonControl::OnShown() {
  RefreshRedShow();
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &SocialButtonControl::RefreshRedShow});
  WhileShown::Of(this).Listen(enumGameEvent::UI_Chat, {this, &SocialButtonControl::VoiceRedShow});
}

void SocialButtonControl::RefreshRedShow(const Any&) {
  auto& social = SocialMgr::Inst();
  // The order here must match redShowArray: friends at 0, recent contacts at 1, applications at 2,
  // gifts at 3.
  const bool shown[] = {social.FriendRedShow(), social.TempRedShow(), social.ApplylistRedShow(),
                        social.GiftlistRedShow()};
  for (int i = 0; i < 4; ++i) {
    // A short array or an empty slot is passed over.
    if (const auto sprite = redShowArray.GetOr(i)) sprite->GetNode()->SetActive(shown[i]);
  }
}

void SocialButtonControl::VoiceRedShow(const Any& change) {
  if (IsNewVoice(change)) RefreshRedShow();
}

}  // namespace kelm
