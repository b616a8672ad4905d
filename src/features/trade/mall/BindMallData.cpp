/*
 * Drives two lists of the mall: the offers of one page and the tabs that choose the page. Before
 * each showing, the offer list sets whether the container starts afresh and which cell it selects
 * or merely marks, and then hands the page to the shared list code.
 */
#include "features/trade/mall/BindMallData.h"

#include "engine/scene/Registration.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/windows/WinMallParam.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(BindMallData, Component, FIELDS(container, infoDescription));
COMPONENT(BindMallPageItemBtnData, Component, FIELDS(container));

// SetOpen raises isOpen and hiding drops it, which is how a fresh opening is told from a return.
void BindMallData::OnShown() {
  // The window's opening binds the list itself; a later showing, from the window stack, redraws it in place.
  if (!isOpen && m_MallData) {
    container->isReset = false;
    container->selIndex = ItemContainer::kNone;
    container->Show();
  }
  MallOfferList::OnShown();
}

// Hidden, the list forgets its chosen offer, and marks none when it shows again.
void BindMallData::OnHidden() {
  currentSel = -1;
  if (container) container->clickSelIndex = ItemContainer::kNoneYet;
  isOpen = false;
}

void BindMallData::BindData(const Ptr<MallPageInfoItem>& page) {
  // The panel is blanked first, so a page that selects nothing does not go on showing the previous
  // page's offer.
  infoDescription->SetDescription(nullptr);
  container->isReset = true;
  if (currentSel == -1) {
    container->selIndex = 0;
    container->clickSelIndex = ItemContainer::kNoneYet;
  } else {
    container->selIndex = currentSel;
    container->clickSelIndex = currentSel;
  }
  Show(page);
}

void BindMallData::RefreshDataByMessage(const Ptr<MallPageInfoItem>& page) {
  container->isReset = false;
  // Selecting nothing here keeps a refresh from acting as a new choice; the mark on the chosen
  // cell is set separately.
  container->selIndex = ItemContainer::kNone;
  container->clickSelIndex = currentSel == -1 ? ItemContainer::kNoneYet : currentSel;
  Show(page);
}

void BindMallData::Redraw(const Ptr<MallPageInfoItem>& page) { RefreshDataByMessage(page); }
void BindMallData::Describe(const Ptr<MallInfoItem>& offer) { infoDescription->SetDescription(offer); }

void BindMallPageItemBtnData::BindData(const Ptr<WinMallParam>& param) {
  // The type asked for serves directly as a position in the page list, so the list's order
  // matters.
  container->selIndex = param->m_Type;
  container->clickSelIndex = param->m_Type;
  container->m_selIndexRes += {this, &BindMallPageItemBtnData::MallSelIndexRes};
  container->BindData(UIMallMgr::Inst().MallMallPageLib()->mList);
  container->Show();
}

void BindMallPageItemBtnData::MallSelIndexRes(int, const Any& data) {
  if (callback) callback(As<MallPageInfoItem>(data));
}

}  // namespace kelm
