// The reward for helping weaker players through an instance.
#pragma once

#include <string>

namespace kelm {

class HelperGift {
 public:
  struct Values {
    int greater = 0;  // how far above the instance's level a helper must be
    int lower = 0;    // how far above it a member may be and still count as helped
    int count = 0;    // the members needed
    std::string getstr;
  };

  static Values val();
  // Whether enough other members are below that level plus `lower`.
  static bool hasGift(int level);
  static std::string getDesc(int level);
};

}  // namespace kelm
