// The relive advice (window 98): after a lost instance or a death in the open, the areas of growth that lag most,
// each a cell that opens the feature that raises it. It shows the advice as it stood when it opened.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ItemContainer;
class sp2dUILabel;

class StrengthenOnRelive : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void OnClickClose();

 private:
  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> desc;
  Ref<ItemContainer> list;
};

}  // namespace kelm
