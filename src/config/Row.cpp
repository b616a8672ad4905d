/*
 * Words the error that a missing row's handle throws when used.
 */
#include "config/Row.h"

namespace kelm {

void ThrowMissingRow(const char* table, int key) { Fail("table {} has no row {}", table, key); }

}  // namespace kelm
