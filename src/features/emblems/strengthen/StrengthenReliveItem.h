// A cell of the relive advice: one area of growth, which opens the feature that raises it.
#pragma once

#include "config/Row.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class sp2dUILabel;
struct StrongStrongLinkConfig;

class StrengthenReliveItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void OnClick();

 private:
  Ref<Sprite> icon;
  Ref<sp2dUILabel> desc;
  kelm::Row<StrongStrongLinkConfig> cc;
};

}  // namespace kelm
