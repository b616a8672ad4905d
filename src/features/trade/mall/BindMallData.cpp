#include "features/trade/mall/BindMallData.h"

#include "config/tables/Mall.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/trade/MallPageDataLibrary.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/mall/MallInfoDescriptionUI.h"
#include "features/trade/windows/WinMallParam.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(BindMallData, Component, FIELDS(container, infoDescription));
COMPONENT(BindMallPageItemBtnData, Component, FIELDS(container));

void BindMallData::OnShown() {
  if (!isOpen && m_MallData) {
    container->isReset = false;
    container->selIndex = ItemContainer::kNone;
    container->Show();
  }
  WhileShown::Of(this).Listen(enumGameEvent::UI_Mall_Event, {this, &BindMallData::RefreshData});
}

void BindMallData::OnHidden() {
  currentSel = -1;
  isOpen = false;
}

void BindMallData::Bind(const Ptr<MallPageInfoItem>& page) {
  m_MallData = page;
  container->m_selIndexRes += {this, &BindMallData::MallIndexRes};
  showDataList = page->OpenOffers();
  container->BindData(showDataList->mList);
  container->Show();
}

void BindMallData::BindData(const Ptr<MallPageInfoItem>& page) {
  infoDescription->SetDescription(nullptr);
  container->isReset = true;
  if (currentSel == -1) {
    container->selIndex = 0;
    container->clickSelIndex = ItemContainer::kNoneYet;
  } else {
    container->selIndex = currentSel;
    container->clickSelIndex = currentSel;
  }
  Bind(page);
}

void BindMallData::RefreshDataByMessage(const Ptr<MallPageInfoItem>& page) {
  container->isReset = false;
  container->selIndex = ItemContainer::kNone;
  container->clickSelIndex = currentSel == -1 ? ItemContainer::kNoneYet : currentSel;
  Bind(page);
}

void BindMallData::MallIndexRes(int index, const Any& data) {
  const auto offer = As<MallInfoItem>(data);
  if (!offer) return;
  currentSel = index;
  infoDescription->SetDescription(offer);
  UIMallMgr::Inst().RequsetMallInfo(offer->id);
}

void BindMallData::RefreshData(const Any& change) {
  const auto news = UIMallMgr::Inst().NewsOfShownPage(change, m_MallData);
  if (!news) return;
  if (news->kind == UIMallMgr::MallRetnType::success) {
    RefreshDataByMessage(news->page);
  } else {
    BindData(news->page);
  }
}

void BindMallPageItemBtnData::BindData(const Ptr<WinMallParam>& param) {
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
