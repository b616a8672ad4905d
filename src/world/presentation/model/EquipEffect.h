// The effects that show how far clothes and weapons have been enhanced.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace kelm {

class Node;

class EquipEffect {
 public:
  // The effect's path, which is empty where the table has none. The clothes' is the same for every profession.
  static std::string getEfxWeapon(int64_t level, int64_t profession);
  static std::string getEfxCloth(int64_t level, int64_t profession = 0);
  // Shows the effect under the node, in place of the last. An empty path shows none.
  static void addEffect(const Ref<Node>& node, const std::string& path);
};

}  // namespace kelm
