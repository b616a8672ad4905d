// The small icons that name a line's channel in the chat lists.
#pragma once

#include <string>

#include "features/chat/ChannelType.h"

namespace kelm::ChatSpriteHelper {

// Empty for a channel that has no icon; `mini` asks for the mini chat's smaller horn.
std::string SetChatChannelIcon(ChannelType channel, bool mini);

}  // namespace kelm::ChatSpriteHelper
