/*
 * Starts a camera flight in two halves joined by the object's path. Play files the settings in
 * tables under that path and hands it to a loader; LCCallBack reads them back by the loader's path
 * and sets up a BasePlot on the loaded object. The entries stay in the tables after use.
 */
#include "features/guides/plots/PlotMgr.h"

#include "core/Log.h"
#include "features/guides/plots/BasePlot.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "world/presentation/SpriteL.h"
#include "world/presentation/Stage.h"

namespace kelm {

void PlotMgr::Play(const std::string& path, float holdTime, const Delegate<void()>& finished,
                   const Delegate<void(const Ref<BasePlot>&)>& initialized, uint32_t beginSmooth, uint32_t endSmooth,
                   float timePoint) {
  // Two requests for one path share an entry: if the second comes before the first has loaded,
  // both flights get the second's settings.
  FinishedActionDict.Set(path, finished);
  InitializedActionDict.Set(path, initialized);
  HoldTimeDict.Set(path, holdTime);
  BeginSmoothDict.Set(path, beginSmooth);
  EndSmoothDict.Set(path, endSmooth);
  TimePointDict.Set(path, timePoint);
  const Ptr<SpriteL> loader = New<SpriteL>();
  loader->unloadDestroyRes = true;
  Stage::inst()->AddChild(loader);
  // Set before SetPath, so the callback is in place however soon the load completes.
  loader->loadComplete = {this, &PlotMgr::LCCallBack};
  loader->SetPath(path);
}

bool PlotMgr::LCCallBack(const Ref<GOloader>& loader, const Ref<Node>& model) {
  const std::string path = loader ? loader->loadPath() : std::string();
  const Ptr<SpriteL> owner =
      loader ? Ptr<SpriteL>(std::dynamic_pointer_cast<SpriteL>(loader->shared_from_this())) : nullptr;
  if (!model) {
    Log::Error("{0} not existed", path);
    if (owner) owner->Destroy();
    return true;
  }
  // Its plot has ended already: the camera is no longer the plot's to fly.
  if (!PlotTimeLine::IsRun) {
    if (owner) owner->Destroy();
    return true;
  }
  const Ref<BasePlot> plot = model->AddComponent<BasePlot>();
  plot->loader = owner;
  plot->FinishedAction = FinishedActionDict.GetOr(path);
  plot->Init(HoldTimeDict.GetOr(path, 1), BeginSmoothDict.GetOr(path), EndSmoothDict.GetOr(path),
             TimePointDict.GetOr(path));
  if (const auto initialized = InitializedActionDict.GetOr(path)) initialized(plot);
  return true;
}

}  // namespace kelm
