/*
 * Keeps the two stop levels of automatic refining and shows them beside the scroll and material of
 * one step. AutoRefine stores the piece, the scroll and the bind choice, and ShowData activates
 * the panel, whose OnShown then runs Fill. Fill resets both stops and rebuilds the two choice
 * lists. A pick in a drop-down comes back through LowerIndexRes or PowerIndexRes, which set
 * minStopLv or maxStopLv, and VerifyAutoRefine tests a piece against that pair.
 */
#include "features/equipment/pages/EquipAutoRefineUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Ui.h"
#include "core/pools/CachePool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/pages/EquipRealRefineSelItemUI.h"
#include "features/equipment/pages/EquipRealRefineUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EquipAutoRefineUI, Component,
          FIELDS(lowerName, lowerTrans, lowerBg, lowerBgSprite, lowerContainer, powerName, powerTrans, powerBg,
                 powerBgSprite, powerContainer, runeItem, runeDescObj, material2Obj, checkRune, checkRefineBind),
          HANDLERS(LowerSet, PowerSet, LowerClose, PowerClose, Close));

namespace {

constexpr int kLevelsPerGroup = 5;
constexpr int kTextNoLowerStop = 30;

// A missing text row gives an empty string; the entry still takes its place in lowerList, where it
// is known by index and not by text.
std::string NoLowerStopText() {
  const auto row = ConfigMgr::GetUiCommonCfg(kTextNoLowerStop);
  return row ? row->notesContent : "";
}

}  // namespace

EquipAutoRefineUI::StopLevels EquipAutoRefineUI::LevelsAround(int level) {
  StopLevels levels;
  // Level 7 gives 7 - 2 + 5 = 10. A level that is itself a multiple moves on by a whole group, so
  // 10 gives 15.
  levels.target = level - level % kLevelsPerGroup + kLevelsPerGroup;
  // Both ends of the group are walked: level 7 goes from 5 to 10, which puts 5 and 6 in lower and
  // 8, 9 and 10 in power. Level 5 leaves lower empty.
  for (int i = 0; i <= kLevelsPerGroup; ++i) {
    const int each = level / kLevelsPerGroup * kLevelsPerGroup + i;
    if (each < level) levels.lower.Add(each);
    if (each > level) levels.power.Add(each);
  }
  return levels;
}

void EquipAutoRefineUI::AutoRefine(const Ptr<EquipItem>& equip, const Ptr<EquipRealRefineSelItemData>& luckyitem,
                                   bool isbind) {
  equipItem = equip;
  luckyItem = luckyitem;
  isBind = isbind;
  ShowData();
}

// Showing the panel fills it, and so a panel that shows again starts from the defaults; one that is shown already is
// filled here.
void EquipAutoRefineUI::ShowData() {
  if (!equipItem) return;
  if (!GetNode()->IsActiveSelf()) return GetNode()->SetActive(true);
  Fill();
}

// Fill dereferences equipItem, so a panel activated before AutoRefine has supplied a piece is left
// unfilled.
void EquipAutoRefineUI::OnShown() {
  if (equipItem) Fill();
}

void EquipAutoRefineUI::Fill() {
  lowerList.Clear();
  powerList.Clear();
  checkRune->SetOn(luckyItem && luckyItem->sel);
  checkRefineBind->SetOn(isBind);

  // The stacks of the previous fill go back first, because the pointers to them are replaced
  // below.
  ReleaseMaterials();
  materialItem = CachePool::GetDataFromPool<MaterialItem>();
  materialItem->bagItem = luckyItem && luckyItem->itemInfo ? luckyItem->itemInfo->bagItem : nullptr;
  materialItem->needCount = 1;
  runeItem->BindData(materialItem->bagItem ? Any(materialItem) : Any());
  const auto scroll = materialItem->bagItem ? ConfigMgr::GetItemItemCfg(materialItem->bagItem->id()) : nullptr;
  const bool lucky = scroll && !scroll->functionValue.empty();
  runeDescObj->SetText(materialItem->bagItem ? EquipRealRefineUI::ScrollDescription(*materialItem->bagItem, lucky)
                                             : "");

  if (const auto next = equipItem->refineConfig()) {
    // The bind choice decides which stacks count towards the cost.
    const ItemBindType filter = isBind ? ItemBindType::All : ItemBindType::NoBind;
    for (const auto& cost : next->item) {
      if (cost.id == 0) continue;
      const Ptr<MaterialItem> material = lib.NewItemToEnd();
      material->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(cost.id, filter);
      material->needCount = cost.ratio;
    }
  }
  material2Obj->BindData(lib.mList.IsEmpty() ? Any() : Any(lib.mList[0]));

  const std::string none = NoLowerStopText();
  lowerName->SetText(none);
  // This entry has to come first: LowerIndexRes takes index 0 as kNoLowerStop without parsing its
  // text.
  lowerList.Add(none);
  const StopLevels levels = LevelsAround(equipItem->refinelev);
  powerName->SetText(ToText(levels.target));
  minStopLv = kNoLowerStop;
  maxStopLv = levels.target;
  for (const int level : levels.lower) lowerList.Add(ToText(level));
  for (const int level : levels.power) powerList.Add(ToText(level));
}

