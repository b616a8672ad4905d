/*
 * Drives a tabbed window from a static table that joins each page's id, panel and request. Opening
 * binds the tab ids to the list, and a choice there reaches ListEvent, which clears the panels and
 * either shows the page or asks WelfareData for it. Answers return through the slot that Init
 * takes and are matched against mCurrentId, the one piece of state that both halves share; 0 in it
 * means that no page is chosen. Closing uses the same id to settle the red point of the page last
 * looked at.
 */
#include "features/welfare/windows/UIWelfare.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/CumulativePanel.h"
#include "features/welfare/pages/EveryDaySignInPanel.h"
#include "features/welfare/pages/EveryDayVowPanel.h"
#include "features/welfare/pages/ExpBackPanel.h"
#include "features/welfare/pages/GrowthFundPanel.h"
#include "features/welfare/pages/KeyGiftPanel.h"
#include "features/welfare/pages/LevelGiftPanel.h"
#include "features/welfare/pages/LotteryPanel.h"
#include "features/welfare/pages/OnlineGiftPanel.h"
#include "features/welfare/pages/OrderActivityPanel.h"
#include "features/welfare/pages/SevenDaySignInPanel.h"
#include "features/welfare/pages/WorldMasterPanel.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

// A page is its id in WelfareData (whose red point it shows), its panel, and the request that choosing its tab sends;
// the answer shows the panel. A page without a request shows its panel at once. A new page is a row here and its
// panel; its tab comes from the operate table.
struct UIWelfare::Page {
  // A pointer to member, not a number: the table can stay constant while the id itself is read
  // from WelfareData at every lookup.
  int WelfareData::* id;
  Ref<SBasePanel> UIWelfare::* panel;
  void (WelfareData::*ask)();
};

const UIWelfare::Page UIWelfare::kPages[] = {
    {&WelfareData::LevelGiftId, &UIWelfare::PLevelGift, &WelfareData::LevelGiftInfoReq},
    {&WelfareData::CumulativeId, &UIWelfare::PCumulative, &WelfareData::CumulativeInfoReq},
    {&WelfareData::OnlineGiftId, &UIWelfare::POnlineGift, &WelfareData::OnlineGiftInfoReq},
    {&WelfareData::SevenDaySignInId, &UIWelfare::PSevenDaySignIn, &WelfareData::SevenDaySignInInfoReq},
    {&WelfareData::EveryDaySignInId, &UIWelfare::PEveryDaySignIn, &WelfareData::EveryDaySignInInfoReq},
    {&WelfareData::GrowthFundId, &UIWelfare::PGrowthFund, &WelfareData::GrowthFundInfoReq},
    {&WelfareData::LotteryId, &UIWelfare::PLottery, &WelfareData::LotteryListReq},
    {&WelfareData::WorldMasterId, &UIWelfare::PWorldMaster, &WelfareData::WorldMasterReq},
    {&WelfareData::KeyGiftId, &UIWelfare::PKeyGift, nullptr},
    {&WelfareData::ExpBackId, &UIWelfare::PExpBack, &WelfareData::ExpBackInfoReq},
    {&WelfareData::EveryDayVowId, &UIWelfare::PEveryDayVow, nullptr},
    {&WelfareData::OrderActivityId, &UIWelfare::POrderActivity, &WelfareData::OrderActivityIdReq},
};

COMPONENT(UIWelfare, IWin,
          FIELDS(BClose, LI, PLevelGift, PCumulative, POnlineGift, PSevenDaySignIn, PEveryDaySignIn, PGrowthFund,
                 PLottery, PWorldMaster, PKeyGift, PExpBack, PEveryDayVow, POrderActivity));

bool UIWelfare::Init() {
  // The slot is assigned, not added to, so the newest window replaces an earlier receiver.
  WelfareData::Instance().OpenWelfareAction = {this, &UIWelfare::OpenWelfareView};
  return IWin::Init();
}

