// Builds the content's sources into asset files, loads each as the client would, and hands them to the finishers.
// A second run does only what has changed.
#pragma once

#include "tools/pack/core/PackJob.h"

namespace kelm {

struct PackSummary {
  int jobsRun = 0;
  int assets = 0;
  int errors = 0;  // Each has been logged.
};

PackSummary Pack(const PackFolders& folders);

}  // namespace kelm
