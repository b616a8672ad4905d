#include "login/AutoLogin.h"

#include "engine/platform/Application.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "net/GameNetWork.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/RoleVocation.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMale = 1;

bool IsAtLoginScreen() {
  return SceneMgr::Inst().isInLoginScene() && SceneMgr::Inst().IsLoadComplete() &&
         UIMgr::Inst().GetWinShow(WinID::UILogin);
}

bool IsInWorld() {
  const SceneMgr& scene = SceneMgr::Inst();
  return !scene.isInLoginScene() && scene.IsLoadComplete() && LogicProcessor::Inst().isRecvAllInfo() &&
         GameNetWork::Inst().GetLogicServerConnection().IsConnected();
}

}  // namespace

Routine AutoLogin::Run(AutoLogin steps) {
  LoginMgr& login = LoginMgr::Inst();
  co_await WaitUntil(IsAtLoginScreen);
  login.RequestLogin(steps.account, "");
  if (!steps.enter) co_return;

  co_await WaitUntil([&login] { return static_cast<bool>(login.CurServer()); });
  const int server = login.CurServer()->m_srvId;
  if (!login.RequestLoginEnter(server, false)) co_return;
  login._RequestLoginEnter(server);

  co_await WaitUntil([&login] { return !login.isInSrvLogin; });
  if (const Ptr<RoleData> first = login.RoleLibrary()->GetItemAtIndex(0)) {
    login.RequestEnterRole(first);
  } else {
    login.RequestCreateRole(steps.account, static_cast<int>(RoleVocation::Warrior), kMale);
  }

  co_await WaitUntil(IsInWorld);
  if (steps.quitInWorld) Application::Quit(EXIT_SUCCESS);
}

}  // namespace kelm
