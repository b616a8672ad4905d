// A button of the manufacturing window's list: the practice type's icon and name, its level on the page, and a
// frame while chosen. The unchosen icon is the "_1" picture of the same name, and stays under the chosen one.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class ManufacturingButtonItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void OnShown() override;

  Ref<Sprite> selItemIcon;
  Ref<Sprite> unselItemIcon;
  Ref<sp2dUILabel> selItemName;
  Ref<sp2dUILabel> unselItemName;
  Ref<Sprite> sel;
  Ref<sp2dUILabel> currentLevel;  // may be absent

 private:
  void ShowChosen(bool chosen);

  int m_mainType = 0;
  int m_sonType = 0;
  int m_classify = 0;
};

}  // namespace kelm
