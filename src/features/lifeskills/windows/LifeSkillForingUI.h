// The forge panel of the forging tab: for one recipe the gear it makes with its attribute ranges, the reel to use,
// the materials that reel needs, a special material that strengthens the gear, the gold, two cells that make the
// reel's first two materials in place, and the forge button. A shortfall shows its message in place of a request.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class CurrencyItemUI;
class EnergryItemUI;
class ItemContainer;
class LifeSkillForingItemInfo;
class MaterialItem;
class MaterialItemUI;
class Toggle;
class sp2dUILabel;
enum class ItemOpType;
enum class MakeSkillMsgType;

class LifeSkillForingUI : public Component {
 public:
  void BindData(int composeID, int reelID);
  void RefreshData();
  // The make reply: the product's effect for this recipe, and a refresh in any case.
  void RefreshData(const Any& param);
  void ShowNeedMaterial();
  void SetReelItem(const Ptr<BagItem>& item);
  void SetMsgType(MakeSkillMsgType typeValue);

  void AddReel();
  void ShowReel();
  void AddReelSelRes(int index, const Any& data);
  void CloseAddReel();
  void OnToggelChange();
  void ToggleClicked();
  void ConfirmMake();

  bool isToggleOn() const;
  void isToggleOn(bool on);

  int ComposeConfigID() const { return composeConfigID; }
  int SelReelID() const { return selReelID; }
  MakeSkillMsgType MsgType() const { return msgType; }
  const List<Ptr<BagItem>>& ReelEntries() const { return addReelList; }

  Ref<BaseItemUi> showItem;
  Ref<sp2dUILabel> showName;
  Ref<ItemContainer> needContainer;
  Ref<CurrencyItemUI> currency;
  Ref<EnergryItemUI> needEnergry;
  Ref<Toggle> specialSel;
  Ref<MaterialItemUI> specialBagItem;
  Ref<sp2dUILabel> specialName;
  Ref<Node> specialEffect;
  Ref<Node> reelObj;
  Ref<Node> addObj;
  Ref<MaterialItemUI> addItem;
  Ref<ItemContainer> container;
  Ref<Button> makeButton;
  Ref<ItemContainer> foringContainer;
  Ref<LifeSkillForingItemInfo> itemInfo;
  Ref<Toggle> first;

 private:
  void OnShown() override;
  void OnReelTip(ItemOpType retnType, const Any& param);

  Ptr<MaterialItem> specialBagItemData;
  Ptr<MaterialItem> reelMakeBagItemData;
  int composeConfigID = 0;
  int selReelID = 0;
  MakeSkillMsgType msgType{};
  int currentReelID = 0;
  List<Ptr<BagItem>> addReelList;
};

// One attribute of the gear, from its least to its most.
class LifeSkillForingAttribute : public Object {
 public:
  int attriID = 0;
  int attriMinValue = 0;
  int attriMaxValue = 0;
  bool addAttri = false;
};

// The gear that the chosen reel makes, with its attribute ranges.
class LifeSkillForingItemInfo : public Component {
 public:
  void BindData(int composeID, int reelID, bool specialOn);
  const List<Ptr<LifeSkillForingAttribute>>& Attributes() const { return attributes; }

  Ref<BaseItemUi> item;
  Ref<sp2dUILabel> itemName;
  Ref<sp2dUILabel> level;
  Ref<ItemContainer> attriContainer;

 private:
  List<Ptr<LifeSkillForingAttribute>> attributes;
};

class LifeSkillForingAttributeUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> attribute;
};

// What the reel's material at its place is made of, and a button that makes one.
class LifeSkillForingComposeUI : public BaseItem {
 public:
  // The data is the reel's id.
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void ComposeBtn();
  // The compose recipe of the reel's material at that place, or 0.
  static int RecipeOf(int reelID, int index);

  MakeSkillMsgType MsgType() const { return msgType; }

  Ref<MaterialItemUI> materialItem;
  Ref<BaseItemUi> composeItem;
  Ref<CurrencyItemUI> currency;
  Ref<EnergryItemUI> needEnergry;
  Ref<Button> clickItem;

 private:
  MakeSkillMsgType msgType{};
};

// The energy a make takes against what the player has.
class EnergryItemUI : public Component {
 public:
  // True when the player has enough.
  bool BindData(int energyPerPiece, int count);
  static uint32_t CoutEnergry(int count, int energyPerPiece);

  Ref<sp2dUILabel> showEnergry;
};

// A reel in the forge panel's picker; its tip puts it in.
class LifeSkillMakeAddReelItemUI : public BaseItemUi {
 public:
  void ShowTip() override;
  void TipButtonEvent(ItemOpType retnType, const Any& param);

 private:
  // The panel whose picker holds the cell.
  Ref<LifeSkillForingUI> detailsUI() const;
};

}  // namespace kelm
