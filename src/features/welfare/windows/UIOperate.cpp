#include "features/welfare/windows/UIOperate.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/SpecialDropPanel.h"
#include "ui/framework/SBasePanel.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

COMPONENT(UIOperate, IWin,
          FIELDS(BClose, LI, PTurntable, PPowerRank, PLevelRank, PRepeatedCost, PSpecialDrop, PSpecialExchange,
                 PRechargeSingle, PRechargeCum, PRechargeConti, PPurchaseMonth, PSuperValue, PEveryDayRechargePanel,
                 PLimitGift, PRechargeRank, PCumulativeSign));

namespace {

constexpr int kMonthCardKind = 2;

template <class Slot>
void Release(Slot& slot, const Object* owner) {
  if (slot.BelongsTo(owner)) slot = nullptr;
}

}  // namespace

bool UIOperate::Init() {
  WelfareData& welfare = WelfareData::Instance();
  welfare.OpenPRepeatedCost = {this, &UIOperate::OpenPRepeatedCost};
  welfare.OpenPSpecialExchange = {this, &UIOperate::OpenPSpecialExchange};
  welfare.OpenRechargeSingle = {this, &UIOperate::OpenRechargeSingle};
  welfare.OpenRechargeCum = {this, &UIOperate::OpenRechargeCum};
  welfare.OpenRechargeConti = {this, &UIOperate::OpenRechargeConti};
  welfare.OpenSuperValue = {this, &UIOperate::OpenSuperValue};
  welfare.OpenEveryDayRecharge = {this, &UIOperate::OpenEveryDayRecharge};
  welfare.OpenLimitGift = {this, &UIOperate::OpenLimitGift};
  welfare.OpenTurntable = {this, &UIOperate::OpenTurntable};
  welfare.OpenRechargeRank = {this, &UIOperate::OpenRechargeRank};
  welfare.OpenCumulativeSign = {this, &UIOperate::OpenCumulativeSign};
  return IWin::Init();
}

bool UIOperate::UnInit() {
  WelfareData& welfare = WelfareData::Instance();
  for (auto* slot :
       {&welfare.OpenPRepeatedCost, &welfare.OpenPSpecialExchange, &welfare.OpenRechargeSingle,
        &welfare.OpenRechargeCum, &welfare.OpenRechargeConti, &welfare.OpenSuperValue, &welfare.OpenEveryDayRecharge,
        &welfare.OpenLimitGift, &welfare.OpenTurntable, &welfare.OpenRechargeRank, &welfare.OpenCumulativeSign}) {
    Release(*slot, this);
  }
  return IWin::UnInit();
}

// The last window to be shown holds the month card's refresh; the purchase window takes it the same way.
void UIOperate::Register() {
  WelfareData& welfare = WelfareData::Instance();
  welfare.PurchaseReFresh = {this, &UIOperate::PurchaseReFresh};
  Listen(enumGameEvent::ReConnect, {this, &UIOperate::ReconnectedEvent});
  // Shown again after a window that covered it: the tabs come back, the list keeping the chosen one, which asks
  // nothing anew.
  if (mCurrentId == 0) return;
  LI->BindData(welfare.GetOperateItemData());
  LI->Show();
}

void UIOperate::UnRegister() {
  Release(WelfareData::Instance().PurchaseReFresh, this);
  IWin::UnRegister();
}

void UIOperate::Open(const Ptr<IWinParam>& winParam) {
  mCurrentId = 0;
  InitView();
  DefaultOpenIndex = 0;
  IWin::Open(winParam);
}

void UIOperate::InitView() {
  BClose->clicked -= {this, &UIOperate::CloseUI};
  BClose->clicked += {this, &UIOperate::CloseUI};
  LI->m_selIndexRes -= {this, &UIOperate::ListEvent};
  LI->m_selIndexRes += {this, &UIOperate::ListEvent};
  LI->selIndex = DefaultOpenIndex;
  LI->clickSelIndex = DefaultOpenIndex;
  LI->BindData(WelfareData::Instance().GetOperateItemData());
  LI->Show();
}

void UIOperate::CloseUI() { UIMgr::Inst().Close(WinID::Operate); }

void UIOperate::Close() {
  WelfareData& welfare = WelfareData::Instance();
  if (mCurrentId > 0) welfare.OperatePointDict.Set(mCurrentId, false);
  welfare.ReFreshNotify(NotifyType::Operate);
  IWin::Close();
  UIMgr::Inst().Destroy(WinID::Operate);
}

