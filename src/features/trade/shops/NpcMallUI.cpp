/*
 * Shows an NPC's mall pages, or hands the window to the separate shop part when the parameter is
 * of that part's kind. Open picks the part, fills the page tabs and binds the starting page; a
 * click on a tab requests that page's data and binds it in the same way. BindNpcMallData sets up
 * the offer container before each drawing, either from the top or in place.
 */
#include "features/trade/shops/NpcMallUI.h"

#include "config/tables/Mall.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/NpcShopWinParam.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/shops/NpcShopInfoDescriptionUI.h"
#include "features/trade/shops/NpcShopMgr.h"
#include "features/trade/shops/NpcShopUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(BindNpcMallData, Component, FIELDS(container, npcShopinfoDescription));
COMPONENT(BindNpcMallPageItemBtnData, Component, FIELDS(container));
COMPONENT(NpcMallUI, IWin, FIELDS(m_BindMallData, m_pageContainer, mallTitleSpr, mallPart, m_shopUI),
          HANDLERS(CloseBtn));

void NpcMallUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // The NPC's shop pages have a part of their own.
  if (As<NpcShopWinParam1>(winParam)) {
    mallPart->SetActive(false);
    m_shopUI->Open(winParam);
    return;
  }
  m_shopUI->Close();
  mallPart->SetActive(true);
  const auto param = As<NpcShopWinParam>(winParam);
  if (!param) return;
  NpcShopMgr::Inst().set_CurNpcId(param->m_npcId);
  NpcShopMgr::Inst().set_CurMallType(param->m_Type);
  npcId = param->m_npcId;
  mallType = param->m_Type;
  currentPageIndex = param->shopIndex;
  // Type 0 has no page tabs, and no page is bound for it here.
  if (mallType == 0) {
    m_pageContainer->GetNode()->SetActive(false);
    return;
  }
  if (mallType != 1) return;
  const Ptr<MallPageDataLibrary> pages = UIMallMgr::Inst().NpcMallMallPageLib();
  m_pageContainer->clickSelIndex = currentPageIndex;
  m_pageContainer->selIndex = currentPageIndex;
  m_pageContainer->isReset = true;
  m_pageContainer->m_selIndexRes += {this, &NpcMallUI::OnClickPage};
  m_pageContainer->BindData(pages->mList);
  // Tabs appear from two pages up. A single page leaves the strip hidden and is bound directly
  // below.
  const bool tabs = pages->GetItemCount() >= 2;
  m_pageContainer->GetNode()->SetActive(tabs);
  if (tabs) m_pageContainer->Show();
  // Past the NPC's pages there is nothing to show.
  const auto page = pages->GetItemAtIndex(currentPageIndex);
  if (!page) return;
  SetTitle(page);
  // Dropped before BindData, which copies the selection into the container; the former page's
  // choice would otherwise be applied to this one.
  m_BindMallData->SetCurrentSel(-1);
  m_BindMallData->BindData(page);
}

void NpcMallUI::Close() {
  m_BindMallData->SetCurrentSel(-1);
  IWin::Close();
}

void NpcMallUI::CloseBtn() { UIMgr::Inst().Close(WinID::NPCShop); }

void NpcMallUI::SetTitle(const Ptr<MallPageInfoItem>& page) {
  const std::string icon = page->icon();
  // A page without an icon keeps the title sprite already shown.
  if (!icon.empty()) mallTitleSpr->SetSprite(icon);
}

void NpcMallUI::OnClickPage(int, const Any& data) {
  const auto page = As<MallPageInfoItem>(data);
  if (!page) return;
  // The request does not hold up the drawing: the page is bound at once with the offers it has.
  UIMallMgr::Inst().RequsetMallData(page->id);
  m_BindMallData->SetCurrentSel(-1);
  m_BindMallData->BindData(page);
}

void BindNpcMallData::OnShown() {
  // With nothing chosen, -1, only the base's step runs.
  if (currentSel != -1) container->Show();
  MallOfferList::OnShown();
}

void BindNpcMallData::BindData(const Ptr<MallPageInfoItem>& page) {
  container->selIndex = 0;
  container->isReset = true;
  container->clickSelIndex = currentSel;
  Show(page);
}

// Draws the page again without a reset or a row to go to, where BindData starts at row 0. Redraw
// uses this one, so the list is not sent back to its top.
void BindNpcMallData::Refresh(const Ptr<MallPageInfoItem>& page) {
  container->selIndex = ItemContainer::kNone;
  container->isReset = false;
  container->clickSelIndex = currentSel;
  Show(page);
}

void BindNpcMallData::Redraw(const Ptr<MallPageInfoItem>& page) { Refresh(page); }
void BindNpcMallData::Describe(const Ptr<MallInfoItem>& offer) { npcShopinfoDescription->SetDescription(offer); }

void BindNpcMallPageItemBtnData::BindData(const Ptr<NpcShopWinParam>& param) {
  // Only type 1 has pages to list; for other types the container is left untouched.
  if (!param || param->m_Type != 1) return;
  container->selIndex = 0;
  container->clickSelIndex = 0;
  container->m_selIndexRes += {this, &BindNpcMallPageItemBtnData::MallSelIndexRes};
  container->BindData(UIMallMgr::Inst().NpcMallMallPageLib()->mList);
  container->Show();
}

void BindNpcMallPageItemBtnData::MallSelIndexRes(int, const Any& page) {
  // The callback is optional, and a click without one has no effect.
  if (callback) callback(As<MallPageInfoItem>(page));
}

// Orders by ascending priority number: 2 against 5 gives -1, so the 2 comes first, and equal
// numbers give 0.
int BindNpcMallPageItemBtnData::CompareMallItemPriority(const Row<MallMalltypeConfig>& a,
                                                        const Row<MallMalltypeConfig>& b) {
  if (a->priority < b->priority) return -1;
  return a->priority == b->priority ? 0 : 1;
}

}  // namespace kelm
