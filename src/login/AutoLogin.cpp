#include "login/AutoLogin.h"

#include "config/tables/Msg.h"
#include "core/Log.h"
#include "engine/platform/Application.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "net/GameNetWork.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichText.h"
#include "update/DynUpdate.h"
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

// What waits for a player's answer, if anything does: a question of the start-up or a dialog.
std::optional<std::string> Question() {
  if (DynUpdate::msInst && DynUpdate::msInst->dlAlertUI) {
    if (const auto question = DynUpdate::msInst->dlAlertUI->Question()) return "the start-up asks: " + *question;
  }
  if (UIMgr::Inst().GetWinShow(WinID::Alert)) {
    const Ref<RichText> text = UIMgr::Inst().GetWin(WinID::Alert)->GetNode()->GetComponentInChildren<RichText>();
    return "a dialog asks: " + (text ? text->GetText() : std::string());
  }
  return std::nullopt;
}

void EndUnanswered(const std::string& question) {
  Log::Error("Nobody is there to answer, so the run ends: {0}", question);
  Application::Quit(EXIT_FAILURE);
}

// What the player would have read, with its code: "the server refused the role, code 110: …".
std::string Refusal(int code, std::string_view what) {
  const auto row = ConfigMgr::GetMsgErrorCfg(code);
  return fmt::format("the server refused the {0}, code {1}{2}", what, code, row ? ": " + row->content : "");
}

// Waits until `done`. In a run that nobody attends, a question that comes first ends the run, and `answerable` then
// turns false.
Routine Await(std::function<bool()> done, bool unattended, bool& answerable) {
  std::optional<std::string> question;
  co_await WaitUntil([&] { return done() || (unattended && (question = Question())); });
  if (!question) co_return;
  answerable = false;
  EndUnanswered(*question);
}

}  // namespace

Routine AutoLogin::Run(AutoLogin steps) {
  LoginMgr& login = LoginMgr::Inst();
  bool answerable = true;
  co_await Await(IsAtLoginScreen, steps.unattended, answerable);
  if (!answerable) co_return;
  login.RequestLogin(steps.account, "");
  if (!steps.enter) co_return;

  co_await Await([&login] { return login.CurServer() || login.refusedLogin != 0; }, steps.unattended, answerable);
  if (!answerable) co_return;
  if (const int code = login.refusedLogin) {
    if (steps.unattended) EndUnanswered(Refusal(code, "account"));
    co_return;
  }
  const int server = login.CurServer()->m_srvId;
  if (!login.RequestLoginEnter(server, false)) co_return;
  login._RequestLoginEnter(server);

  co_await Await([&login] { return !login.isInSrvLogin; }, steps.unattended, answerable);
  if (!answerable) co_return;
  if (const Ptr<RoleData> first = login.RoleLibrary()->GetItemAtIndex(0)) {
    login.RequestEnterRole(first);
  } else {
    login.RequestCreateRole(steps.account, static_cast<int>(RoleVocation::Warrior), kMale);
  }

  // A role that the server refused waits for a player to choose it anew.
  co_await Await([&login] { return IsInWorld() || login.refusedEntry != 0; }, steps.unattended, answerable);
  if (!answerable) co_return;
  if (const int code = login.refusedEntry) {
    if (steps.unattended) EndUnanswered(Refusal(code, "role"));
    co_return;
  }
  if (steps.quitInWorld) Application::Quit(EXIT_SUCCESS);
}

}  // namespace kelm
