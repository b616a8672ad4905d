/*
 * Reports no gift for any number, with empty values and text.
 */
#include "features/team/HelperGift.h"

namespace kelm {

HelperGift::Values HelperGift::val() { return {}; }
bool HelperGift::hasGift(int) { return false; }
std::string HelperGift::getDesc(int) { return {}; }

}  // namespace kelm
