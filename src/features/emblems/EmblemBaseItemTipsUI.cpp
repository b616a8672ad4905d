#include "features/emblems/EmblemBaseItemTipsUI.h"

#include "base/Format.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "config/tables/Ui.h"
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
          FIELDS(item, useLevel, score, emblemType, m_Synthesize, addText, desc, tradeObj, actived, baseattrContainer,
                 table, button),
          HANDLERS(OnButtonClicked));

namespace {

constexpr int kTextBase = 1;
constexpr int kTextExtra = 2;
constexpr float kTipOffset = 56;

std::string PowerText(int id) {
  const auto row = ConfigMgr::GetUiTipspowerCfg(id);
  return row ? row->notesContent : std::string();
}

std::string AttributeLine(const ProtoBuf::Attr& attribute) {
  const auto row = ConfigMgr::GetAttributeAttributeCfg(static_cast<int>(attribute.AttrNum()));
  return (row ? row->name : std::string()) + "+" + ToText(attribute.Attrvalue());
}

}  // namespace

void EmblemBaseItemTipsUI::BindData(const Ptr<BagItem>& bagitem) {
  const Ptr<BagCommonItem> emblem = Cast<BagCommonItem>(bagitem);
  item->BindData(Any(bagitem));
  useLevel->SetText(ToText(emblem->level()));
  const auto itemRow = emblem->itemConfig();
  tradeObj->SetActive(itemRow->tradeControl == 1);
  const int total = emblem->total_comat();
  const int base = emblem->base_comat();
  score->SetText(ToText(total));
  const auto row = emblem->emblemConfig();
  emblemType->SetText(row ? EmblemMgr::Inst().GetEmblemTypeStrById(static_cast<EmblemType>(row->attrType)) : "");
  std::string power;
  if (base != 0) power += PowerText(kTextBase) + " " + ToText(base);
  if (total != base) power += PowerText(kTextExtra) + " " + ToText(total - base);
  m_Synthesize->SetText(power);
  List<std::string> lines;
  for (const ProtoBuf::Attr& attribute : emblem->EmblemBaseAttr()) lines.Add(AttributeLine(attribute));
  baseattrContainer->ShowNewItems(lines);
  EmblemMgr& emblems = EmblemMgr::Inst();
  composeKey = 0;
  if (emblems.showCompose(bagitem, composeKey)) {
    const auto suit = ConfigMgr::GetEmblemZuhe_shengjiCfg(emblems.EmblemCompose().GetOr(composeKey));
    addText->SetText(suit ? suit->suiName : std::string());
    actived->SetActive(true);
  } else {
    actived->SetActive(false);
  }
  desc->SetText(itemRow->desc);
  table->Reposition();
}

void EmblemBaseItemTipsUI::OnButtonClicked() {
  const int suit = EmblemMgr::Inst().EmblemCompose().GetOr(composeKey);
  if (suit == 0) return;
  TipsMgr::Inst().Close();
  const Vec3 scale = button->GetNode()->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::EmblemTips, button->GetNode()->Position(),
                           Vec3(kTipOffset * scale.x, kTipOffset * scale.y, 0), ETipsShowAlign::Auto, Any(suit), Any());
}

}  // namespace kelm
