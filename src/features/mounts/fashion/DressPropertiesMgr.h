// The bonuses of dress sets: for each wear level, the piece counts that give bonuses, and those reached now. When a
// class of worn pieces grows to an even count, the dress bonus button glows until the panel is opened.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class DressPropertiesDataItem;

class DressPropertiesMgr : public ISingleton<DressPropertiesMgr>, public IModule {
 public:
  bool Reset() override;

  // Reads the set table for the main player's profession, and records what is worn.
  void IniteData();
  // Counts the worn pieces of each dress class into `target`, in the order the classes first appear.
  void GetCurrentDressInfo(Dict<int, int>& target) const;
  // Compares what is worn with what was, after a change of equipment, and raises the button's glow.
  void CheckDressProperties();
  // Makes currentDressPropertiesList anew from what is worn.
  void GetCurrentDressPropertiesList();

  // Dress class -> piece count -> attribute row -> bonus, for the main player's profession.
  Dict<int, Dict<int, Dict<int, int>>> dressPropertiesDictionary;
  // Dress class -> its name, in the table's order.
  Dict<int, std::string> dressPropertiesClasses;
  List<Ptr<DressPropertiesDataItem>> currentDressPropertiesList;

 private:
  Dict<int, int> _lastDressInfo;
  Dict<int, int> _newDressInfo;
};

}  // namespace kelm
