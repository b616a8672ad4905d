#include "features/chat/ChatMgr.h"
#include "base/Any.h"
#include "features/chat/ChatItem.h"
#include "login/voice/VoiceSDK.h"

namespace kelm {

// The voice half.
void ChatMgr::NotifyByVoice(IMModuleType, const Any&) {}
void ChatMgr::ErrorByVoice(int, IMModuleType) {}
void ChatMgr::EnterVoiceChannel() {}
void ChatMgr::ClearVoiceChannel() {}
void ChatMgr::EnterRoom() {}
void ChatMgr::ExitRoom() {}
void ChatMgr::ChangeVoiceChannel() {}
void ChatMgr::RemoveVoiceChannel() {}
void ChatMgr::SetVoiceType(ChannelType channel) { voiceType = channel; }
std::string ChatMgr::GetCurrentRoomID() const { return {}; }
std::string ChatMgr::SetVoicePlayerInfo(const Ptr<ChatItem>&) const { return {}; }
void ChatMgr::AnalysisPlayerInfo(const std::string&, ChatItem&) const {}
uint32_t ChatMgr::AnalysisRoomId(const std::string&) const { return 0; }
void ChatMgr::AnalysisRoomId(const std::string&, ChatItem&) const {}
Dict<ChannelType, bool>& ChatMgr::AutoPlayDict() { return autoPlayDict; }
void ChatMgr::SetAutoPlayDict() {}

}  // namespace kelm
