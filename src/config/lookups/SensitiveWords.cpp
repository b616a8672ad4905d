#include "config/lookups/SensitiveWords.h"

#include "base/Text.h"
#include "config/tables/Sensitiveword.h"

namespace kelm::Utility {
namespace {

// Escapes, which no text keeps. A name also loses full stops, slashes, backslashes and square brackets, which a
// sentence may need: the windows that show a sentence escape its slashes and brackets, so that a typed one starts no
// colour, and a backslash is markup to none of them.
constexpr std::u32string_view kDropped = U"#";
constexpr std::u32string_view kDroppedFromNames = U"./[]\\";
constexpr std::u32string_view kBlanks = U" \r\n\t";

bool IsMasked(char32_t letter) {
  const bool thai = letter >= 0x0E01 && letter <= 0x0E7E;
  const bool ideograph = letter >= 0x4E01 && letter <= 0x9FA4;
  return thai || ideograph;
}

// Most words do not occur, and those cost no copy.
void Replace(std::string& text, std::string_view word, std::string_view replacement) {
  if (Contains(text, word)) text = ReplaceAll(text, word, replacement);
}

}  // namespace

bool ContainRestrict(std::string_view text) {
  const auto occurs = [&](const auto& row) { return !row.sensitiveWord.empty() && Contains(text, row.sensitiveWord); };
  return static_cast<bool>(ConfigMgr::Inst().SensitivewordSensitive_word.configs().FirstWhere(occurs));
}

bool IsForbiddenName(std::string_view name) {
  const auto occurs = [&](const auto& row) { return !row.sensitiveWord.empty() && Contains(name, row.sensitiveWord); };
  return ContainRestrict(name) ||
         static_cast<bool>(ConfigMgr::Inst().SensitivewordRolesensitive.configs().FirstWhere(occurs));
}

bool IsCleanName(std::string_view name) {
  if (!IsPlainText(name)) return false;
  for (const char32_t letter : ToCodePoints(name)) {
    const bool dropped =
        kDropped.find(letter) != kDropped.npos || kDroppedFromNames.find(letter) != kDroppedFromNames.npos;
    if (dropped || kBlanks.find(letter) != kBlanks.npos || IsMasked(letter)) return false;
  }
  return true;
}

std::string InputStringSpecial(std::string_view text, bool shieldChinese) {
  std::u32string kept;
  for (const char32_t letter : ToCodePoints(text)) {
    if (kDropped.find(letter) != kDropped.npos) continue;
    if (shieldChinese && kDroppedFromNames.find(letter) != kDroppedFromNames.npos) continue;
    if (kBlanks.find(letter) == kBlanks.npos) {
      kept += IsMasked(letter) ? U'*' : letter;
    } else if (!shieldChinese) {
      kept += U' ';
    }
  }
  std::string cleaned = ToUtf8(kept);
  if (!shieldChinese) return cleaned;
  for (const auto& row : ConfigMgr::Inst().SensitivewordRolesensitive.configs())
    Replace(cleaned, row->sensitiveWord, "");
  return cleaned;
}

std::string InputStringRestrict(std::string_view text, bool shieldChinese) {
  std::string cleaned = InputStringSpecial(text, shieldChinese);
  for (const auto& row : ConfigMgr::Inst().SensitivewordSensitive_word.configs())
    Replace(cleaned, row->sensitiveWord, "***");
  return cleaned;
}

}  // namespace kelm::Utility
