/*
 * Shows a guide row as a heading when its data is a SearchItemInfo, and otherwise passes the data
 * on to the entry part.
 */
#include "hud/maps/SearchItemUI.h"

#include "engine/scene/Registration.h"
#include "hud/maps/CurMapUI.h"
#include "hud/maps/navListItemUI.h"
#include "ui/framework/parts/TreeTitleUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(SearchItemUI, BaseItem, FIELDS(tileUI, m_NameTxt, m_NameTxt2, listItemUI));

void SearchItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  item = As<SearchItemInfo>(data);
  tileUI->GetNode()->SetActive(item != nullptr);
  listItemUI->GetNode()->SetActive(item == nullptr);
  if (item) {
    m_NameTxt->SetText(item->Name);
    m_NameTxt2->SetText(item->Name);
    return;
  }
  listItemUI->BindData(data, index);
}

// Both parts are told, the hidden one too, so the selection needs no test of which kind the row
// holds.
void SearchItemUI::SetSelected() {
  BaseItem::SetSelected();
  tileUI->Selected();
  listItemUI->Selected();
}

void SearchItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  tileUI->UnSelected();
  listItemUI->UnSelected();
}

}  // namespace kelm
