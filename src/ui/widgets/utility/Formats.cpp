/*
 * Turns the server's seconds and amounts of copper into texts for the windows, and reads a date
 * text back into seconds. An amount of money is first split into gold, silver and copper: by
 * SignedCoin where it becomes text, by Coin where a caller reads the fields. The unit words come
 * from the message table, the icons from the numbers of RichTextSpecialIcon.
 */
#include "ui/widgets/utility/Formats.h"

#include <algorithm>

#include "base/Fault.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "core/time/ServerClock.h"
#include "core/utility/Texts.h"
#include "protocol/Attributes.h"
#include "ui/framework/currency/CurrencyType.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgDays = 100107;
constexpr int kMsgGold = 100656;
constexpr int kMsgSilver = 100657;
constexpr int kMsgCopper = 100658;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Held as int because the header's constants are unsigned: dividing a negative amount by those
// would first turn it into a huge positive number.
constexpr int kSilver = static_cast<int>(UIUtility::kCopperInSilver);
constexpr int kGold = static_cast<int>(UIUtility::kCopperInGold);

// Each part of a debt is negative.
struct SignedCoin {
  // Division and remainder round towards zero, so 12345 gives 1, 23 and 45, and -12345 gives -1,
  // -23 and -45.
  explicit SignedCoin(int amount) : gold(amount / kGold), silver(amount % kGold / kSilver), copper(amount % kSilver) {}

  int gold;
  int silver;
  int copper;
};

std::string WithIcon(int count, RichTextSpecialIcon icon) {
  return count != 0 ? ToText(count) + UIUtility::GetMoneyTypeIconInRichText(icon) : "";
}

std::string WithUnit(int count, int unitMsg) {
  return Format("{0} {1} ", count, Utility::getMsgContentFromId(unitMsg));
}

}  // namespace

std::string UIUtility::changeEnterString(std::string_view text) {
  std::string changed = ReplaceAll(text, "\\n", "\n");
  std::ranges::replace(changed, '{', '[');
  std::ranges::replace(changed, '}', ']');
  return changed;
}

int UIUtility::GetCharNum(std::string_view text) { return Utility::GetCharNum(text); }

DateTime UIUtility::getDateTimeFromTime(uint32_t time) { return Utility::getDateTimeFromTime(time); }

std::string UIUtility::getStringFromTime(uint32_t time) { return getDateTimeFromTime(time).ToString(); }

uint32_t UIUtility::getTimeFromString(std::string_view text) {
  const std::optional<DateTime> time = DateTime::Parse(text);
  if (!time) Fail("\"{}\" is not a date", text);
  // The text is in the server's zone, so the zone's offset comes off to reach seconds since 1970.
  // A result below 0 is raised to 0, since the cast to unsigned would wrap it round.
  return static_cast<uint32_t>(std::max<int64_t>(time->UnixSeconds() - ServerClock::zoneSecs, 0));
}

uint32_t UIUtility::GetSpanTime(uint32_t time) { return ServerClock::CurTime() - time; }

std::string UIUtility::Clock(int64_t seconds, bool withinDay) {
  seconds = std::max<int64_t>(seconds, 0);
  // 90061 seconds show as 25:01:01, or as 01:01:01 once the whole day is dropped.
  if (withinDay) seconds %= kDay;
  return Format("{0:D2}:{1:D2}:{2:D2}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string UIUtility::GetTimeFormat(int seconds) {
  // Part days are cut off: from 86400 up to 172799 seconds the text says 1 day.
  if (seconds >= kDay) return Utility::getMsgContentFromId(kMsgDays, seconds / kDay);
  return Clock(seconds);
}

UIUtility::Coin UIUtility::CoinTransform() {
  const Property& player = *GameData::playerProperty();
  Coin coin = CoinTransform(player.GetAttr64(PlayerAttr::P_GOLD));
  coin.Diamond = player.GetAttr64(PlayerAttr::P_DIAMOND);
  coin.BindDiamond = player.GetAttr64(PlayerAttr::P_DIAMOND_BIND);
  return coin;
}

UIUtility::Coin UIUtility::CoinTransform(uint64_t amount) {
  // The last two values fill Diamond and BindDiamond, which the overload for the main player then
  // overwrites with the real holdings.
  return {amount / kCopperInGold, amount % kCopperInGold / kCopperInSilver, amount % kCopperInSilver, amount, amount};
}

std::string UIUtility::GetGoldName(int amount) {
  const SignedCoin coin(amount);
  std::string name;
  if (coin.gold != 0) name += WithUnit(coin.gold, kMsgGold);
  if (coin.silver != 0) name += WithUnit(coin.silver, kMsgSilver);
  // Copper is also written when nothing else was, so that 0 still names a unit, while 10000 gives
  // the gold alone. Each part ends in a space, hence the trim.
  if (coin.copper != 0 || name.empty()) name += WithUnit(coin.copper, kMsgCopper);
  return TrimEnd(name);
}

std::string UIUtility::GetGoldIconInRichText(int amount) {
  const SignedCoin coin(amount);
  return WithIcon(coin.gold, RichTextSpecialIcon::Gold) + WithIcon(coin.silver, RichTextSpecialIcon::Silver) +
         WithIcon(coin.copper, RichTextSpecialIcon::Copper);
}

std::string UIUtility::GetMoneyTypeIconInRichText(int currency) {
  switch (static_cast<CurrencyType>(currency)) {
    case CurrencyType::Gold:
      return GetMoneyTypeIconInRichText(RichTextSpecialIcon::Gold);
    case CurrencyType::BindDiamond:
      return GetMoneyTypeIconInRichText(RichTextSpecialIcon::BindDiamond);
    case CurrencyType::Diamond:
      return GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond);
    default:
      return "";
  }
}

std::string UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon icon) { return Format("/ig{0:D}", icon); }

std::string Utility::getCoinRichText(int amount, CurrencyType currency) {
  // Only coins are split into units, and an amount of 0 then gives the empty text. Diamonds keep
  // their number even at 0, followed by one icon.
  if (currency == CurrencyType::Gold) return UIUtility::GetGoldIconInRichText(amount);
  const std::string icon = UIUtility::GetMoneyTypeIconInRichText(static_cast<int>(currency));
  return icon.empty() ? "" : ToText(amount) + icon;
}

}  // namespace kelm
