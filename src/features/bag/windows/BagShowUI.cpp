/*
 * Shows the bag either as the player's own or inside a host window that passes a BagShowParam.
 * BagOperateDataMgr first prepares the libraries for the mode, then BindPlayerBagData binds those
 * of the current tab; both InitData and Refresh keep that order. Tips are built by mode, and a
 * choice made in a hosted bag goes back through the host's ItemOp. Mode, tab and page numbers are
 * fields that outlast a single binding, so a refresh or a new showing can draw the same view
 * again.
 */
#include "features/bag/windows/BagShowUI.h"

#include <cmath>

#include "config/lookups/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Routine.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/BagShowParam.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/bag/windows/PlayerBagItemData.h"
#include "features/bag/windows/UIRecyclePackage.h"
#include "features/guides/NewGuideManager.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/models/UIModelModifyLayer.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/views/sp2dUIGridView.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgGridCount = 100854;  // "used / total"
constexpr int kMsgNotYet = 100006;
constexpr char kRecycleTemplate[] = "UI/Prefab/Bag/RecyclePackage";
// The buy-back panel lies in front of the grid.
constexpr float kRecycleDepth = -50;

BagOperateDataMgr& Views() { return BagOperateDataMgr::Inst(); }

}  // namespace

COMPONENT(BagShowUI, IWin, FIELDS(m_ButonGroup, size_tip, m_SizeTip),
          HANDLERS(ShowAllItems, ShowEquipsInfo, ShowCommInfo, ShowArticlesInfo, GoToNextPage, GoToLastPage, ResetPage,
                   RemindWaitOpen, OpenRecyclePackage, OpenWarehouse, MaskObj_OnClick));

bool BagShowUI::Init() {
  m_BindData = GetComponent<BindPlayerBagData>();
  // Lock and SetPageNum use the view without a test, so this has to run before them.
  m_View = m_BindData->m_Container->gridView();
  return true;
}

void BagShowUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  if (const Ptr<BagShowParam> param = As<BagShowParam>(winParam)) {
    m_param = param;
    showType = param->type;
    // The node moves under the host's anchor, and its position and scale are reset so that it sits
    // exactly there.
    if (param->tranParent) {
      GetNode()->SetParent(param->tranParent);
      GetNode()->SetLocalPosition(kZero);
      GetNode()->SetLocalScale(kOne);
    }
    m_BindData->m_Container->m_ItemCallback = {this, &BagShowUI::TipsCallback};
    // Set before InitData, which binds this tab. The same number also picks the toggle button
    // below, so the order of the buttons and the values of BagType have to agree.
    m_CurBagType = static_cast<BagType>(param->tabIndex);
    InitData();
    // A length within 0.001 of zero leaves the container's length as it is; the warehouse, for
    // one, passes 430.
    if (std::abs(param->viewLength) > 0.001f) m_BindData->m_Container->SetViewLength(param->viewLength);
    // Should the group answer by calling a tab handler, ShowTab finds the tab unchanged and binds
    // nothing twice.
    m_ButonGroup->SetSelectedIndex(param->tabIndex);
  } else {
    // The mode, tab and lists stay as they were.
    m_param = nullptr;
  }
  // Both lists are cleared here as well as in Close and UnRegister, so an opening does not start
  // with entries from the one before.
  Views().ClearList();
  Views().ClearAreaList();
  SetSizeTip();
  Lock();
}

void BagShowUI::Close() {
  Views().ClearList();
  Views().ClearAreaList();
  IWin::Close();
}

void BagShowUI::ReShow() {
  IWin::ReShow();
  // Binds the same mode and tab again and goes to the page stored for that tab.
  InitData();
}

void BagShowUI::Register() {
  Listen(enumGameEvent::BagDataChange, {this, &BagShowUI::Refresh});
  Listen(enumGameEvent::PlayerDressState, {this, &BagShowUI::RefreshAfterDress});
  // Keeps m_CurPageNum in step with the container, which Refresh relies on to bind the right page.
  WhileShown::Of(this).Listen(m_BindData->m_Container->SelPageRetn, {this, &BagShowUI::OnPageChg});
}

