/*
 * Shows one entry of a list in which several emblems can be chosen, and changes the entry's sel
 * flag when the cell is selected. SetSelected flips the flag at once or, when a rare emblem is
 * about to be chosen, opens a question whose answer comes back to t_selBtn_OnClick. Both paths
 * change the flag before they call BaseItem::SetSelected, so that whatever reacts to the selection
 * reads the new state.
 */
#include "features/emblems/windows/EmblemSelectItemUI.h"

#include "base/Format.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EmblemSelectItemData.h"
#include "features/emblems/windows/SelEmbelmItemTips.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(EmblemSelectItemUI, BaseItem, FIELDS(baseItem, attrContainer, toggleControl),
          OPTIONAL(m_embelmTypeSpr, t_tips));

namespace {

constexpr char kEffectReset[] = "efx290006";

}  // namespace

// The question is the page's, one for all its cells, unless the cell has its own.
Ref<SelEmbelmItemTips> EmblemSelectItemUI::Question() const {
  if (t_tips) return t_tips;
  // Climbs from the cell and searches below each ancestor in turn, so the nearest pop-up is taken.
  // Inactive nodes count, since the pop-up may be closed at this time.
  for (Ref<Node> around = Parent(); around; around = around->Parent()) {
    if (const auto question = around->GetComponentInChildren<SelEmbelmItemTips>(Inactive::Include)) return question;
  }
  return nullptr;
}

void EmblemSelectItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const Ptr<EmblemSelectItemData> entry = Cast<EmblemSelectItemData>(data);
  const EmblemItemData& emblem = *entry->itemdata;
  baseItem->BindData(Any(emblem.bagItem));
  if (m_embelmTypeSpr) UIUtility::SetCommonIcon(m_embelmTypeSpr, EmblemMgr::GetTypeIconByType(emblem.emblemType));
  List<std::string> lines;
  if (const auto row = ConfigMgr::GetEmblemEmblemCfg(emblem.emblemID)) {
    for (const auto& attribute : row->attribute) {
      if (attribute.ID == 0) continue;
      const auto named = ConfigMgr::GetAttributeAttributeCfg(attribute.ID);
      // An attribute named Attack with value 20 becomes "Attack+20"; without a name row the line
      // is just "+20".
      lines.Add((named ? named->name : std::string()) + "+" + ToText(attribute.Value));
    }
  }
  toggleControl->SetOn(entry->sel);
  attrContainer->SetActive(true);
  attrContainer->ShowNewItems(lines);
}

void EmblemSelectItemUI::SetSelected() {
  const Ptr<EmblemSelectItemData> entry = As<EmblemSelectItemData>(m_Data);
  if (!entry) return;
  const auto row = ConfigMgr::GetEmblemEmblemCfg(entry->itemdata->emblemID);
  const Ref<SelEmbelmItemTips> question = Question();
  // Taking a choice back never asks, nor does a quality below kRareQuality or a pop-up whose
  // t_noShow toggle is on. Without a pop-up or an emblem row the flag simply flips.
  const bool asks = question && !entry->sel && row && row->quality >= kRareQuality && !question->t_noShow->IsOn();
  if (!asks) {
    entry->sel = !entry->sel;
    toggleControl->SetOn(entry->sel);
    BaseItem::SetSelected();
    return;
  }
  question->InitDate(ConfigMgr::GetItemItemCfg(entry->itemdata->emblemID));
  // Nothing is chosen yet: sel stays false until the pop-up calls back. Cells can share one
  // pop-up, so the handler is set anew by the cell that asks.
  question->SelOkRetn = {this, &EmblemSelectItemUI::t_selBtn_OnClick};
}

void EmblemSelectItemUI::t_selBtn_OnClick() {
  const Ptr<EmblemSelectItemData> entry = As<EmblemSelectItemData>(m_Data);
  if (!entry) return;
  // Set rather than flipped, so a second confirmation cannot undo the choice.
  entry->sel = true;
  toggleControl->SetOn(true);
  BaseItem::SetSelected();
}

// Leaves sel and the toggle alone: a cell that loses the list's selection stays chosen, which is
// what lets several be chosen together.
void EmblemSelectItemUI::SetUnSelected() { BaseItem::SetUnSelected(); }

void EmblemSelectItemUI::ShowEffect() {
  // The former effect goes first, as the cell keeps hold of just one and could not remove an older
  // one later.
  UIEffectMgr::Inst().RemoveEffect(effect);
  effect = UIEffectMgr::Inst().CreateEffect(kEffectReset, GetNode());
}

void EmblemSelectItemUI::OnHidden() { UIEffectMgr::Inst().RemoveEffect(effect); }

}  // namespace kelm
