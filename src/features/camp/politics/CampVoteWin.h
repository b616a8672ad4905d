// The vote window: the camp's candidates with their declarations, promises and votes, most votes first.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ItemContainer;
class sp2dUILabel;

class CampVoteWin : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;

  void RefreshData(const Any& obj);
  void CloseBtn();

 private:
  Ref<ItemContainer> container;
  Ref<sp2dUILabel> empty;
};

}  // namespace kelm
