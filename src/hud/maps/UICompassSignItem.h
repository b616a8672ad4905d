// One record's sign on the big map: its number in Roman numerals, or the picture of the fixed or the rebirth record.
#pragma once

#include <array>
#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class OneMapUI;
class RomanNumeral;
class Sprite;

class UICompassSignItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void OnClick();

  int Index() const { return index; }

 private:
  Ref<RomanNumeral> num;
  Ref<Sprite> bkg;
  Ref<OneMapUI> curMap;
  int index = 0;
  std::array<std::string, 2> spriteName{"xingpan_wdl", "xingpan_dl"};  // not selected, selected
  std::string fixedSprite = "xingpan_yhdl";
  std::string rebornSprite = "xingpan_swbj_1";
};

}  // namespace kelm
