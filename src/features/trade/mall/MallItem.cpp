/*
 * Fills a cell from an offer and passes the item on to the icon part. BindData redraws the cell
 * from the offer, and the selection methods switch the check mark before the base class does its
 * own handling. Each widget is optional, so a derived cell may leave out what its layout lacks.
 */
#include "features/trade/mall/MallItem.h"

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/trade/MallInfoItem.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(MallItem, BaseItem,
          OPTIONAL(moneyItem, discount, discountObj, limitTimeTopObj, limitTimeDownObj, check, sellout, baseUI));

void MallItem::BindData(const Any& data) {
  if (check) check->SetActive(false);
  BaseItem::BindData(data);
  m_Malldata = As<MallInfoItem>(data);
  if (!m_Malldata) return;
  const Ptr<BagItem> item = m_Malldata->bagItem();
  if (baseUI) baseUI->BindData(item);
  // A closed offer hides the whole cell, so its price and badges are not filled in.
  if (m_Malldata->isClose == 1) {
    SetEnable(false);
    return;
  }
  if (sellout) {
    // An amount of 0 means sold out only when the offer has both a refresh and a purchase limit;
    // otherwise the mark stays off.
    sellout->SetActive(m_Malldata->hasRefresh && m_Malldata->amount == 0 && m_Malldata->limitBuyAmount());
  }
  if (moneyItem) moneyItem->BindData(static_cast<CurrencyType>(m_Malldata->moneyType()), m_Malldata->totalPrice());
  if (discount) discount->SetText(m_Malldata->sDiscount());
  if (discountObj) discountObj->SetActive(m_Malldata->isDiscount());
  if (m_Malldata->isDiscount()) {
    if (limitTimeTopObj) limitTimeTopObj->SetActive(false);
    if (limitTimeDownObj) limitTimeDownObj->SetActive(m_Malldata->openTimeConfig());
  } else if (limitTimeTopObj) {
    limitTimeTopObj->SetActive(m_Malldata->openTimeConfig());
  }
  if (!baseUI || !item) return;
  // The item table is asked only for an id that is no equipment, as the two have separate checks
  // of use.
  if (const auto equip = ConfigMgr::GetEquipEquipCfg(item->id())) {
    baseUI->SetMaskRed(!BagMgr::Inst().VerifyEquipCanUse(*equip));
  } else if (const auto row = ConfigMgr::GetItemItemCfg(item->id())) {
    baseUI->SetMaskRed(!BagMgr::Inst().VerifyItemCanUse(*row));
  }
}

void MallItem::SetSelected() {
  if (check) check->SetActive(true);
  BaseItem::SetSelected();
}

void MallItem::SetUnSelected() {
  if (check) check->SetActive(false);
  BaseItem::SetUnSelected();
}

void MallItem::SetEnable(bool enabled) { GetNode()->SetActive(enabled); }

}  // namespace kelm
