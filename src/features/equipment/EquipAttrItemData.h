// An attribute's name and amount, as the gem and forging panels show them.
#pragma once

#include <string>

#include "base/Object.h"

namespace kelm {

struct EquipAttrItemData : Object {
  EquipAttrItemData() = default;
  EquipAttrItemData(std::string name, std::string number) : attrName(std::move(name)), attrNum(std::move(number)) {}

  std::string attrName;
  std::string attrNum;
};

}  // namespace kelm
