/*
 * Counts worn equipment by wear level and turns the counts into set bonuses, using a table
 * narrowed to the player's profession. IniteData has to run first, since the bonus list finds no
 * thresholds before it. _lastDressInfo is the shared baseline of what was worn, and building the
 * list overwrites it too, so after a change of equipment CheckDressProperties has to run before
 * the list is rebuilt.
 */
#include "features/mounts/fashion/DressPropertiesMgr.h"

#include <vector>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Attribute.h"
#include "config/tables/Equip.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/sheet/DressPropertiesDataItem.h"
#include "features/bag/sheet/DressPropertiesUIMgr.h"
#include "features/equipment/EquipItem.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// A cell of a comma list, 0 where it is missing or no number.
int NumberAt(const std::vector<std::string>& cells, size_t index) {
  return index < cells.size() ? ParseInt(Trim(cells[index])).value_or(0) : 0;
}

}  // namespace

bool DressPropertiesMgr::Reset() {
  DressPropertiesUIMgr::DressPropertiesChanged = false;
  return true;
}

void DressPropertiesMgr::IniteData() {
  dressPropertiesDictionary.Clear();
  dressPropertiesClasses.Clear();
  const auto profession = static_cast<int>(GameData::playerProperty()->prof());
  for (const auto& row : ConfigMgr::Inst().EquipDressed.configs()) {
    // Only the first row of a class counts, its name too.
    if (row->dressedPro != profession || dressPropertiesDictionary.Contains(row->dressedWear)) continue;
    dressPropertiesClasses.Set(row->dressedWear, row->dresseName);
    auto& thresholds = dressPropertiesDictionary.GetOrAdd(row->dressedWear);
    for (const auto& entry : row->dressed) {
      // Of two entries with the same piece count, the first one is kept.
      if (thresholds.Contains(entry.num)) continue;
      auto& bonuses = thresholds.GetOrAdd(entry.num);
      const std::vector<std::string> ids = Split(entry.type, ',');
      const std::vector<std::string> values = Split(entry.value, ',');
      // Ids and values pair up by position. With ids "3,5" and values "10", attribute 3 gets 10
      // and attribute 5 gets 0; an id without an attribute row is skipped.
      for (size_t j = 0; j < ids.size(); ++j) {
        const int id = NumberAt(ids, j);
        if (bonuses.Contains(id) || !ConfigMgr::GetAttributeAttributeCfg(id)) continue;
        bonuses.Add(id, NumberAt(values, j));
      }
    }
  }
  GetCurrentDressInfo(_lastDressInfo);
}

void DressPropertiesMgr::GetCurrentDressInfo(Dict<int, int>& target) const {
  target.Clear();
  const auto& worn = GameData::playerProperty()->equipLib;
  if (!worn) return;
  for (const Ptr<BagItem>& item : *worn) {
    const auto piece = As<EquipItem>(item);
    if (!piece) continue;
    const auto row = piece->equipConfig();
    // A piece without a configuration row counts towards no class.
    if (row) ++target.GetOrAdd(row->wearLevel);
  }
}

void DressPropertiesMgr::GetCurrentDressPropertiesList() {
  currentDressPropertiesList.Clear();
  GetCurrentDressInfo(_lastDressInfo);
  for (const auto& [dressClass, worn] : _lastDressInfo) {
    const auto* thresholds = dressPropertiesDictionary.Find(dressClass);
    if (!thresholds || thresholds->IsEmpty()) continue;
    const auto row = New<DressPropertiesDataItem>();
    // -1 means that no threshold is reached, and such a class gets no row. With thresholds 2 and 4
    // and 5 pieces worn, both bonuses are summed and the row shows 4. The number is the last one
    // reached in iteration order, so it relies on the table listing counts in ascending order.
    int reached = -1;
    // Every threshold reached adds its bonuses, not only the highest.
    for (const auto& [count, bonuses] : *thresholds) {
      if (worn < count) continue;
      reached = count;
      for (const auto& [attribute, bonus] : bonuses) row->attributes.GetOrAdd(attribute) += bonus;
    }
    if (reached == -1) continue;
    row->level = dressClass;
    row->number = reached;
    row->noDressProperty = false;
    currentDressPropertiesList.Add(row);
  }
}

void DressPropertiesMgr::CheckDressProperties() {
  GetCurrentDressInfo(_newDressInfo);
  bool changed = false;
  // A class that grows to an even count glows; the table's thresholds do not decide it.
  for (const auto& [dressClass, count] : _newDressInfo) {
    const int* before = _lastDressInfo.Find(dressClass);
    // Growth from 3 to 4 raises the glow, while 2 to 3 and 4 to 2 do not. A class not worn before
    // counts as growing.
    if (!before || *before < count) changed |= count % 2 == 0;
  }
  if (changed) DressPropertiesUIMgr::DressPropertiesChanged = true;
  GetCurrentDressInfo(_lastDressInfo);
  // With nothing counted as worn, a glow raised earlier is dropped as well.
  if (_lastDressInfo.IsEmpty()) DressPropertiesUIMgr::DressPropertiesChanged = false;
}

}  // namespace kelm
