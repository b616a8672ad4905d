// The bonuses of dress sets: for each wear level, the piece counts that give bonuses, and those reached now.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class DressPropertiesDataItem;

class DressPropertiesMgr : public ISingleton<DressPropertiesMgr> {
 public:
  void IniteData();
  // Recomputes the worn dress information after a change of equipment.
  void CheckDressProperties();
  // Makes currentDressPropertiesList anew from what is worn.
  void GetCurrentDressPropertiesList();

  // Dress class -> piece count -> attribute row -> bonus, for the main player's profession.
  Dict<int, Dict<int, Dict<int, int>>> dressPropertiesDictionary;
  // Dress class -> its name, in the table's order.
  Dict<int, std::string> dressPropertiesClasses;
  List<Ptr<DressPropertiesDataItem>> currentDressPropertiesList;
};

}  // namespace kelm
