// One line of the chat.
#pragma once

#include <string>

#include "base/Object.h"
#include "features/chat/ChannelType.h"

namespace kelm {

class ChatItem : public Object {
 public:
  ChannelType channelType = ChannelType::System;
  std::string text;
};

}  // namespace kelm
