/*
 * Turns a chosen bag stack, and a second one if the first runs short, into a material view and a
 * compose request. A pick in the list reaches GemSelIndexRes, which stores the source as plain
 * gid, item id and binding; ShowData then fills the cells and the product, and ShowComposeList
 * rebuilds the list. ComposeConditon reads isFullItem and ComposeAnswered reads mNextItem, both
 * set by ShowData, so a change of source has to be followed by a redraw. The buttons run through
 * ComposeConditon and ComposeGem to ComposeAnswered, which sends the request; bag and equipment
 * events then refresh the page.
 */
#include "features/equipment/windows/GemComposeUI.h"

#include <algorithm>

#include "config/tables/Compose.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "features/equipment/EquipMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(GemComposeUI, Component,
          FIELDS(nextItemUi, bgBtn, allComposeBtn, btnGroup, noItemObj, effectObj, gemItemContainer,
                 composeItemContainer),
          OPTIONAL(maxShowCount), HANDLERS(btnGroup_OnChange, bgBtn_OnClick, allComposeBtn_OnClick));

namespace {

constexpr int kMsgShort = 100138;
constexpr int kMsgBagFull = 100397;
constexpr int kMsgMixedBinding = 100956;
constexpr int kNoCell = ItemContainer::kNoneYet;
// Start value for the search for the smallest cell count; if it is still there afterwards, no cell
// was counted.
constexpr int kNoCount = 10000;
// The first material container is for recipes of 2 units, the next for 3 and so on, so the
// container index is the unit count minus this.
constexpr int kSmallestLayout = 2;
constexpr float kEffectSeconds = 0.5f;

ItemBindType Binding(bool bound) { return bound ? ItemBindType::Bind : ItemBindType::NoBind; }

// Recipes are keyed by their product, so the one an item feeds is found under the id of its next
// level.
Row<ComposeComposeConfig> RecipeOf(const Ptr<BagItem>& item) {
  const auto common = As<BagCommonItem>(item);
  return common ? ConfigMgr::GetComposeComposeCfg(common->NextLevelItemId()) : nullptr;
}

// What EquipMgr keeps of a source: a copy of its own, which the page never gives back to the bag.
Ptr<BagItem> CopyToKeep(const Ptr<BagItem>& item) {
  if (!item) return nullptr;
  if (Ptr<BagItem> copy = item->Clone()) return copy;
  return item;
}

}  // namespace

// Items of sub type 1 at levels 5 and 3 come in that order, and both stand before sub type 2 at
// level 9.
int GemComposeUI::GemCmp::operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const {
  const auto first = ConfigMgr::GetItemItemCfg(a->id());
  const auto second = ConfigMgr::GetItemItemCfg(b->id());
  if (!first || !second) return 0;
  if (first->subType != second->subType) return first->subType < second->subType ? -1 : 1;
  if (first->itemLevel != second->itemLevel) return first->itemLevel > second->itemLevel ? -1 : 1;
  return 0;
}

namespace {

// The chosen stack, made afresh from its id with the place and binding it had when chosen; none once cleared.
Ptr<BagItem> Remade(uint32_t gid, int itemid, bool bind, Ptr<BagItem>& made) {
  // Gid 0 marks an empty source. The object made earlier stays in its slot until the next remake
  // or OnHidden.
  if (gid == 0) return nullptr;
  // The object from the previous read is handed back here, so a caller should read a source once
  // and hold on to that pointer; a second read retires the first.
  BagMgr::Inst().MoveToCache(made);
  made = BagMgr::Inst().NewBagItemAndNumFromId(itemid, ItemBindType::OutBind);
  if (made) {
    // The item is created with a fixed binding, so the remembered binding and gid are written over
    // it afterwards.
    made->bind = bind;
    made->gid = gid;
  }
  return made;
}

void Remember(const Ptr<BagItem>& item, uint32_t& gid, int& itemid, bool& bind) {
  gid = item ? item->gid : 0;
  itemid = item ? item->id() : 0;
  bind = item && item->bind;
}

}  // namespace

Ptr<BagItem> GemComposeUI::mBagItem() { return Remade(gid, itemid, bind, curItem); }
void GemComposeUI::set_mBagItem(const Ptr<BagItem>& item) { Remember(item, gid, itemid, bind); }
Ptr<BagItem> GemComposeUI::mBagItem2() { return Remade(gid2, itemid2, bind2, curItem2); }
void GemComposeUI::set_mBagItem2(const Ptr<BagItem>& item) { Remember(item, gid2, itemid2, bind2); }

void GemComposeUI::Clear() {
  set_mBagItem(nullptr);
  set_mBagItem2(nullptr);
  ReleaseCells();
}

