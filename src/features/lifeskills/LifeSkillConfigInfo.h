// The life-skill tables as the windows read them: one level of a skill with what it shows, and a guild-college
// practice step.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "config/Row.h"

namespace kelm {

struct AvocationAvocationskillConfig;
struct AvocationComposeConfig;

class LifeSkillConfigInfo : public Object {
 public:
  struct ShowInfo {
    int itemId = 0;
    int mapID = 0;
    int resourceID = 0;  // the collect row, or 0 for a recipe
  };

  int id = 0;  // the skill level's row
  std::string name;
  int level = 0;
  List<ShowInfo> showList;
};

// The formulas of one make type, by profession and then by make level.
class AvocationConfigByLevel : public Object {
 public:
  int level = 0;
  Dict<int, List<Row<AvocationComposeConfig>>> levelConfigs;
};

class AvocationConfigByProf : public Object {
 public:
  int avocationType = 0;
  Dict<int, Ptr<AvocationConfigByLevel>> profConfigs;
};

}  // namespace kelm
