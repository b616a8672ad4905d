/*
 * Discards plot text and the ids of zones and tasks, so no earlier call affects a later one.
 */
#include "features/guides/PlotAnimation.h"

namespace kelm {

void PlotAnimation::AnalysisPlot(const std::string&) {}
void PlotAnimation::FilterOutEnterZone(int) {}
void PlotAnimation::FilterOutAccessTaskAndEnterZone(int) {}
void PlotAnimation::FilterOutAccessTask(int) {}
void PlotAnimation::FilterOutCompleteTask(int) {}
void PlotAnimation::FilterOutSubmitTask(int) {}

}  // namespace kelm
