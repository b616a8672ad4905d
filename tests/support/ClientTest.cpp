#include "tests/support/ClientTest.h"

#include "app/Game.h"
#include "base/Text.h"
#include "core/GlobalSettings.h"
#include "engine/scene/FrameLoop.h"
#include "features/guides/NewDuplicateSkip.h"
#include "login/sdk/Channel.h"
#include "resources/ABResMgr.h"
#include "tests/support/Resources.h"
#include "update/DynUpdate.h"

namespace kelm {

ClientTest::ClientTest() {
  http.RecordRequests();
  ResourceService::Serve(http, ServiceFolder(), ResourceService::kCurrent, server.Ports());
  GlobalSettings::platformType = Channel::kDeveloper;
  GlobalSettings::chosenLoginHost = SandboxServer::kHost;
  GlobalSettings::chosenLoginPort = server.Port(NetConnectType::NET_CONNECT_LOGIN_SERVER);
  // The tests' roles are newcomers, whom the newcomer trial's question would meet after every map. It counts as asked;
  // a test of the question clears this.
  NewDuplicateSkip::isRun = true;
}

// The download threads have to end before their server does.
ClientTest::~ClientTest() {
  if (ABResMgr::inst) ABResMgr::inst->GetNode()->Destroy();
}

void ClientTest::Launch(Install install) {
  const char* package = install == Install::Full ? "package" : "minimum";
  UsePackage(BuildFolder() / "content" / package, ResourceService::UrlList(http.Url()));
  FrameLoop::At(FramePhase::EndOfFrame) += &WebRequest::WaitForAll;
  Game::Launch();
}

void ClientTest::FinishStartUp() {
  const auto hasEnded = [] { return Game::Instance->isStartedUp || DynUpdate::msInst->dlAlertUI->IsActiveSelf(); };
  // Only downloads take real time.
  const bool ended = RunUntil(hasEnded) || RunUntilReally(hasEnded);
  if (!ended || !Game::Instance->isStartedUp) Fail("the start-up stopped at: {}", Join(player.Texts(), " | "));
}

std::filesystem::path ClientTest::ServiceFolder() { return BuildFolder() / "content/service"; }

StartedClient::StartedClient() {
  Launch();
  FinishStartUp();
}

}  // namespace kelm
