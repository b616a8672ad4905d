/*
 * Runs the shop window of one society, where the NPC id and the selected tab together name a page
 * in NpcShopMgr. Opening or changing the tab requests that page and at once binds what the page
 * library already holds; UI_Mall_Event then binds it again when the answer arrives. BindData is
 * the centre: it rebuilds m_datalist, picks the container by the page's group type and passes on
 * the remembered selection. A chosen row comes back through MallIndexRes, which fills the goods
 * panel. Bag updates also lead to BindData, because the sell list is built from what is held.
 */
#include "features/trade/society/SocietyMallUI.h"

#include "base/Format.h"
#include "config/tables/Mall.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/SocietyMallWinParam.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "features/trade/society/SocietMallInfoDescriptionUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kChatTextNothingHeld = 7;

}  // namespace

COMPONENT(SocietyMallUI, IWin, FIELDS(m_buttonGroup, m_mallContainer, m_bagContainer, bagEmpty, m_mallInfo),
          HANDLERS(OnClickCloseBtn, OnClickBtnGroup));
// The mark is optional in the template, which is why SocietyMallItem tests overflowSpr before each
// use.
COMPONENT(SocietyMallItem, MallItem, FIELDS(remainNum), OPTIONAL(overflowSpr, overflowValue));
COMPONENT(SocietyBagItem, BaseItemUi);

void SocietyMallUI::Open(const Ptr<IWinParam>& winParam) {
  const auto param = As<SocietyMallWinParam>(winParam);
  // A parameter of another type stops here, before the base class opens the window.
  if (!param) return;
  IWin::Open(winParam);
  m_npcId = param->m_npcId;
  // BindData reads the tab from the toggle group, so the first tab must be selected before it
  // runs.
  m_buttonGroup->SetSelectedIndex(0);
  m_curBtn = 0;
  const auto& pages = NpcShopMgr::Inst().PagesOf(m_npcId);
  // An NPC without pages still gets an open window, but nothing is requested or bound.
  if (pages.IsEmpty()) return;
  UIMallMgr::Inst().RequsetMallData(pages[0]->id);
  BindData();
}

void SocietyMallUI::Close() { IWin::Close(); }

void SocietyMallUI::OnClickCloseBtn() { UIMgr::Inst().Close(WinID::SocietyShop); }

void SocietyMallUI::OnShown() {
  IWin::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &SocietyMallUI::MallRefresh});
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &SocietyMallUI::SellRefresh});
}

void SocietyMallUI::OnHidden() { IWin::OnHidden(); }

void SocietyMallUI::BindData() {
  m_datalist.Clear();
  const int tab = m_buttonGroup->SelectedIndex();
  // Must be set before the list and the panel are bound: SocietyMallItem::BindData and the panel's
  // OnSellPage both read it to choose between buying and selling.
  NpcShopMgr::Inst().set_CurSocietyMallType(tab);
  const auto row = NpcShopMgr::Inst().PageAt(m_npcId, tab);
  if (!row) return;
  // The page may not be in the library yet. The method then ends here, and MallRefresh calls it
  // again once the page has come.
  const auto page = UIMallMgr::Inst().AllMallPageLib()->GetItemByID(row->id);
  if (!page) return;
  Ref<ItemContainer> list;
  if (row->groupType == TradeRules::kSocietyBuy) {
    m_bagContainer->GetNode()->SetActive(false);
    m_mallContainer->GetNode()->SetActive(true);
    bagEmpty->GetNode()->SetActive(false);
    for (const auto& offer : *page->mallLib) {
      if (offer->isClose == 1) continue;
      // The price is written into the library's own offer, not into a copy for this list.
      offer->set_price(static_cast<int>(offer->buyPrice));
      m_datalist.Add(offer);
    }
    list = m_mallContainer;
  } else if (row->groupType == TradeRules::kSocietySell) {
    m_bagContainer->GetNode()->SetActive(true);
    m_mallContainer->GetNode()->SetActive(false);
    for (const auto& offer : *page->mallLib) {
      if (offer->isClose == 1) continue;
      const auto held = BagMgr::Inst().GetBagItemFromID(offer->itemID(), ItemBindType::All);
      if (!held) continue;
      // On the sell page the amount is replaced by the number held, which the row shows and the
      // panel uses as a cap. A negative number becomes 0 before the unsigned cast.
      offer->amount = static_cast<uint32_t>(std::max(held->num, 0));
      offer->set_price(static_cast<int>(offer->sellPrice));
      m_datalist.Add(offer);
    }
    // Goods that leave the bag shorten the list. With index 2 selected and only two rows left, 2
    // >= 2 sends the selection back to the first row.
    if (m_curSel >= m_datalist.Count()) m_curSel = 0;
    const bool empty = m_datalist.IsEmpty();
    if (empty) {
      const auto text = ConfigMgr::GetUiChatUICfg(kChatTextNothingHeld);
      bagEmpty->SetText(text ? text->notesContent : std::string());
    }
    bagEmpty->GetNode()->SetActive(empty);
    list = m_bagContainer;
  } else {
    m_mallInfo->Reset();
    return;
  }
  list->clickSelIndex = m_curSel;
  list->m_selIndexRes += {this, &SocietyMallUI::MallIndexRes};
  list->BindData(m_datalist);
  list->Show();
  // An empty list has no row to replace the panel's offer, so the old one is cleared here.
  if (m_datalist.IsEmpty()) m_mallInfo->Reset();
}

