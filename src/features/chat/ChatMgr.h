// The chat channels.
#pragma once

#include <string>

#include "base/List.h"
#include "core/ISingleton.h"

namespace kelm {

class ChatMgr : public ISingleton<ChatMgr> {
 public:
  // A game master's command. Whether this account may give it is the server's to check.
  void RequestGM(const std::string& command, const List<std::string>& args);
  // Adds the text to the system channel.
  void ShowInChatByOther(const std::string& text);
};

}  // namespace kelm
