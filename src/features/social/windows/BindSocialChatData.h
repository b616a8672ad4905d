// The whisper panel beside a contact list: the conversation with one contact, and its input.
#pragma once

#include <cstdint>

#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class SocialItem;

class BindSocialChatData : public Component {
 public:
  // Shows the conversation with that contact.
  void RefreshData(const Ptr<SocialItem>& item);

  uint64_t actorID = 0;  // whose conversation is shown, 0 for nobody
};

}  // namespace kelm
