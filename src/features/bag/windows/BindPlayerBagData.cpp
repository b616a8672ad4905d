/*
 * Feeds one tab's items to the grid and carries out what its buttons ask for. BindData takes the
 * tab's list from BagOperateDataMgr and sets the window's page count, then ShowBag shows that list
 * either for browsing or for selling. The sell flag and the marks in BagIdList are shared with the
 * cells, which read and change them through VerifySetItem and SetSellItem. Marks are checked
 * against the bag before they are counted, summed or sold, and the resulting requests go out
 * through BagMgr.
 */
#include "features/bag/windows/BindPlayerBagData.h"

#include "combat/controls/SkillTimer.h"
#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/BagShowParam.h"
#include "features/bag/windows/BagShowUI.h"
#include "features/bag/windows/BagType.h"
#include "features/bag/windows/operate/BatchSellUI.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/LockedBagItem.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/trade/UIMallMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Bag.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

// A sale's takings are no cost, so they are never shown as one that the player cannot pay.
constexpr bool kNotACost = true;

constexpr int kMsgTooSoon = 100088;
constexpr int kMsgExpandBag = 100550;
constexpr int kMsgWearingTheBest = 100285;
// Items of these qualities start marked for sale, where selling them is allowed.
constexpr int kCheapQuality = 1;
constexpr char kBatchSellTemplate[] = "UI/Prefab/Bag/BatchSell";
constexpr float kOverTheGrid = -50;

BagOperateDataMgr& Views() { return BagOperateDataMgr::Inst(); }

// Quality 1 or lower together with a sellControl of 0 qualifies; quality 2, or any other
// sellControl, does not. An object that is no BagCommonItem never starts marked.
bool StartsMarked(const Ptr<BagItem>& item) {
  const Ptr<BagCommonItem> common = As<BagCommonItem>(item);
  if (!common) return false;
  const auto row = common->itemConfig();
  return row->itemQuality <= kCheapQuality && row->sellControl == 0;
}

}  // namespace

COMPONENT(BindPlayerBagData, Component, FIELDS(m_Container, m_SortOutBtn, m_DressUpTimer, currency, btns, selBtns),
          OPTIONAL(m_BatchSellBtn),
          HANDLERS(SortOutClickEvent, DressUpClickEvent, SellClickEvent, ConfirmClicked, CancelClicked,
                   BatchSellClickEvent));

void BindPlayerBagData::OnCreated() {
  m_BagUI = GetComponent<BagShowUI>();
  m_Container->m_selIndexRes += {this, &BindPlayerBagData::OnSelectItem};
}

void BindPlayerBagData::OnShown() {
  // Looked up once and kept. HandlerTimer compares its argument with this reference to tell the
  // sort button from the dress button.
  if (!m_SortTimer) m_SortTimer = m_SortOutBtn->GetComponent<SkillTimer>();
}

// The player's marks do not outlast the grid's being shown.
void BindPlayerBagData::OnHidden() { BagIdList.Clear(); }

// Binding a tab also ends selling, since ShowBag(true) turns sell off. The list is fetched first
// because ShowBag works on dataLists.
void BindPlayerBagData::BindData(BagType type) {
  GetLibraryByType(type);
  ShowBag(true);
}

// More than a lookup: it also replaces dataLists and the window's page count. Tabs without a list,
// such as Task and None, end in Fail.
Ptr<BagLibrary> BindPlayerBagData::GetLibraryByType(BagType type) {
  Ptr<BagLibrary> library;
  switch (type) {
    case BagType::All:
      library = Views().m_AllLibrary();
      break;
    case BagType::Equip:
      library = Views().m_EquipLibrary();
      break;
    case BagType::Daily:
      library = Views().m_DailyLibrary();
      break;
    case BagType::Material:
      library = Views().m_MaterialLibrary();
      break;
    default:
      Fail("the bag has no list for tab {}", static_cast<int>(type));
  }
  dataLists = library->mList;
  // Rounds up: 25 items give 49 / 25 = 1 page and 26 give 50 / 25 = 2. An empty list gives 0,
  // which is raised to 1 below so that there is still a first page.
  const int pages = (dataLists.Count() + m_PerPageItmeNum - 1) / m_PerPageItmeNum;
  m_BagUI->SetMaxPageNum(std::max(pages, 1));
  return library;
}

