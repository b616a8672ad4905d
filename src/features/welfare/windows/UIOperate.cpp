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

// What choosing a tab does: ask WelfareData for the page, or show it at once.
using Choose = void (*)(UIOperate& window, WelfareData& welfare, int pageId);

template <class Slot>
void Release(Slot& slot, const Object* owner) {
  if (slot.BelongsTo(owner)) slot = nullptr;
}

}  // namespace

// A page is its id in WelfareData (whose red point it shows), its panel, what choosing its tab does, and the slot of
// WelfareData that the page's answer calls to show the panel (none where the tab shows it at once, or where the
// month card's refresh does). A new page is a row here and its panel; its tab comes from the operate table.
struct UIOperate::Page {
  int WelfareData::* id;
  Ref<SBasePanel> (*panel)(const UIOperate& window);
  Choose choose;
  Delegate<void()> WelfareData::* shown = nullptr;
  // Asked for again after a reconnection while it is the chosen tab.
  bool askedAgain = false;
};

#define EVENT_PAGE(Panel) [](const UIOperate& window) { return Ref<SBasePanel>(window.Panel); }
#define ASK(Request) [](UIOperate&, WelfareData& welfare, int) { welfare.Request; }
#define AT_ONCE(Panel) [](UIOperate& window, WelfareData&, int) { window.Panel->InitView(); }

const UIOperate::Page UIOperate::kPages[] = {
    {&WelfareData::TurntableId, EVENT_PAGE(PTurntable), ASK(TurntableInfoReq()), &WelfareData::OpenTurntable},
    {&WelfareData::RepeatedCostId, EVENT_PAGE(PRepeatedCost), ASK(RepeatedCostInfoReq()),
     &WelfareData::OpenPRepeatedCost},
    {&WelfareData::PowerRankId, EVENT_PAGE(PPowerRank), AT_ONCE(PPowerRank)},
    {&WelfareData::LevelRankId, EVENT_PAGE(PLevelRank), AT_ONCE(PLevelRank)},
    {&WelfareData::SpecialDropId, EVENT_PAGE(PSpecialDrop),
     [](UIOperate& window, WelfareData&, int pageId) {
       window.PSpecialDrop->CurrentId = pageId;
       window.PSpecialDrop->InitView();
     }},
    {&WelfareData::SpecialExchangeId, EVENT_PAGE(PSpecialExchange),
     [](UIOperate&, WelfareData& welfare, int pageId) { welfare.SpecialExchangeInfoReq(pageId); },
     &WelfareData::OpenPSpecialExchange},
    {&WelfareData::RechargeSingleId, EVENT_PAGE(PRechargeSingle), ASK(RechargeSingleInfoReq()),
     &WelfareData::OpenRechargeSingle},
    {&WelfareData::RechargeCumId, EVENT_PAGE(PRechargeCum), ASK(RechargeCumInfoReq()), &WelfareData::OpenRechargeCum},
    {&WelfareData::RechargeContiId, EVENT_PAGE(PRechargeConti), ASK(RechargeContiInfoReq()),
     &WelfareData::OpenRechargeConti},
    {&WelfareData::PurchaseMonthId, EVENT_PAGE(PPurchaseMonth), ASK(PurchaseReq(kMonthCardKind)), nullptr, true},
    {&WelfareData::SuperValueId, EVENT_PAGE(PSuperValue), ASK(SuperValueReq()), &WelfareData::OpenSuperValue, true},
    {&WelfareData::EveryDayRechargeId, EVENT_PAGE(PEveryDayRechargePanel), ASK(EveryDayRechargeReq()),
     &WelfareData::OpenEveryDayRecharge},
    {&WelfareData::LimitGiftId, EVENT_PAGE(PLimitGift), ASK(LimitGiftReq()), &WelfareData::OpenLimitGift, true},
    {&WelfareData::RechargeRankId, EVENT_PAGE(PRechargeRank), ASK(RechargeRankReq()), &WelfareData::OpenRechargeRank,
     true},
    {&WelfareData::CumulativeSignId, EVENT_PAGE(PCumulativeSign), ASK(CumulativeSignReq()),
     &WelfareData::OpenCumulativeSign},
};

#undef EVENT_PAGE
#undef ASK
#undef AT_ONCE

const UIOperate::Page* UIOperate::PageOf(int id) const {
  const WelfareData& welfare = WelfareData::Instance();
  for (const Page& page : kPages) {
    if (welfare.*page.id == id) return &page;
  }
  return nullptr;
}

bool UIOperate::Init() {
  WelfareData& welfare = WelfareData::Instance();
  for (const Page& page : kPages) {
    if (!page.shown) continue;
    welfare.*page.shown = {this, [this, &page] { ShowPage(WelfareData::Instance().*page.id, page.panel(*this)); }};
  }
  return IWin::Init();
}

bool UIOperate::UnInit() {
  WelfareData& welfare = WelfareData::Instance();
  for (const Page& page : kPages) {
    if (page.shown) Release(welfare.*page.shown, this);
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
  for (const Page& page : kPages) page.panel(*this)->Hide();
}

void UIOperate::ListEvent(int, const Any& data) {
  const int id = As<int>(data).value_or(0);
  if (id == mCurrentId) return;
  mCurrentId = id;
  HideAll();
  if (const Page* page = PageOf(id)) page->choose(*this, WelfareData::Instance(), id);
}

// An answer that comes after the player has chosen another tab is kept by WelfareData and shown at the next choice.
void UIOperate::ShowPage(int pageId, const Ref<SBasePanel>& panel) {
  if (pageId != mCurrentId) return;
  HideAll();
  panel->InitView();
}

void UIOperate::PurchaseReFresh(int kind) {
  if (kind == kMonthCardKind) ShowPage(WelfareData::Instance().PurchaseMonthId, PPurchaseMonth);
}

void UIOperate::ReconnectedEvent(const Any&) {
  const Page* page = PageOf(mCurrentId);
  if (page && page->askedAgain) page->choose(*this, WelfareData::Instance(), mCurrentId);
}

}  // namespace kelm
