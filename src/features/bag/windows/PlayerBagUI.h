// Holds the bag list inside a character panel: opens it under its own node, and opens it again when shown.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BagShowParam;
enum class BagShowType;

class PlayerBagUI : public Component {
 public:
  static constexpr float bagview = 376;

  PlayerBagUI();

  void InitData(int tabIndex, BagShowType type);
  void Reshow();
  void SetEnabled(bool enabled);

 private:
  void OpenList();

  Ref<Node> bagPos;
  const Ptr<BagShowParam> param;
};

}  // namespace kelm
