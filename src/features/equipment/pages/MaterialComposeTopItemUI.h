// A link of the material compose pop-up's chain: the item, a mark while it is chosen, and an arrow to the next.
#pragma once

#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Node;

class MaterialComposeTopItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

 protected:
  void OnCreated() override;

 private:
  Ref<BaseItemUi> itemUi;
  Ref<Node> selObj;
  Ref<Node> arrowObj;
};

}  // namespace kelm
