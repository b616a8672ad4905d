#include "app/Game.h"

#include <algorithm>

#include "app/ModuleList.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Url.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/toolkit/controls/Button.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "hud/MainUI.h"
#include "login/LoginMgr.h"
#include "login/sdk/SDKService.h"
#include "login/voice/DesktopVoiceKit.h"
#include "login/windows/LoginUI.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"
#include "resources/bundles/ShippedBundles.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/windows/ClosesOnBack.h"
#include "update/DynUpdate.h"
#include "update/SubPackageMgr.h"

namespace kelm {
namespace {

constexpr char kStartScene[] = "UI/Start";
constexpr float kQueryIntervalSeconds = 0.3f;
constexpr char kNotYet[] = "1";

// Overlays (rumours, gains, tips) come and go by the clock, so only screens and pop-ups are counted.
int CountShownWindows() {
  int count = 0;
  for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
    if (!IsOverlayId(static_cast<WinID>(id))) count += UIMgr::Inst().GetWinShow(static_cast<WinID>(id));
  }
  return count;
}

// Of the shown screens and pop-ups, the one in front.
Ref<IWin> NearestWindow() {
  Ref<IWin> nearest;
  for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
    if (IsOverlayId(static_cast<WinID>(id))) continue;
    const Ref<IWin> window = UIMgr::Inst().GetWin(static_cast<WinID>(id));
    if (!window || !window->GetNode()->IsActiveInHierarchy()) continue;
    if (!nearest || window->GetNode()->Position().z < nearest->GetNode()->Position().z) nearest = window;
  }
  return nearest;
}

// After a fall the game waits for the player to choose how to get up, and after a run or an arena fight how to go on;
// these windows have no close of their own, and the back key neither chooses for the player nor asks to quit over
// them.
constexpr WinID kChoices[] = {WinID::WildRelive, WinID::InstanceRelive, WinID::GuildWarRelive, WinID::InstanceResult,
                              WinID::ArenaResult};

bool AwaitsAChoice() {
  return std::ranges::any_of(kChoices, [](WinID id) { return UIMgr::Inst().GetWinShow(id); });
}

// Closes the panel in front of the nearest window, which may be the window itself; else the pop-ups, or else the top
// screen. False if there was nothing to close. While a window waits for a choice, only the panels in front are closed.
// The close of the nearest window, or a nearer one of a panel that another window holds in front of it: a window may
// open a panel of its own over a window that it shows inside itself (the rooms' password picker over the list of
// instances), and that panel is what the player sees in front.
Ref<Button> FrontClose(const IWin& nearest) {
  Ref<Button> front = ClosesOnBack::NearestIn(*nearest.GetNode());
  const float depth = nearest.GetNode()->Position().z;
  for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
    if (IsOverlayId(static_cast<WinID>(id))) continue;
    const Ref<IWin> window = UIMgr::Inst().GetWin(static_cast<WinID>(id));
    if (!window || window == &nearest || !window->GetNode()->IsActiveInHierarchy()) continue;
    const Ref<Button> close = ClosesOnBack::NearestIn(*window->GetNode());
    if (!close || close->GetNode()->Position().z >= depth) continue;
    if (!front || close->GetNode()->Position().z < front->GetNode()->Position().z) front = close;
  }
  return front;
}

bool CloseTopWindow() {
  if (const Ref<IWin> nearest = NearestWindow()) {
    if (const Ref<Button> close = FrontClose(*nearest)) {
      close->Click();
      return true;
    }
  }
  if (AwaitsAChoice()) return false;
  const int shown = CountShownWindows();
  UIMgr::Inst().ExitStandingAlerts();
  if (CountShownWindows() < shown) return true;
  const int top = UIStack::Inst().TopUIState();
  UIStack::Inst().ExitUIState(top);
  return UIStack::Inst().TopUIState() != top;
}

}  // namespace

COMPONENT(Game, Component, FIELDS(m_serviceSwitch), HANDLERS(UseOfficialService, UseLocalService));

Ref<Game> Game::Launch() {
  if (Instance) return Instance;
  // From here to the login window, the screen shows the start-up's bar.
  Application::SetUnpaced(true);
  const auto content = New<ShippedBundles>(kStartScene);
  Assets::Load<Template>(kStartScene)->Instantiate();
  Instance->m_startContent = content;
  return Instance;
}

