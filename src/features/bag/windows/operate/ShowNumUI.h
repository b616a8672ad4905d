// A number drawn with one sprite per digit, named after a common head: "yqbiao_zdlz" and the digit.
#pragma once

#include <string>

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class UIGrid;

class ShowNumUI : public Component {
 public:
  // As many characters as there are sprites; the rest is cut.
  void SetNum(std::string_view text);
  void HideSprites();

  std::string numHead = "yqbiao_zdlz";

 private:
  List<Ref<Sprite>> sprites;
  Ref<UIGrid> grid;
};

}  // namespace kelm
