#include "features/equipment/tips/EquipForingAttr.h"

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

std::string Hundredths(int value) { return ToText(static_cast<float>(value) / 100.0f); }

bool IsPercent(int attribute) {
  const auto row = Utility::GetAttriConfigById(Utility::GetAttrIdByConfigId(Utility::GetAttrIdById(attribute)));
  return row && row->percent == 1;
}

COMPONENT(EquipForingAttr, Component, FIELDS(container));

List<Ptr<AttriData>> EquipForingAttr::SortAttrArray(const List<Ptr<AttriData>>& rows) {
  return SortByAttributePriority(rows);
}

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
