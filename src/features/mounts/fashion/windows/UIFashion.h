// The fashion page of the surface window: the clothes or the weapon fashions, the chosen one previewed on a model of
// the player, its bonuses, time and price, and dressing, undressing, getting, giving and buying it.
#pragma once

#include "features/mounts/fashion/windows/FashionPanelBase.h"

namespace kelm {

class Button;
class UIModelPanel;

class UIFashion : public FashionPanelBase {
 public:
  void Hide() override;
  int GetCurrentEquipType() const override;
  void ListEvent(int index, const Any& obj) override;
  void ShowClothes();
  void ShowWeapon();
  void TabSwitch(bool isClothes);
  void SuitupEvent();
  void SuitoffEvent();
  void GetEvent();
  void PresentEvent();
  void BuyEvent();
  int GetMallPrice() const;
  // The player's real look again.
  static void PreviewOffEvent();

  Ref<Button> BSuitup, BSuitoff, BGet, BPresent, BBuy;
  Ref<Node> Num0, Num1;
  Ref<sp2dUILabel> LNum0, LNum1;
  Ref<Button> BClothes, BWeapon;
  int ItemId = 0;
  int MallId = 0;

  // Set by a dress reply: the cell of that fashion plays the dress effect once.
  static inline bool FireEffect = false;
  static inline uint32_t FireEffectId = 0;
  // A choice previews the fashion while this holds; a choice made while it does not only sets it again.
  static inline bool Preview = true;

 protected:
  void InitComponent() override { ShowClothes(); }
  void Initialize() override;

 private:
  void OnShown() override;
  void OnHidden() override;
  Ref<UIModelPanel> ModelPanel() const;
  void ClearChoice();
};

}  // namespace kelm
