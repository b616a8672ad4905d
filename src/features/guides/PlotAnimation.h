// Plays the scripted scenes.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class PlotAnimation : public ISingleton<PlotAnimation> {
 public:
  void AnalysisPlot(const std::string& text);
  void FilterOutEnterZone(int zoneId);
  void FilterOutAccessTaskAndEnterZone(int zoneId);
};

}  // namespace kelm
