/*
 * Lists the societies that trade and, for the chosen one, the goods of its buy or sell page, next
 * to the fund still missing from the trade goods. The chosen NPC and tab live in NpcShopMgr, and
 * CurrentPage turns the two into a page; the goods cells read the tab from there as well. A change
 * of society or tab updates that state first and then requests the page, and MallRefresh fills the
 * list when the answer is for the current page. InitData sets up the same state when the window
 * opens.
 */
#include "features/trade/society/AllSocietyMallInfoUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Mall.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagCommonItem.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallInfoTimer.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "ui/framework/ContentIds.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {}  // namespace

COMPONENT(AllSocietyMallInfoUI, IWin,
          FIELDS(refreshTime, m_buttonGroup, m_allMallContainer, m_itemContainer, sellLab, buyLab, targetValue,
                 needGold, needDiamond),
          HANDLERS(OnClickCloseBtn, OnClickBtnGroup, OnClickTradeRoadExchangeByDiamondBtn,
                   OnClickTradeRoadExchangeByGoldBtn, OnClickNPC));
COMPONENT(SocietyNameItem, BaseItem, FIELDS(m_mallNameLab, m_mallNameLabsel, sel));
COMPONENT(SocietyMallInfoItem, MallItem, FIELDS(remainNum, buyObj, sellbuyObj, sellsellObj),
          OPTIONAL(overflowSpr, overflowValue, moneyItemSell, moneyItemBuy));

// The parts are tried in order: "x; 31;40" gives 31, and a list without any number gives 0.
int SocietyNameItem::NpcOf(const MallMalltypeConfig& row) {
  // The first number, as the NPC shops read the list.
  for (const auto& part : Split(row.groupParam, ';')) {
    if (const auto npc = ParseInt(Trim(part))) return *npc;
  }
  return 0;
}

void AllSocietyMallInfoUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  m_buttonGroup->SetSelectedIndex(m_curBtn);
  ShowTitleLab(m_buttonGroup->SelectedIndex());
  // The tab has to be in NpcShopMgr before InitData, because the page lookup and the goods cells
  // read it there.
  NpcShopMgr::Inst().set_CurSocietyMallType(m_buttonGroup->SelectedIndex());
  InitData();
}

void AllSocietyMallInfoUI::Close() { IWin::Close(); }

void AllSocietyMallInfoUI::OnClickCloseBtn() { UIMgr::Inst().Close(WinID::AllSocietyMallInfo); }

void AllSocietyMallInfoUI::OnShown() {
  IWin::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &AllSocietyMallInfoUI::MallRefresh});
}

void AllSocietyMallInfoUI::OnHidden() { IWin::OnHidden(); }

void AllSocietyMallInfoUI::ShowTitleLab(int index) {
  sellLab->SetActive(index != 0);
  buyLab->SetActive(index == 0);
}

// The tab number is used directly as a place in the NPC's page list: tab 0 takes its first page
// and tab 1 its second. The order of the mall table therefore has to put a society's buy page
// before its sell page.
Row<MallMalltypeConfig> AllSocietyMallInfoUI::CurrentPage() const {
  NpcShopMgr& shops = NpcShopMgr::Inst();
  return shops.PageAt(shops.CurNpcId(), shops.CurSocietyMallType());
}

void AllSocietyMallInfoUI::AskForCurrentPage() const {
  if (const auto row = CurrentPage()) UIMallMgr::Inst().RequsetMallData(row->id);
}

void AllSocietyMallInfoUI::InitData() {
  const Ptr<BagCommonItem> goods = TradeRoadMgr::Inst().GetTradeItem();
  targetValue->SetText(goods ? Format("{0}/{1}", goods->Fund(), goods->MaxFund()) : std::string());
  // Both are hidden first, since ShowTradeRoadExchangeByGold can only turn a display on.
  needGold->GetNode()->SetActive(false);
  needDiamond->GetNode()->SetActive(false);
  ShowTradeRoadExchangeByGold(kGoldRadio);
  ShowTradeRoadExchangeByGold(kDiamondRadio);
  NpcShopMgr& shops = NpcShopMgr::Inst();
  // This is the manager's own list, which the next GetMallListByType call refills, so the
  // reference must not be kept beyond this method.
  const auto& societies = shops.GetMallListByType(GetSocietyGroupType(m_buttonGroup->SelectedIndex()));
  m_allMallContainer->selIndex = m_curSel;
  m_allMallContainer->clickSelIndex = 0;
  m_allMallContainer->m_selIndexRes += {this, &AllSocietyMallInfoUI::MallIndexRes};
  m_allMallContainer->BindData(societies);
  m_allMallContainer->Show();
  // With no society of this kind there is no NPC, and no goods.
  shops.set_CurNpcId(societies.IsEmpty() ? 0 : SocietyNameItem::NpcOf(*societies[0]));
  // Asked for after the current NPC is set above, as binding the society names also writes to that
  // NPC.
  AskForCurrentPage();
  RefreshSellItem();
}

