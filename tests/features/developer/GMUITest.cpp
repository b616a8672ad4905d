#include "core/GlobalSettings.h"
#include "tests/support/WindowSweep.h"

namespace kelm {

SWEEP_WINDOW(GM) {
  GlobalSettings::ShowLoginChange = true;
  return nullptr;
}

}  // namespace kelm
