// Lets the player look at each level of an emblem suit, in the suit's tip.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class BtnTipsItemUI;
class EmblemItemTipsUI;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class EmblemTipsButton : public Component {
 public:
  // Levels count from 1.
  void ShowData(int level, int suitType);
  List<std::string> LevelButtonNameList() const;
  List<int> ComposeIDList() const;
  void CloseBtn();

 private:
  void OnShown() override;
  void OnButtonClicked();
  void ContainerSel(int index, const Any& data);
  void ShowList(bool show);

  Ref<Button> button;
  Ref<sp2dUILabel> buttonLabel;
  Ref<ItemContainer> itemContainer;
  Ref<Sprite> bg;
  Ref<Button> bgBtn;             // Catches the clicks beside the open list.
  Ref<EmblemItemTipsUI> mainUI;  // If not set, the one above this node.
  int suitType = 0;
  bool showBtn = false;
};

}  // namespace kelm
