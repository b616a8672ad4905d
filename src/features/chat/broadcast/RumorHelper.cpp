/*
 * Fills in the parameters first, so that escapes inside a parameter are converted too.
 */
#include "features/chat/broadcast/RumorHelper.h"

#include "core/utility/Texts.h"

namespace kelm::RumorHelper {

std::string GetRumorString(const std::string& rumor, const List<std::string>& param) {
  return Utility::changeEnterString(Utility::getContentFromString(rumor, param));
}

}  // namespace kelm::RumorHelper
