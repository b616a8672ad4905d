/*
 * Runs a load as one routine whose stages follow each other and share a single bar. A stage with a
 * loader to hear from hands it a callback tied to a fresh Stage object, then looks at that object
 * frame by frame until its progress reaches 1. The scene listener is told after the mesh, so that
 * what the new scripts ask for is waited for as well. StopScene leaves by a shorter way, but still
 * makes the reports that are owed.
 */
#include "world/scene/SceneLoadAndProgress.h"

#include "core/GlobalSettings.h"
#include "core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Registration.h"
#include "hud/loading/LoadingMgr.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"
#include "update/SubPackageMgr.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/presentation/layerCullDistances.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/Waypoints.h"

namespace kelm {
namespace {

// Where each stage ends on the bar.
constexpr float kScenesEnd = 0.45f;
// A stage spreads its own 0 to 1 between the previous end and its own, so these values must rise.
// A mesh that is half done shows 0.5 + 0.15 * 0.5 = 0.575.
constexpr float kWaypointsEnd = 0.5f;
constexpr float kMeshEnd = 0.65f;
constexpr float kAwaitedEnd = 0.85f;
constexpr float kQueueEnd = 0.95f;

constexpr float kCreepPerFrame = 0.01f;
constexpr float kFullBarSeconds = 0.1f;

}  // namespace

COMPONENT(SceneLoadAndProgress, Component);

void SceneLoadAndProgress::LoadScene(const List<std::string>& names) {
  Log::Info(">>>>>load Scene={0}", names.First());
  scenes = names;
  isEnd = false;
  m_owesSceneLoaded = true;
  Application::SetUnpaced(true);
  if (GlobalSettings::IsUseResourcePublish) {
    Log::Error("scene load errorTrue");
    return;
  }
  curCor = StartRoutine(StartLoading());
}

void SceneLoadAndProgress::StopScene() {
  StopRoutine(curCor);
  // A report may still arrive after the routine has stopped; letting go of the Stage is what cuts
  // it off.
  m_stage = nullptr;
  // The load may have been stopped in the middle of the waypoints, which switch this off.
  ABResMgr::log_err_when_asset_not_found = true;
  // Goes before loadComplete, here as in StartLoading, because the listener may begin the next
  // load at once and would find this one still running.
  isEnd = true;
  Application::SetUnpaced(false);
  ReportSceneLoaded();
  loadComplete();
}

Routine SceneLoadAndProgress::StartLoading() {
  const bool isMap = !SceneMgr::Inst().isInLoginScene();
  ResLoadLsnMgr::Inst().ClearAll();
  layerCullDistances::showcam(false);
  // A map's scene is read and decoded on the workers like the login scene's, so that no frame of the load is spent
  // decoding its models and pictures.
  Display(0);
  co_await WaitFrame();

  co_await LoadScenes();
  co_await LoadWaypoints();
  co_await LoadMesh();
  ReportSceneLoaded();
  co_await AwaitResources(isMap);
  ABResMgr::useGC = true;
  co_await FillBar();

  layerCullDistances::showcam(true);
  co_await WaitSeconds(kFullBarSeconds);
  isEnd = true;
  Application::SetUnpaced(false);
  loadComplete();
}

Routine SceneLoadAndProgress::LoadScenes() {
  m_stage = New<Stage>();
  const auto report = [this](float progress, bool complete, const hres&, errcode error) {
    // An error is logged and no more; the stage ends when the reported progress reaches 1, with or
    // without one.
    if (error != errcode::none) Log::Error(">>>>>>>scene prog={0},cmpt={1},err={2}", progress, complete, error);
    m_stage->progress = progress;
    Display(progress * kScenesEnd);
  };
  ABResMgr::inst->load_scenes(scenes, {m_stage, report}, SubPackageMgr::Inst().onePackageDLLsn);
  while (m_stage->progress < 1) co_await WaitFrame();
  // The new scene has brought a camera of its own.
  layerCullDistances::showcam(false);
  co_await WaitFrame();
}

Routine SceneLoadAndProgress::LoadWaypoints() {
  m_stage = New<Stage>();
  const auto report = [this](float progress, bool complete, const hres& result, errcode error) {
    Display(Lerp(kScenesEnd, kWaypointsEnd, progress));
    if (!complete) return;
    // Completion ends this stage, not the progress. A failed load completes too, so a map without
    // waypoints moves on.
    m_stage->progress = 1;
    if (error == errcode::none) Waypoints::load_datas(As<TextAsset>(result.obj));
  };
  Waypoints::set_points();
  // A map need not have any.
  ABResMgr::log_err_when_asset_not_found = false;
  ABResMgr::inst->load_async("Waypoints/" + scenes.First(), false, {m_stage, report});
  while (m_stage->progress < 1) co_await WaitFrame();
  ABResMgr::log_err_when_asset_not_found = true;
}

Routine SceneLoadAndProgress::LoadMesh() {
  m_stage = New<Stage>();
  const auto report = [this](float progress) {
    m_stage->progress = progress;
    Display(Lerp(kWaypointsEnd, kMeshEnd, progress));
  };
  Display(kWaypointsEnd);
  // Without a listener, or if it fails, nobody would report 1, so the wait is skipped. A listener
  // may also report 1 before it returns.
  const bool started = loadStart && Guarded("loadStart", [&] { loadStart({m_stage, report}); });
  while (started && m_stage->progress < 1) co_await WaitFrame();
  co_await WaitFrame();
}

Routine SceneLoadAndProgress::AwaitResources(bool isMap) {
  const ResLoadLsnMgr& awaited = ResLoadLsnMgr::Inst();
  while (!awaited.isLoaded()) {
    Display(Lerp(kMeshEnd, kAwaitedEnd, awaited.progress()));
    co_await WaitFrame();
  }
  if (!isMap) co_return;

  ResMgr& queue = ResMgr::Inst();
  queue.StartProgress();
  while (queue.progress() < 1) {
    Display(Lerp(kAwaitedEnd, kQueueEnd, queue.progress()));
    co_await WaitFrame();
  }
}

Routine SceneLoadAndProgress::FillBar() {
  // Ends a step short of 1 so that the bar cannot overshoot. From 0.95 that is about four frames;
  // if nothing had to be awaited, the bar starts from 0.65 and needs some 34.
  while (displayProgress < 1 - kCreepPerFrame) {
    Display(displayProgress + kCreepPerFrame);
    co_await WaitFrame();
  }
  Display(1);
}

void SceneLoadAndProgress::ReportSceneLoaded() {
  // The flag falls before the call, so a load reports once, whether it runs through or is stopped.
  if (std::exchange(m_owesSceneLoaded, false)) Guarded("sceneLoadedComplete", sceneLoadedComplete);
}

void SceneLoadAndProgress::Display(float value) {
  // Stored before the bar is touched: FillBar counts on from this value and must advance even if
  // the bar fails.
  displayProgress = value;
  Guarded("LoadingMgr::SetProgress", [&] { LoadingMgr::Inst().SetProgress(value); });
}

}  // namespace kelm
