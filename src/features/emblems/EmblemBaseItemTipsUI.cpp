/*
 * Fills the emblem's tips from its item row, its emblem row and the state that EmblemMgr keeps.
 * BindData must run first: it finds the slot group that holds the emblem and leaves it in
 * composeKey, from which OnButtonClicked later opens the tips of the group's suit.
 */
#include "features/emblems/EmblemBaseItemTipsUI.h"

#include "base/Format.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/emblems/EmblemMgr.h"
#include "protocol/Common.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EmblemBaseItemTipsUI, Component,
          FIELDS(item, emblemName, useLevel, score, emblemType, m_Synthesize, addText, desc, tradeObj, actived,
                 baseattrContainer, table, button),
          HANDLERS(OnButtonClicked));

namespace {

constexpr float kTipOffset = 56;

// Writes name, plus sign and value; an attribute that the table lacks keeps its value, so 120
// reads "+120".
std::string AttributeLine(const ProtoBuf::Attr& attribute) {
  const auto row = ConfigMgr::GetAttributeAttributeCfg(static_cast<int>(attribute.AttrNum()));
  return (row ? row->name : std::string()) + "+" + ToText(attribute.Attrvalue());
}

}  // namespace

// Expects a BagCommonItem that has an item row; the emblem row alone may be absent, which leaves
// the type text empty.
void EmblemBaseItemTipsUI::BindData(const Ptr<BagItem>& bagitem) {
  const Ptr<BagCommonItem> emblem = Cast<BagCommonItem>(bagitem);
  item->BindData(Any(bagitem));
  useLevel->SetText(ToText(emblem->level()));
  const auto itemRow = emblem->itemConfig();
  emblemName->SetText(itemRow->name);
  tradeObj->SetActive(itemRow->tradeControl == 1);
  // The power and the attributes are those of the emblem's own level, as its card and the grade it is inlaid in
  // show them: a split by levels would read as a second figure beside the first.
  score->SetText(ToText(emblem->total_comat()));
  const auto row = emblem->emblemConfig();
  emblemType->SetText(row ? EmblemMgr::Inst().GetEmblemTypeStrById(static_cast<EmblemType>(row->attrType)) : "");
  m_Synthesize->GetNode()->SetActive(false);
  List<std::string> lines;
  for (const ProtoBuf::Attr& attribute : emblem->EmblemAddAttr()) lines.Add(AttributeLine(attribute));
  baseattrContainer->ShowNewItems(lines);
  EmblemMgr& emblems = EmblemMgr::Inst();
  // showCompose writes the key only when it finds a group, so without this reset the button could
  // open the suit of the emblem shown before.
  composeKey = 0;
  if (emblems.showCompose(bagitem, composeKey)) {
    const auto suit = ConfigMgr::GetEmblemZuhe_shengjiCfg(emblems.EmblemCompose().GetOr(composeKey));
    addText->SetText(suit ? suit->suiName : std::string());
    actived->SetActive(true);
  } else {
    actived->SetActive(false);
  }
  desc->SetText(itemRow->desc);
  // Comes last, once the texts, the attribute lines and the suit part have their final content to
  // lay out.
  table->Reposition();
}

// Looks the suit up again on the click, so one that has broken up since BindData opens nothing.
void EmblemBaseItemTipsUI::OnButtonClicked() {
  const int suit = EmblemMgr::Inst().EmblemCompose().GetOr(composeKey);
  if (suit == 0) return;
  // Closes the open tips before showing the new ones; in the other order the close could take the
  // new ones away.
  TipsMgr::Inst().Close();
  const Vec3 scale = button->GetNode()->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::EmblemTips, button->GetNode()->Position(),
                           Vec3(kTipOffset * scale.x, kTipOffset * scale.y, 0), ETipsShowAlign::Auto, Any(suit), Any());
}

}  // namespace kelm
