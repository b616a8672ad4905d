/*
 * Closes the zone connection on request and passes its loss on to LoginMgr.
 */
#include "login/ZoneProcessor.h"

#include "login/LoginMgr.h"
#include "net/GameNetWork.h"

namespace kelm {

bool ZoneProcessor::Init() {
  GameNetWork::Inst().GetZoneServerConnection().RegisterClosedEvent({this, &ZoneProcessor::OnClosedServer});
  return true;
}

void ZoneProcessor::CloseServer() {
  Log::Info("Close Zone server...");
  GameNetWork::Inst().GetZoneServerConnection().Close();
}

void ZoneProcessor::OnClosedServer(Connection&, SessionCloseFlag flag) {
  // False says that this is not the game connection, so ReConnect will not try to resume it.
  LoginMgr::Inst().AlertNetErrorMessage(flag, false);
  Log::Info("Close ZoneServer...");
}

}  // namespace kelm
