/*
 * Shows one bag item as a row and lets a click flip its mark in BottleSetData's dictionary, which
 * is keyed by item id. The mark lives there and not in the row, so a row bound again shows the
 * current state.
 */
#include "hud/bottles/BottleSetItem.h"

#include "base/Format.h"
#include "combat/autofight/BottleSetData.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(BottleSetItem, BaseItem, FIELDS(Selected, BItem, LName, LLevel), HANDLERS(ItemClick));

void BottleSetItem::BindData(const Any& data) {
  _bagItem = As<BagItem>(data);
  if (!_bagItem) return;
  LName->SetText(_bagItem->name());
  LLevel->SetText(ToText(_bagItem->level()));
  BItem->BindData(_bagItem);
  Selected->GetNode()->SetActive(BottleSetData::Inst().GetDict().GetOr(_bagItem->id(), false));
}

void BottleSetItem::ItemClick() {
  if (!_bagItem) return;
  auto& marks = BottleSetData::Inst().GetDict();
  const bool marked = !marks.GetOr(_bagItem->id(), false);
  marks.Set(_bagItem->id(), marked);
  Selected->GetNode()->SetActive(marked);
  // Raised after the mark is stored, because UIBottleSet::ListEvent ignores its arguments and
  // reads the dictionary.
  if (m_Container) m_Container->m_selIndexRes(m_Index, _bagItem);
}

}  // namespace kelm
