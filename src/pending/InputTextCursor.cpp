/*
 * Answers false whenever it is asked about an input key.
 */
#include "ui/framework/parts/InputTextCursor.h"

namespace kelm {

bool InputTextCursor::IsInputKey() { return false; }

}  // namespace kelm
