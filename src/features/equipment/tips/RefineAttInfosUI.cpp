/*
 * Lists the extra attributes of the piece held by the enclosing tip, one row for each.
 * RefineAttInfosUI takes the piece from the tip and hands its attributes to the shared row
 * display; each RefineAttrInfo then binds one entry, and looks back at the tip's piece for its
 * colour.
 */
#include "features/equipment/tips/RefineAttInfosUI.h"

#include "config/tables/Attribute.h"
#include "core/Log.h"
#include "core/utility/Attributes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "protocol/Common.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

COMPONENT(RefineAttInfosUI, EquipBaseInfos, FIELDS(m_Container), OPTIONAL(line));

void RefineAttInfosUI::ShowData() {
  m_Item = Tips().equipItem;
  m_Attrs = m_Item->refineexList;
  attriDatas = m_Item->additionalAttriList();
  // The line is optional, so what is passed here may be null.
  ShowRows(attriDatas, *m_Container, line.Get());
}

COMPONENT(RefineAttrInfo, BaseItem, FIELDS(m_AttrName, m_AttrValue, m_AddValue), OPTIONAL(m_TipUI));

void RefineAttrInfo::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<AttriData>(data);
  // Set on every bind, so a row hidden by an empty entry comes back when it is bound to a real
  // one.
  GetNode()->SetActive(row != nullptr);
  if (!row) return;
  if (!m_TipUI) m_TipUI = GetNode()->GetComponentInParent<EquipTipsUI>();
  // The more extra attributes a piece has, the rarer the colour of each.
  const int quality = (m_TipUI && m_TipUI->equipItem ? m_TipUI->equipItem->refineexList.Count() : 0) + 1;
  // The extra attributes are the player's attribute numbers: their row is found the way every other list finds it.
  const auto attribute =
      ConfigMgr::GetAttributeAttributeCfg(Utility::GetAttrIdByConfigId(Utility::GetAttrIdById(row->type)));
  if (!attribute) return Log::Error("No attribute row {0}", row->type);
  m_AttrName->SetText(UIUtility::HandlerQuilityTxt(quality, attribute->name));
  m_AttrValue->SetText(UIUtility::HandlerQuilityTxt(quality, "+" + std::to_string(row->baseValue)));
  // The change is shown apart from the base: base 50 and current 62 read "+50" and a green "+12",
  // while a current 45 gives a red "-5".
  const int added = row->nowValue - row->baseValue;
  if (added == 0) {
    m_AddValue->SetText("");
  } else if (added < 1) {
    m_AddValue->SetText(UIUtility::HandlerFontColor(UIUtility::kFontRed, std::to_string(added)));
  } else {
    m_AddValue->SetText(UIUtility::HandlerFontColor(UIUtility::kFontGreen, "+" + std::to_string(added)));
  }
}

}  // namespace kelm
