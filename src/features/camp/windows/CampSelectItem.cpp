/*
 * Fills a row with one cell per non-zero reward of a destiny, cloning the hidden template only
 * when the cells made earlier run out.
 */
#include "features/camp/windows/CampSelectItem.h"

#include "config/tables/Camp.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/layout/UITable.h"

namespace kelm {

COMPONENT(CampSelectItem, Component, FIELDS(table, item));

void CampSelectItem::OnCreated() { item->SetActive(false); }

void CampSelectItem::BindData(int destinyId) {
  const auto row = ConfigMgr::GetCampDestiny_choiceCfg(destinyId);
  if (!row) return;
  int shown = 0;
  for (int i = 0; i < row->destinyRewardId.Count(); ++i) {
    const int id = row->destinyRewardId[i];
    if (id == 0) continue;
    const Ptr<BagItem> reward = BagMgr::Inst().NewBagItemAndNumFromId(id, ItemBindType::OutBind);
    // Counts are looked up by i while cells go by shown: ids 7, 0, 9 fill cells 0 and 1 with the
    // counts at positions 0 and 2.
    reward->num = row->destinyRewardNumber.GetOr(i, 0);
    Ref<BaseItemUi> cell = items.GetOr(shown);
    if (!cell) {
      cell = item->GetNode()->Instantiate(GetNode())->GetComponent<BaseItemUi>();
      items.Add(cell);
    }
    cell->SetActive(true);
    cell->BindData(reward);
    ++shown;
  }
  // Cells left from a longer list are hidden, not destroyed.
  for (int i = shown; i < items.Count(); ++i) items[i]->SetActive(false);
  table->Reposition();
}

}  // namespace kelm
