/*
 * Shows one red point while at least one of four SocialMgr flags is set: applications, friends,
 * gifts or recent contacts. It is worked out on showing and again on social data refreshes,
 * conversation refreshes and new voice messages.
 */
#include "features/social/windows/SocialRedControl.h"

#include "engine/scene/Registration.h"
#include "features/chat/ChatMgr.h"
#include "features/social/SocialMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {
namespace {

// Only a new voice message changes the red points.
bool IsNewVoice(const Any& change) {
  const auto notice = As<ChatMgr::ChatRetnObj>(change);
  return notice && notice->type == ChatMgr::ChatRetnType::New_Voice;
}

}  // namespace

COMPONENT(SocialRedControl, Component, OPTIONAL(redObject));

void SocialRedControl::OnShown() {
  if (redObject) UpdateRedShow();
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &SocialRedControl::UpdateRedShow});
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialChatRefresh_Event, {this, &SocialRedControl::UpdateRedShow});
  WhileShown::Of(this).Listen(enumGameEvent::UI_Chat, {this, &SocialRedControl::VoiceRedShow});
}

// The event's data is not used; the flags are read afresh, so repeated events do no harm.
void SocialRedControl::UpdateRedShow(const Any&) {
  // The listeners are registered even without a red point, so the test is needed here too.
  if (!redObject) return;
  auto& social = SocialMgr::Inst();
  redObject->SetActive(social.ApplylistRedShow() || social.FriendRedShow() || social.GiftlistRedShow() ||
                       social.TempRedShow());
}

void SocialRedControl::VoiceRedShow(const Any& change) {
  if (IsNewVoice(change)) UpdateRedShow();
}

}  // namespace kelm