// The buy tab shows at once what the page library holds. The sell tab requests the NPC's second
// page instead, and its list is filled when MallRefresh hears of it.
void AllSocietyMallInfoUI::RefreshSellItem() {
  NpcShopMgr& shops = NpcShopMgr::Inst();
  if (shops.CurSocietyMallType() == 0) return BindData();
  const auto& pages = shops.PagesOf(shops.CurNpcId());
  if (pages.Count() >= 2) UIMallMgr::Inst().RequsetMallData(pages[1]->id);
}

void AllSocietyMallInfoUI::BindData() { Bind(true); }

// askTime is false when the call answers news of the time data, and true otherwise; it is passed
// on to ShowRefreshTime, which would request that data again.
void AllSocietyMallInfoUI::Bind(bool askTime) {
  NpcShopMgr& shops = NpcShopMgr::Inst();
  const auto row = CurrentPage();
  if (row) ShowRefreshTime(row, askTime);
  if (shops.CurSocietyMallType() != 0) {
    // Emptied so that GetItemSocietyMallList builds the goods again; a list with entries would
    // come back unchanged, with old holdings and perhaps another NPC's goods.
    shops.TempMallItemList().Clear();
    societyMallItemList = shops.GetItemSocietyMallList(shops.CurNpcId());
    m_itemContainer->BindData(societyMallItemList);
  } else {
    m_dataList.Clear();
    const auto page = row ? UIMallMgr::Inst().AllMallPageLib()->GetItemByID(row->id) : nullptr;
    // A missing row also makes page null, so the row is read here only when it exists.
    if (!page || row->groupType != TradeRules::kSocietyBuy) return;
    for (const auto& offer : *page->mallLib) {
      if (offer->isClose == 1) continue;
      offer->set_price(static_cast<int>(offer->buyPrice));
      m_dataList.Add(offer);
    }
    m_itemContainer->BindData(m_dataList);
  }
  m_itemContainer->Show();
}

void AllSocietyMallInfoUI::ShowRefreshTime(const Row<MallMalltypeConfig>& row) { ShowRefreshTime(row, true); }

void AllSocietyMallInfoUI::ShowRefreshTime(const Row<MallMalltypeConfig>& row, bool askTime) {
  const auto page = UIMallMgr::Inst().AllMallPageLib()->GetItemByID(row->id);
  // The page's first offer stands for the whole page: the timer is set up from it, and its id is
  // used for the time request. An empty page leaves the timer as it is.
  const Ptr<MallInfoItem> first = page ? page->mallLib->GetItemAtIndex(0) : nullptr;
  if (!first) return;
  const bool society = row->groupType == TradeRules::kSocietyBuy || row->groupType == TradeRules::kSocietySell;
  if (!first->limitGoodsRefreshTime() && !first->limitRefreshTime() && !society) {
    refreshTime->SetEnable(false);
    return;
  }
  refreshTime->Init(first, Utility::getUIMallContentFromId(MallUIContentID::MALLUI_LIMIT_REFRESH_TIME));
  if (askTime) UIMallMgr::Inst().RequsetMallInfo(first->id);
}

void AllSocietyMallInfoUI::ShowTradeRoadExchangeByGold(int type) {
  const std::optional<int64_t> missing = TradeRoadMgr::Inst().MissingFundIn(type);
  // A missing amount of 0 is still shown; a negative one leaves the display hidden, and stopping
  // here also keeps it from turning into a huge number in the unsigned cast.
  if (!missing || *missing < 0) return;
  if (type == kDiamondRadio) {
    needDiamond->GetNode()->SetActive(true);
    needDiamond->BindData(CurrencyType::Diamond, static_cast<uint64_t>(*missing));
  } else if (type == kGoldRadio) {
    needGold->GetNode()->SetActive(true);
    needGold->BindData(CurrencyType::Gold, static_cast<uint64_t>(*missing));
  }
}

void AllSocietyMallInfoUI::MallIndexRes(int index, const Any& data) {
  if (index == m_curSel) return;
  const auto row = As<MallMalltypeConfig>(data);
  if (!row) return;
  m_curSel = index;
  // The NPC must change before the request, which looks the page up by it. The goods list follows
  // when news of that page arrives.
  NpcShopMgr::Inst().set_CurNpcId(SocietyNameItem::NpcOf(*row));
  AskForCurrentPage();
}

void AllSocietyMallInfoUI::OnClickBtnGroup() {
  const int tab = m_buttonGroup->SelectedIndex();
  ShowTitleLab(tab);
  NpcShopMgr& shops = NpcShopMgr::Inst();
  if (tab == shops.CurSocietyMallType()) return;
  // Set before the list is emptied and the page requested, because both the cells and CurrentPage
  // go by the stored tab.
  shops.set_CurSocietyMallType(tab);
  // The other tab's goods are of another kind: the list waits empty for this tab's.
  m_itemContainer->BindData(List<Any>());
  m_itemContainer->Show();
  AskForCurrentPage();
}