void GemComposeUI::OnShown() {
  EquipMgr& manager = EquipMgr::Inst();
  set_mBagItem(manager.bagItem);
  set_mBagItem2(nullptr);
  // A piece that feeds no recipe cannot be a source, so it is dropped here and in EquipMgr, where
  // the next showing would pick it up again.
  if (const auto common = As<BagCommonItem>(manager.bagItem); common && !common->composeConfig()) {
    set_mBagItem(nullptr);
    manager.bagItem = nullptr;
  }
  // The handler is detached while the tab is reset, so the reset does not build the list before
  // the explicit call below; detaching first also avoids a second subscription when the page is
  // shown again.
  btnGroup->changed -= {this, &GemComposeUI::btnGroup_OnChange};
  btnGroup->SetSelectedIndex(0);
  btnGroup->changed += {this, &GemComposeUI::btnGroup_OnChange};
  ShowComposeList();
  ShowData();
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &GemComposeUI::BagDataChangeCallback});
  shown.Listen(enumGameEvent::Equip, {this, &GemComposeUI::ComposeCallback});
}

// What the page made for itself goes back to the bag; the sources are kept by identity and stay.
void GemComposeUI::OnHidden() {
  ReleaseCells();
  BagMgr& bag = BagMgr::Inst();
  for (Ptr<BagItem>* made : {&mNextItem, &curItem, &curItem2}) {
    bag.MoveToCache(*made);
    *made = nullptr;
  }
}

void GemComposeUI::ReleaseCells() { BagMgr::Inst().MoveToCache(tmp); }

void GemComposeUI::btnGroup_OnChange(const Ref<ToggleGroup>&) { ShowComposeList(); }

void GemComposeUI::SortGem(List<Ptr<BagItem>>& items) { items.Sort(GemCmp()); }

void GemComposeUI::ShowComposeList() {
  List<Ptr<BagItem>> items;
  GetComposeItem(btnGroup->SelectedIndex(), items, mBagItem(), mBagItem2());
  SortGem(items);
  // The filter in GetComposeItem can remove the chosen stack itself; the search then gives -1 and
  // no cell is marked.
  const int chosen = gid == 0 ? -1 : items.FindIndex([&](const Ptr<BagItem>& item) { return item->gid == gid; });
  composeList.Clear();
  for (const Ptr<BagItem>& item : items) composeList.Add(item);
  while (composeList.Count() < maxShowCount) composeList.Add(Any());
  // The marked cell is set before BindData, so the container already has it when it takes the new
  // list.
  gemItemContainer->clickSelIndex = chosen < 0 ? kNoCell : chosen;
  gemItemContainer->m_selIndexRes -= {this, &GemComposeUI::GemSelIndexRes};
  gemItemContainer->m_selIndexRes += {this, &GemComposeUI::GemSelIndexRes};
  gemItemContainer->BindData(composeList);
  gemItemContainer->Show();
}

void GemComposeUI::GetComposeItem(int tab, List<Ptr<BagItem>>& items, const Ptr<BagItem>& first,
                                  const Ptr<BagItem>& second) {
  // The two material lists must be refilled for the current first source before the loop, because
  // the filters below read them.
  SetBagCompose(first);
  for (const Ptr<BagItem>& entry : BagMgr::Inst().AllBagLibrary()->mList) {
    const auto item = As<BagCommonItem>(entry);
    if (!item || item->num <= 0) continue;
    // An item qualifies as a material through its own recipe, or else as the product of one, which
    // keeps top level items in the list.
    Row<ComposeComposeConfig> recipe = item->composeConfig();
    if (!recipe) recipe = ConfigMgr::GetComposeComposeCfg(item->id());
    if (!recipe) continue;
    // Tab 0 shows all types; another tab index has to equal the recipe's compose type.
    if (tab != 0 && tab != recipe->composeType) continue;
    // Materials already supplied by the first source's binding are hidden, which leaves the stacks
    // that could still fill a gap. The next line does the same for the second source.
    if (first && item->bind == bind && bagList.Contains(item->id())) continue;
    if (second && item->bind == bind2 && bagList2.Contains(item->id())) continue;
    items.Add(item);
  }
}

// Splits the recipe's materials by whether the bag has them in the first source's binding: bagList
// takes those it has, bagList2 those it lacks. Without a source or a recipe both end up empty.
void GemComposeUI::SetBagCompose(const Ptr<BagItem>& first) {
  bagList.Clear();
  bagList2.Clear();
  if (!first) return;
  const auto recipe = RecipeOf(first);
  if (!recipe) return;
  for (const ComposeComposeItemConfig& material : recipe->item) {
    if (material.id == 0) continue;
    (BagMgr::Inst().HasBindBagItem(material.id, bind) ? bagList : bagList2).Add(material.id);
  }
}

