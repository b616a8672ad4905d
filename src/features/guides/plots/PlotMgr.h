// Loads the objects of camera flights on a plot step's request, and starts each flight once its object is there.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Dict.h"
#include "core/ISingleton.h"

namespace kelm {

class BasePlot;
class GOloader;
class Node;

class PlotMgr : public ISingleton<PlotMgr> {
 public:
  static PlotMgr& Instance() { return Inst(); }

  void Play(const std::string& path, float holdTime, const Delegate<void()>& finished,
            const Delegate<void(const Ref<BasePlot>&)>& initialized, uint32_t beginSmooth, uint32_t endSmooth,
            float timePoint);
  bool LCCallBack(const Ref<GOloader>& loader, const Ref<Node>& model);

  // The last wishes for each path.
  Dict<std::string, Delegate<void()>> FinishedActionDict;
  Dict<std::string, Delegate<void(const Ref<BasePlot>&)>> InitializedActionDict;
  Dict<std::string, float> HoldTimeDict;
  Dict<std::string, uint32_t> BeginSmoothDict;
  Dict<std::string, uint32_t> EndSmoothDict;
  Dict<std::string, float> TimePointDict;
};

}  // namespace kelm
