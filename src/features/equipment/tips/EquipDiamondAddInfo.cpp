/*
 * Lists the bonus attributes of a piece's gem set under a title that gives the set level. The
 * caller chooses between the present level and the next; the rows become name and amount pairs,
 * which the container hands to the item class below.
 */
#include "features/equipment/tips/EquipDiamondAddInfo.h"

#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/equipment/EquipAttrItemData.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Attributes.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

namespace {

constexpr int kMsgSetLevel = 100980;

}  // namespace

COMPONENT(EquipDiamondAddInfo, Component, FIELDS(title, container));

// No rows hide the whole panel, and the title and list are then left as they were. For a piece at
// inlay level 3, the current panel is titled with 3 and the next one with 4.
void EquipDiamondAddInfo::BindData(const Ptr<EquipItem>& item, bool current) {
  const List<Ptr<AttriData>> rows = (current ? item->inalyCollectAttriList() : item->inalyNextCollectAttriList());
  SetActive(!rows.IsEmpty());
  if (rows.IsEmpty()) return;
  const int level = item->collectInlayLevel() + (current ? 0 : 1);
  title->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgSetLevel, level)));
  List<Ptr<EquipAttrItemData>> lines;
  for (const auto& row : rows) {
    lines.Add(New<EquipAttrItemData>(UIUtility::GetAttrNameById(static_cast<PlayerAttr>(row->type)),
                                     "+" + std::to_string(row->nowValue)));
  }
  container->SetActive(true);
  container->ShowNewItems(lines);
}

COMPONENT(EquipDiamondAddInfoItem, BaseItem, FIELDS(infoName, infoValue));

// Data that is not an attribute line clears both labels, so a reused cell keeps no old text.
void EquipDiamondAddInfoItem::BindData(const Any& data, int index) {
  const auto line = As<EquipAttrItemData>(data);
  infoName->SetText(line ? line->attrName : "");
  infoValue->SetText(line ? line->attrNum : "");
  BaseItem::BindData(data, index);
}

}  // namespace kelm
