/*
 * Writes the name of one guide row into two labels, and swaps two nodes with the selection so that
 * one is switched on as the other goes off.
 */
#include "features/emblems/strengthen/StrengthenCatalogItem.h"

#include "config/tables/Strong.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(StrengthenCatalogItem, BaseItem, FIELDS(title1, title2, onselect, onunselect));

void StrengthenCatalogItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<StrongGuidanceConfig>(data);
  // Data of another type leaves the labels with their earlier text.
  if (!row) return;
  title1->SetText(row->name);
  title2->SetText(row->name);
}

void StrengthenCatalogItem::SetSelected() {
  BaseItem::SetSelected();
  onselect->SetActive(true);
  onunselect->SetActive(false);
}

void StrengthenCatalogItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  onselect->SetActive(false);
  onunselect->SetActive(true);
}

}  // namespace kelm
