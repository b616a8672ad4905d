// The death log: each death in the open since login, with its time and what the chat said of it.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ItemContainer;
class ScrollArea;

class DeathInfoUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void CloseBtn();

 private:
  void RefreshScorll();

  Ref<ItemContainer> container;
  Ref<ScrollArea> scroll;
};

}  // namespace kelm
