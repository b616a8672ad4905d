/*
 * Turns down each festival jump: it logs a line and returns false.
 */
#include "features/welfare/FestivalMgr.h"
#include "core/Log.h"

namespace kelm {

void FestivalMgr::MainInitialized() {}

bool FestivalMgr::JumpFestival(int, int) {
  Log::Info("the festival pages are not built yet");
  return false;
}

}  // namespace kelm
