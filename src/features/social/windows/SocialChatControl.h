// The conversation area beside a contact list in the second layout of the social window.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class SocialChatControl : public Component {
 public:
  // Shows the conversation with that contact, or none for 0.
  void ResetChatArea(uint64_t contactId);
};

}  // namespace kelm