void BagShowUI::UnRegister() {
  Views().ClearList();
  Views().ClearAreaList();
  // The panel is null until it has been loaded for the first time.
  if (recycleUI) recycleUI->Close();
}

void BagShowUI::OnStarted() { StartRoutine(LockAfterAFrame()); }

// A guide that starts while the window is being built still finds the grid at its top.
Routine BagShowUI::LockAfterAFrame() {
  co_await WaitFrame();
  Lock();
}

void BagShowUI::InitData() {
  Views().HandlerLibrarys(showType);
  m_BindData->BindData(m_CurBagType);
  HandlerPage(m_CurBagType);
}

// Binds the current page again without calling HandlerPage, so a change in the bag does not send
// the grid back to the tab's stored page.
void BagShowUI::Refresh(const Any&) {
  Views().HandlerLibrarys(showType);
  m_BindData->GetLibraryByType(m_CurBagType);
  m_BindData->BindItemDataInPage(m_CurPageNum);
  SetSizeTip();
}

void BagShowUI::RefreshAfterDress(const Any& change) {
  // Has to come before Refresh, which prepares the libraries again; the other way round would
  // clear what was just prepared.
  Views().ClearData();
  Refresh(change);
}

bool BagShowUI::SetCurBagType(BagType type) {
  if (type == m_CurBagType) return false;
  m_CurBagType = type;
  return true;
}

void BagShowUI::ShowTab(BagType type) {
  // Pressing the tab that is already shown leaves the lists and the page alone.
  if (!SetCurBagType(type)) return;
  m_BindData->BindData(type);
  HandlerPage(type);
}

void BagShowUI::ShowAllItems() { ShowTab(BagType::All); }

void BagShowUI::ShowEquipsInfo() { ShowTab(BagType::Equip); }

void BagShowUI::ShowCommInfo() { ShowTab(BagType::Daily); }

void BagShowUI::ShowArticlesInfo() { ShowTab(BagType::Material); }

void BagShowUI::OnPageChg(int page) { m_CurPageNum = page; }

void BagShowUI::SetPageNum(BagType type) {
  const int page = m_View->CurrentPage();
  switch (type) {
    case BagType::Equip:
      EquipPageNum = page;
      break;
    case BagType::Daily:
      DailyPageNum = page;
      break;
    case BagType::Material:
      MaterialPageNum = page;
      break;
    case BagType::Task:
      TaskPageNum = page;
      break;
    // The All tab stores no page, and GetPageNum answers 0 for it, so it opens at page 0.
    default:
      break;
  }
}

int BagShowUI::GetPageNum(BagType type) const {
  switch (type) {
    case BagType::Equip:
      return EquipPageNum;
    case BagType::Daily:
      return DailyPageNum;
    case BagType::Material:
      return MaterialPageNum;
    case BagType::Task:
      return TaskPageNum;
    default:
      return 0;
  }
}

void BagShowUI::HandlerPage(BagType type) { m_BindData->m_Container->SetCurrentPage(GetPageNum(type), false); }

void BagShowUI::ResetPage() { m_CurPageNum = m_MaxPageNum = 0; }

void BagShowUI::GoToNextPage() {
  if (m_MaxPageNum == m_CurPageNum) return;
  ++m_CurPageNum;
  m_BindData->BindPageItemsData(true);
}

void BagShowUI::GoToLastPage() {
  // Page 1 is the lowest that this goes back to: 3 becomes 2, while 1 stays and binds nothing.
  if (m_CurPageNum <= 1) return;
  --m_CurPageNum;
  m_BindData->BindPageItemsData(false);
}

