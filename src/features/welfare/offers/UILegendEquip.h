// The legend equipment sale's window (95): the package of the player's level band with its eight rewards, bought with
// a store product and then taken, and a tick that keeps the window from opening by itself again that day.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BaseItemUi;
class Button;
class Sprite;
class sp2dUILabel;

class UILegendEquip : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  void Register() override;
  void UnRegister() override;

  void CloseUI();
  // Binds the package that the sale holds now.
  void InitView();
  void BuyEvent();
  void GetEvent();
  void CheckBoxEvent();

 private:
  Ref<Button> BClose;
  Ref<Sprite> LevelImg;
  Ref<Button> BGet;
  Ref<sp2dUILabel> LBuy;
  Ref<sp2dUILabel> LGet;
  Ref<sp2dUILabel> LGot;
  List<Ref<BaseItemUi>> Items;
  Ref<Button> CheckBox;
  Ref<Node> CheckBoxHook;
  std::string LBuyStr;
};

}  // namespace kelm
