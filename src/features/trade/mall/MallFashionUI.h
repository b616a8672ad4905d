// The mall's fashion page: clothes and weapon fashions in two tabs with a filter by sex or profession, the chosen
// fashion's bonuses and price, a turning preview of it on a figure, and buying or giving it.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "config/Row.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CurrencyItemUI;
class ItemContainer;
class MallInfoItem;
class RemotePlayer;
class RotateActor;
class Sprite;
class ToggleGroup;
class sp2dUILabel;
struct EquipFashionConfig;

class MallFashionUI : public SBasePanel {
 public:
  enum MallFashionSel { Cloth = 0, Wepean = 1 };

  void Hide() override;
  void SetClothesItemID(int itemId) { clothesItemID = itemId; }
  void ShowClothes();
  void ListEvent(int index, const Any& offer);
  void GroupChange(const Ref<ToggleGroup>& changed);
  void ResetButtonName();
  void SetButtonName();
  void ButtonSel(int index, const Any& name);
  void ButtonClose();
  void PreviewEvent(const Row<EquipFashionConfig>& fashion, int itemId);
  void prevFashion(const Row<EquipFashionConfig>& fashion, bool retry);
  void PreviewOffEvent();
  void DeleteModel();
  void LoadPlatform();
  void PresentEvent();
  void BuyEvent();
  int GetMallPrice() const;
  const List<std::string>& SexNameList();
  const List<std::string>& ProfButtonNameList();

  Ref<ItemContainer> LI;
  List<Ref<sp2dUILabel>> LPropertyName;
  List<Ref<sp2dUILabel>> LPropertyValue;
  Ref<Button> BPresent;
  Ref<Button> BBuy;
  Ref<Node> Num0;
  Ref<Node> Num1;
  Ref<sp2dUILabel> LNum0;
  Ref<sp2dUILabel> LNum1;
  Ref<Node> m_modelPictureNode;
  Ref<RotateActor> m_rotateActor;
  Ref<ToggleGroup> group;
  Ref<sp2dUILabel> buttonName;
  Ref<ItemContainer> buttonContainer;
  Ref<Node> buttonbgObj;
  Ref<Sprite> buttonBg;

  uint32_t CurrentFashionId = 0;
  // A choice previews the figure while this holds; a choice made while it does not only sets it again.
  static inline bool Preview = true;
  int MallId = 0;
  int profSel = 0;
  int sexSel = 0;
  int clothesItemID = 0;
  Ref<RemotePlayer> manActor;
  Row<EquipFashionConfig> p_bodyConf;
  Row<EquipFashionConfig> p_weaponConf;
  // The preview's profession, counted from 0 (at first the player's own), and its sex, 1 or 2.
  int p_prof = 0;
  int p_sex = 1;
  int modelIndex = -1;

 protected:
  void InitComponent() override;
  void Initialize() override {}

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  bool OnWeaponTab() const;

  List<std::string> sexNameList;
  List<std::string> profButtonNameList;
};

// A fashion offer in the list: its icon, name and price.
class MallFashionItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Node> IMGSelected;
  Ref<Sprite> IMGIcon;
  Ref<sp2dUILabel> LName;
  Ref<CurrencyItemUI> itemCost;
};

}  // namespace kelm
