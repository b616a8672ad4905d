// Writes 1 to 10 as a row of numeral sprites.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class UITable;

class RomanNumeral : public Component {
 public:
  // Any other number leaves what is shown.
  void SetNum(int num);

 private:
  void OnShown() override;

  std::string spriteOne;
  std::string spirteFive;
  std::string spirteTen;
  Ref<UITable> table;
  Ref<Sprite> numeralTemplate;
};

}  // namespace kelm
