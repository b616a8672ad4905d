// Holds the bag list inside a character panel: opens it under its own node, and opens it again when shown.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BagShowParam;
class PlayerDetailsInfoUI;
enum class BagShowType;

class PlayerBagUI : public Component {
 public:
  static constexpr float bagview = 376;

  PlayerBagUI();

  void InitData(int tabIndex, BagShowType type);
  void Reshow();
  void SetEnabled(bool enabled);
  // The worn-equipment panel beside the list, if the page has one.
  Ref<PlayerDetailsInfoUI> detail() const { return m_detail; }

 private:
  void OpenList();

  Ref<Node> bagPos;
  Ref<PlayerDetailsInfoUI> m_detail;
  const Ptr<BagShowParam> param;
};

}  // namespace kelm
