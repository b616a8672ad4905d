#include "features/bag/windows/operate/BatchSellUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

// A sale's takings are no cost, so they are never shown as one that the player cannot pay.
constexpr bool kNotACost = true;

}  // namespace

COMPONENT(BatchSellUI, IWin, FIELDS(m_Container, currency), HANDLERS(SureBtnClick, CancelBtnClick));
COMPONENT(BatchItemUI, BaseItem, FIELDS(m_QuilityIcon, m_Icon, num), HANDLERS(ItemClick));

void BatchSellUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  m_ItemList = BagOperateDataMgr::Inst().BatchSellItems();
  currency->BindData(CurrencyType::Gold, 0);
  m_SellItems = m_ItemList;
  BindData(m_ItemList);
}

// The window is made for one sale, and goes with it.
void BatchSellUI::Close() {}

// A piece tapped out leaves the grid where the player had scrolled it.
void BatchSellUI::BindData(const List<Ptr<BagItem>>& items) {
  m_Container->ShowItems(items);
  int64_t total = 0;
  for (const Ptr<BagItem>& item : items) {
    if (item) total += static_cast<int64_t>(item->sellprice()) * item->num;
  }
  currency->BindData(CurrencyType::Gold, total, kNotACost);
}

void BatchSellUI::RemoveItem(const Ptr<BagItem>& item) {
  m_SellItems.Remove(item);
  BindData(m_SellItems);
}

// The player may have tapped every item out of the sale: that asks for nothing, and is no fault to report.
void BatchSellUI::SureBtnClick() {
  if (!m_SellItems.IsEmpty()) BagMgr::Inst().RequestSellOneKey(m_SellItems);
  GetNode()->Destroy();
}

void BatchSellUI::CancelBtnClick() { GetNode()->Destroy(); }

void BatchItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  item = As<BagItem>(data);
  if (!item) return;
  UIUtility::SetCommonIcon(m_Icon, item->icon());
  m_QuilityIcon->SetSprite(UIUtility::GetQuilityBorder(item->Quality()));
  num->SetActive(item->num >= 2);
  num->SetText(ToText(item->num));
}

void BatchItemUI::ItemClick() {
  if (const Ref<BatchSellUI> sale = GetNode()->GetComponentInParent<BatchSellUI>()) sale->RemoveItem(item);
}

}  // namespace kelm
