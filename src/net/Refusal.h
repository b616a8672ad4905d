// The guard at the top of most reply handlers: a return code other than 0 is shown to the player.
#pragma once

#include <cstdint>

#include "base/Delegate.h"

namespace kelm {

class Refusal {
 public:
  using Display = Delegate<void(int32_t code)>;

  // Installed by the interface. Until then a refusal is logged as an error.
  static inline Display showAlert;    // AlertMgr::ShowSrvRtnError
  static inline Display showMessage;  // AlertMgr::ShowSrvRtnErrorMsg

  static bool Show(const Display& display, int32_t code);
  static bool Tell(const Display& display, int32_t code);
};

// Shows the code as its row of the error table says, which may be a dialog. Takes a code of any integer type.
template <class Code>
bool Refused(Code code) {
  return Refusal::Show(Refusal::showAlert, static_cast<int32_t>(code));
}

// Shows the code as a floating message, whatever its row says.
template <class Code>
bool RefusedWithMessage(Code code) {
  return Refusal::Show(Refusal::showMessage, static_cast<int32_t>(code));
}

// Shows the code as a floating message, a success too: a reply whose success the error table words itself (its row
// for 0) says so through this form rather than a message of its own.
template <class Code>
bool RefusedOrDone(Code code) {
  return Refusal::Tell(Refusal::showMessage, static_cast<int32_t>(code));
}

}  // namespace kelm
