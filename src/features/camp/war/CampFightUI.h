// The camp war's entrance: the rules, and the button that asks to be taken to the war.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class ScrollArea;
class sp2dUILabel;

class CampFightUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

  void CloseBtn();
  void EnterFightScene();
  void ShowDescInfo();
  void CloseDescInfo();

 private:
  Ref<Node> DescInfo;
  Ref<sp2dUILabel> descInfoTxt;
  Ref<ScrollArea> scroll;
};

}  // namespace kelm
