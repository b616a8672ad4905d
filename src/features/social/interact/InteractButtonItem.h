// A button cell of the interaction menu, which runs its action through the menu.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class InteractButtonItemData;
class SocialInteractUI;
class sp2dUILabel;

class InteractButtonItem : public BaseItem {
 public:
  // Throws for data of another class, having forgotten the old one.
  void BindData(const Any& data) override;
  void ItemClick();

 private:
  Ref<sp2dUILabel> buttonName;
  Ptr<InteractButtonItemData> itemdata;
};

}  // namespace kelm
