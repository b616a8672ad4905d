// The details of one recipe on the make page: the product, the materials needed against those held, the gold and
// energy of the chosen count, the reel of a reel recipe with its additive, and the formula still to learn. It finds
// the worst shortfall, asks before making below the recipe's level, and sends the make.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class CurrencyItemUI;
class ItemContainer;
class MaterialItem;
class MaterialItemUI;
class NumInputPanel;
class Toggle;
class sp2dUILabel;
enum class ItemOpType;
enum class MakeSkillMsgType;

class LifeSkillMakeDetailsUI : public Component {
 public:
  void BindData(int composeID, int selReelID);
  void RefreshData(int selReelID);
  // The make reply, whichever recipe it names.
  void RefreshData(const Any& param);
  void Clear();
  void ShowByType();
  void ShowNeedMaterial(int selReelID);
  void SetMsgType(MakeSkillMsgType typeValue);
  void ShortOf(const Ptr<MaterialItem>& material);
  void SetReelItem(const Ptr<BagItem>& item);
  void ResetReelObj();
  void ShowEffect();

  // The reel slot and its picker.
  void AddReel();
  void ShowReel();
  void AddReelSelRes(int index, const Any& param);
  void CloseAddReel();

  void Add();
  void Minus();
  void InputClicked();
  void VerifyInput();

  void OnToggelChange();
  void ToggleClicked();
  void ConfirmMake();

  int ComposeConfigID() const { return composeConfigID; }
  int SelItemID() const { return selItemID; }
  int CountNum() const { return countNum; }
  MakeSkillMsgType MsgType() const { return msgType; }

  Ref<BaseItemUi> showItem;
  Ref<sp2dUILabel> showName;
  Ref<ItemContainer> needContainer;
  Ref<CurrencyItemUI> currency;
  Ref<sp2dUILabel> needEnergry;
  Ref<Node> countObj;
  Ref<Node> specialObj;
  Ref<Toggle> specialSel;
  Ref<MaterialItemUI> specialBagItem;
  Ref<Node> specialEffect;
  Ref<Node> reelObj;
  Ref<Node> addObj;
  Ref<MaterialItemUI> addItem;
  Ref<NumInputPanel> numPanel;
  Ref<sp2dUILabel> countInput;
  Ref<ItemContainer> container;
  Ref<Node> formulaObj;
  Ref<BaseItemUi> formulaItem;
  Ref<Toggle> first;

 private:
  void OnShown() override;
  void OnReelTip(ItemOpType retnType, const Any& param);
  void SetCount(int count);
  void Send(int count);

  int composeConfigID = 0;
  int selItemID = 0;
  int countNum = 0;
  int needCold = 0;
  int needEnergryNum = 0;
  Ptr<MaterialItem> specialBagItemData;
  Ptr<MaterialItem> reelMakeBagItemData;
  int currentReelID = 0;
  bool showCurrentReel = false;
  List<Ptr<BagItem>> addReelList;
  MakeSkillMsgType msgType{};
  Ptr<MaterialItem> shortMaterial;  // the first material that falls short, which the refusal names
};

}  // namespace kelm
