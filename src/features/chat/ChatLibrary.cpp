#include "features/chat/ChatLibrary.h"

namespace kelm {
namespace {

// What a line holds in texts that came from its sender.
size_t BytesOf(const ChatItem& item) {
  size_t bytes = item.text.size() + item.voiceText.size() + item.name.size() + item.roomID.size();
  for (const std::string& param : item.rumorParam) bytes += param.size();
  for (const std::string& param : item.playerParm) bytes += param.size();
  return bytes;
}

}  // namespace

void ChatLibrary::AddItem(Ptr<ChatItem> item) {
  mList.Add(std::move(item));
  // One below the cap, so that a full list does not drop a line on every message.
  if (mList.Count() > kMaxChatData) mList.RemoveRange(0, mList.Count() - (kMaxChatData - 1));
  size_t bytes = 0;
  for (const Ptr<ChatItem>& kept : mList) bytes += BytesOf(*kept);
  int dropped = 0;
  while (bytes > kMostBytes && dropped < mList.Count() - 1) bytes -= BytesOf(*mList[dropped++]);
  if (dropped > 0) mList.RemoveRange(0, dropped);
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