// True browses, false sells. Only the player and equipment bags swap the two rows of buttons; the
// other modes hide both, and the auction and gift bags leave the sort button as it was.
void BindPlayerBagData::ShowBag(bool show) {
  switch (m_BagUI->ShowType()) {
    case BagShowType::PlayerBag:
    case BagShowType::Equip:
      btns->SetActive(show);
      selBtns->SetActive(!show);
      m_SortOutBtn->SetActive(true);
      break;
    case BagShowType::WarehouseBag:
      btns->SetActive(false);
      selBtns->SetActive(false);
      m_SortOutBtn->SetActive(false);
      break;
    case BagShowType::AuctionBag:
    case BagShowType::GiftBag:
      btns->SetActive(false);
      selBtns->SetActive(false);
      break;
  }
  // Set before ShowItems, since a cell reads it while binding to decide whether to show its sale
  // mark.
  sell = !show;
  // Runs in both states, so cheap items are already marked and summed when selling starts. It
  // comes before ShowItems so that the cells find these marks; an item marked already is not added
  // twice.
  for (const Ptr<BagItem>& item : dataLists) {
    if (StartsMarked(item)) SetSellItem(item, true);
  }
  m_Container->ShowItems(dataLists);
  ShowTotal();
}

// The grid view pages by itself.
void BindPlayerBagData::BindItemDataInPage(int) { m_Container->ShowItems(dataLists); }

// Both directions show the page whose number the window now holds.
void BindPlayerBagData::BindPageItemsData(bool) {
  // Pages count from 1, so page 2 covers indexes 25 to 49, and a short last page ends with the
  // list. Page 0 would start at -25, and the loop would then add nothing.
  const int first = (m_BagUI->CurPageNum() - 1) * m_PerPageItmeNum;
  List<Ptr<BagItem>> page;
  for (int i = std::max(first, 0); i < first + m_PerPageItmeNum && i < dataLists.Count(); ++i) page.Add(dataLists[i]);
  m_Container->ShowItems(page);
}

// Stale marks go first, or a cell would show a mark that was set on the stack its object stood for
// earlier.
bool BindPlayerBagData::VerifySetItem(const Ptr<BagItem>& item) {
  DropStaleMarks();
  return BagIdList.Exists([&](const Mark& mark) { return mark.item == item; });
}

void BindPlayerBagData::SetSellItem(const Ptr<BagItem>& item, bool add) {
  if (!item) return;
  // Marks are matched by object, with at most one for each: adding a marked item or removing an
  // unmarked one changes nothing but still redraws the total.
  const int at = BagIdList.FindIndex([&](const Mark& mark) { return mark.item == item; });
  // The gid and id of this moment are stored beside the object, for DropStaleMarks to compare with
  // its later ones.
  if (add && at < 0) BagIdList.Add({item, item->gid, item->id()});
  if (!add && at >= 0) BagIdList.RemoveAt(at);
  ShowTotal();
}

int64_t BindPlayerBagData::SellTotal() {
  DropStaleMarks();
  int64_t total = 0;
  // Widened before the multiplication: 999 pieces at 3,000,000 make 2,997,000,000, more than a
  // 32-bit int can hold.
  for (const Mark& mark : BagIdList) total += static_cast<int64_t>(mark.item->sellprice()) * mark.item->num;
  return total;
}

int BindPlayerBagData::MarkedCount() {
  DropStaleMarks();
  return BagIdList.Count();
}

void BindPlayerBagData::ShowTotal() { currency->BindData(CurrencyType::Gold, SellTotal(), kNotACost); }

// A mark lapses when its object has left the bag, or now stands for another stack.
void BindPlayerBagData::DropStaleMarks() {
  const BagMgr& bag = BagMgr::Inst();
  BagIdList.RemoveIf([&](const Mark& mark) {
    // One failed test is enough. A mark set at gid 7 lapses once its object reads gid 9, even if
    // the item id is still the same.
    return mark.item->gid != mark.gid || mark.item->id() != mark.id || mark.item->num <= 0 || !bag.IsBagItem(mark.item);
  });
}

void BindPlayerBagData::OnSelectItem(int, const Any& data) {
  if (!As<LockedBagItem>(data)) return;
  AlertMgr::Inst().Show(AlertType::CANCELUNLOCK, kMsgExpandBag, {this, &BindPlayerBagData::OnExpandAnswer});
}

