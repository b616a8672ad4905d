// What the server says about chat: the answer to a message (and every message of others), system notices, and the
// answer to a game master's command.
#include "net/Replies.h"

#include "features/chat/ChatMgr.h"
#include "net/Refusal.h"
#include "protocol/Character.h"
#include "protocol/Chat.h"
#include "protocol/ReturnCodes.h"
#include "ui/framework/AlertMgr.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnChatMsgRsp, GCChatMsgRsp) {
  ChatMgr& chat = ChatMgr::Inst();
  switch (static_cast<ERetCode>(reply.ret())) {
    case ERetCode::RET_SUCCESS:
      return chat.UpdateChatLibrary(reply);
    case ERetCode::RET_CHAT_FREE_GOODS_LIMIT:
      return chat.ChatMessage(chat.MallID());
    case ERetCode::RET_CHAT_BIG_HORN_LIMIT:
      return chat.ChatMessage(chat.HornMallID());
    default:
      chat.RaiseRefresh(ChatMgr::ChatRefreshType::Refresh, ChannelType::Count);
      Refused(reply.ret());
  }
}

ON_REPLY(OnSystemChatMsgRsp, GCSystemChatMsgNotify) { ChatMgr::Inst().UpdateSystemChatNotify(reply); }

ON_REPLY(OnGMResponse, GMResult) {
  ChatMgr::Inst().ResponseGM(reply);
  RefusedOrDone(reply.retCode());
}

}  // namespace kelm::LogicNetHandle
