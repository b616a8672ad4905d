// The lines of one channel, oldest first, at most kMaxChatData of them.
#pragma once

#include <cstdint>
#include <string>

#include "core/collections/BaseCacheLibrary.h"
#include "features/chat/ChatItem.h"

namespace kelm {

class ChatLibrary : public BaseCacheLibrary<ChatItem> {
 public:
  static constexpr int kMaxChatData = 100;

  // Appends; a list that grows past the cap drops back to one below it, oldest first.
  void AddItem(Ptr<ChatItem> item);
  List<Ptr<ChatItem>> GetChatItemsByChannelType(ChannelType channel) const;
  Ptr<ChatItem> GetChatItemByRoomID(const std::string& roomID) const;
  Ptr<ChatItem> GetChatItemByRequestID(uint64_t requestID) const;
};

}  // namespace kelm