void SocietyMallUI::MallIndexRes(int index, const Any& data) {
  const auto offer = As<MallInfoItem>(data);
  if (!offer) return;
  // Kept so that the next BindData can select the same row again.
  m_curSel = index;
  m_mallInfo->SetDescription(offer);
  // The panel shows the known data first, while the request asks for the offer's current details.
  UIMallMgr::Inst().RequsetMallInfo(offer->id);
}

void SocietyMallUI::OnClickBtnGroup() {
  const int tab = m_buttonGroup->SelectedIndex();
  // A click on the tab already open changes nothing, so the selection and the panel stay.
  if (tab == m_curBtn) return;
  // A tab beyond the society's pages has nothing to show.
  const auto row = NpcShopMgr::Inst().PageAt(m_npcId, tab);
  if (!row) return;
  m_mallInfo->Reset();
  // The old index belongs to the other tab's list, so the new one starts at its first row.
  m_curSel = 0;
  m_curBtn = tab;
  UIMallMgr::Inst().RequsetMallData(row->id);
  BindData();
}

void SocietyMallUI::MallRefresh(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  if (!news || !news->obj) return;
  if (news->m_Type == UIMallMgr::MallRetnType::refreshByMallType) {
    const auto row = NpcShopMgr::Inst().PageAt(m_npcId, m_buttonGroup->SelectedIndex());
    // The news carries a page id. An answer for a tab that the player has since left does not
    // match and causes no new binding.
    if (row && As<int>(news->obj) == row->id) BindData();
  } else if (news->m_Type == UIMallMgr::MallRetnType::success) {
    const int bought = As<int>(news->obj).value_or(0);
    if (const auto offer = m_datalist.Find([&](const Ptr<MallInfoItem>& o) { return o->id == bought; })) {
      offer->soldOut = true;
    }
    BindData();
  }
}

void SocietyMallUI::SellRefresh(const Any& change) {
  const auto bag = As<BagMgr::BagRetnObj>(change);
  if (bag && bag->type == BagMgr::BagRetnType::UpdateRet) BindData();
}

void SocietyMallItem::BindData(const Any& data) {
  // Switched off before anything can return, so a cell that is bound again without goods does not
  // keep the mark of its former row.
  if (overflowSpr) overflowSpr->SetActive(false);
  MallItem::BindData(data);
  if (!m_Malldata) return;
  const auto type = static_cast<CurrencyType>(m_Malldata->moneyType());
  const uint64_t price = m_Malldata->buyPrice;
  if (NpcShopMgr::Inst().CurSocietyMallType() == 0) {
    // With the default limit of 5000 a price of 4999 shows the mark and 5000 does not. The cast
    // keeps the comparison signed.
    if (overflowSpr) overflowSpr->SetActive(static_cast<int64_t>(price) < overflowValue);
    if (moneyItem) {
      moneyItem->setColorbyCustom = false;
      moneyItem->BindData(type, price);
    }
    const auto page = ConfigMgr::GetMallMalltypeCfg(m_Malldata->mallType());
    if (page && page->groupType == TradeRules::kSocietyBuy) remainNum->SetText(ToText(m_Malldata->amount));
    return;
  }
  if (moneyItem) moneyItem->BindData(type, price, true);
  remainNum->SetText(ToText(m_Malldata->amount));
}

void SocietyMallItem::SetSelected() {
  if (check) check->SetActive(true);
  MallItem::SetSelected();
}

// Goes straight to BaseItem's binding, past the direct base BaseItemUi.
void SocietyBagItem::BindData(const Any& data, int index) { BaseItem::BindData(data, index); }

}  // namespace kelm
