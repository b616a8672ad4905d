/*
 * Checks the whole name first, then each letter against the main font.
 */
#include "ui/widgets/utility/NameRule.h"

#include <algorithm>

#include "base/Text.h"
#include "config/lookups/SensitiveWords.h"
#include "engine/toolkit/Theme.h"
#include "engine/toolkit/text/Font.h"

namespace kelm::UIUtility {

bool IsWritableName(std::string_view name) {
  if (!Utility::IsCleanName(name)) return false;
  const Ptr<Font> font = Theme::MainFont();
  // While no main font is loaded, any letter passes this second test.
  return !font || std::ranges::all_of(ToCodePoints(name), [&](char32_t letter) { return font->Draws(letter); });
}

}  // namespace kelm::UIUtility
