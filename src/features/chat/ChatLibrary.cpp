#include "features/chat/ChatLibrary.h"

namespace kelm {

void ChatLibrary::AddItem(Ptr<ChatItem> item) {
  mList.Add(std::move(item));
  // One below the cap, so that a full list does not drop a line on every message.
  if (mList.Count() > kMaxChatData) mList.RemoveRange(0, mList.Count() - (kMaxChatData - 1));
}

List<Ptr<ChatItem>> ChatLibrary::GetChatItemsByChannelType(ChannelType channel) const {
  return mList.Where([channel](const Ptr<ChatItem>& item) { return item->channelType == channel; });
}

Ptr<ChatItem> ChatLibrary::GetChatItemByRoomID(const std::string& roomID) const {
  return mList.Find([&](const Ptr<ChatItem>& item) { return item->roomID == roomID; });
}

Ptr<ChatItem> ChatLibrary::GetChatItemByRequestID(uint64_t requestID) const {
  return mList.Find([requestID](const Ptr<ChatItem>& item) { return item->requestID == requestID; });
}

}  // namespace kelm
