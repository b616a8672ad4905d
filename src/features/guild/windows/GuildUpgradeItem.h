// One building of the upgrade panel: its name with its level, and its picture.
#pragma once

#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class GuildUpgradeItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void ClickSelItem() override;

  Ref<Node> Selected;
  Ref<Node> UnSelected;
  Ref<sp2dUILabel> LBuildingName;
  Ref<Sprite> IMGBuildingIcon;

 private:
  std::string LBuildingNameStr;  // the name label's own text, which is its format
  bool m_formatTaken = false;
};

}  // namespace kelm