void UIOperate::HideAll() {
  for (const Ref<SBasePanel>& panel :
       {PTurntable, PPowerRank, PLevelRank, PRepeatedCost, Ref<SBasePanel>(PSpecialDrop), PSpecialExchange,
        PRechargeSingle, PRechargeCum, PRechargeConti, PPurchaseMonth, PSuperValue, PEveryDayRechargePanel, PLimitGift,
        PRechargeRank, PCumulativeSign}) {
    panel->Hide();
  }
}

void UIOperate::ListEvent(int, const Any& data) {
  const int id = As<int>(data).value_or(0);
  if (id == mCurrentId) return;
  mCurrentId = id;
  HideAll();
  WelfareData& welfare = WelfareData::Instance();
  if (id == welfare.TurntableId) return welfare.TurntableInfoReq();
  if (id == welfare.RepeatedCostId) return welfare.RepeatedCostInfoReq();
  if (id == welfare.PowerRankId) return PPowerRank->InitView();
  if (id == welfare.LevelRankId) return PLevelRank->InitView();
  if (id == welfare.SpecialDropId) {
    PSpecialDrop->CurrentId = id;
    return PSpecialDrop->InitView();
  }
  if (id == welfare.SpecialExchangeId) return welfare.SpecialExchangeInfoReq(id);
  if (id == welfare.RechargeSingleId) return welfare.RechargeSingleInfoReq();
  if (id == welfare.RechargeCumId) return welfare.RechargeCumInfoReq();
  if (id == welfare.RechargeContiId) return welfare.RechargeContiInfoReq();
  if (id == welfare.PurchaseMonthId) return welfare.PurchaseReq(kMonthCardKind);
  if (id == welfare.SuperValueId) return welfare.SuperValueReq();
  if (id == welfare.EveryDayRechargeId) return welfare.EveryDayRechargeReq();
  if (id == welfare.LimitGiftId) return welfare.LimitGiftReq();
  if (id == welfare.RechargeRankId) return welfare.RechargeRankReq();
  if (id == welfare.CumulativeSignId) return welfare.CumulativeSignReq();
}

// An answer that comes after the player has chosen another tab is kept by WelfareData and shown at the next choice.
void UIOperate::ShowPage(int pageId, const Ref<SBasePanel>& panel) {
  if (pageId != mCurrentId) return;
  HideAll();
  panel->InitView();
}

void UIOperate::OpenPRepeatedCost() { ShowPage(WelfareData::Instance().RepeatedCostId, PRepeatedCost); }
void UIOperate::OpenPSpecialExchange() { ShowPage(WelfareData::Instance().SpecialExchangeId, PSpecialExchange); }
void UIOperate::OpenRechargeSingle() { ShowPage(WelfareData::Instance().RechargeSingleId, PRechargeSingle); }
void UIOperate::OpenRechargeCum() { ShowPage(WelfareData::Instance().RechargeCumId, PRechargeCum); }
void UIOperate::OpenRechargeConti() { ShowPage(WelfareData::Instance().RechargeContiId, PRechargeConti); }
void UIOperate::OpenSuperValue() { ShowPage(WelfareData::Instance().SuperValueId, PSuperValue); }
void UIOperate::OpenEveryDayRecharge() { ShowPage(WelfareData::Instance().EveryDayRechargeId, PEveryDayRechargePanel); }
void UIOperate::OpenLimitGift() { ShowPage(WelfareData::Instance().LimitGiftId, PLimitGift); }
void UIOperate::OpenTurntable() { ShowPage(WelfareData::Instance().TurntableId, PTurntable); }
void UIOperate::OpenRechargeRank() { ShowPage(WelfareData::Instance().RechargeRankId, PRechargeRank); }
void UIOperate::OpenCumulativeSign() { ShowPage(WelfareData::Instance().CumulativeSignId, PCumulativeSign); }

void UIOperate::PurchaseReFresh(int kind) {
  if (kind == kMonthCardKind) ShowPage(WelfareData::Instance().PurchaseMonthId, PPurchaseMonth);
}

void UIOperate::ReconnectedEvent(const Any&) {
  WelfareData& welfare = WelfareData::Instance();
  if (mCurrentId == welfare.SuperValueId) return welfare.SuperValueReq();
  if (mCurrentId == welfare.LimitGiftId) return welfare.LimitGiftReq();
  if (mCurrentId == welfare.PurchaseMonthId) return welfare.PurchaseReq(kMonthCardKind);
  if (mCurrentId == welfare.RechargeRankId) return welfare.RechargeRankReq();
}

}  // namespace kelm
