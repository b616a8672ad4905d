/*
 * Takes the real client from its launch into the world, against the sandbox server. Each step asks
 * through the client's own managers and then waits in Await until the client's state shows the
 * answer, or fails with the texts on the screen. ChooseServer and EnterWorld take the earlier
 * steps only where their results are missing. TalkTo and the time helpers serve tests once the
 * client runs.
 */
#include "tests/support/InWorld.h"

#include "app/Game.h"
#include "base/Text.h"
#include "core/time/ServerClock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "hud/loading/LoadingChrysanthenm.h"
#include "hud/loading/LoadingMgr.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "login/RoleData.h"
#include "net/GameNetWork.h"
#include "protocol/Combat.h"
#include "ui/framework/UIMgr.h"
#include "update/preload/PreLoad.h"
#include "world/actors/RoleVocation.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kMale = 1;

}  // namespace

LoggingIn::LoggingIn(LoginScene scene) {
  Launch();
  if (scene == LoginScene::Shown) {
    FinishStartUp();
    Await("the login scene", IsAtLoginScene);
    return;
  }
  Await("the start-up", [] { return Game::Instance->isInited; });
  // Its last step, which waits on a timer, would ask for the scene.
  Game::Instance->CancelAllCalls();
  // With the last step cancelled, the start-up is marked as done and the scene's load as finished
  // by hand.
  Game::Instance->isStartedUp = true;
  LoadingMgr::Inst().SceneLoadFinish();
  // The scene's script would ask for these. Without them no window could show a model.
  PreLoad::Inst().AddToResPath();
}

SandboxAccount& LoggingIn::Account() { return *server.State<Accounts>().Named(kAccount); }

SandboxRole& LoggingIn::Role() {
  // Only an account without roles gets one, so a role that a test has added or changed is kept.
  if (Account().roles.IsEmpty()) {
    server.State<Accounts>().AddRole(Account(), kRoleName, static_cast<int>(RoleVocation::Warrior), kMale);
  }
  return *Account().roles.First();
}

void LoggingIn::LogIn() {
  LoginMgr::Inst().RequestLogin(kAccount, "");
  Await("the server list", [] { return static_cast<bool>(LoginMgr::Inst().CurServer()); });
}

void LoggingIn::ChooseServer() {
  LoginMgr& login = LoginMgr::Inst();
  // The server's id comes from the list, so without a current server the login has to come first.
  if (!login.CurServer()) LogIn();
  const int serverId = login.CurServer()->m_srvId;
  if (login.RequestLoginEnter(serverId, false)) login._RequestLoginEnter(serverId);
  Await("the role list", [&] { return !login.isInSrvLogin; });
}

void LoggingIn::OpenFunction(int functionId) {
  ProtoBuf::FunctionUnlockNotify open;
  open.mutable_data().set_functionId(functionId);
  open.mutable_data().set_isUnlock(true);
  server.Push(open);
}

void LoggingIn::EnterWorld() {
  // Role() comes before the role list is asked for, since it may only now add the role to the
  // sandbox's account.
  const uint64_t roleId = Role().info.playerId();
  LoginMgr& login = LoginMgr::Inst();
  // A list fetched before the role was added lacks it, and is then fetched again.
  if (login.isInSrvLogin || !login.RoleLibrary()->GetRoleData(roleId)) ChooseServer();
  login.RequestEnterRole(login.RoleLibrary()->GetRoleData(roleId));
  Await("the world", IsInWorld);
  server.Settle();
  player.Settle();
}

void LoggingIn::BeginOnAFreshSecond() {
  // At 400 ms past a second this runs 0.61 s: the 0.6 s that remain, and a little more to be past
  // the edge.
  RunSeconds(static_cast<float>(1000 - ServerClock::CurMilliTime() % 1000) / 1000 + 0.01f);
}

void LoggingIn::EnterAgainAs(const SandboxRole& role) {
  LoginMgr::Inst().ReGoToLoginScene(true);
  Await("the login scene", IsAtLoginScene);
  // Called without the check that EnterWorld makes, so the list is fresh and has a role that was
  // added since the last entry.
  ChooseServer();
  LoginMgr& login = LoginMgr::Inst();
  login.RequestEnterRole(login.RoleLibrary()->GetRoleData(role.info.playerId()));
  Await("the world", IsInWorld);
  server.Settle();
  player.Settle();
}

bool LoggingIn::IsInWorld() {
  // A loaded map alone is not enough: the entry's data may still be on its way, or the connection
  // lost.
  const SceneMgr& scene = SceneMgr::Inst();
  return !scene.isInLoginScene() && scene.IsLoadComplete() && LogicProcessor::Inst().isRecvAllInfo() &&
         GameNetWork::Inst().GetLogicServerConnection().IsConnected();
}

bool LoggingIn::IsAtLoginScene() { return SceneMgr::Inst().isInLoginScene() && SceneMgr::Inst().IsLoadComplete(); }

bool LoggingIn::IsBusy() {
  return static_cast<bool>(Game::Instance->GetNode()->GetComponentInChildren<LoadingChrysanthenm>());
}

void LoggingIn::LetTimePass(float seconds) {
  constexpr float kLongFrame = 0.25f;
  // Rounds up to whole frames: 1.1 s takes five of them, 1.25 s in all.
  for (float passed = 0; passed < seconds; passed += kLongFrame) FrameLoop::Step(kLongFrame);
}

void LoggingIn::Await(std::string_view what, const std::function<bool()>& done) {
  if (!RunUntil(done)) Fail("{} has not come. On screen: {}", what, Join(player.Texts(), " | "));
}

void LoggingIn::TalkTo(int npcId) {
  // The walk is only started here. The wait below covers both the way to the NPC and the opening
  // of the window.
  if (!MapFindCross::Inst().StartNpc(npcId, 0, 0)) Fail("no way leads to NPC {}", npcId);
  Await("the NPC window", [] {
    const Ref<NPCdlgUI> window = UIMgr::Inst().GetWin<NPCdlgUI>(WinID::NPC);
    // The window can exist before it shows, and show before its panels are loaded, so all three
    // are asked. The order keeps a missing window from being used.
    return window && window->GetNode()->IsActiveInHierarchy() &&
           window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size());
  });
  player.Settle();
}

InWorld::InWorld() : LoggingIn(LoginScene::Skipped) {
  // The base has left out the login scene, so the steps go from the start-up straight to the
  // world.
  EnterWorld();
  server.ForgetRequests();
}

}  // namespace kelm
