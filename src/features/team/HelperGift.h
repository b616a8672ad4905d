// The reward for helping weaker team members through an instance: when it shows, whether the team earns it, and what
// it is. The three numbers and the texts are read once, on first use.
#pragma once

#include <string>

namespace kelm {

class HelperGift {
 public:
  struct ConstValue {
    int greater = 0;  // how far above the target's lowest level a helper must be
    int lower = 0;    // a member below the reference level plus this counts as helped
    int count = 0;    // the helped members needed besides the player
    std::string getstr;
    std::string itemstr;
  };

  static void Init();
  static ConstValue val();
  static bool shouldShow();
  static bool hasGift(int level);
  static int getGiftId();
  static std::string getDesc(int level);
};

}  // namespace kelm
