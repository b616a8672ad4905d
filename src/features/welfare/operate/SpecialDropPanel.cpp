/*
 * Lists an event's drop items with the number the player holds and a button that opens each item's
 * link. The panel counts the items in the bag into a static dictionary, then binds the rows, and
 * each row reads its count back from there. CurrentId has to be set before the panel is shown,
 * since the time, description and rows all depend on it.
 */
#include "features/welfare/operate/SpecialDropPanel.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(SpecialDropPanel, SBasePanel, FIELDS(LDes, LTime, LI));
COMPONENT(SpecialDropItem, BaseItem, FIELDS(LName, LHave, BGet, BItem));

void SpecialDropPanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  const auto page = ConfigMgr::GetOperateHuodongCfg(CurrentId);
  LTime->SetText(welfare.GetOperateTimeDes(CurrentId));
  LDes->SetText(page ? page->miaoSu : std::string());
  const auto rows = welfare.GetCommonOperateData(CurrentId);
  // The counts must be complete before BindData, because the rows read them while binding.
  // Clearing first drops items of a page shown earlier; rows with the same item simply store the
  // same count again.
  ItemCountDict.Clear();
  for (const auto& row : rows) {
    ItemCountDict.Set(row->itemId, BagMgr::Inst().GetBagItemCount(row->itemId, ItemBindType::All));
  }
  LI->m_selIndexRes.Clear();
  LI->selIndex = 0;
  LI->BindData(rows);
  LI->Show();
}

void SpecialDropItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  OperatePages::KeepText(LHaveStr, LHave);
  const auto row = As<OperateJiangliConfig>(data);
  if (!row) return;
  GetNode()->SetName(Format("item{0}", row->tiaoJianId));
  // Find gives a null pointer for an item without a count, which is shown as 0.
  const int* held = SpecialDropPanel::ItemCountDict.Find(row->itemId);
  LHave->SetText(OperatePages::Fill(LHaveStr, held ? *held : 0));
  LName->SetText(row->tiaoJian);
  OperatePages::ShowItem(BItem, row->itemId, 0);
  // Kept for GetEvent, which runs later and has no access to the row.
  mLinkId = row->linkId;
  // A row can be bound again, so the old handler is removed first and one press opens the link
  // once.
  BGet->clicked -= {this, &SpecialDropItem::GetEvent};
  BGet->clicked += {this, &SpecialDropItem::GetEvent};
}

void SpecialDropItem::SetSelected() {}
void SpecialDropItem::SetUnSelected() {}

void SpecialDropItem::GetEvent() { NpcMultiFunction::OpenLink(mLinkId); }

}  // namespace kelm