void AllSocietyMallInfoUI::MallRefresh(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  if (!news || !news->obj) return;
  const auto row = CurrentPage();
  if (!row) return;
  switch (news->m_Type) {
    case UIMallMgr::MallRetnType::updateTime:
    case UIMallMgr::MallRetnType::updateNotify:
      // The time data just came: asking for it again would never end.
      if (const auto offer = As<MallInfoItem>(news->obj); offer && offer->mallType() == row->id) Bind(false);
      return;
    case UIMallMgr::MallRetnType::refreshByMallType:
      // Only news of the page in view rebuilds the list, so a late answer for a society or tab
      // already left does nothing.
      if (As<int>(news->obj) == row->id) BindData();
      return;
    default:
      return;
  }
}

void AllSocietyMallInfoUI::OnClickTradeRoadExchangeByDiamondBtn() {
  TradeRoadMgr::Inst().FillFundAndSubmit(false, kDiamondRadio, {this, &AllSocietyMallInfoUI::OnClickCloseBtn});
}

void AllSocietyMallInfoUI::OnClickTradeRoadExchangeByGoldBtn() {
  TradeRoadMgr::Inst().FillFundAndSubmit(true, kGoldRadio, {this, &AllSocietyMallInfoUI::OnClickCloseBtn});
}

void AllSocietyMallInfoUI::OnClickNPC() {
  MapFindCross::Inst().StartNpc(NpcShopMgr::Inst().CurNpcId(), 0, 0);
  UIMgr::Inst().Close(WinID::AllSocietyMallInfo);
}

void SocietyNameItem::BindData(const Any& data, int index) {
  sel->SetActive(false);
  m_mallNameLab->SetActive(true);
  BaseItem::BindData(data, index);
  const auto row = As<MallMalltypeConfig>(data);
  if (!row) return;
  NpcShopMgr::Inst().set_CurNpcId(NpcOf(*row));
  m_mallNameLab->SetText(row->title);
  m_mallNameLabsel->SetText(row->title);
}

// The selected look carries the name in its own colour, in the same place.
void SocietyNameItem::SetSelected() {
  sel->SetActive(true);
  m_mallNameLab->SetActive(false);
  BaseItem::SetSelected();
}

void SocietyNameItem::SetUnSelected() {
  sel->SetActive(false);
  m_mallNameLab->SetActive(true);
  BaseItem::SetUnSelected();
}

void SocietyMallInfoItem::BindData(const Any& data, int index) {
  if (overflowSpr) overflowSpr->SetActive(false);
  const bool sellTab = NpcShopMgr::Inst().CurSocietyMallType() != 0;
  if (const auto good = As<SocietyMallPriceItem>(data); good && sellTab) {
    // This calls BaseItem directly and so passes over MallItem's binding; the prices and the
    // number held are filled in here instead.
    BaseItem::BindData(Any(good->mallInfo), index);
    buyObj->SetActive(false);
    sellbuyObj->SetActive(true);
    sellsellObj->SetActive(true);
    const auto type = static_cast<CurrencyType>(good->mallInfo->moneyType());
    if (moneyItemSell) {
      moneyItemSell->GetNode()->SetActive(true);
      // Raised to 0 first: a price of -1 cast to unsigned would become 18446744073709551615.
      moneyItemSell->BindData(type, static_cast<uint64_t>(std::max(good->sellPrice, 0)), true);
    }
    if (moneyItemBuy) {
      moneyItemBuy->GetNode()->SetActive(true);
      moneyItemBuy->BindData(type, static_cast<uint64_t>(std::max(good->buyPrice, 0)), true);
    }
    remainNum->SetText(ToText(good->hadAmount));
    return;
  }
  const auto offer = As<MallInfoItem>(data);
  if (!offer || sellTab) {
    // A record of the other tab, bound before this tab's goods have come: shown blank.
    SetBlankItem();
    return;
  }
  BaseItem::BindData(data, index);
  buyObj->SetActive(true);
  sellbuyObj->SetActive(false);
  sellsellObj->SetActive(false);
  // The mark shows strictly below the threshold: with an overflowValue of 100, a buy price of 99
  // is marked and 100 is not.
  if (overflowSpr) overflowSpr->SetActive(static_cast<int64_t>(offer->buyPrice) < overflowValue);
  if (moneyItem) {
    moneyItem->setColorbyCustom = false;
    moneyItem->BindData(static_cast<CurrencyType>(offer->moneyType()), static_cast<uint64_t>(offer->buyPrice));
  }
  const auto page = ConfigMgr::GetMallMalltypeCfg(offer->mallType());
  if (page && page->groupType == TradeRules::kSocietyBuy) remainNum->SetText(ToText(offer->amount));
}

// Selecting a good shows no check mark: this and SetUnSelected both hide it, and neither calls the
// base.
void SocietyMallInfoItem::SetSelected() {
  if (check) check->SetActive(false);
}

void SocietyMallInfoItem::SetUnSelected() {
  if (check) check->SetActive(false);
}

}  // namespace kelm
