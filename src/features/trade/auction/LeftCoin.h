// A coin amount: gold and silver, or diamonds, each number followed by its icon, the icons placed after the digits.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class LeftCoin : public Component {
 public:
  // Plain decimal numbers without separators; the gold is shown grouped, the silver as it is.
  void ShowGoldSilver(std::string_view gold, std::string_view silver, int gap);
  // An amount in the smallest unit, split into gold and silver; what is below one silver is not shown.
  void ShowGoldSilver(uint64_t amount, int gap);
  void ShowDiamond(std::string_view diamond);

  Ref<Node> ImgGold;
  Ref<Node> ImgSilver;
  Ref<Node> ImgDiamond;
  Ref<sp2dUILabel> LGold;
  Ref<sp2dUILabel> LSilver;
  Ref<sp2dUILabel> LDiamond;
};

}  // namespace kelm
