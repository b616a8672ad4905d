// One closeness band: its icon, its span, and its experience and attack bonuses.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;

class IntimacyInfoItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

 private:
  Ref<Sprite> icon;
  Ref<sp2dUILabel> value;
  Ref<sp2dUILabel> expAdd;
  Ref<sp2dUILabel> attriAdd;
};

}  // namespace kelm
