// The end of the camp war: the victory or defeat banner with its effect, which camp won, the ranking with the player's
// own line, and the rewards. It shows the war as it was when it opened; leaving asks first.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class CampFightInfoItem;
class ItemContainer;
class PicLoadUI;
class UIEffect;

class CampFightResult : public IWin {
 public:
  static constexpr char winEffectPath[] = "efx_150010";
  static constexpr char failEffectPath[] = "efx_150011";

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void CloseBtn();
  void ShowBtn(AlertReturnType answer);

  Ref<UIEffect> effect;  // none while no effect plays

 private:
  Ref<ItemContainer> container;
  Ref<CampFightInfoItem> myInfo;
  Ref<ItemContainer> rewardContainer;
  Ref<Node> winObj;
  Ref<Node> failObj;
  Ref<Node> winEffect;
  Ref<Node> failEffect;
  Ref<PicLoadUI> brightPic;
  Ref<PicLoadUI> darkPic;
  Ref<Node> brightEffect;
  Ref<Node> darkEffect;
};

}  // namespace kelm
