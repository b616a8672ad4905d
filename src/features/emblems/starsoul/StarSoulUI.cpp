/*
 * Sorts the star soul items of the daily bag page into groups by map and feeds them to a tree
 * list, or fills a list of item sources when there are none. ShowData builds the groups anew on
 * opening and on each bag change, after it returns the old ones to the cache. The tree gets a
 * group's items through childsDeg, and StarSoulItemUI draws both levels, telling a title from an
 * item by the type of the bound data.
 */
#include "features/emblems/starsoul/StarSoulUI.h"

#include <fmt/format.h>

#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOpType.h"
#include "protocol/Records.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/TreeTitleUI.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// An item without a config row gets 0, which is neither star soul subtype, so ShowData passes over
// it.
int SubTypeOf(const BagItem& item) {
  const auto row = ConfigMgr::GetItemItemCfg(item.id());
  return row ? row->subType : 0;
}

bool IsStarSoul(int subType) { return subType == StarSoulUI::kMarkedStarSoul || subType == StarSoulUI::kPartyStarSoul; }

std::string Counted(int count) { return fmt::format("({})", count); }

}  // namespace

COMPONENT(StarSoulUI, IWin, FIELDS(itemContainer, findItemContainer, closeBtn), HANDLERS(closeBtn_OnClick));
COMPONENT(StarSoulItemUI, BaseItem, FIELDS(tileUI, childUI, noMapTitleObj, baseItemUI, maskIcon, leftTimes));

void StarSoulUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  ShowData();
}

void StarSoulUI::Close() { IWin::Close(); }

// The window's own id: the one that the compass window's row has is not this window's.
void StarSoulUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::StarSoulList); }

void StarSoulUI::Register() { Listen(enumGameEvent::BagDataChange, {this, &StarSoulUI::ItemChangeRes}); }

void StarSoulUI::UnRegister() { starSoulLib.ClearAllToCache(); }

void StarSoulUI::ShowData() {
  starSoulLib.ClearAllToCache();
  for (const Ptr<BagItem>& item : BagMgr::Inst().DayBagLibrary()->mList) {
    const auto common = As<BagCommonItem>(item);
    if (!common) continue;
    const bool marked = common->mark_list && !common->mark_list->IsEmpty();
    // A marked item of another subtype is logged with its map ids and stays out of the groups.
    if (!IsStarSoul(SubTypeOf(*common))) {
      if (marked) {
        std::string marks;
        for (const auto& mark : *common->mark_list) marks += fmt::format(" {}", mark.map_id());
        Log::Error("config id = {0} starsoul marked count={1}", common->id(), marks);
      }
      continue;
    }
    if (!marked) {
      // Items without marks share the group of map 0, which is made when the first of them turns
      // up, so its place among the titles follows the order of the bag.
      auto group = starSoulLib.GetItemById(0);
      if (!group) group = starSoulLib.NewGroup(0);
      group->list.Add(common);
      continue;
    }
    // An item joins the group of each distinct map it marks: marks on maps 5, 7 and 5 put it once
    // into group 5 and once into group 7. Without this list it would stand in group 5 twice.
    List<int> maps;
    for (const auto& mark : *common->mark_list) {
      const int map = static_cast<int>(mark.map_id());
      if (maps.Contains(map)) continue;
      maps.Add(map);
      auto group = starSoulLib.GetItemById(map);
      if (!group) group = starSoulLib.NewGroup(map);
      group->list.Add(common);
    }
  }
  // Set before the data is bound, so that the tree can ask for children as soon as it has its
  // titles.
  itemContainer->treeNodeChildsDeg = {this, &StarSoulUI::childsDeg};
  if (starSoulLib.GetItemCount() > 0) {
    itemContainer->GetNode()->SetActive(true);
    findItemContainer->GetNode()->SetActive(false);
    itemContainer->clickSelIndex = 0;
    itemContainer->BindData(starSoulLib.mList);
    itemContainer->Show();
    return;
  }
  findItemContainer->GetNode()->SetActive(true);
  itemContainer->GetNode()->SetActive(false);
  // The first row of either subtype speaks for both, so the sources shown are that row's alone.
  const auto row = ConfigMgr::Inst().ItemItem.configs().FirstWhere(
      [](const ItemItemConfig& item) { return IsStarSoul(item.subType); });
  if (!row) return;
  itemSourceList.Clear();
  for (const ItemItemSourceConfig& source : row->source) {
    if (source.link != 0) itemSourceList.Add(source.link);
  }
  findItemContainer->BindData(itemSourceList);
  findItemContainer->Show();
}

// The index is a title's place in the list that ShowData bound; where no group stands there, the
// title has no children.
List<Any> StarSoulUI::childsDeg(int index) {
  const auto group = starSoulLib.GetItemAtIndex(index);
  return group ? Boxed(group->list) : List<Any>();
}

void StarSoulItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // A cell that goes from an item to a title must drop the item, or ShowMask would go on showing
  // its cooldown.
  m_item = nullptr;
  if (const auto group = As<StarSoulItemData>(data)) {
    tileUI->GetNode()->SetActive(true);
    childUI->GetNode()->SetActive(false);
    const std::string count = Counted(group->list.Count());
    if (group->mapID != 0) {
      noMapTitleObj->GetNode()->SetActive(false);
      const auto map = ConfigMgr::GetMapMapCfg(group->mapID);
      // A map without a config row leaves the count alone: three items read "(3)".
      const std::string title = (map ? map->mapName : std::string()) + count;
      tileUI->txtObj->GetNode()->SetActive(true);
      tileUI->txtObj->SetText(title);
      if (tileUI->txtObj2) {
        tileUI->txtObj2->GetNode()->SetActive(true);
        tileUI->txtObj2->SetText(title);
      }
    } else {
      noMapTitleObj->GetNode()->SetActive(true);
      noMapTitleObj->SetText(count);
      tileUI->txtObj->GetNode()->SetActive(false);
      if (tileUI->txtObj2) tileUI->txtObj2->GetNode()->SetActive(false);
    }
    // Removes the callback that an earlier binding to an item may have left.
    baseItemUI->ExtendCallBack = nullptr;
  } else if (const auto item = As<BagCommonItem>(data)) {
    m_item = item;
    tileUI->GetNode()->SetActive(false);
    childUI->GetNode()->SetActive(true);
    baseItemUI->BindData(item);
    leftTimes->SetText(std::to_string(item->leftTimes()));
    baseItemUI->ExtendCallBack = {this, &StarSoulItemUI::BaseTipsCallback};
  }
  ShowMask();
}

// Runs on each Update as well as on binding, so the mask follows the cooldown. A title has no
// item, which counts as progress 0 and hides the mask.
void StarSoulItemUI::ShowMask() {
  const float progress = m_item ? m_item->CDProgress() : 0;
  maskIcon->GetNode()->SetActive(progress > 0);
  if (progress > 0) maskIcon->SetFillAmount(progress);
}

Any StarSoulItemUI::BaseTipsCallback() {
  auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Mark, ItemOpType::Op_Use};
  return operations;
}

void StarSoulItemUI::SetSelected() {
  BaseItem::SetSelected();
  // BindData leaves one of tileUI and childUI active, so the tile's state tells which of the two
  // to highlight.
  if (tileUI->GetNode()->IsActiveSelf()) {
    tileUI->Selected();
  } else {
    childUI->Selected();
  }
}

void StarSoulItemUI::SetUnSelected() {
  BaseItem::SetUnSelected();
  if (tileUI->GetNode()->IsActiveSelf()) {
    tileUI->UnSelected();
  } else {
    childUI->UnSelected();
  }
}

}  // namespace kelm
