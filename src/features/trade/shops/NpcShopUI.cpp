/*
 * Lists the offers of the NPC's page under the selected tab, and asks the mall manager for that
 * page's data when the tab changes. The answer comes back as a mall event: RefreshMall checks that
 * it is for the selected page and has BindData rebuild the list from the page library. Bag updates
 * rebuild it too, since a sell page shows what the player holds. The offer cells choose which
 * price and amount to show by the mall type in NpcShopMgr, not by the window they are in.
 */
#include "features/trade/shops/NpcShopUI.h"

#include "base/Format.h"
#include "config/tables/Mall.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "features/trade/MallInfoItem.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/TradeRules.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/shops/NpcShopInfoDescriptionUI.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/NPC.h"

namespace kelm {
namespace {}  // namespace

COMPONENT(NpcShopUI, IWin, FIELDS(container, buttonGroup, right), HANDLERS(ButtonClicked, ClosedUI));
COMPONENT(NpcShopItem, MallItem, FIELDS(remainObj, remainNum));
COMPONENT(NpcShopPageItemBtn, MallPageItemBtn);

int NpcShopUI::SelectedTab() const { return buttonGroup->SelectedIndex(); }

void NpcShopUI::Open(const Ptr<IWinParam>& winParam) {
  param = As<NpcShopWinParam1>(winParam);
  if (!param) return;
  GetNode()->SetActive(true);
  npcID = param->npcID;
  buttonGroup->GetNode()->SetActive(param->type != 1);
  buttonGroup->SetSelectedIndex(0);
  // Kept in step with the tab just selected, so that a click on the first tab counts as no change
  // in ButtonClicked.
  currentButton = 0;
  const auto& pages = NpcShopMgr::Inst().PagesOf(npcID);
  if (pages.IsEmpty()) return;
  // The request is followed at once by BindData, which lists what the page library already has;
  // the list is built again when the page's news arrives.
  UIMallMgr::Inst().RequsetMallData(pages[0]->id);
  ShowNpcModel();
  BindData();
}

void NpcShopUI::Close() { GetNode()->SetActive(false); }

void NpcShopUI::ClosedUI() { UIMgr::Inst().Close(WinID::NPCShop); }

void NpcShopUI::OnShown() {
  IWin::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &NpcShopUI::RefreshMall});
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &NpcShopUI::SellRefresh});
}

void NpcShopUI::OnHidden() {
  NpcCameraMgr::Stop();
  IWin::OnHidden();
}

void NpcShopUI::MallIndexRes(int index, const Any&) {
  currentSel = index;
  right->SetActive(true);
}

void NpcShopUI::ShowNpcModel() {
  if (const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(npcID)) NpcCameraMgr::Start(npc);
}

void NpcShopUI::BindData() {
  datalist.Clear();
  // A tab past the NPC's pages has no page to show.
  const auto row = NpcShopMgr::Inst().PageAt(npcID, SelectedTab());
  if (!row) return;
  const auto page = UIMallMgr::Inst().AllMallPageLib()->GetItemByID(row->id);
  if (!page) return;
  for (const auto& offer : *page->mallLib) {
    if (offer->isClose == 1) continue;
    switch (row->groupType) {
      case TradeRules::kNpcMall:
        break;
      case TradeRules::kSocietyBuy:
        // The price is written into the page library's own offer, not into a copy, so other
        // readers of that offer see it too.
        offer->set_price(static_cast<int>(offer->buyPrice));
        break;
      case TradeRules::kSocietySell: {
        const auto held = BagMgr::Inst().GetBagItemFromID(offer->itemID(), ItemBindType::All);
        // On a sell page the amount takes another meaning: the number in the bag, 0 when none is
        // held. NpcShopItem shows it as what remains.
        offer->amount = held ? static_cast<uint32_t>(held->num) : 0;
        offer->set_price(static_cast<int>(offer->sellPrice));
        break;
      }
      default:
        // This continues the loop, so an offer on a page of another group is left out of the list.
        continue;
    }
    datalist.Add(offer);
  }
  container->clickSelIndex = currentSel;
  container->m_selIndexRes += {this, &NpcShopUI::MallIndexRes};
  container->BindData(datalist);
  container->Show();
}

void NpcShopUI::ButtonClicked() {
  const int tab = SelectedTab();
  if (tab == currentButton) return;
  // An index from the old tab means nothing among the new tab's offers, so the selection starts
  // again at the first. The list itself changes when the requested page's news reaches
  // RefreshMall.
  currentSel = 0;
  currentButton = tab;
  if (const auto row = NpcShopMgr::Inst().PageAt(npcID, tab)) UIMallMgr::Inst().RequsetMallData(row->id);
}

void NpcShopUI::RefreshMall(const Any& change) {
  const auto news = As<UIMallMgr::MallRetnObj>(change);
  if (!news || !news->obj) return;
  if (news->m_Type == UIMallMgr::MallRetnType::refreshByMallType) {
    const auto row = NpcShopMgr::Inst().PageAt(npcID, SelectedTab());
    // Late news of a tab already left carries another page id and is ignored; a payload that holds
    // no int never equals the id either.
    if (row && As<int>(news->obj) == row->id) BindData();
  } else if (news->m_Type == UIMallMgr::MallRetnType::success) {
    const int bought = As<int>(news->obj).value_or(0);
    if (const auto offer = datalist.Find([&](const Ptr<MallInfoItem>& o) { return o->id == bought; })) {
      offer->soldOut = true;
    }
    BindData();
  }
}

void NpcShopUI::SellRefresh(const Any& change) {
  const auto bag = As<BagMgr::BagRetnObj>(change);
  if (bag && bag->type == BagMgr::BagRetnType::UpdateRet) BindData();
}

void NpcShopItem::BindData(const Any& data) {
  MallItem::BindData(data);
  if (!m_Malldata) return;
  const auto type = static_cast<CurrencyType>(m_Malldata->moneyType());
  if (NpcShopMgr::Inst().CurMallType() == 1) {
    const uint64_t price = m_Malldata->buyPrice;
    if (moneyItem) {
      moneyItem->setColorbyCustom = false;
      moneyItem->BindData(type, price);
    }
    // With buy prices, only a society's buy page has an amount to show; on other pages the
    // remaining part is hidden.
    const bool societyBuy = TradeRules::PageGroupOf(m_Malldata->mallType()) == TradeRules::kSocietyBuy;
    remainObj->SetActive(societyBuy);
    if (societyBuy) remainNum->SetText(ToText(m_Malldata->amount));
    return;
  }
  // What the NPC pays is never shown as unaffordable.
  if (moneyItem) moneyItem->BindData(type, static_cast<uint64_t>(m_Malldata->sellPrice), true);
  remainObj->SetActive(true);
  remainNum->SetText(ToText(m_Malldata->amount));
}

void NpcShopItem::SetSelected() {
  if (check) check->SetActive(true);
  MallItem::SetSelected();
}

std::string NpcShopPageItemBtn::Title() const { return m_MallData->config ? m_MallData->config->tab : std::string(); }

void NpcShopPageItemBtn::SetSelected() {
  if (!m_Container || !m_Container->m_selIndexRes.HasListeners()) return;
  MallPageItemBtn::SetSelected();
}

}  // namespace kelm
