/*
 * Keeps the star soul and the mode for the side panel and fills its list. The rows read both back
 * from the panel, for their marks and when they are pressed.
 */
#include "features/equipment/tips/StarSoulTipsUI.h"

#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "protocol/Records.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

namespace {

// The panel always offers at least this many rows, the free ones blank.
constexpr int kLeastRows = 5;

}  // namespace

COMPONENT(StarSoulTipsUI, Component, FIELDS(list, goObj, resetObj));

// Marked places come first and nulls fill up to the minimum: with a least of 5, three marks give
// two blank rows, while seven marks give seven rows and no blank.
List<Any> StarSoulRows(const BagCommonItem& item, int least) {
  List<Any> rows;
  if (item.mark_list) {
    for (const ItemMarkPos& place : *item.mark_list) rows.Add(New<ItemMarkPos>(place));
  }
  while (rows.Count() < least) rows.Add(nullptr);
  return rows;
}

void StarSoulTipsUI::SetData(const Ptr<BagCommonItem>& item, bool isMark) {
  bagItem = item;
  // Has to be set before the list is filled, since the rows read it while they bind.
  isGo = !isMark;
  goObj->SetActive(isGo);
  resetObj->SetActive(!isGo);
  SetActive(true);
  list->SetActive(true);
  list->ShowNewItems(StarSoulRows(*item, kLeastRows));
}

}  // namespace kelm
