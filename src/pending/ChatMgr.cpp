/*
 * Keeps the chat's lists, channel choices and auto-play switches, but neither sends nor receives
 * messages. Getters hand out the stored members, setters for channels overwrite them, and both
 * checks before sending return false. Below them, chat items return their text unformatted, and a
 * library gathers items without being able to search them.
 */
#include "features/chat/ChatMgr.h"
#include "base/Any.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/LinkColor.h"
#include "login/voice/VoiceSDK.h"

namespace kelm {

// The chat core, until it is built.
Ptr<ChatLibrary> ChatMgr::CacheLibrary() {
  // Falls back to the world library on the first call and keeps that pointer, so a later change of
  // worldLibrary is not followed. If worldLibrary is still null, null is returned and the next
  // call tries again.
  if (!cacheLibrary) cacheLibrary = worldLibrary;
  return cacheLibrary;
}
// Returned by reference, so a caller's additions and removals change the manager's own list.
List<Ptr<ChatItem>>& ChatMgr::LastList() { return lastList; }
const List<ChannelType>& ChatMgr::MergeChannelType() { return mergeChannelType; }
List<float>& ChatMgr::ChannelState() { return channelTime; }
Ptr<MallInfoItem> ChatMgr::MallID() { return nullptr; }
Ptr<MallInfoItem> ChatMgr::HornMallID() { return nullptr; }
// Null for every channel; unlike CacheLibrary, it does not fall back to the world library.
Ptr<ChatLibrary> ChatMgr::GetChatLibraryByChannel(ChannelType, const Ptr<ChatItem>&) { return nullptr; }
// Records the channel alone; the library that CacheLibrary returns stays the same.
void ChatMgr::SetCacheLibrary(ChannelType channel) { cacheType = channel; }
// Replaces the whole list and does not merge it with the earlier choice.
void ChatMgr::SetMergeChannelType(const List<ChannelType>& channels) { mergeChannelType = channels; }
void ChatMgr::PrefChannelType() {}
// False for every channel, so a caller that obeys the check sends nothing.
bool ChatMgr::VerifySendMessage(ChannelType) { return false; }
bool ChatMgr::VerifyTime(ChannelType, bool) { return false; }
void ChatMgr::RequestSendMessage(const Ptr<ChatItem>&) {}
void ChatMgr::LoadLastChatInfo() {}
void ChatMgr::SetLastChatInfo(const Ptr<ChatItem>&) {}
void ChatMgr::UpdateChatLibrary(const GCChatMsgRsp&) {}
void ChatMgr::ChatMessage(const Ptr<MallInfoItem>&) {}
void ChatMgr::MallRetn(AlertReturnType) {}
void ChatMgr::BigHornMallRetn(AlertReturnType) {}
void ChatMgr::ResponseGM(const GMResult&) {}
void ChatMgr::UpdateSystemChatNotify(const GCSystemChatMsgNotify&) {}
std::string ChatMgr::GetRumorText(const GCSystemChatMsgNotify&) { return {}; }
void ChatMgr::ShowInChat(const Ptr<ChatItem>&) {}
void ChatMgr::ShowInChatByOther(const std::string&) {}
void ChatMgr::ShowInChatByGainTips(const Ptr<ChatItem>&) {}
void ChatMgr::ShowInMiniChatByGainTips(const Ptr<ChatItem>&) {}
void ChatMgr::ShowInMiniChatByGainTipsWithoutSys(const Ptr<ChatItem>&) {}
void ChatMgr::AddChatByOtherFunction(const Ptr<ChatItem>&) {}
void ChatMgr::SendMessageFromOther(const std::string&, ChannelType) {}
void ChatMgr::SendMessageFromOther(const Ptr<ChatItem>&) {}
std::string ChatMgr::ItemClickedLink(int) const { return {}; }
std::string ChatMgr::EquipItemClickedLink(const ItemProtoInfo&) const { return {}; }
std::string ChatMgr::EquipItemClickedLink(const Ptr<EquipItem>&) const { return {}; }
void ChatMgr::RaiseRefresh(ChatRefreshType, Any) {}
void ChatMgr::RaiseRetn(ChatRetnType, Any) {}

// The voice half.
void ChatMgr::NotifyByVoice(IMModuleType, const Any&) {}
// Voice errors are dropped here without a log line.
void ChatMgr::ErrorByVoice(int, IMModuleType) {}
void ChatMgr::EnterVoiceChannel() {}
void ChatMgr::ClearVoiceChannel() {}
void ChatMgr::EnterRoom() {}
void ChatMgr::ExitRoom() {}
void ChatMgr::ChangeVoiceChannel() {}
void ChatMgr::RemoveVoiceChannel() {}
// Only remembers the channel; no voice room is joined or left.
void ChatMgr::SetVoiceType(ChannelType channel) { voiceType = channel; }
std::string ChatMgr::GetCurrentRoomID() const { return {}; }
std::string ChatMgr::SetVoicePlayerInfo(const Ptr<ChatItem>&) const { return {}; }
// The item is left unwritten, so its player fields keep the values they had before.
void ChatMgr::AnalysisPlayerInfo(const std::string&, ChatItem&) const {}
// Returns 0 for every text, while the overload below leaves its item unchanged.
uint32_t ChatMgr::AnalysisRoomId(const std::string&) const { return 0; }
void ChatMgr::AnalysisRoomId(const std::string&, ChatItem&) const {}
// A mutable reference: callers switch auto-play for a channel by writing to the dictionary, and
// SetAutoPlayDict adds nothing to that.
Dict<ChannelType, bool>& ChatMgr::AutoPlayDict() { return autoPlayDict; }
void ChatMgr::SetAutoPlayDict() {}

// The item and its library.
std::string ChatItem::GetSizeText() const { return "0,0."; }
// Leaves the item's size alone, in keeping with the fixed text of GetSizeText.
void ChatItem::SetSizeValue() {}
std::string ChatItem::GetRichText() const { return text; }
// Returns the third argument whole and ignores the first two, so any markup in the content
// remains.
std::string ChatItem::ClearRichText(const std::string&, const std::string&, const std::string& content) {
  return content;
}
std::string ChatItem::GetShowText() const { return text; }
std::string ChatItem::GetNormalText() { return text; }
Ptr<IMRecordData> ChatItem::GetRecordData() const { return nullptr; }
// Appends at the end without checking for null or duplicates, so adding one item twice lists it
// twice.
void ChatLibrary::AddItem(Ptr<ChatItem> item) { mList.Add(std::move(item)); }
// Empty even after AddItem, since the stored list is not consulted.
List<Ptr<ChatItem>> ChatLibrary::GetChatItemsByChannelType(ChannelType) const { return {}; }
Ptr<ChatItem> ChatLibrary::GetChatItemByRoomID(const std::string&) const { return nullptr; }
Ptr<ChatItem> ChatLibrary::GetChatItemByRequestID(uint64_t) const { return nullptr; }
std::string LinkColor::GetQualityColor(int) { return {}; }

}  // namespace kelm