void GemComposeUI::ShowData() {
  // The first source is read once and passed on, since reading it again would replace the object
  // in use.
  const Ptr<BagItem> first = mBagItem();
  const int count = ShowComposeData(first, mBagItem2());
  if (!first) {
    nextItemUi->BindData(Any());
    return;
  }
  const auto common = As<BagCommonItem>(first);
  const int next = common ? common->NextLevelItemId() : 0;
  // The product object is made once and then reused with a new id and count until the page hides.
  if (!mNextItem) mNextItem = BagMgr::Inst().NewBagItemFromId(next, count, ItemBindType::NoBind);
  if (!mNextItem) {
    nextItemUi->BindData(Any());
    return;
  }
  mNextItem->set_id(next);
  mNextItem->num = count;
  nextItemUi->BindData(mNextItem);
}

// Lays the recipe out one cell a unit and returns how many products the fullest use of the sources
// gives. It also sets iCount, which ComposeCallback needs to find the container again, and
// isFullItem, which decides what the next pick means.
int GemComposeUI::ShowComposeData(const Ptr<BagItem>& first, const Ptr<BagItem>& second) {
  const auto recipe = first ? RecipeOf(first) : nullptr;
  int units = 0;
  if (recipe) {
    for (const ComposeComposeItemConfig& material : recipe->item) {
      if (material.id > 0) units += material.num;
    }
  }
  noItemObj->SetActive(!first);
  for (const Ref<Button>& button : {bgBtn, allComposeBtn}) UIUtility::SetUIItemState(button, !first, first != nullptr);
  iCount = units;
  isFullItem = true;
  int least = kNoCount;
  BagMgr& bag = BagMgr::Inst();
  for (int k = 0; k < composeItemContainer.Count(); ++k) {
    const Ref<ItemContainer>& container = composeItemContainer[k];
    // Just the container whose size matches is shown: 3 units select index 1.
    const bool shown = units == k + kSmallestLayout;
    container->SetActive(shown);
    if (!shown || !recipe) continue;
    ReleaseCells();
    for (const ComposeComposeItemConfig& material : recipe->item) {
      if (material.id <= 0 || material.num <= 0) continue;
      const int a = bag.GetBagItemCount(material.id, Binding(bind));
      const int b = second ? bag.GetBagItemCount(material.id, Binding(bind2)) : 0;
      // The first source's stock is dealt evenly over the cells: with 3 units needed and 7 in the
      // bag, q is 2 and r is 1, so the cells hold 3, 2 and 2.
      const int q = a / material.num;
      const int r = a % material.num;
      // Cells left empty by the first source number d, and the second source is dealt over those
      // alone. With 3 needed, 1 of the first and 3 of the second, d is 2, q2 is 1 and r2 is 2: the
      // cells hold 1 of the first, then 2 and 1 of the second. As r is below material.num, d is at
      // least 1 and the division cannot fail.
      const int d = material.num - r;
      const int q2 = b / d;
      const int r2 = r + b % d;
      for (int i = 0; i < material.num; ++i) {
        int count = i < r ? q + 1 : q;
        bool bound = bind;
        // A cell never mixes bindings; the second source is used just where the first gives
        // nothing.
        if (count != 0) {
          least = std::min(least, count);
        } else {
          const int fromSecond = i < r2 ? q2 + 1 : q2;
          least = std::min(least, fromSecond);
          if (fromSecond == 0) {
            // One empty cell is enough to block composing and to make the next pick a second
            // source.
            isFullItem = false;
          } else {
            count = fromSecond;
            bound = bind2;
          }
        }
        const Ptr<BagItem> cell = bag.NewBagItemFromId(material.id, count, ItemBindType::OutBind);
        if (!cell) continue;
        cell->num = count;
        cell->bind = bound;
        tmp.Add(cell);
      }
    }
    container->m_ItemCallback = {this, &GemComposeUI::TipsCallback};
    container->BindData(tmp);
    container->Show();
  }
  // The scarcest cell limits the number of products. With a cell empty or none counted the result
  // is 1, so the product is still shown as a single item.
  return least == kNoCount || least == 0 ? 1 : least;
}

void GemComposeUI::GemSelIndexRes(int, const Any& data) {
  const Ptr<BagItem> item = As<BagItem>(data);
  // Padding cells carry no item, so a click on one changes nothing.
  if (!item) return;
  // While the recipe is short, a pick can only become the second source. It must be a material
  // missing in the first binding or, when none is missing altogether, one of the recipe's other
  // materials; a different pick leaves the sources alone.
  if (gid != 0 && !isFullItem) {
    SetBagCompose(mBagItem());
    if ((bagList2.IsEmpty() && bagList.Contains(item->id())) || bagList2.Contains(item->id())) set_mBagItem2(item);
  } else {
    set_mBagItem(item);
    EquipMgr::Inst().bagItem = CopyToKeep(item);
    // A new first source brings a new recipe, so the old second source no longer applies.
    set_mBagItem2(nullptr);
  }
  ShowData();
  ShowComposeList();
}