// Each bagItem is nulled before its MaterialItem is pooled, so that a pooled item does not keep
// pointing at a stack it no longer has. Stacks in lib were made by Fill and go back to BagMgr.
void EquipAutoRefineUI::ReleaseMaterials() {
  for (const Ptr<MaterialItem>& material : lib.mList) {
    BagMgr::Inst().MoveToCache(material->bagItem);
    material->bagItem = nullptr;
  }
  lib.ClearAllToCache();
  if (materialItem) {
    // The scroll's stack is the page's: it only lends it.
    materialItem->bagItem = nullptr;
    CachePool::RemoveToPool(materialItem);
    materialItem = nullptr;
  }
}

void EquipAutoRefineUI::LowerSet() {
  if (lowerTrans->IsActiveSelf()) return LowerClose();
  lowerTrans->SetActive(true);
  lowerBg->SetActive(true);
  lowerContainer->m_selIndexRes += {this, &EquipAutoRefineUI::LowerIndexRes};
  lowerContainer->ShowNewItems(lowerList);
  // The background grows with the list: at level 7 the entries are the no-stop text, 5 and 6, so
  // its height is 3 * 42 = 126.
  lowerBgSprite->SetDimensions({lowerBgSprite->Dimensions().x, static_cast<float>(kEntryHeight * lowerList.Count())});
}

void EquipAutoRefineUI::PowerSet() {
  if (powerTrans->IsActiveSelf()) return PowerClose();
  powerTrans->SetActive(true);
  powerBg->SetActive(true);
  powerContainer->m_selIndexRes += {this, &EquipAutoRefineUI::PowerIndexRes};
  powerContainer->ShowNewItems(powerList);
  powerBgSprite->SetDimensions({powerBgSprite->Dimensions().x, static_cast<float>(kEntryHeight * powerList.Count())});
}

void EquipAutoRefineUI::LowerIndexRes(int index, const Any& entry) {
  const auto text = As<std::string>(entry);
  if (!text) return;
  lowerName->SetText(*text);
  minStopLv = index == 0 ? kNoLowerStop : ParseInt(*text).value_or(kNoLowerStop);
  LowerClose();
}

void EquipAutoRefineUI::PowerIndexRes(int, const Any& entry) {
  const auto text = As<std::string>(entry);
  if (!text) return;
  powerName->SetText(*text);
  // A text that is no number keeps the present target, since falling back to 0 would make
  // VerifyAutoRefine fail at once.
  maxStopLv = ParseInt(*text).value_or(maxStopLv);
  PowerClose();
}

void EquipAutoRefineUI::LowerClose() {
  lowerTrans->SetActive(false);
  lowerBg->SetActive(false);
}

void EquipAutoRefineUI::PowerClose() {
  powerTrans->SetActive(false);
  powerBg->SetActive(false);
}

void EquipAutoRefineUI::Close() { GetNode()->SetActive(false); }

// LowerSet and PowerSet toggle on the active state, so a list left open here would be closed by
// the first press after the panel returns.
void EquipAutoRefineUI::OnHidden() {
  LowerClose();
  PowerClose();
}

bool EquipAutoRefineUI::VerifyAutoRefine(const Ptr<EquipItem>& equip) const {
  // With stops 5 and 10, levels 6 to 9 pass while 5 and 10 do not. kNoLowerStop is -1, so a piece
  // at level 0 still passes the lower test.
  return equip && minStopLv < equip->refinelev && equip->refinelev < maxStopLv;
}

}  // namespace kelm
