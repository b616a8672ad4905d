/*
 * Works out how far the player has come with one suit and shows it. BindData sorts each needed
 * emblem into inlaid, held in the bag or missing, groups them by type for the rows, and keeps the
 * lowest level found. That level picks the suit level for the nested cell, and the number of
 * settled members decides the button's state. Inlay sends the group and the suit that the cell was
 * bound to.
 */
#include "features/emblems/windows/EmblemComposeItemUI.h"

#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EmblemBaseItemUI.h"
#include "features/emblems/windows/EmblemComposeAreaItem.h"
#include "features/emblems/windows/EmblemComposeBaseitemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(EmblemComposeItemUI, BaseItem, FIELDS(composeBaseItem, areaArray, button, buttonName), HANDLERS(Inlay));

namespace {

// The start value of the minimum in maxLevel; finding it unchanged after the loop means that no
// emblem set a level.
constexpr int kNoLevelYet = 100;
constexpr int kTextInlayAll = 12;
constexpr int kTextWorn = 13;
constexpr int kFirstType = static_cast<int>(EmblemType::Attack);
constexpr int kTypes = 4;

std::string EmblemText(int id) {
  const auto row = ConfigMgr::GetUiEmblemUICfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

void EmblemComposeItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  EmblemMgr& emblems = EmblemMgr::Inst();
  const auto suit = ConfigMgr::GetEmblemZuheCfg(Cast<int>(data));
  maxLevel = kNoLevelYet;
  List<List<Ptr<EmblemBaseItem>>> members = List<List<Ptr<EmblemBaseItem>>>::Filled(kTypes);
  List<int> usedSlots;
  int settled = 0;
  const List<Ptr<EmblemSlot>>* slots = emblems.EmblemLib().Find(suit->suitCaseID);
  for (const int sub : suit->needEmblemSubID) {
    // A 0 is an unused place in the list. It counts as settled, because the total is compared with
    // the full length of the list.
    if (sub == 0) {
      ++settled;
      continue;
    }
    const Ptr<EmblemTypeID> kind = emblems.ConfigItemDict().GetOr(sub);
    if (!kind || kind->emblemIDList.IsEmpty()) {
      Log::Error("No emblem {0} for the set", sub);
      continue;
    }
    if (!slots) continue;
    const int typeIndex = static_cast<int>(kind->emblemType) - kFirstType;
    if (typeIndex < 0 || typeIndex >= kTypes) continue;
    const auto entry = New<EmblemBaseItem>();
    entry->emblemType = kind->emblemType;
    // Each slot serves one member only: a suit that names the same kind twice needs two slots
    // holding it. Kinds are compared by subID, so an emblem of any level of the kind will do.
    const int holder = slots->FindIndex([&](const Ptr<EmblemSlot>& slot) {
      if (usedSlots.Contains(slot->slotID) || !slot->item || !slot->item->bagItem || slot->item->emblemID == 0) {
        return false;
      }
      const auto row = ConfigMgr::GetEmblemEmblemCfg(slot->item->emblemID);
      return row && row->subID == sub;
    });
    if (holder >= 0) {
      // An inlaid member shows the emblem in its slot, whose level counts for the suit's level.
      const Ptr<EmblemSlot>& slot = (*slots)[holder];
      usedSlots.Add(slot->slotID);
      ++settled;
      entry->mask = false;
      entry->bagItem = slot->item->bagItem;
      if (const auto row = ConfigMgr::GetEmblemEmblemCfg(slot->item->emblemID))
        maxLevel = std::min(maxLevel, row->level);
      members[typeIndex].Add(entry);
      continue;
    }
    // The highest level of the kind that the bag holds, or the first level shown as missing.
    Ptr<BagItem> held;
    // The search runs from the end of the list and stops at the first hit: with three ids and only
    // the second in the bag, index 2 fails, index 1 is taken and index 0 is not tried.
    for (int i = kind->emblemIDList.Count() - 1; i >= 0 && !held; --i) {
      held = BagMgr::Inst().GetBagItemFromID(kind->emblemIDList[i], ItemBindType::All);
      const auto row = held ? ConfigMgr::GetEmblemEmblemCfg(kind->emblemIDList[i]) : nullptr;
      if (row) maxLevel = std::min(maxLevel, row->level);
    }
    entry->mask = true;
    if (held) {
      entry->bagItem = held;
    } else {
      // A missing member is settled too, since the button can do nothing for it. Its item is made
      // with a count of 0, which EmblemBaseItemUI shows in red.
      ++settled;
      entry->bagItem = BagMgr::Inst().NewBagItemFromId(kind->emblemIDList.First(), 0, ItemBindType::OutBind);
    }
    members[typeIndex].Add(entry);
  }
  if (maxLevel == kNoLevelYet) maxLevel = 1;
  LayOutRows(areaArray, members);

  UIUtility::SetUIItemState(button, false);
  // The state turns true when no member waits in the bag. With six places, four inlaid, one
  // missing and one held, settled is 5 and the state stays false.
  if (settled == suit->needEmblemSubID.Count()) UIUtility::SetUIItemState(button, true);
  buttonName->SetText(EmblemText(kTextInlayAll));
  // The suit's level is that of its weakest emblem: levels 3, 5 and 4 give 3. Without a row for
  // that level the id is 0 and the nested cell shows its empty look.
  const auto level = ConfigMgr::Inst().EmblemZuhe_shengji.configs().FirstWhere(
      [&](const EmblemZuhe_shengjiConfig& row) { return row.suitType == suit->suitType && row.suitLv == maxLevel; });
  const int levelId = level ? level->suitID : 0;
  composeBaseItem->BindData(Any(levelId), index);
  // Runs after the general state and text, because a suit already active at this level replaces
  // both.
  if (levelId != 0 && emblems.EmblemCompose().GetOr(suit->suitCaseID) == levelId) {
    UIUtility::SetUIItemState(button, true);
    buttonName->SetText(EmblemText(kTextWorn));
  }
}

void EmblemComposeItemUI::Inlay() {
  const auto suit = ConfigMgr::GetEmblemZuheCfg(Cast<int>(m_Data));
  EmblemMgr::Inst().RequestEmblemInlayGroup(suit->suitCaseID, suit->suitType);
}

}  // namespace kelm
