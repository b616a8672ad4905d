// The records of the emblems: an emblem held or inlaid, a slot, the levels of one kind of emblem, a suggested suit,
// and the ordered list in which the bag's emblems are handed to the panels.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

class BagItem;

// The kinds of emblem and of slot. The numbers are also the rows of the emblem window's texts that name them.
enum class EmblemType { None = 0, Attack = 952, Defence = 953, Life = 954, Average = 955, Count = 956 };

// The grade of a slot group.
enum class EmblemSlotType { Primary = 0, Middle = 1, High = 2 };

// One emblem: in the bag (with its place), or inlaid (with a display item).
class EmblemItemData : public Object {
 public:
  int emblemID = 0;  // also the item id; 0 for none
  int emblemNum = 0;
  uint32_t gid = 0;  // the bag place, for bag emblems only
  EmblemType emblemType = EmblemType::None;
  Ptr<BagItem> bagItem;
};

// The client's record of one slot; the message of the same name is what the server says of it.
class EmblemSlot : public Object {
 public:
  int slotID = 0;
  bool lockState = false;
  EmblemType emblemType = EmblemType::None;
  // Nothing until an information reply has named the slot; its emblemID is 0 while the slot is empty.
  Ptr<EmblemItemData> item;
};

// One kind of emblem over all its levels.
class EmblemTypeID : public Object {
 public:
  int emblemTypeID = 0;
  List<int> emblemIDList;  // in the emblem table's order, the first level first
  std::string icon;
  EmblemType emblemType = EmblemType::None;
};

// A suit as the recommendation lists it: one entry per column of the suit row, nothing for a column that needs none.
class EmblemSuit : public Object {
 public:
  int suitId = 0;
  int suitProf = 0;
  int suitPrice = 0;
  List<Ptr<EmblemItemData>> suitItems;
};

class EmblemLibrary : public BaseCacheLibrary<EmblemItemData> {
 public:
  // The modules of the emblem window.
  enum class EModuleType { None = -1, EInlay = 0, EIntensify = 1, EDisintegrate = 2, ERebirth = 3, ComposeList = 4 };
};

}  // namespace kelm
