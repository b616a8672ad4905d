// A cell of the gem compose page's list: an item whose tip offers to put it in.
#pragma once

#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

enum class ItemOpType;

class GemComposeItemUI : public BaseItemUi {
 public:
  Any GetOpParam() override;
  void OpRetn(ItemOpType operation, const Any& param);
  void SetSelected() override;
  void SetUnSelected() override;

 protected:
  void OnShown() override;

 private:
  void TipClosed(const Any&);

  Ref<Node> selectedObj;
};

}  // namespace kelm
