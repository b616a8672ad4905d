/*
 * Draws the warehouse cells and turns clicks, tip choices and buttons into requests to
 * WarehouseMgr. Open asks for the contents and brings up the bag window under bagAnchor; the
 * answer comes back as UI_Warehouse, which redraws the grid and the room text. A move from either
 * side goes through TipCallback, which asks for a number when the stack holds more than one, and
 * ends in SendOpRequest. The grid shows a move only after the manager has announced it.
 */
#include "features/bag/warehouse/WarehouseUI.h"

#include "config/lookups/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagShowParam.h"
#include "features/bag/ItemOperate.h"
#include "features/bag/warehouse/WarehouseMgr.h"
#include "features/equipment/LockedBagItem.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr int kMsgTooSoon = 100088;
constexpr int kMsgExpand = 100703;
constexpr int kMsgRoom = 100855;  // "used / open"

WarehouseMgr& Warehouse() { return WarehouseMgr::Inst(); }

}  // namespace

COMPONENT(WarehouseUI, IWin, FIELDS(bagAnchor, container, roomsizeTip, btnSort), HANDLERS(OnClickExpand, OnClickSort));

WarehouseUI::WarehouseUI() : param(New<BagShowParam>()) {}

bool WarehouseUI::Init() {
  container->m_ItemCallback = {this, &WarehouseUI::WarehouseTipCallback};
  // Draws the cells the manager already has, so there is a grid before the reply to the request in
  // Open.
  UpdateWarehouse({});
  return true;
}

void WarehouseUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // Each opening asks for the whole warehouse again.
  Warehouse().RequestWarehouseData();
  container->clickSelIndex = 0;
  container->m_selIndexRes += {this, &WarehouseUI::OnSelectItem};
  ShowBag();
}

void WarehouseUI::ReShow() {
  IWin::ReShow();
  // The param still holds what ShowBag put into it, so it can be passed again unchanged.
  if (UIMgr::Inst().GetWin<IWin>(WinID::BagShow)) UIMgr::Inst().Open(WinID::BagShow, param);
}

void WarehouseUI::Register() { Listen(enumGameEvent::UI_Warehouse, {this, &WarehouseUI::UpdateWarehouse}); }

// The cooldown ends with the window, and so does its timer.
void WarehouseUI::UnRegister() { CDComplete(); }

void WarehouseUI::ShowBag() {
  param->type = BagShowType::WarehouseBag;
  param->tranParent = bagAnchor;
  param->tabIndex = 0;
  // The type above makes the bag's tips offer Op_In, and this callback brings the choice back, so
  // both grids share one path.
  param->ItemOp = {this, &WarehouseUI::TipCallback};
  param->viewLength = bagView;
  UIMgr::Inst().Open(WinID::BagShow, param);
}

void WarehouseUI::UpdateWarehouse(const Any&) {
  List<Ptr<BagItem>> cells = Warehouse().storeItems->mList;
  if (!Warehouse().IsMax()) {
    // One line of locked cells at the end stands for grids that can still be opened: 50 cells with
    // 5 to a line are shown as 55. They go into the local list only, because the manager's cell
    // count decides which grids exist.
    for (int i = 0; i < container->maxPerLine; ++i) cells.Add(New<LockedBagItem>());
  }
  container->ShowItems(cells);
  UpdateTip();
}

void WarehouseUI::UpdateTip() {
  roomsizeTip->SetText(Utility::getMsgContentFromId(kMsgRoom, Warehouse().CurrentSize(), Warehouse().MaxSize));
}

void WarehouseUI::OnSelectItem(int, const Any& data) {
  // Picking a locked cell does the same as the expand button; other cells are left to their tips.
  if (As<LockedBagItem>(data)) OnClickExpand();
}

void WarehouseUI::OnClickExpand() {
  AlertMgr::Inst().Show(AlertType::CANCELUNLOCK, kMsgExpand, {this, &WarehouseUI::OnExpandAnswer});
}

void WarehouseUI::OnExpandAnswer(AlertReturnType answer) {
  // Nothing is requested before this answer, and any answer other than UNLOCK drops the matter.
  if (answer == AlertReturnType::UNLOCK) Warehouse().RequestExpand();
}

Any WarehouseUI::WarehouseTipCallback(const Any& cellData, const Any&) {
  const Ptr<BagItem> item = As<BagItem>(cellData);
  const auto tip = New<ItemOpParam>();
  tip->opList = {ItemOpType::Op_Out};
  tip->param = item;
  tip->opRetn = {this, &WarehouseUI::OnWarehouseTip};
  // A null item still gets its tip, only without the comparison.
  if (item && item->IsEquipItem()) {
    tip->openCompare = true;
    tip->bagOpen = false;
  }
  return tip;
}

void WarehouseUI::OnWarehouseTip(ItemOpType type, const Any& chosen) { TipCallback(type, As<BagItem>(chosen)); }

void WarehouseUI::TipCallback(ItemOpType type, const Ptr<BagItem>& item) {
  if (!item) return;
  // A single item is moved at once. For a stack of 5 the action and the item are put aside first,
  // because the number choice hands back only a count and OnCountChosen needs all three.
  if (item->num < 2) {
    SendOpRequest(type, item, 1);
    return;
  }
  m_moveType = type;
  m_moveItem = item;
  ItemOperate::ShowOperateItem(item->num, item, ItemOperate::kCallBack, {this, &WarehouseUI::OnCountChosen});
}

void WarehouseUI::OnCountChosen(int count) { SendOpRequest(m_moveType, m_moveItem, count); }

void WarehouseUI::SendOpRequest(ItemOpType type, const Ptr<BagItem>& item, int count) {
  // An action that is neither Op_Out nor Op_In sends nothing.
  if (type == ItemOpType::Op_Out) Warehouse().RequestItemOperation(item, count, WarehouseMgr::OperateType::TakeOut);
  if (type == ItemOpType::Op_In) Warehouse().RequestItemOperation(item, count, WarehouseMgr::OperateType::PutIn);
}

void WarehouseUI::OnClickSort() {
  // The value does not count down: it stays at maxcdTime until CDComplete sets it to 0, so it
  // works as a flag.
  if (cdTime > 0) {
    AlertMgr::Inst().ShowMsg(kMsgTooSoon);
    return;
  }
  Warehouse().RequestSort();
  UIUtility::SetSpriteGray(btnSort->GetComponent<Sprite>(), true);
  cdTime = maxcdTime;
  WhileShown::Of(this).After(maxcdTime, {this, &WarehouseUI::CDComplete});
}

// Reached from the timer or from UnRegister, whichever comes first; a second run changes nothing.
void WarehouseUI::CDComplete() {
  cdTime = 0;
  UIUtility::SetSpriteGray(btnSort->GetComponent<Sprite>(), false);
}

}  // namespace kelm
