// The colours in which links name items of each quality.
#pragma once

#include <string>

namespace kelm::LinkColor {

// Six hexadecimal digits; empty for a quality that has no colour.
std::string GetQualityColor(int quality);

}  // namespace kelm::LinkColor
