// One equipment slot of one wearer. Strengthening raises the slot, not the piece in it, so a piece that moves into a
// slot takes the slot's level with it. The slot also knows what a strengthen costs and what each level gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/equipment/AttriData.h"
#include "protocol/Forward.h"

namespace kelm {

class BagLibrary;
class EquipItem;
struct EquipStrengthenConfig;

class EquipSlotItem : public Object {
 public:
  // The equipment position of a slot number: both ring slots are rings and both bracer slots bracers; 0 for a
  // number that is no slot.
  static int GetEquipPositionByEquipedGid(int gid);

  void Init(int slot, const Ptr<BagLibrary>& worn);
  void InitNetData(const EquipSlotProto& proto, const Ptr<BagLibrary>& worn);

  int position() const;
  // What the wearer has on in this slot, or nothing.
  Ptr<EquipItem> equipItem() const;
  // The strengthen row of the slot's position for the main player's profession, or none.
  Row<EquipStrengthenConfig> strengthenConfig() const;

  // The costs of reaching a level: by default the next one. Each needs the strengthen row.
  int materialIndex() const;
  int getStrengthenMaterialID() const;
  int getStrengthenMaterialID(int level) const;
  int getStrengthenMaterialCountByRatio() const;
  int getStrengthenMaterialCountByRatio(int level) const;
  int goldNeedCount() const;

  // The cap of a slot's level on the strengthen page, and the level at which its rows are at their maximum.
  int maxStrengthenLv() const;
  int maxPlayerLevel() const;
  int maxRefineLv() const;
  int getRefineMaterialCountByRatio(int count) const;

  // Each call refills the same list.
  const List<Ptr<AttriData>>& strengthenAttrList();
  const List<Ptr<AttriData>>& strengthenNextLvAttrList();
  void ClearSlotDataToCache();

  int level = 0;
  int exp = 0;
  int gid = 0;
  Ptr<BagLibrary> equipLib;

 private:
  // The numbers of the segment of the material text that covers `target` (or of the last one), and its place;
  // none when the text is malformed.
  std::optional<std::vector<std::string>> MaterialSegment(int target, int* index = nullptr) const;

  BaseCacheLibrary<AttriData> mStrengthenAttrList;
  BaseCacheLibrary<AttriData> mStrengthenNextLvAttrList;
  EquipAttriCmp cmp;
};

}  // namespace kelm
