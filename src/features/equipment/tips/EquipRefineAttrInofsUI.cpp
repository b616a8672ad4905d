/*
 * Fills the refine rows of an equipment tip. ShowData takes the piece from the tip window, keeps
 * its refine attribute list and hands it to ShowRows with the container and the line, which a
 * template may lack. The two row types each turn one AttriData into label text, and blank
 * themselves when their data is something else.
 */
#include "features/equipment/tips/EquipRefineAttrInofsUI.h"

#include "config/lookups/FightPower.h"
#include "config/tables/Attribute.h"
#include "core/Log.h"
#include "core/utility/Attributes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "protocol/Attributes.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

namespace {

// Rounds to a whole number without scaling, halves away from zero: 12.5 gives "13%" and 0.25 gives
// "0%".
std::string Percent(float value) { return std::to_string(static_cast<int>(std::lround(value))) + "%"; }

}  // namespace

COMPONENT(EquipRefineAttrInofsUI, EquipBaseInfos, FIELDS(m_Container), OPTIONAL(line));

void EquipRefineAttrInofsUI::ShowData() {
  m_Item = Tips().equipItem;
  attriDatas = m_Item->refineAttrList();
  ShowRows(attriDatas, *m_Container, line.Get());
}

COMPONENT(RefineAttrInfoUI, BaseItem, FIELDS(m_AttrName, m_Value, m_RefineValue));

void RefineAttrInfoUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<AttriData>(data);
  if (!row) return SetBlankItem();
  GetNode()->SetActive(true);
  const int id = Utility::GetAttrIdByConfigId(Utility::GetAttrIdById(row->type));
  const auto attribute = Utility::GetAttriConfigById(id);
  if (!attribute) return Log::Error("No attribute row {0}", id);
  m_AttrName->SetText(attribute->name);
  // Only the increase is shown: 120 now over a base of 100 reads "+20".
  m_Value->SetText(
      UIUtility::HandlerFontColor(UIUtility::kFontGreen, "+" + std::to_string(row->nowValue - row->baseValue)));
  // A share below 1 sets an empty text, so that a cell bound again doesn't keep the earlier one.
  m_RefineValue->SetText(row->slotValue >= 1 ? UIUtility::HandlerFontColor(UIUtility::kFontGreen,
                                                                           "(+" + std::to_string(row->slotValue) + "%)")
                                             : "");
}

COMPONENT(RefineAttriDataItemUI, BaseItem, FIELDS(attriNameObj, valueObj));

void RefineAttriDataItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<AttriData>(data);
  if (!row) return SetBlankItem();
  GetNode()->SetActive(true);
  attriNameObj->SetText(UIUtility::GetAttrNameById(static_cast<ProtoBuf::PlayerAttr>(row->type)) + "  ");
  std::string value = Percent(row->nowShow);
  // At the maximum there is no next step to show; below it, 12 now and 15 next read "12%+15%".
  if (!row->max) value += UIUtility::setTextColor("+" + Percent(row->nextShow), TextType::Condition);
  valueObj->SetText(value);
}

}  // namespace kelm
