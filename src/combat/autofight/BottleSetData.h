// The quick potions: which potions the player has chosen for health and for mana, kept per character, and the two
// slots of the main screen, each of which takes the first chosen potion that the bag holds. The automatic fight
// drinks from the same slots.
#pragma once

#include <string>
#include <string_view>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class BagItem;

enum class BottleType { HP = 1, MP };

struct QuickBottleItemData {
  int id = 0;  // The item, or 0.
  BottleType BType = BottleType::HP;
};

class BottleSetData : public ISingleton<BottleSetData> {
 public:
  BottleSetData();

  // From a clean state: the keys of the character, the two slots, and the bag's changes heard.
  void Init();
  void UnInit();
  void BuildQuickBottleData();
  // Marks the stored potions that the bag holds, once after each Init.
  void BuildInitBottle();
  void BuildBottleDict(std::string_view ids, Dict<int, bool>& marks);
  void ReFreshQuickBottle(const Any& change);
  // The first of the listed ids whose item the bag holds, or 0.
  int FindId(std::string_view ids) const;
  Ptr<BagItem> findItem(const List<std::string>& ids) const;
  // The marks of the type that the setting window edits.
  Dict<int, bool>& GetDict();
  void OpenUIBottleSet(BottleType type);
  // The first potions of a new character.
  void GuideBottle();

  BottleType CurrentBottleType = BottleType::HP;
  Dict<BottleType, Dict<int, bool>> BottleTypeDict;
  List<Ptr<QuickBottleItemData>> QuickBottleItemDataList;  // Mana, then health.
  static inline std::string HPKey;
  static inline std::string MPKey;

 private:
  Ptr<QuickBottleItemData> Slot(BottleType type) const;

  bool listening = false;
  bool mOnce = true;
};

}  // namespace kelm
