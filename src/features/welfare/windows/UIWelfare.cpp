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

COMPONENT(UIWelfare, IWin,
          FIELDS(BClose, LI, PLevelGift, PCumulative, POnlineGift, PSevenDaySignIn, PEveryDaySignIn, PGrowthFund,
                 PLottery, PWorldMaster, PKeyGift, PExpBack, PEveryDayVow, POrderActivity));

bool UIWelfare::Init() {
  WelfareData::Instance().OpenWelfareAction = {this, &UIWelfare::OpenWelfareView};
  return IWin::Init();
}

bool UIWelfare::UnInit() {
  WelfareData& welfare = WelfareData::Instance();
  if (welfare.OpenWelfareAction.BelongsTo(this)) welfare.OpenWelfareAction = nullptr;
  return IWin::UnInit();
}

void UIWelfare::Open(const Ptr<IWinParam>& winParam) {
  mCurrentId = 0;
  if (const auto daily = Cast<EveryDaySignInPanel>(PEveryDaySignIn)) daily->StartOver();
  InitView();
  DefaultOpenIndex = 0;
  IWin::Open(winParam);
}

void UIWelfare::InitView() {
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

void UIWelfare::Close() {
  WelfareData& welfare = WelfareData::Instance();
  if (mCurrentId > 0) welfare.WelfarePointDict.Set(mCurrentId, false);
  welfare.ReFreshNotify(NotifyType::Welfare);
  IWin::Close();
  UIMgr::Inst().Destroy(WinID::Welfare);
}

void UIWelfare::ReShow() {
  if (mCurrentId == WelfareData::Instance().WorldMasterId) WelfareData::Instance().WorldMasterReq();
  IWin::ReShow();
}

void UIWelfare::HideAll() {
  for (const auto& panel : {PLevelGift, PCumulative, POnlineGift, PSevenDaySignIn, PEveryDaySignIn, PGrowthFund,
                            PLottery, PWorldMaster, PKeyGift, PExpBack, PEveryDayVow, POrderActivity}) {
    panel->Hide();
  }
}

void UIWelfare::ListEvent(int, const Any& data) {
  const int id = As<int>(data).value_or(0);
  if (id == mCurrentId) return;
  mCurrentId = id;
  HideAll();
  WelfareData& welfare = WelfareData::Instance();
  if (id == welfare.LevelGiftId) return welfare.LevelGiftInfoReq();
  if (id == welfare.CumulativeId) return welfare.CumulativeInfoReq();
  if (id == welfare.OnlineGiftId) return welfare.OnlineGiftInfoReq();
  if (id == welfare.SevenDaySignInId) return welfare.SevenDaySignInInfoReq();
  if (id == welfare.EveryDaySignInId) return welfare.EveryDaySignInInfoReq();
  if (id == welfare.GrowthFundId) return welfare.GrowthFundInfoReq();
  if (id == welfare.LotteryId) return welfare.LotteryListReq();
  if (id == welfare.WorldMasterId) return welfare.WorldMasterReq();
  if (id == welfare.KeyGiftId) return PKeyGift->InitView();
  if (id == welfare.ExpBackId) return welfare.ExpBackInfoReq();
  if (id == welfare.EveryDayVowId) return PEveryDayVow->InitView();
  if (id == welfare.OrderActivityId) return welfare.OrderActivityIdReq();
}

// The gift-code and vow pages show at once when chosen, so an answer never brings them.
Ref<SBasePanel> UIWelfare::PanelOf(int id) const {
  const WelfareData& welfare = WelfareData::Instance();
  if (id == welfare.LevelGiftId) return PLevelGift;
  if (id == welfare.CumulativeId) return PCumulative;
  if (id == welfare.OnlineGiftId) return POnlineGift;
  if (id == welfare.SevenDaySignInId) return PSevenDaySignIn;
  if (id == welfare.EveryDaySignInId) return PEveryDaySignIn;
  if (id == welfare.GrowthFundId) return PGrowthFund;
  if (id == welfare.LotteryId) return PLottery;
  if (id == welfare.WorldMasterId) return PWorldMaster;
  if (id == welfare.ExpBackId) return PExpBack;
  if (id == welfare.OrderActivityId) return POrderActivity;
  return nullptr;
}

void UIWelfare::OpenWelfareView(int welfareId) {
  if (welfareId != mCurrentId) return;
  HideAll();
  if (const auto panel = PanelOf(welfareId)) panel->InitView();
}

void UIWelfare::ReconnectedEvent(const Any&) {
  if (mCurrentId == WelfareData::Instance().GrowthFundId) WelfareData::Instance().GrowthFundInfoReq();
}

}  // namespace kelm