Any BagShowUI::TipsCallback(const Any& cellData, const Any&) {
  const Ptr<BagItem> item = As<BagItem>(cellData);
  const auto param = New<ItemOpParam>();
  param->param = item;
  const bool equipment = item && item->IsEquipItem();
  switch (showType) {
    case BagShowType::PlayerBag:
      // The player's own bag takes the tip's default actions. It returns before opRetn is set, so
      // OnTipChosen plays no part in this mode.
      param->isUseDefualt = true;
      param->bagOpen = param->openCompare = equipment;
      return param;
    case BagShowType::AuctionBag:
      param->opList = {ItemOpType::Op_AuctionSell};
      break;
    case BagShowType::WarehouseBag:
      param->opList = {ItemOpType::Op_In};
      break;
    case BagShowType::GiftBag:
      param->opList = {ItemOpType::Op_Gift};
      break;
    case BagShowType::Equip:
      // This mode hands back an empty value in place of a tip.
      return {};
  }
  param->opRetn = {this, &BagShowUI::OnTipChosen};
  param->openCompare = equipment;
  // False in each hosted mode; only the player's own bag sets it, and only for equipment.
  param->bagOpen = false;
  return param;
}

// The host hears which action was chosen for which item.
void BagShowUI::OnTipChosen(ItemOpType type, const Any& chosen) {
  // The param is null when the window was opened without a BagShowParam, and a host may leave
  // ItemOp unset. Either way the choice is dropped.
  if (m_param && m_param->ItemOp) m_param->ItemOp(type, As<BagItem>(chosen));
}

void BagShowUI::SetSizeTip() {
  const bool ownBag = showType == BagShowType::PlayerBag;
  size_tip->SetActive(ownBag);
  // In a hosted bag the count is hidden, so its text is not worked out.
  if (!ownBag) return;
  const BagMgr& bag = BagMgr::Inst();
  m_SizeTip->SetText(Utility::getMsgContentFromId(kMsgGridCount, bag.curGridCount(), bag.maxGridCount()));
}

// Switches the label itself, whereas SetSizeTip switches the size_tip node, so neither call undoes
// the other.
void BagShowUI::SetSizeTipVisible(bool visible) { m_SizeTip->SetActive(visible); }

void BagShowUI::RemindWaitOpen() { AlertMgr::Inst().ShowMsg(kMsgNotYet); }

void BagShowUI::OpenRecyclePackage() {
  // The panel is loaded once and then reused, with Init run again at each opening.
  if (recycleUI) {
    recycleUI->SetActive(true);
    recycleUI->Init();
    return;
  }
  // The load ends in a callback, so a second press before it would otherwise load and attach a
  // second panel.
  if (m_loadingRecycle) return;
  m_loadingRecycle = true;
  ResMgr::Inst().Load(ABType::Prefab, kRecycleTemplate, {this, &BagShowUI::OnRecycleLoaded});
}

void BagShowUI::OnRecycleLoaded(const std::string&, const Any& loaded) {
  // Cleared before the null test, so that after a failed load the next press can try again.
  m_loadingRecycle = false;
  const Ref<Node> panel = As<Node>(loaded);
  if (!panel) return;
  // Over the grid, in front of it.
  panel->SetParent(GetNode());
  panel->SetLocalPosition({0, 0, kRecycleDepth});
  panel->AddComponent<UIModelModifyLayer>();
  // Set only here, so a value in this field means that the panel is loaded and in place.
  recycleUI = panel->GetComponent<UIRecyclePackage>();
  recycleUI->Init();
}

void BagShowUI::OpenWarehouse() {
  PlayerAction::Reset(true);
  UIMgr::Inst().Open(WinID::Warehouse);
}

void BagShowUI::MaskObj_OnClick() {
  // Reaches the cells that the container now shows, and passes over those of another class.
  for (const Ref<BaseItem>& cell : m_BindData->m_Container->GetAllShow()) {
    if (const Ref<PlayerBagItemData> bagCell = As<PlayerBagItemData>(cell)) bagCell->m_CheckIcon->SetActive(false);
  }
}

void BagShowUI::Lock() {
  const NewGuideManager& guide = NewGuideManager::Instance();
  // Both flags are needed: a guide that runs without force leaves swiping on.
  const bool forced = guide.IsRun && guide.IsForcible;
  // The grid goes to its start before swiping is switched off, or the player could be held at a
  // place where the guide's target is out of view.
  if (forced) m_View->SetValue(0);
  m_View->allowSwipeScrolling = !forced;
}

}  // namespace kelm
