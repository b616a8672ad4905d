/*
 * Runs the tabs of the mall window and shows one of three contents for the chosen one. Open hides
 * all three, binds the tab list and jumps to the wanted item; later choices reach MallIndexRes,
 * which lets ShowData switch the content and binds the offer list when ShowData returns true. The
 * tab's position doubles as the MallTypeIndex, so the order of the pages and that enum must agree.
 */
#include "features/trade/mall/MallMainUI.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/BindMallData.h"
#include "features/trade/mall/MallFashionUI.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/mall/MallRideUI.h"
#include "features/trade/windows/WinMallParam.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(MallMainUI, IWin, FIELDS(pageContainer, mallData, fashion, ride), HANDLERS(ClosedUI));
COMPONENT(MallPageItemBtn, BaseItem, FIELDS(name, unSelname, check), OPTIONAL(descriptionUI));

bool MallMainUI::Init() {
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Info_Update, {this, &MallMainUI::ShowPlayerAsset});
  ShowPlayerAsset({});
  return IWin::Init();
}

bool MallMainUI::UnInit() {
  GameEvent::Inst().RemoveListenersOf(this);
  return IWin::UnInit();
}

// The purse is shown by the purchase panel; the window itself has nothing to redraw.
void MallMainUI::ShowPlayerAsset(const Any&) {}

void MallMainUI::ShowOfferList(bool shown) {
  if (mallData->GetNode()->IsActiveSelf() != shown) mallData->GetNode()->SetActive(shown);
}

void MallMainUI::Open(const Ptr<IWinParam>& winParam) {
  fashion->GetNode()->SetActive(false);
  ride->GetNode()->SetActive(false);
  mallData->GetNode()->SetActive(false);
  IWin::Open(winParam);
  mallData->SetOpen();
  param = Param<WinMallParam>();
  const auto pages = UIMallMgr::Inst().MallMallPageLib();
  pageContainer->clickSelIndex = param->m_Type;
  pageContainer->selIndex = 0;
  pageContainer->m_selIndexRes += {this, &MallMainUI::MallIndexRes};
  pageContainer->BindData(pages->mList);
  pageContainer->Show();
  // Fashion and Ride are handed the wanted item inside ShowData and have no offer list to bind.
  if (!ShowData(param->m_Type)) return;
  const auto page = pages->GetItemAtIndex(param->m_Type);
  if (!page) return;
  // This has to follow Show: a choice reported while the tabs are being shown sets the selection
  // to -1 in MallIndexRes, and the wanted item would be lost.
  mallData->SetCurrentSel(page->mallLib->GetMallItemIndexByItemID(param->m_ItemId));
  mallData->BindData(page);
}

void MallMainUI::Close() { IWin::Close(); }

// Held under a screen that a link opened, the tab list let its cells go; they come back on the tab that was chosen,
// and the offer list, which redraws itself in place as it shows, is left where the player had scrolled it.
void MallMainUI::ReShow() {
  IWin::ReShow();
  m_reshowing = true;
  pageContainer->Show();
  m_reshowing = false;
}

void MallMainUI::ClosedUI() { UIMgr::Inst().Close(WinID::Mall); }

void MallMainUI::OnHidden() {
  // Without this the gift window could stay open after the mall window is hidden.
  UIMgr::Inst().Close(WinID::GiftMallTips);
  IWin::OnHidden();
}

bool MallMainUI::ShowData(int index) {
  fashion->Hide();
  ride->Hide();
  switch (static_cast<MallTypeIndex>(index)) {
    case MallTypeIndex::Sales:
    case MallTypeIndex::Material:
    case MallTypeIndex::Sundries:
    case MallTypeIndex::BindDiamond:
      ShowOfferList(true);
      return true;
    case MallTypeIndex::Fashion:
      ShowOfferList(false);
      fashion->SetClothesItemID(param ? param->m_ItemId : 0);
      fashion->InitView();
      return false;
    case MallTypeIndex::Ride:
      ShowOfferList(false);
      ride->SetRideItemID(param ? param->m_ItemId : 0);
      ride->InitView();
      return false;
    default:
      return false;
  }
}

void MallMainUI::MallIndexRes(int index, const Any& data) {
  const auto page = As<MallPageInfoItem>(data);
  // ShowData stands first in the test so that the content switches even when the tab carries no
  // page.
  if (!ShowData(index) || !page) return;
  // Only the page already bound is skipped; a different one is still requested and bound during a
  // reshow.
  if (m_reshowing && mallData->m_MallData && mallData->m_MallData->id == page->id) return;
  UIMallMgr::Inst().RequsetMallData(page->id);
  // The old selection is a place in the previous list, so it is cleared before binding.
  mallData->SetCurrentSel(-1);
  mallData->BindData(page);
}

void MallPageItemBtn::BindData(const Any& data) {
  BaseItem::BindData(data);
  m_MallData = As<MallPageInfoItem>(data);
  if (!m_MallData) return;
  name->SetText(Title());
  unSelname->SetText(Title());
}

// Needs m_MallData; BindData returns before asking for a title when the page is null.
std::string MallPageItemBtn::Title() const { return m_MallData->TitleName(); }

void MallPageItemBtn::SetSelected() {
  check->SetActive(true);
  unSelname->GetNode()->SetActive(false);
  // The panel may still describe an offer of the tab just left.
  if (descriptionUI) descriptionUI->Reset();
  BaseItem::SetSelected();
}

void MallPageItemBtn::SetUnSelected() {
  check->SetActive(false);
  unSelname->GetNode()->SetActive(true);
  BaseItem::SetUnSelected();
}

}  // namespace kelm
