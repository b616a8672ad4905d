/*
 * Runs two clocks off GameTimer. The time left is read anew from InstanceData at each tick, while
 * the wave's wait is copied once and counted down locally. Both start when shown, restart on their
 * own instance event (EnterRetn or SceneWaveTime), and end with InstanceResult or when hidden.
 * Each start frees the earlier timer first, so that a part has one timer at most.
 */
#include "features/instances/scene/InstanceSceneTimeParts.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "core/time/GameTimer.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/arena/windows/ArenaLeftTimeUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/presentation/blocks/BlockMgr.h"

namespace kelm {
namespace {

using Code = InstanceMgr::InstanceRetnType;

// Empty for a payload of another type. An empty optional equals no code, so callers can compare
// the result without a check of their own.
std::optional<Code> CodeOf(const Any& change) {
  const auto retn = As<InstanceMgr::InstanceRetnObj>(change);
  if (!retn) return std::nullopt;
  return retn->type;
}

}  // namespace

COMPONENT(InstanceSceneLeftTimeBaseUI, Component, FIELDS(timeObj), OPTIONAL(startTime));
COMPONENT(InstanceSceneWaveBaseUI, Component, FIELDS(timeObj, waveObj, monsterShowObj));

void InstanceSceneLeftTimeBaseUI::OnShown() {
  ShowTime();
  WhileShown::Of(this).Listen(enumGameEvent::Instance, {this, &InstanceSceneLeftTimeBaseUI::InstanceRetn});
  WhileShown::Of(this).Listen(Application::PauseChanged(), {this, &InstanceSceneLeftTimeBaseUI::OnPaused});
}

void InstanceSceneLeftTimeBaseUI::OnHidden() { GameTimer::Inst().FreeTimer(timer); }

// Brings the label up to date as soon as the game resumes, without waiting for the next tick.
void InstanceSceneLeftTimeBaseUI::OnPaused(bool paused) {
  if (!paused) ShowLeftTime();
}

void InstanceSceneLeftTimeBaseUI::ShowTime() {
  GameTimer::Inst().FreeTimer(timer);
  // Once the run has its result the clock has stopped, also when the panel is shown again afterwards.
  if (InstanceMgr::Inst().ResultData()) return;
  timer = GameTimer::Inst().CreateTimer({this, &InstanceSceneLeftTimeBaseUI::ShowLeftTime}, 0, 1);
}

void InstanceSceneLeftTimeBaseUI::ShowLeftTime() {
  InstanceMgr& instances = InstanceMgr::Inst();
  const Ptr<InstanceData> data = instances.CurInstanceData();
  // No instance data counts as -1, which ends the timer below. A left time of 0 is still shown.
  leftTime = data ? data->instanceLeftTime() : -1;
  BlockMgr& blocks = BlockMgr::Inst();
  if (GetNode()->IsActiveInHierarchy() && blocks.getstate() && instances.IsArenaInstance()) blocks.DisapperAllBlock();
  // The label keeps the last time written; ShowTime has to run again to start a new timer.
  if (leftTime < 0) {
    GameTimer::Inst().FreeTimer(timer);
    return;
  }
  timeObj->SetText(Utility::GetTimeOfDay(leftTime));
}

void InstanceSceneLeftTimeBaseUI::InstanceRetn(const Any& change) {
  const auto code = CodeOf(change);
  if (code == Code::InstanceResult) {
    GameTimer::Inst().FreeTimer(timer);
  } else if (code == Code::EnterRetn) {
    // The optional start clock is restarted along with this one, since entering gives both a new
    // time.
    if (startTime) startTime->ShowTime();
    ShowTime();
  }
}

void InstanceSceneWaveBaseUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Instance, {this, &InstanceSceneWaveBaseUI::WaveRetn});
  Restart();
}

void InstanceSceneWaveBaseUI::OnHidden() { GameTimer::Inst().FreeTimer(timer); }

void InstanceSceneWaveBaseUI::WaveRetn(const Any& change) {
  const auto code = CodeOf(change);
  if (code == Code::SceneWaveTime) {
    Restart();
  } else if (code == Code::InstanceResult) {
    Stop();
  }
}

void InstanceSceneWaveBaseUI::Restart() {
  InstanceMgr& instances = InstanceMgr::Inst();
  const Ptr<InstanceData> data = instances.CurInstanceData();
  leftTime = data ? data->waittime : 0;
  // Written before the result check, so that a panel shown again after the end still has its wave
  // number.
  waveObj->SetText(ToText(data ? data->wave : 0));
  // A run that has its result has no wave to come, also when the panel is shown again afterwards.
  if (instances.ResultData()) return Stop();
  // With the old timer still running, leftTime would be lowered twice per interval.
  GameTimer::Inst().FreeTimer(timer);
  timer = GameTimer::Inst().CreateTimer({this, &InstanceSceneWaveBaseUI::ShowLeftTime}, 0, 1);
}

// The wave's number stays; neither its count-down nor the mark of monsters on their way is left beside it.
void InstanceSceneWaveBaseUI::Stop() {
  GameTimer::Inst().FreeTimer(timer);
  timeObj->GetNode()->SetActive(false);
  monsterShowObj->SetActive(false);
}

// Shows the present value and then lowers it. A wait of 2 shows 2, 1 and 0 on three calls; the
// fourth finds -1 and swaps the count-down for monsterShowObj. The timer goes on after that,
// repeating the swapped state until Restart, Stop or hiding ends it.
void InstanceSceneWaveBaseUI::ShowLeftTime() {
  if (leftTime < 0) {
    timeObj->GetNode()->SetActive(false);
    monsterShowObj->SetActive(true);
    return;
  }
  timeObj->GetNode()->SetActive(true);
  timeObj->SetText(Utility::GetTimeOfDay(leftTime));
  monsterShowObj->SetActive(false);
  --leftTime;
}

}  // namespace kelm