void Game::ExitApplication(bool isdonow) {
  if (!DynUpdate::msInst) return;
  SDKService& channel = SDKService::Instance();
  if (channel.isChannelHasExitDialog()) return channel.ExitSDK();
  if (isdonow) {
    channel.ExitSDK();
    return Application::Quit();
  }
  DynUpdate::msInst->dlAlertUI->Show(DLAlertUI::DLAlertType::ExitGame, [](DLAlertUI::DLAlertType, int button) {
    if (button == DLAlertUI::kSecondButton) ExitApplication(true);
  });
}

Routine Game::query_data(float timeout, std::string url, std::string body, t_qurey_result callback) {
  for (const double end = Clock::RealTime() + timeout; Clock::RealTime() <= end;) {
    co_await WaitSeconds(kQueryIntervalSeconds);
    const WebRequest request = WebRequest::Post(url, body);
    co_await WaitUntil([request] { return request.IsDone(); });
    if (request.Failed()) co_return;
    const std::string answer(AsText(request.Body()));
    if (answer == kNotYet) continue;
    Guarded(Url::ForLog(url), [&] { callback(answer); });
    co_return;
  }
}

void Game::OnCreated() {
  Instance = this;
  GetNode()->KeepAcrossScenes();
  uiCamera = InterfaceRoot::GetCamera();
  Screen::KeepAwake(true);
  Application::PauseChanged() += {this, &Game::OnPauseChanged};
  Application::Quitting() += {&AutoFightSetMgr::Inst(), &AutoFightSetMgr::logQuitGame};
  Application::Quitting() += {this, &Game::UnInit};
  SubPackageMgr::Inst().InitLsn();
  // A desktop has no phone's voice kit; it has one of its own, which leaves everything else on its desktop path.
  if (!NativeBridge::IsAvailable() && !DesktopVoiceKit::Installed()) DesktopVoiceKit::Install();
  ABResMgr::init();
}

void Game::OnStarted() { LoginMgr::Inst().SrvChg() ? m_serviceSwitch->SetActive(true) : InitUrl(); }

void Game::Update() {
  if (!Application::IsMobile()) m_windowShape.Update(Clock::UnscaledDeltaTime());
  // Start-up loads things before there are modules to tick.
  if (!isInited) return ResMgr::Inst().Update();
  GameEvent::Inst().DispatchEvent(enumGameEvent::GE_Update);
  ModuleList::Update();
  // A phone's back key arrives as Escape, and on a desktop Escape is the back key.
  if (Input::KeyDown(Key::Escape)) OnBackKey();
}

void Game::OnDestroyed() { UnInit(); }

void Game::OnPauseChanged(bool paused) {
  if (isInited) AutoFightSetMgr::Inst().logQuitGame();
  if (paused) {
    pauseTime = static_cast<float>(Clock::RealTime());
  } else if (isInited) {
    LoginMgr::Inst().AppResume();
    LoginMgr::Inst().ForgetPause();
  }
}

void Game::OnBackKey() {
  if (PlotTimeLine::IsRun) return;
  // The question whether to quit lies over every window, and the back key on it is the answer to stay.
  const DLAlertUI::DLAlertType question = DLAlertUI::DLAlertType::ExitGame;
  if (DynUpdate::msInst && DynUpdate::msInst->dlAlertUI->Answer(question, DLAlertUI::kFirstButton)) return;
  if (CloseTopWindow()) return;
  // The login screen is one window, whose panels close one by one before it asks to quit.
  const Ref<LoginUI> login = UIMgr::Inst().GetWin<LoginUI>(WinID::UILogin);
  if (login && login->GetNode()->IsActiveInHierarchy() && login->CloseInnerPanel()) return;
  const Ref<MainUI> main = UIMgr::Inst().GetWin<MainUI>(WinID::Main);
  if (UIStack::Inst().IsOnTop(WinID::Main) && main && main->IsSecondLayerShown()) return main->HandlerActive(true);
  if (AwaitsAChoice()) return;
  ExitApplication(false);
}

Ref<Camera> Utility::getUiCamera() { return InterfaceRoot::GetCamera(); }

}  // namespace kelm
