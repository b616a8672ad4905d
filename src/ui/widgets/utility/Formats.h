// UIUtility's texts for times and money.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace kelm {

enum class CurrencyType;

// The images of a rich text: "/ig" and the number.
enum class RichTextSpecialIcon {
  Silver = 990,
  Copper,
  Diamond,
  Exp,
  Gold,
  Gem,
  GemMoney,
  Score,
  BindDiamond,
  BindGold
};

namespace UIUtility {

// Undoes the escapes of a table text: "\n" for a line break, and single braces for square brackets.
std::string changeEnterString(std::string_view text);
// The width of a text where a wide character counts as two.
int GetCharNum(std::string_view text);

// Times are the server's seconds since 1970, shown in its zone. The text is "yyyy-MM-dd HH:mm:ss".
DateTime getDateTimeFromTime(uint32_t time);
std::string getStringFromTime(uint32_t time);
// Throws if the text is no date.
uint32_t getTimeFromString(std::string_view text);
// The seconds since then.
uint32_t GetSpanTime(uint32_t time);
// A count-down's clock, "HH:mm:ss", two digits at least each; nothing left is "00:00:00". The hours run past 24
// unless `withinDay`, which drops the whole days.
std::string Clock(int64_t seconds, bool withinDay = false);
// A countdown: the clock, or whole days.
std::string GetTimeFormat(int seconds);

// The coin's units: a silver is 100 copper, a gold 100 silver.
constexpr uint64_t kCopperInSilver = 100;
constexpr uint64_t kCopperInGold = 100 * kCopperInSilver;

struct Coin {
  uint64_t Gold = 0;
  uint64_t Silver = 0;
  uint64_t Copper = 0;
  uint64_t Diamond = 0;
  uint64_t BindDiamond = 0;
};

// What the main player holds.
Coin CoinTransform();
// Splits an amount of copper. Both diamond fields carry the amount unchanged.
Coin CoinTransform(uint64_t amount);
// An amount of copper in words, and as a rich text with icons.
std::string GetGoldName(int amount);
std::string GetGoldIconInRichText(int amount);
// Takes a value of the client's CurrencyType.
std::string GetMoneyTypeIconInRichText(int currency);
std::string GetMoneyTypeIconInRichText(RichTextSpecialIcon icon);

}  // namespace UIUtility

namespace Utility {

// An amount of a CurrencyType, with its icons. Only coins and diamonds have any: the others give the empty text.
std::string getCoinRichText(int amount, CurrencyType currency);

}  // namespace Utility
}  // namespace kelm
