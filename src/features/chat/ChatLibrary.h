// The lines of one channel, oldest first, at most kMaxChatData of them and at most kMostBytes of their texts.
#pragma once

#include <cstdint>
#include <string>

#include "core/collections/BaseCacheLibrary.h"
#include "features/chat/ChatItem.h"

namespace kelm {

class ChatLibrary : public BaseCacheLibrary<ChatItem> {
 public:
  static constexpr int kMaxChatData = 100;
  // A hundred lines as long as a message may be would hold megabytes; lines of a usual length never come near.
  static constexpr size_t kMostBytes = 256 * 1024;

  // Appends; a list that grows past the cap drops back to one below it, oldest first. A list whose texts grow past
  // kMostBytes drops its oldest until they fit, though it always keeps the newest.
  void AddItem(Ptr<ChatItem> item);
  List<Ptr<ChatItem>> GetChatItemsByChannelType(ChannelType channel) const;
  Ptr<ChatItem> GetChatItemByRoomID(const std::string& roomID) const;
  Ptr<ChatItem> GetChatItemByRequestID(uint64_t requestID) const;
};

}  // namespace kelm
