/*
 * Fills a cell of the inlay page and carries a click on it through to an inlay request. Binding
 * stores the emblem and two levels that the click handler reads later, so a cell must be bound
 * before it is clicked. A click on an empty cell goes to the page, one on an emblem above the
 * player's level shows a message, and any other opens the item's tips. The tips answer through
 * ClickRetn, which sends the request for the slot chosen in the window.
 */
#include "features/emblems/windows/EbagEmblemItemUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EInlayUI.h"
#include "features/emblems/windows/EmblemUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(EbagEmblemItemUI, BaseItem, FIELDS(m_iconItem, m_attrContainer, m_date, m_noneDate, m_tipsTxt),
          OPTIONAL(m_embelmTypeSpr), HANDLERS(OnClickInlayBtn, OnClickGetEmblemItemBtn));

namespace {

constexpr int kTextLevel = 7;
constexpr int kMsgNeedsLevel = 100936;
constexpr float kTipOffset = 56;
constexpr Color kPureRed{1, 0, 0, 1};

}  // namespace

void EbagEmblemItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  m_itemdata = As<EmblemItemData>(data);
  // Cleared on every bind, because the text is written again only when the player's level is too
  // low; otherwise a rebound cell would keep its last warning.
  m_tipsTxt->SetText("");
  if (!m_itemdata) {
    m_noneDate->SetActive(true);
    m_date->SetActive(false);
    if (m_embelmTypeSpr) m_embelmTypeSpr->SetActive(false);
    return;
  }
  m_noneDate->SetActive(false);
  m_date->SetActive(true);
  m_iconItem->BindData(Any(m_itemdata->bagItem));
  if (m_embelmTypeSpr) {
    m_embelmTypeSpr->SetActive(true);
    UIUtility::SetCommonIcon(m_embelmTypeSpr, EmblemMgr::GetTypeIconByType(m_itemdata->emblemType));
  }
  // Without a row the cell lists no attributes and its unlock level becomes 0.
  const auto row = ConfigMgr::GetEmblemEmblemCfg(m_itemdata->emblemID);
  List<std::string> lines;
  if (row) {
    for (const auto& attribute : row->attribute) {
      if (attribute.ID == 0) continue;
      const auto named = ConfigMgr::GetAttributeAttributeCfg(attribute.ID);
      // A value of 5 for an attribute that has no row reads as "+5".
      lines.Add((named ? named->name : std::string()) + "+" + ToText(attribute.Value));
    }
  }
  m_attrContainer->ShowNewItems(lines);
  m_playLevel = static_cast<int>(GameData::playerProperty()->level());
  m_unlockLevel = row ? row->level : 0;
  // At player level 30 an emblem of level 40 gets the red text; at level 40 it gets none.
  if (m_playLevel < m_unlockLevel) {
    const auto text = ConfigMgr::GetUiEmblemUICfg(kTextLevel);
    m_tipsTxt->SetText(UIUtility::setTextColor(
        Utility::getContentFromString(text ? text->notesContent : std::string(), m_unlockLevel), kPureRed));
  }
}

void EbagEmblemItemUI::SetSelected() {
  OnClickInlayBtn();
  BaseItem::SetSelected();
}

// The levels compared are those stored by the last BindData, so a level gained since then counts
// only after the next bind.
void EbagEmblemItemUI::OnClickInlayBtn() {
  if (!m_itemdata) {
    if (const Ref<EInlayUI> inlay = GetNode()->GetComponentInParent<EInlayUI>()) inlay->GetEmblemItem();
    return;
  }
  if (m_playLevel < m_unlockLevel) {
    const std::string text = Utility::changeEnterString(Utility::getMsgContentFromId(kMsgNeedsLevel));
    AlertMgr::Inst().Show(AlertType::MSG, Utility::getContentFromString(text, m_unlockLevel));
    return;
  }
  if (!m_itemdata->bagItem) return;
  const auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Inlay};
  operations->opRetn = {this, &EbagEmblemItemUI::ClickRetn};
  // The offset follows the cell's own scale: at scale 0.5 the tips are shifted by 28 instead of 56
  // on both axes.
  const Vec3 scale = GetNode()->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, GetNode()->Position(),
                           Vec3(kTipOffset * scale.x, kTipOffset * scale.y, 0), ETipsShowAlign::Auto,
                           Any(m_itemdata->bagItem), Any(operations));
}

// The emblem is tested again here because the answer comes after the click, and the cell may have
// been bound to nothing while the tips were open.
void EbagEmblemItemUI::ClickRetn(ItemOpType retnType, const Any&) {
  if (retnType != ItemOpType::Op_Inlay || !m_itemdata) return;
  const Ref<EmblemUI> window = GetNode()->GetComponentInParent<EmblemUI>();
  if (!window) return;
  window->lastSlotID = window->selSlotID;
  EmblemMgr::Inst().RequestEmblemInlay(window->selSlotID, m_itemdata->gid);
}

void EbagEmblemItemUI::OnClickGetEmblemItemBtn() {}

}  // namespace kelm
