/*
 * Fills the gem container from the bag, as a tree of gem types or as one flat, padded list. Each
 * ShowData overload keeps its arguments, so that bag and equipment events can redraw the same
 * content without the caller. In the tree, the container gets a node's children from
 * ShowChildList, which also records the node as selIndex; a redraw without reset therefore keeps
 * the same node selected.
 */
#include "features/equipment/pages/EquipGemListUI.h"

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipNoGemItem.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/TreeItemContainer2.h"

namespace kelm {

COMPONENT(EquipGemListUI, Component, FIELDS(gemListItemContainer), OPTIONAL(showListType, maxShowCount));

namespace {

int SubTypeOf(const BagItem& item) {
  // An item without a config row counts as sub type 0, so it matches only a range that includes 0.
  const auto row = ConfigMgr::GetItemItemCfg(item.id());
  return row ? row->subType : 0;
}

}  // namespace

int EquipGemListUI::GemCmp::operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const {
  const auto first = ConfigMgr::GetItemItemCfg(a->id());
  const auto second = ConfigMgr::GetItemItemCfg(b->id());
  if (!first || !second) return 0;
  // A negative result puts a first: of two gems of one sub type, level 7 comes before level 5.
  if (first->subType != second->subType) return first->subType > second->subType ? -1 : 1;
  if (first->itemLevel != second->itemLevel) return first->itemLevel > second->itemLevel ? -1 : 1;
  if (first->id != second->id) return first->id > second->id ? -1 : 1;
  return 0;
}

void EquipGemListUI::SortGem(List<Ptr<BagItem>>& items) { items.Sort(GemCmp()); }

void EquipGemListUI::OnShown() {
  // The bag may have changed while the list was hidden and not listening, so it is drawn afresh
  // from the remembered arguments, with the selection reset.
  Redraw(true);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipGemListUI::Refresh});
  shown.Listen(enumGameEvent::Player_Equip_Update, {this, &EquipGemListUI::Refresh});
  shown.Listen(enumGameEvent::Equip, {this, &EquipGemListUI::RefreshOnRune});
}

void EquipGemListUI::Redraw(bool isReset) {
  if (showListType) {
    ShowData(subTypes, isReset);
  } else if (mSubType1 != -1) {
    // A first bound of -1 means that no range has been given yet, so there is nothing to draw.
    ShowData(mSubType1, mSubType2, isReset);
  }
}

void EquipGemListUI::Refresh(const Any&) { Redraw(false); }

void EquipGemListUI::RefreshOnRune(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  // The Equip event reports other results too; only a rune put in or taken out matters here.
  if (result &&
      (result->type == EquipMgr::EquipRetnType::Rune || result->type == EquipMgr::EquipRetnType::RuneUnload)) {
    Redraw(false);
  }
}

List<Ptr<BagItem>> EquipGemListUI::GemsOf(int subType1, int subType2) {
  List<Ptr<BagItem>> gems;
  for (const Ptr<BagItem>& item : BagMgr::Inst().BagCommonLibrary()->mList) {
    const int subType = SubTypeOf(*item);
    if (item->num > 0 && subType >= subType1 && subType <= subType2) gems.Add(item);
  }
  return gems;
}

void EquipGemListUI::ShowData(const List<int>& types, bool isReset) {
  subTypes = types;
  list.Clear();
  if (types.IsEmpty()) {
    gemListItemContainer->SetActive(false);
    return;
  }
  gemListItemContainer->SetActive(true);
  for (const int type : types) {
    // Types without a name row are left out, so indexes count places in list and not in types:
    // with types 51, 99, 60 and no row for 99, type 60 has index 1.
    if (ConfigMgr::GetEquipGemnameCfg(type)) list.Add(type);
  }
  // GetSelIndex walks list, so this has to come after list is filled.
  if (isReset) selIndex = GetSelIndex();
  const auto tree = Cast<TreeItemContainer2>(gemListItemContainer);
  tree->clickSelIndex = selIndex;
  tree->selIndex = selIndex;
  tree->clickChildSelIndex = ItemContainer::kNone;
  tree->treeNodeChildsDeg = {this, &EquipGemListUI::ShowChildList};
  tree->BindData(list);
  tree->Show();
}

int EquipGemListUI::GetSelIndex() const {
  for (int i = 0; i < list.Count(); ++i) {
    const int type = Cast<int>(list[i]);
    if (!GemsOf(type, type).IsEmpty()) return i;
  }
  // No type has a gem in the bag, so no node starts selected.
  return -1;
}

List<Any> EquipGemListUI::ShowChildList(int index) {
  if (index < 0 || !list.HasIndex(index)) return {};
  selIndex = index;
  const int type = Cast<int>(list[index]);
  List<Ptr<BagItem>> gems = GemsOf(type, type);
  if (gems.IsEmpty()) {
    // A type with no gems still gets one child, the note row, which names the type so that its tap
    // can find the link.
    const Ptr<EquipNoGemItem> none = New<EquipNoGemItem>();
    none->gemType = type;
    return {Any(none)};
  }
  SortGem(gems);
  return Boxed(gems);
}

void EquipGemListUI::ShowData(int subType1, int subType2, bool isReset) {
  mSubType1 = subType1;
  mSubType2 = subType2;
  Show(GemsOf(subType1, subType2), isReset);
}

void EquipGemListUI::Show(List<Ptr<BagItem>> items, bool isReset) {
  SortGem(items);
  // Empty places fill the flat list up to maxShowCount: 3 gems with a count of 8 get 5 empty
  // places. More gems than the count are all kept.
  shownFlat = Boxed(items);
  while (!showListType && shownFlat.Count() < maxShowCount) shownFlat.Add(Any());
  if (isReset) {
    gemListItemContainer->ShowNewItems(shownFlat);
  } else {
    gemListItemContainer->ShowItems(shownFlat);
  }
}

}  // namespace kelm