bool GemComposeUI::ComposeConditon() {
  if (gid == 0) return false;
  if (!isFullItem) {
    const Ptr<BagItem> first = mBagItem();
    AlertMgr::Inst().ShowMsg(kMsgShort, first ? first->name() : "");
    return false;
  }
  if (BagMgr::Inst().IsFullInBag(itemid, 1)) {
    AlertMgr::Inst().ShowMsg(kMsgBagFull);
    return false;
  }
  return true;
}

void GemComposeUI::bgBtn_OnClick() {
  if (ComposeConditon()) ComposeGem(1);
}

void GemComposeUI::allComposeBtn_OnClick() {
  if (ComposeConditon()) ComposeGem(2);
}

// The type is 1 for a single product and 2 for all. It is kept in a field because the answer to
// the question arrives later and carries no type.
void GemComposeUI::ComposeGem(int type) {
  pendingType = type;
  if (HasSecond()) {
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgMixedBinding, {this, &GemComposeUI::ComposeAnswered});
  } else {
    ComposeAnswered(AlertReturnType::OK);
  }
}

void GemComposeUI::ComposeAnswered(AlertReturnType answer) {
  if (answer != AlertReturnType::OK || !mNextItem) return;
  // The source is read when the answer comes, so one that left the bag while the question was open
  // sends no request.
  const Ptr<BagItem> first = mBagItem();
  if (first) EquipMgr::Inst().RequestComposeGem(mNextItem->id(), pendingType, first);
}

Any GemComposeUI::TipsCallback(const Any& item, const Any&) {
  const Ptr<ItemOpParam> operations = New<ItemOpParam>();
  // Op_Out comes back through OpRetn, which takes the sources off the page.
  operations->opList = {ItemOpType::Op_Out, ItemOpType::Op_Source};
  operations->param = item;
  operations->opRetn = {this, &GemComposeUI::OpRetn};
  if (const auto shown = As<BagItem>(item); shown && shown->IsEquipItem()) {
    operations->openCompare = true;
    operations->bagOpen = false;
  }
  return operations;
}

void GemComposeUI::OpRetn(ItemOpType operation, const Any&) {
  if (operation != ItemOpType::Op_Out) return;
  set_mBagItem(nullptr);
  set_mBagItem2(nullptr);
  ShowData();
  ShowComposeList();
}

void GemComposeUI::BagDataChangeCallback(const Any&) {
  EquipMgr& manager = EquipMgr::Inst();
  BagMgr& bag = BagMgr::Inst();
  const Ptr<BagItem> still = gid == 0 ? nullptr : bag.AllBagLibrary()->GetItemByGid(gid);
  // The same gid with another item id counts as gone too, since the recipe was chosen for the old
  // id.
  if (!still || still->id() != itemid) {
    set_mBagItem(nullptr);
    manager.bagItem = nullptr;
    if (HasSecond() && bag.GetBagItemCount(itemid2, ItemBindType::All) > 0) {
      // The second source moves up to first place. Its fields must be copied before mBagItem is
      // read for EquipMgr, and cleared only after that.
      gid = gid2;
      itemid = itemid2;
      bind = bind2;
      manager.bagItem = CopyToKeep(mBagItem());
      set_mBagItem2(nullptr);
    }
  }
  ShowComposeList();
  ShowData();
}

void GemComposeUI::ComposeCallback(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  if (!result || result->type != EquipMgr::EquipRetnType::ComposeGem) return;
  if (const Ref<ItemContainer> shown = composeItemContainer.GetOr(iCount - kSmallestLayout)) {
    // The cells of the shown container are as many as the units of the last drawn recipe, and each
    // gets the effect on its icon.
    for (int i = 0; i < iCount; ++i) {
      const auto cell = As<BaseItemUi>(shown->getBaseItem(i));
      if (cell && cell->iconObj) {
        UIEffectMgr::Inst().CreateEffect(UIEffectDefine::Compose_2, cell->iconObj->GetNode(), kEffectSeconds);
      }
    }
  }
  StartRoutine(ProductEffect());
}

Routine GemComposeUI::ProductEffect() {
  // The wait equals the length of the material effects, so the product's effect starts as they
  // end.
  co_await WaitSeconds(kEffectSeconds);
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::Compose_1, effectObj, kEffectSeconds);
}

}  // namespace kelm
