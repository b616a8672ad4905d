#include "features/chat/ChatMgr.h"
#include "features/chat/ChatItem.h"

namespace kelm {

std::string ChatMgr::ItemClickedLink(int) const { return {}; }
std::string ChatMgr::EquipItemClickedLink(const Ptr<EquipItem>&) const { return {}; }
void ChatMgr::ShowInChatByGainTips(const Ptr<ChatItem>&) {}
void ChatMgr::ShowInMiniChatByGainTips(const Ptr<ChatItem>&) {}
void ChatMgr::ShowInMiniChatByGainTipsWithoutSys(const Ptr<ChatItem>&) {}
void ChatMgr::ShowInChatByOther(const std::string&) {}

}  // namespace kelm
