/*
 * Draws one attribute pair, with its name taken from the attribute table.
 */
#include "features/equipment/tips/EmblemBaseAttrInfo.h"

#include "config/tables/Attribute.h"
#include "engine/scene/Registration.h"
#include "protocol/Common.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EmblemBaseAttrInfo, BaseItem, FIELDS(attrName, attrValue));

void EmblemBaseAttrInfo::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto entry = As<Attr>(data);
  if (!entry) return SetBlankItem();
  GetNode()->SetActive(true);
  // The pair's number is used as the row id as it is, with no offset taken off. Without a row the
  // name is empty, but the amount still shows.
  const auto row = ConfigMgr::GetAttributeAttributeCfg(static_cast<int>(entry->AttrNum()));
  attrName->SetText(row ? row->name : "");
  attrValue->SetText(std::to_string(entry->Attrvalue()));
}

}  // namespace kelm
