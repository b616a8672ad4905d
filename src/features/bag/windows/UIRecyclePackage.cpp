#include "features/bag/windows/UIRecyclePackage.h"

#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

COMPONENT(UIRecyclePackage, Component, FIELDS(m_Container), HANDLERS(Close));

void UIRecyclePackage::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &UIRecyclePackage::OnDataChange});
}

void UIRecyclePackage::Init() {
  m_Container->m_ItemCallback = {this, &UIRecyclePackage::RecycleTipCallback};
  OnDataChange({});
}

// The library keeps its empty places, so that they show.
void UIRecyclePackage::OnDataChange(const Any&) { m_Container->ShowItems(BagMgr::Inst().RecycleBagLibrary()->mList); }

void UIRecyclePackage::Close() { SetActive(false); }

Any UIRecyclePackage::RecycleTipCallback(const Any& cellData, const Any&) {
  const Ptr<BagItem> item = As<BagItem>(cellData);
  const auto param = New<ItemOpParam>();
  param->opList = {ItemOpType::Op_Recycle};
  param->param = item;
  param->opRetn = {this, &UIRecyclePackage::OnTipChosen};
  param->openCompare = item && item->IsEquipItem();
  param->bagOpen = false;
  return param;
}

// The place is looked up when the player chooses, so that a list that changed meanwhile buys back the right piece.
void UIRecyclePackage::OnTipChosen(ItemOpType op, const Any& chosen) {
  if (op != ItemOpType::Op_Recycle) return;
  const int place = BagMgr::Inst().RecycleBagLibrary()->GetItemIndex(Cast<BagItem>(chosen));
  if (place < 0) return;
  // The server numbers its places from 1.
  BagMgr::Inst().RequestRecycleItem(place + 1);
}

}  // namespace kelm
