/*
 * Tells a handler whether a return code is a refusal, and passes the code to a display or, without
 * one, to the log.
 */
#include "net/Refusal.h"

#include "core/Log.h"
#include "protocol/ReturnCodes.h"

namespace kelm {

bool Refusal::Show(const Display& display, int32_t code) {
  if (static_cast<ERetCode>(code) == ERetCode::RET_SUCCESS) return false;
  if (display) {
    display(code);
  } else {
    Log::Error("the server refused with {0}, and nothing can show it", static_cast<ERetCode>(code));
  }
  return true;
}

// Unlike Show, this hands RET_SUCCESS to the display too, yet still returns false for it.
bool Refusal::Tell(const Display& display, int32_t code) {
  const bool refused = static_cast<ERetCode>(code) != ERetCode::RET_SUCCESS;
  if (display) {
    display(code);
  } else if (refused) {
    Log::Error("the server refused with {0}, and nothing can show it", static_cast<ERetCode>(code));
  }
  return refused;
}

}  // namespace kelm
