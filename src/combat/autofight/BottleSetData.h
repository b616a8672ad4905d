// Which potions are drunk automatically, and when.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

enum class BottleType { HP = 1, MP };

struct QuickBottleItemData {
  int id = 0;  // The item, or 0.
  BottleType BType = BottleType::HP;
};

class BottleSetData : public ISingleton<BottleSetData> {
 public:
  void Init();
  void UnInit();
  void OpenUIBottleSet(BottleType type);

  List<Ptr<QuickBottleItemData>> QuickBottleItemDataList;  // Mana, then health.
};

}  // namespace kelm
