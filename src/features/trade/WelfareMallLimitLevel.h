// One level band of the welfare mall: the offers for players of level minLevel up to, not including, maxLevel.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"

namespace kelm {

class MallInfoItem;

class WelfareMallLimitLevel : public Object {
 public:
  int minLevel = 0;
  int maxLevel = 0;
  // The manager's own offers, shared.
  List<Ptr<MallInfoItem>> mallItemList;
};

}  // namespace kelm
