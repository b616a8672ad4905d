/*
 * Lists the notices that LoginSysNotify collected and shows the details of the chosen one.
 * InitView binds only the notices' row ids to the list; the banner cells and ListEvent each look
 * the row up again from its id. ListEvent then fills the large picture, the title, the time span
 * and the description, and reports the view for tracking.
 */
#include "features/welfare/notices/UIAdvanceNotice.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "config/tables/Posters.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/welfare/LoginSysNotify.h"
#include "features/welfare/WelfareData.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(AdvanceNoticeItem, BaseItem, FIELDS(LName, HLight, Img));
COMPONENT(UIAdvanceNotice, IWin,
          FIELDS(PicLoad, BtnClose, BtnLeftArrow, BtnRightArrow, LI, LTime, LDes, TitleImg, Title));

namespace {

// The values of a poster row's huoDongType, which decide where the time span comes from: the
// operate data or the festival table.
constexpr int kOperateNotice = 1;
constexpr int kFestivalNotice = 2;

void Track(const std::string& page) { VorskSDKManager::Inst().track().NormalTrack(page); }

}  // namespace

// --- A banner.

void AdvanceNoticeItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Data that is not an int becomes id 0; when no row is found, the icon is left alone.
  const auto row = ConfigMgr::GetPostersPostersCfg(As<int>(data).value_or(0));
  if (row) UIUtility::SetCommonIcon(Img, row->titleIdB, false);
  GetNode()->SetName(Format("notice{0}", index));
}

void AdvanceNoticeItem::SetSelected() {
  HLight->SetActive(true);
  BaseItem::SetSelected();
}

void AdvanceNoticeItem::SetUnSelected() {
  HLight->SetActive(false);
  BaseItem::SetUnSelected();
}

// --- The window.

void UIAdvanceNotice::Open(const Ptr<IWinParam>&) { InitView(); }

void UIAdvanceNotice::Close() { GetNode()->Destroy(); }

// The window is active before its list shows, since a hidden list makes no cells.
void UIAdvanceNotice::InitView() {
  SetActive(true);
  // Each listener is removed before it is added, so running InitView again does not make one press
  // or choice count twice.
  BtnClose->clicked -= {this, &UIAdvanceNotice::CloseUI};
  BtnClose->clicked += {this, &UIAdvanceNotice::CloseUI};
  LI->m_selIndexRes -= {this, &UIAdvanceNotice::ListEvent};
  LI->m_selIndexRes += {this, &UIAdvanceNotice::ListEvent};
  // Both indexes are set before the data is bound, so the list starts from the first notice.
  LI->selIndex = 0;
  LI->clickSelIndex = 0;
  // The cells hold the notices' row ids.
  List<int> notices;
  for (const auto& row : LoginSysNotify::Inst().m_noticeDatas) notices.Add(row->id);
  LI->BindData(notices);
  LI->Show();
}

void UIAdvanceNotice::ListEvent(int index, const Any& data) {
  const auto row = ConfigMgr::GetPostersPostersCfg(As<int>(data).value_or(0));
  if (!row) return;
  PicLoad->set_iconPath(Format("UI/Texture/Poster/{0}", row->pictureId));
  // A notice without a description is a picture alone: Title is hidden, and the method ends before
  // the texts and the tracking.
  if (row->miaoSu.empty()) return Title->SetActive(false);
  UIUtility::SetCommonIcon(TitleImg, row->titleIdA, false);
  // No linked event means no time span, so the text of the notice chosen before is cleared.
  if (row->huoDongId == 0) {
    LTime->SetText("");
  } else if (row->huoDongType == kFestivalNotice) {
    const auto festival = ConfigMgr::GetFestivalFestivalCfg(row->huoDongId);
    LTime->SetText(festival ? WelfareData::PeriodText(festival->timeA, festival->timeB) : std::string());
  } else if (row->huoDongType == kOperateNotice) {
    LTime->SetText(WelfareData::Instance().GetOperateTimeDes(row->huoDongId));
  }
  LDes->SetText(row->miaoSu);
  Title->SetActive(true);
  // The list counts from 0 and the tracked pages from 1, so the first banner reports EventNews1.
  Track(Format("Announcement/EventNews{0}", index + 1));
}

void UIAdvanceNotice::CloseUI() {
  Track("Announcement/CloseButton");
  UIMgr::Inst().Close(WinID::AdvanceNotice);
}

}  // namespace kelm
