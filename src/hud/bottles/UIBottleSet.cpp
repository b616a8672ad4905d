/*
 * Fills a window with the bag's potions of BottleSetData's current type and saves which of them
 * are marked. Open collects, merges and sorts them through SetData; a changed mark comes back to
 * ListEvent, which writes the marked ids to Preferences and has the quick slots refreshed.
 * CurrentBottleType has to be set before the window opens, and it also picks the key written and
 * the shop opened.
 */
#include "hud/bottles/UIBottleSet.h"

#include "base/Format.h"
#include "base/Text.h"
#include "combat/autofight/BottleSetData.h"
#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/guides/Unlocks.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kPotionMall = 1;
constexpr int kHealthShop = 0;
constexpr int kManaShop = 1;

bool IsOfType(int subType, BottleType type) {
  switch (type) {
    case BottleType::HP:
      return subType == 1 || subType == 556 || subType == 1051;
    case BottleType::MP:
      return subType == 2 || subType == 557 || subType == 1052;
  }
  return false;
}

}  // namespace

COMPONENT(UIBottleSet, IWin, FIELDS(DataList, TipLabel), HANDLERS(CloseUI, ShopBuy, BankBuy));

bool UIBottleSet::Init() { return true; }
bool UIBottleSet::UnInit() { return true; }
void UIBottleSet::ReSet() {}
void UIBottleSet::Register() {}
void UIBottleSet::UnRegister() {}

void UIBottleSet::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  SetData();
}

void UIBottleSet::Close() { IWin::Close(); }

void UIBottleSet::SetData() {
  const BottleType type = BottleSetData::Inst().CurrentBottleType;
  const uint32_t level = GameData::playerProperty()->level();
  // One entry per potion, with the count of all its stacks.
  Dict<int, Ptr<BagItem>> merged;
  const auto bag = BagMgr::Inst().AllBagLibrary();
  for (const Ptr<BagItem>& entry : *bag) {
    if (!entry) continue;
    const auto row = ConfigMgr::GetItemItemCfg(entry->id());
    // The level limit is inclusive: a player of level 30 sees a potion of level 30, but not one of
    // 31.
    if (!row || !IsOfType(row->subType, type) || entry->level() > static_cast<int>(level)) continue;
    if (const Ptr<BagItem>* held = merged.Find(entry->id())) {
      (*held)->num += entry->num;
    } else if (const auto item = BagMgr::Inst().NewBagItemFromId(entry->id(), 0, ItemBindType::OutBind)) {
      // The sum is built in a new item, because adding to the bag's own object would change the
      // count of that stack. Stacks of 20 and 15 with the same id become one row of 35.
      item->CopyFrom(*entry);
      merged.Set(entry->id(), item);
    }
  }
  potions = merged.Values();
  const bool any = !potions.IsEmpty();
  if (any) {
    potions.Sort(&UIBottleSet::Compare);
    DataList->m_selIndexRes += {this, &UIBottleSet::ListEvent};
    DataList->ShowNewItems(potions);
  }
  // With no potion to offer, the list is hidden and the tip takes its place.
  DataList->GetNode()->SetActive(any);
  TipLabel->GetNode()->SetActive(!any);
}

// A negative result puts a first: levels 40 and 30 give 30 - 40 = -10, so the potion of level 40
// leads. Quality counts only between equal levels.
int UIBottleSet::Compare(const Ptr<BagItem>& a, const Ptr<BagItem>& b) {
  if (a->level() != b->level()) return b->level() - a->level();
  return b->Quality() - a->Quality();
}

void UIBottleSet::ListEvent(int, const Any&) {
  const auto& marks = BottleSetData::Inst().GetDict();
  List<std::string> ids;
  // Walks the listed potions and not the marks, so the ids keep the order of the list and marks on
  // potions that are not listed are left out.
  for (const Ptr<BagItem>& potion : potions) {
    if (marks.GetOr(potion->id(), false)) ids.Add(ToText(potion->id()));
  }
  // Marks on 205 and then 101 are stored as "205,101"; with no mark left the text is "0", not an
  // empty string.
  const std::string stored = ids.IsEmpty() ? "0" : Join(ids, ",");
  const bool health = BottleSetData::Inst().CurrentBottleType == BottleType::HP;
  Preferences::SetString(health ? BottleSetData::HPKey : BottleSetData::MPKey, stored);
  BottleSetData::Inst().ReFreshQuickBottle({});
}

void UIBottleSet::CloseUI() { CloseWindow(); }

void UIBottleSet::ShopBuy() {
  UIMgr::Inst().Close(WinID::UIBottleSet);
  const bool health = BottleSetData::Inst().CurrentBottleType == BottleType::HP;
  UIMallMgr::Inst().OpenNpcMall(kPotionMall, health ? kHealthShop : kManaShop);
}

void UIBottleSet::BankBuy() {
  // Tested before the close, so this window stays open while the auction house is locked.
  if (!Utility::IsOpenSystem(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_AUCTIONEER)) return;
  UIMgr::Inst().Close(WinID::UIBottleSet);
  UIMgr::Inst().Open(WinID::AuctionHouse);
}

}  // namespace kelm