void BindPlayerBagData::OnExpandAnswer(AlertReturnType answer) {
  if (answer != AlertReturnType::UNLOCK) return;
  // Uses up one expansion item from the bag, whatever its binding; without one, the player is
  // taken to that item in the mall.
  if (const Ptr<BagItem> expansion = BagMgr::Inst().GetBagItemFromID(BagMgr::kExpandItem, ItemBindType::All)) {
    BagMgr::Inst().RequestUse(expansion->gid, 1);
  } else {
    UIMallMgr::Inst().ChangeToMallByItemID(BagMgr::kExpandItem);
  }
}

void BindPlayerBagData::SortOutClickEvent() { HandlerTimer(m_SortTimer); }

void BindPlayerBagData::DressUpClickEvent() { HandlerTimer(m_DressUpTimer); }

// Each button has its own timer, so sorting does not hold up dressing. The cooldown starts with
// the tap, before the outcome is known, and therefore also runs when there is nothing better to
// wear.
void BindPlayerBagData::HandlerTimer(const Ref<SkillTimer>& timer) {
  if (timer->GetWorking()) {
    AlertMgr::Inst().ShowMsg(kMsgTooSoon);
    return;
  }
  timer->SetDurationTime(m_DurTime);
  timer->SetWorking(true, 0);
  if (timer == m_SortTimer) {
    BagMgr::Inst().RequestSort();
  } else {
    DressOneKey();
  }
}

void BindPlayerBagData::DressOneKey() {
  BagOperateDataMgr::DressPlan plan;
  Views().DressOperate(plan, *GameData::playerProperty());
  if (plan.empty()) return AlertMgr::Inst().ShowMsg(kMsgWearingTheBest);
  List<ProtoBuf::OneKeyDressProto> dress;
  for (const auto& [position, item] : plan) {
    ProtoBuf::OneKeyDressProto& entry = dress.Emplace();
    // The index sent is the item's gid, not its place in the bag; pos is the wearing position from
    // the plan.
    entry.set_index(static_cast<int32_t>(item->gid));
    entry.set_pos(static_cast<int32_t>(position));
  }
  BagMgr::Inst().RequestEquipDressOneKey(dress);
}

void BindPlayerBagData::SellClickEvent() { ShowBag(false); }

// The batch sale has no window of its own: it lies over the grid until it sells or is cancelled.
void BindPlayerBagData::BatchSellClickEvent() {
  // The template arrives through a callback, so the flag keeps a second tap from laying another
  // panel over the first. OnBatchSellLoaded clears it before checking the result, which lets a
  // failed load be tried again.
  if (m_batchSellLoading) return;
  m_batchSellLoading = true;
  ResMgr::Inst().Load(ABType::Prefab, kBatchSellTemplate, {this, &BindPlayerBagData::OnBatchSellLoaded});
}

void BindPlayerBagData::OnBatchSellLoaded(const std::string&, const Any& loaded) {
  m_batchSellLoading = false;
  const Ref<Node> panel = As<Node>(loaded);
  if (!panel) return;
  panel->SetParent(GetNode());
  panel->SetLocalPosition({0, 0, kOverTheGrid});
  panel->GetComponent<BatchSellUI>()->Open(nullptr);
}

void BindPlayerBagData::ConfirmClicked() {
  // Checked at the last moment, so that only stacks still in the bag are sold. With no marks left
  // nothing is requested, but the grid still returns to browsing.
  DropStaleMarks();
  List<Ptr<BagItem>> items;
  for (const Mark& mark : BagIdList) items.Add(mark.item);
  if (!items.IsEmpty()) BagMgr::Inst().RequestSellOneKey(items);
  TreasureMgr& treasure = TreasureMgr::Inst();
  for (const Ptr<BagItem>& item : items) {
    // A sold item that TreasureMgr knows by its gid also has its treasure deactivated and the
    // running main tip broken off.
    if (!treasure.IsTreasure(item->gid)) continue;
    treasure.TreasureUnActiveRequest();
    MainTipsMgr::Inst().Break();
  }
  // Cleared before ShowBag, which marks the cheap items afresh; the other way round those marks
  // would be lost.
  BagIdList.Clear();
  ShowBag(true);
}

void BindPlayerBagData::CancelClicked() {
  // Drops the player's own choices, after which ShowBag brings back the default marks.
  BagIdList.Clear();
  ShowBag(true);
}

}  // namespace kelm
