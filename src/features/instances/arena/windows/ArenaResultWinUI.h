// The arena result window: the win half or the loss half, each leading out of the arena.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ArenaResultUI;

class ArenaResultWinUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

 private:
  Ref<ArenaResultUI> win;
  Ref<ArenaResultUI> fail;
};

}  // namespace kelm
