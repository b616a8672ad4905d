/*
 * Ticks the ambient logics by real time. `ALScript` passes the time on each frame once the scene
 * is loaded, `AL` offers it to every logic in `_all`, and `al` calls `exec` when the logic is
 * enabled and its period is over.
 */
#include "world/presentation/ambient/AL.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "world/presentation/Stage.h"
#include "world/presentation/ambient/FpsListener.h"
#include "world/presentation/ambient/MonsterLeisure.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

COMPONENT(ALScript, Component);

void ALlogic::al(double now) {
  if (!_enabled || now - _lastTime < period) return;
  _lastTime = now;
  exec(now);
}

bool ALlogic::enabled(bool on, double now) {
  // As long as `_lastTime` is 0 the logic has neither run nor been switched, and even an unchanged
  // value counts as a change.
  if (on == _enabled && _lastTime != 0) return false;
  _lastTime = now;
  _enabled = on;
  return true;
}

AL& AL::inst() {
  static auto* const instance = new AL;
  return *instance;
}

void AL::init() {
  Stage::debug<ALScript>();
  if (_all.IsEmpty()) _all = {New<AnimalWorld>(), New<MonsterLeisure>(), New<FpsListener>()};
}

void AL::add(const Ptr<ALlogic>& logic) {
  if (!_all.Contains(logic)) _all.Add(logic);
}

void AL::clear() { _all.Clear(); }

void AL::update(double nowtime) {
  for (const Ptr<ALlogic>& logic : _all) logic->al(nowtime);
}

void ALScript::Update() {
  if (SceneMgr::Inst().IsLoadComplete()) AL::inst().update(Clock::RealTime());
}

}  // namespace kelm
