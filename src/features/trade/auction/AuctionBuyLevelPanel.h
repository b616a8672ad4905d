// The pop-up list of level choices of the buy view: the level bands, or the single levels of the categories that
// have them. A choice tells the view its position and which list it was.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;

// The position of a choice in its list.
class AuctionBuyLevelPanelBtn : public Component {
 public:
  int index = 0;
};

class AuctionBuyLevelPanel : public Component {
 public:
  static constexpr int kBands = 0;
  static constexpr int kSingleLevels = 1;

  void Init();
  void Show();
  void Hide();
  bool IsShow() const;
  void LevelBtnEvent(const Ref<Button>& button);

  List<Ref<Button>> LevelBtns;
  int LevelType = kBands;
  Delegate<void(int index, int levelType)> CallBack;
};

}  // namespace kelm
