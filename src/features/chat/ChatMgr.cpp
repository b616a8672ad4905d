#include "features/chat/ChatMgr.h"

#include "net/GameNetWork.h"
#include "protocol/Character.h"

namespace kelm {

void ChatMgr::RequestGM(const std::string& command, const List<std::string>& args) {
  LogicGM request;
  request.set_cid(0);
  request.set_channelId(0);
  request.set_gmCmd(command);
  request.agrs() = args;
  request.set_zid(1);
  GameNetWork::Inst().SendDataToCenterServer(ClientToServerCmd::CLIENT_TO_LOGIC_GM, request);
}

}  // namespace kelm
