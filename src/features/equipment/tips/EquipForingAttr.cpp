/*
 * Lists the maker's attributes of a piece and holds the number format for percentages in tips.
 * BindData sorts the rows, writes each amount as a percentage or a signed whole number, and gives
 * the lines to the container, whose cells paint them in the maker's quality colour. Hundredths and
 * IsPercent are free functions; the preview of attribute ranges formats its limits with the first.
 */
#include "features/equipment/tips/EquipForingAttr.h"

#include <charconv>
#include <cmath>

#include "base/Format.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Attribute.h"
#include "core/utility/Attributes.h"
#include "engine/scene/Registration.h"
#include "features/equipment/EquipAttrItemData.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Attributes.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

namespace {

constexpr int kMakerQuality = 99;

}  // namespace

namespace {

constexpr int kShownDigits = 7;

// A single-precision number with at most seven significant digits, in plain decimals: 1234567.89 reads "1234568",
// where the shortest text that reads back as the same float would give "1234567.9".
std::string SevenDigits(float value) {
  // Infinity and NaN have no exponent mark to split at, so they must leave before the parsing
  // below, and zero goes with them.
  if (value == 0 || !std::isfinite(value)) return ToText(value);
  char buffer[32];
  // Scientific form has one digit before the point, so a precision of six gives seven digits in
  // all. This call also does the rounding.
  const char* end =
      std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific, kShownDigits - 1).ptr;
  const std::string_view text(buffer, end);  // "-1.234568e+06"
  const bool negative = text.front() == '-';
  const size_t mark = text.find('e');
  const std::string_view mantissa = text.substr(negative ? 1 : 0, mark - (negative ? 1 : 0));
  // Skips the point at index 1: "1.234568" becomes "1234568".
  const std::string digits = std::string(mantissa.substr(0, 1)) + std::string(mantissa.substr(2));
  std::string_view power = text.substr(mark + 1);
  // std::from_chars does not accept a leading plus, so "+06" would fail to parse and leave the
  // exponent at 0.
  if (power.front() == '+') power.remove_prefix(1);
  int exponent = 0;
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  // Places the point among the seven digits. For 0.025 the exponent is -2 and before is -1, so one
  // zero precedes the digits and the text ends as "0.025". For 2.5 before is 1, which splits
  // "2500000" into "2" and "500000", trimmed to "5". From seven upwards there is no fraction, and
  // zeros fill the missing places.
  const int before = exponent + 1;  // digits before the point
  std::string whole;
  std::string fraction;
  if (before <= 0) {
    whole = "0";
    fraction = std::string(static_cast<size_t>(-before), '0') + digits;
  } else if (before >= kShownDigits) {
    whole = digits + std::string(static_cast<size_t>(before - kShownDigits), '0');
  } else {
    whole = digits.substr(0, static_cast<size_t>(before));
    fraction = digits.substr(static_cast<size_t>(before));
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

std::string Hundredths(int value) { return SevenDigits(static_cast<float>(value) / 100.0f); }

// The id passes through two conversions before the table is read. An attribute without a row
// counts as not a percentage.
bool IsPercent(int attribute) {
  const auto row = Utility::GetAttriConfigById(Utility::GetAttrIdByConfigId(Utility::GetAttrIdById(attribute)));
  return row && row->percent == 1;
}

COMPONENT(EquipForingAttr, Component, FIELDS(container));

List<Ptr<AttriData>> EquipForingAttr::SortAttrArray(const List<Ptr<AttriData>>& rows) {
  return SortByAttributePriority(rows);
}

// Sorting leaves out rows whose attribute is not in the table, so the list can be shorter than the
// piece's own. An amount of 250 reads "2.5%" for a percentage and "+250" otherwise.
void EquipForingAttr::BindData(const Ptr<EquipItem>& item) {
  const bool made = !item->makeAttrList.IsEmpty();
  SetActive(made);
  if (!made) return;
  List<Ptr<EquipAttrItemData>> lines;
  for (const auto& row : SortAttrArray(item->makeAttriList())) {
    const std::string amount =
        IsPercent(row->type) ? Hundredths(row->nowValue) + "%" : "+" + std::to_string(row->nowValue);
    lines.Add(New<EquipAttrItemData>(UIUtility::GetAttrNameById(static_cast<PlayerAttr>(row->type)), amount));
  }
  container->SetActive(true);
  container->ShowNewItems(lines);
}

COMPONENT(EquipForingAttrItem, BaseItem, FIELDS(attrName, attrNum));

void EquipForingAttrItem::BindData(const Any& data, int index) {
  const auto line = As<EquipAttrItemData>(data);
  attrName->SetText(UIUtility::HandlerQuilityTxt(kMakerQuality, line ? line->attrName : ""));
  attrNum->SetText(UIUtility::HandlerQuilityTxt(kMakerQuality, line ? line->attrNum : ""));
  BaseItem::BindData(data, index);
}

}  // namespace kelm
