// A pop-up list of choices of the search panel: its buttons in value order, each telling its position.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;

// The position of a button among its panel's.
class DataIndex : public Component {
 public:
  int Index = 0;
};

class AuctionSearchTypePanel : public Component {
 public:
  void Show();
  void Hide();
  void ShowOrHide();
  void BtnEvent(const Ref<Button>& button);

  List<Ref<Button>> Btns;
  Delegate<void(int index)> CallBack;

 private:
  void OnStarted() override;
};

}  // namespace kelm
