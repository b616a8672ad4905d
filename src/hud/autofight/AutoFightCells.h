// The small parts of the automatic fight's window.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class Sprite;
class sp2dUILabel;

// The potion that is drunk below a threshold. A tap chooses another.
class AutoFightPillUIItem : public Component {
 public:
  // Nothing shows the empty mark.
  void BindData(const Ptr<BagItem>& item);
  void openHPselectWindow();
  void openMPselectWindow();

 private:
  Ref<Sprite> m_icon;
  Ref<Sprite> m_quality;
  Ref<sp2dUILabel> m_number;
  Ref<Node> m_empty;
};

// An entry of the log, as tall as its text.
class AutofightInfoUIItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> time;
  Ref<sp2dUILabel> content;
};

// An option of a panel that chooses the lowest quality to pick up.
class FilterBtnUIItem : public Component {
 public:
  void OnBtnItemClick();
  void CheckSelected();
  void Selected();
  void UnSelected();

 private:
  int m_index = 0;  // The option's value.
  Ref<sp2dUILabel> m_name;
  bool isEquipFilter = false;
  bool isItemFilter = false;
  Ref<Node> m_panel;
  Ref<sp2dUILabel> m_selectFilterBtnName;
};

}  // namespace kelm
