// The cell of an NPC dialog strip's option: a button whose caption and action come from its NormalButtonItemData.
#pragma once

#include "base/Delegate.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class sp2dUILabel;

class NormalButtonItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  void OnHidden() override;
  void OnDestroyed() override;
  void Detach();

  Ref<Button> item;
  Ref<sp2dUILabel> label;
  Delegate<void(Ref<Button>)> myAction;
};

}  // namespace kelm
