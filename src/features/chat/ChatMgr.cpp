#include "features/chat/ChatMgr.h"

#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "login/voice/VoiceSDK.h"
#include "net/GameNetWork.h"
#include "protocol/Character.h"

namespace kelm {

ChatMgr::ChatMgr()
    : comprehensiveLibrary(New<ChatLibrary>()),
      worldLibrary(New<ChatLibrary>()),
      campLibrary(New<ChatLibrary>()),
      guildLibrary(New<ChatLibrary>()),
      teamLibrary(New<ChatLibrary>()),
      currentLibrary(New<ChatLibrary>()),
      systemLibrary(New<ChatLibrary>()),
      groupLibrary(New<ChatLibrary>()),
      mergeLibrary(New<ChatLibrary>()),
      mRetnObj(New<ChatRetnObj>()),
      mRefreshObj(New<ChatRefreshObj>()) {}

ChatMgr::~ChatMgr() = default;

bool ChatMgr::Init() {
  VoiceSDK::Inst().IMNotify += {this, &ChatMgr::NotifyByVoice};
  VoiceSDK::Inst().IMErrorLsn += {this, &ChatMgr::ErrorByVoice};
  return true;
}

bool ChatMgr::UnInit() {
  VoiceSDK::Inst().IMNotify -= {this, &ChatMgr::NotifyByVoice};
  VoiceSDK::Inst().IMErrorLsn -= {this, &ChatMgr::ErrorByVoice};
  return true;
}

// The chosen channel and the mall entries outlast a new login; the last inputs and auto-play choices are the
// character's own and are read again under the next character's keys.
bool ChatMgr::Reset() {
  channelTime.Clear();
  mergeChannelType.Clear();
  for (const auto& library : {campLibrary, currentLibrary, groupLibrary, guildLibrary, systemLibrary, teamLibrary,
                              worldLibrary, mergeLibrary, comprehensiveLibrary}) {
    library->ClearAll();
  }
  lastInputChatItem = nullptr;
  lastList.Clear();
  autoPlayDict.Clear();
  return true;
}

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
