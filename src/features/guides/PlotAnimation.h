// Plays the scripted scenes.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class PlotAnimation : public ISingleton<PlotAnimation> {
 public:
  void AnalysisPlot(const std::string& text);
  void FilterOutEnterZone(int zoneId);
  void FilterOutAccessTaskAndEnterZone(int zoneId);
  void FilterOutAccessTask(int taskId);
  void FilterOutCompleteTask(int taskId);
  void FilterOutSubmitTask(int taskId);
};

}  // namespace kelm
