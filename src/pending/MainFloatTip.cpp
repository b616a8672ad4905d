/*
 * Show and Close both return at once, so no tip appears.
 */
#include "features/emblems/MainFloatTip.h"

namespace kelm {

void MainFloatTip::Show() {}
void MainFloatTip::Close() {}

}  // namespace kelm