bool UIWelfare::UnInit() {
  WelfareData& welfare = WelfareData::Instance();
  // Emptied only while it is still this window's. Otherwise a window that took the slot later
  // would lose its answers.
  if (welfare.OpenWelfareAction.BelongsTo(this)) welfare.OpenWelfareAction = nullptr;
  return IWin::UnInit();
}

void UIWelfare::Open(const Ptr<IWinParam>& winParam) {
  // Cleared before the list is set up, or choosing the same page again would be dropped by
  // ListEvent as a repeat.
  mCurrentId = 0;
  if (const auto daily = Cast<EveryDaySignInPanel>(PEveryDaySignIn)) daily->StartOver();
  InitView();
  // Must follow InitView, which reads the index; an earlier reset would lose the tab that was
  // asked for.
  DefaultOpenIndex = 0;
  IWin::Open(winParam);
}

void UIWelfare::InitView() {
  // Taken off before it is added, so another InitView still leaves a single CloseUI on the button.
  BClose->clicked -= {this, &UIWelfare::CloseUI};
  BClose->clicked += {this, &UIWelfare::CloseUI};
  LI->m_selIndexRes += {this, &UIWelfare::ListEvent};
  LI->selIndex = DefaultOpenIndex;
  LI->clickSelIndex = DefaultOpenIndex;
  LI->BindData(WelfareData::Instance().GetWelfareItemData());
  LI->Show();
}

void UIWelfare::Register() { Listen(enumGameEvent::ReConnect, {this, &UIWelfare::ReconnectedEvent}); }

void UIWelfare::CloseUI() { UIMgr::Inst().Close(WinID::Welfare); }

// With mCurrentId at 0 no page was looked at and no point changes. The point is settled before the
// notice goes out, so a listener that reads it then finds the new state.
void UIWelfare::Close() {
  WelfareData& welfare = WelfareData::Instance();
  // A page that was looked at is seen, unless a gift on it still waits to be taken.
  if (mCurrentId > 0 && !welfare.HasGiftToClaim(mCurrentId)) welfare.WelfarePointDict.Set(mCurrentId, false);
  welfare.ReFreshNotify(NotifyType::Welfare);
  IWin::Close();
  UIMgr::Inst().Destroy(WinID::Welfare);
}

void UIWelfare::ReShow() {
  if (mCurrentId == WelfareData::Instance().WorldMasterId) WelfareData::Instance().WorldMasterReq();
  IWin::ReShow();
}

void UIWelfare::HideAll() {
  for (const Page& page : kPages) (this->*page.panel)->Hide();
}

// Returns null for an id that no row holds, which callers must check. If two rows held the same
// id, the first would win.
const UIWelfare::Page* UIWelfare::PageOf(int id) const {
  const WelfareData& welfare = WelfareData::Instance();
  for (const Page& page : kPages) {
    if (welfare.*page.id == id) return &page;
  }
  return nullptr;
}

void UIWelfare::ListEvent(int, const Any& data) {
  const int id = As<int>(data).value_or(0);
  if (id == mCurrentId) return;
  // Set before the request goes out, since OpenWelfareView compares answers with it. If tab 7 is
  // chosen and then tab 9, the answer for 7 finds 9 here and is dropped.
  mCurrentId = id;
  WelfareData::Instance().PageChosen();
  HideAll();
  const Page* page = PageOf(id);
  // An id without a row leaves its tab chosen and every panel hidden.
  if (!page) return;
  if (!page->ask) return (this->*page->panel)->InitView();
  (WelfareData::Instance().*page->ask)();
}

// A page that shows at once when chosen is never brought by an answer.
void UIWelfare::OpenWelfareView(int welfareId) {
  if (welfareId != mCurrentId) return;
  HideAll();
  const Page* page = PageOf(welfareId);
  if (page && page->ask) (this->*page->panel)->InitView();
}

void UIWelfare::ReconnectedEvent(const Any&) {
  if (mCurrentId == WelfareData::Instance().GrowthFundId) WelfareData::Instance().GrowthFundInfoReq();
}

}  // namespace kelm
