// Who hears of each change that concerns the whole game, and in which order.
#include "app/ModuleList.h"
#include "base/Fault.h"

// One step of a fan-out. If it throws, that is logged under its own text and the next step runs.
#define STEP(...) Guarded(#__VA_ARGS__, [&] { __VA_ARGS__; })

namespace kelm {

void ModuleList::ReLoginGame() { STEP(Reset()); }

void ModuleList::ReConnect() {}

void ModuleList::LogicSocketClose() {}

void ModuleList::LoadSceneStart() {}

void ModuleList::LoadSceneFinished() {}

void ModuleList::LoginSceneLoadFinished() {}

void ModuleList::LevelChange(uint32_t nowLevel, uint32_t lastLevel) {
  if (nowLevel <= lastLevel) return;
}

}  // namespace kelm
