/*
 * Orders guide entries by the sound of their names. Compare puts transfer NPCs first and then
 * weighs the initial letters that getSpell finds for the first characters of two Chinese names.
 * getSpell converts a character to GB2312 and looks for its code in a table of ranges, which works
 * because the common characters of GB2312 are arranged by pinyin.
 */
#include "hud/maps/GuideOrder.h"

#include <iconv.h>

#include <array>

#include "hud/maps/NavListItemMgr.h"

namespace kelm {
namespace {

// The first GB2312 code of each initial letter; a letter with the same start as the next has no characters.
constexpr std::array<int, 27> kInitials{45217, 45253, 45761, 46318, 46826, 47010, 47297, 47614, 48119,
                                        48119, 49062, 49324, 49896, 50371, 50614, 50622, 50906, 51387,
                                        51446, 52218, 52698, 52698, 52698, 52980, 53689, 54481, 55290};

// The text in GB2312; what has no GB2312 form ends it.
std::string ToGb2312(std::string_view text) {
  const iconv_t converter = iconv_open("GB2312", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string in(text);
  // A character takes no more bytes in GB2312 than in UTF-8, so the converted text fits.
  std::string out(in.size() * 2 + 4, '\0');
  char* from = in.data();
  size_t fromLeft = in.size();
  char* to = out.data();
  size_t toLeft = out.size();
  iconv(converter, &from, &fromLeft, &to, &toLeft);
  iconv_close(converter);
  out.resize(out.size() - toLeft);
  return out;
}

// The bytes of the first character of UTF-8 text.
std::string_view FirstCharacter(std::string_view text) {
  if (text.empty()) return text;
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // Text cut off inside a character gives the bytes that are left. Non-empty text yields at least
  // one byte, so the loop in GetChineseSpell ends.
  return text.substr(0, std::min(length, text.size()));
}

}  // namespace

std::string GuideOrder::getSpell(std::string_view character) {
  const std::string bytes = ToGb2312(character);
  if (bytes.size() < 2) return std::string(character);
  // The bytes 0xB0 0xA1 give 176 * 256 + 161 = 45217, the start of the first range, so the letter
  // is "a".
  const int code = static_cast<unsigned char>(bytes[0]) * 256 + static_cast<unsigned char>(bytes[1]);
  for (size_t k = 0; k + 1 < kInitials.size(); ++k) {
    if (kInitials[k] <= code && code < kInitials[k + 1]) return std::string(1, static_cast<char>('a' + k));
  }
  return "*";
}

std::string GuideOrder::GetChineseSpell(std::string_view text) {
  std::string initials;
  while (!text.empty()) {
    const std::string_view character = FirstCharacter(text);
    initials += getSpell(character);
    text.remove_prefix(character.size());
  }
  return initials;
}

bool GuideOrder::IsChinese(std::string_view text) { return !text.empty() && static_cast<unsigned char>(text[0]) > 127; }

int GuideOrder::Asc(std::string_view text) {
  return text.size() == 1 && static_cast<unsigned char>(text[0]) < 128 ? text[0] : 0;
}

int GuideOrder::Compare(const NavListItemData& a, const NavListItemData& b) {
  if (a.isTransNpc != b.isTransNpc) return a.isTransNpc ? -1 : 1;
  if (!IsChinese(a.name) || !IsChinese(b.name)) return 0;
  // The letters "a" and "z" give 97 - 122 = -25, so "a" comes first. "*" is 42 and so sorts ahead
  // of the letters.
  return Asc(getSpell(FirstCharacter(a.name))) - Asc(getSpell(FirstCharacter(b.name)));
}

}  // namespace kelm
