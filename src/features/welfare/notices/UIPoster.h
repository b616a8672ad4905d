// The poster window (48): one of the day's posters, a full picture with its text and four rewards placed where its
// row says. It is built anew at each opening and destroyed when it closes.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BaseItemUi;
class Button;
class PicLoadUI;
class sp2dUILabel;

class UIPoster : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void CloseUI();
  // Once the picture has come: the text and the rewards.
  void InitView();

  // The poster row to show.
  static inline int CurrentId = 1;

 private:
  Ref<PicLoadUI> PicLoad;
  Ref<Button> BtnClose;
  Ref<sp2dUILabel> LDes;
  List<Ref<BaseItemUi>> Items;
  List<Ref<sp2dUILabel>> LNames;
};

}  // namespace kelm
