// The whisper panel beside a contact list: the conversation with one contact, and the input that whispers to them.
#pragma once

#include <cstdint>

#include "features/chat/windows/BindBaseData.h"

namespace kelm {

class SocialItem;

class BindSocialChatData : public BindBaseData {
 public:
  void AddEvent() override;
  void RemoveEvent() override;
  // Whispers the input to the contact. False when nothing was sent.
  bool SendItemClick() override;
  bool SharesTheChatDraft() const override { return false; }
  // Turns the panel to another contact. What was being written is for the one before, and stays with nobody else.
  void TalkTo(uint64_t contact);
  // With the SocialItem whose conversation changed: shows it when it is this panel's contact.
  void RefreshData(const Any& obj) override;
  void RefreshData(const Ptr<SocialItem>& item);

 private:
  void OnSocialChatRefresh(const Any& obj);

  Ref<Node> voiceObj;
};

}  // namespace kelm
