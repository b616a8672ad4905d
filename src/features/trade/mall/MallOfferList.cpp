/*
 * Binds a page's open offers to a list and routes two inputs: a choice goes to Describe and then
 * to the server, and mall news of the shown page ends in Redraw or BindData. Show needs a page
 * that is not null, since it reads the offers from it.
 */
#include "features/trade/mall/MallOfferList.h"

#include "core/events/GameEvent.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

void MallOfferList::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &MallOfferList::RefreshData});
}

void MallOfferList::Show(const Ptr<MallPageInfoItem>& page) {
  m_MallData = page;
  container->m_selIndexRes += {this, &MallOfferList::MallIndexRes};
  showDataList = page->OpenOffers();
  container->BindData(showDataList->mList);
  container->Show();
}

void MallOfferList::MallIndexRes(int index, const Any& data) {
  const auto offer = As<MallInfoItem>(data);
  if (!offer) return;
  // The index counts within the open offers, not within the whole page.
  currentSel = index;
  Describe(offer);
  UIMallMgr::Inst().RequsetMallInfo(offer->id);
}

void MallOfferList::RefreshData(const Any& change) {
  const auto news = UIMallMgr::Inst().NewsOfShownPage(change, m_MallData);
  if (!news) return;
  if (news->kind == UIMallMgr::MallRetnType::success) return Redraw(news->page);
  BindData(news->page);
}

}  // namespace kelm
