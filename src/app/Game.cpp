#include "app/Game.h"

#include "app/ModuleList.h"
#include "core/events/GameEvent.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "resources/ResMgr.h"

namespace kelm {

COMPONENT(Game, Component);

Ref<Game> Game::Launch() { return Instance ? Instance : Node::Create("Game")->AddComponent<Game>(); }

void Game::Init() {
  if (isInited) return;
  ModuleList::Init();
  ModuleList::DelayInit();
  isInited = true;
}

void Game::UnInit() {
  if (std::exchange(isInited, false)) ModuleList::UnInit();
}

void Game::OnCreated() {
  Instance = this;
  GetNode()->KeepAcrossScenes();
  Screen::KeepAwake(true);
  Application::PauseChanged() += {this, &Game::OnPauseChanged};
  Application::Quitting() += {this, &Game::UnInit};
}

void Game::OnStarted() { Init(); }

void Game::Update() {
  if (!Application::IsMobile()) m_windowShape.Update(Clock::UnscaledDeltaTime());
  // Start-up loads things before there are modules to tick.
  if (!isInited) return ResMgr::Inst().Update();
  GameEvent::Inst().DispatchEvent(enumGameEvent::GE_Update);
  ModuleList::Update();
}

void Game::OnDestroyed() { UnInit(); }

void Game::OnPauseChanged(bool paused) {
  if (paused) pauseTime = static_cast<float>(Clock::RealTime());
}

}  // namespace kelm
