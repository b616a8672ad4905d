// A way to grow stronger in the strengthen guide: its picture, title and description, and a button to its feature
// that stays grey until the player reaches the way's level.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class Sprite;
class sp2dUILabel;

class StrengthenTipUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void CheckButtonState();
  void buttonGO_OnClick();

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<Sprite> icon;
  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> content;
  Ref<Button> buttonGO;
  int linkID = 0;
  int enableLevel = 0;
  bool listening = false;
};

}  // namespace kelm
