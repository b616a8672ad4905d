/*
 * Splits a row text of the form name|value|gain|flag into the cell's two labels.
 */
#include "features/emblems/points/AttributeItemUI.h"

#include <vector>

#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(AttributeItemUI, BaseItem, FIELDS(m_CurValue, m_AddValue));

void AttributeItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto text = As<std::string>(data);
  const std::vector<std::string> parts = text ? Split(*text, '|') : std::vector<std::string>();
  // Both labels are cleared for a malformed row, so no earlier text remains.
  if (parts.size() < 4) {
    m_CurValue->SetText({});
    m_AddValue->SetText({});
    return;
  }
  // With flag 1, a gain of 2.5 reads "+2.5%".
  const std::string percent = ParseInt(parts[3]).value_or(0) != 0 ? "%" : "";
  m_CurValue->SetText(parts[0] + parts[1] + percent);
  m_AddValue->SetText(parts[2] == "0" ? std::string() : "+" + parts[2] + percent);
}

}  // namespace kelm
