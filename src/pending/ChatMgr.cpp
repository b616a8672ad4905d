#include "features/chat/ChatMgr.h"

namespace kelm {

void ChatMgr::ShowInChatByOther(const std::string&) {}

}  // namespace kelm
