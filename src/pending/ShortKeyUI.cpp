#include "features/settings/ShortKeyUI.h"

namespace kelm {

void ShortKeyUI::Update() {}

}  // namespace kelm
