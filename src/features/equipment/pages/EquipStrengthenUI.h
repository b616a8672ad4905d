// The slot strengthen page: the wearer's slots in a list, the chosen slot with its piece, level, attribute gains and
// what its next level costs in coin and stone, and strengthening of that slot or of every slot at once.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class BaseItemUi;
class Button;
class CurrencyItemUI;
class EquipSlotItem;
class EquipSlotListUI;
class ItemContainer;
class MaterialItem;
class MaterialItemUI;
class Sprite;
class sp2dUILabel;

class EquipStrengthenUI : public Component {
 public:
  // The slot list's choice.
  void SelRetn(const Ptr<EquipSlotItem>& slot);
  void EquipBtn();
  void ShowData(const Ptr<EquipSlotItem>& itemdata);
  void strengthenBtn_OnClick();
  void strengthenOnekeyBtn_OnClick();
  void strengthen10Btn_OnClick();

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void ShowContent();
  void Redraw(const Any&);
  void OnStrengthened(const Any& retn);
  void OnOneKeyStrengthened(const Any& retn);
  // Gives the cost rows back, with their item objects.
  void ReleaseCosts();
  // False, with its message, when the shown slot cannot be strengthened now.
  bool CanStrengthen();

  Ref<BaseItemUi> equipObj;
  Ref<Sprite> slotIconObj;
  Ref<sp2dUILabel> slotNameObj;
  Ref<sp2dUILabel> lvObj;
  Ref<CurrencyItemUI> goldMaterialObj;
  Ref<MaterialItemUI> stoneMaterialObj;
  Ref<ItemContainer> attriListObj;
  Ref<ItemContainer> maxAttriListObj;
  Ref<Node> contentObj;
  Ref<Node> maxObj;
  Ref<Node> noMaxObj;
  Ref<Button> strengthenBtn;
  Ref<Button> strengthenOnekeyBtn;
  Ref<EquipSlotListUI> equipListObj;
  Ref<Node> UIEffectPos;
  Ref<Node> UIEffectPosOneKeyStrengthen;

  Ptr<EquipSlotItem> equipItem;
  Ptr<MaterialItem> item1;  // coin
  Ptr<MaterialItem> item2;  // stone
};

}  // namespace kelm
