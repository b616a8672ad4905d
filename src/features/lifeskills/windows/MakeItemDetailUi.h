// The details of a recipe in the make window: the product, the materials against the chosen count, the reel and the
// additive of a reel recipe, the gold and the energy. What falls short greys the make button, and a make sends
// without asking.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class CurrencyItemUI;
class ItemContainer;
class MakeBagItemData;
class MakeBagItemUI;
class NumInputPanel;
class Sprite;
class Toggle;
class sp2dUILabel;

class MakeItemDetailUi : public Component {
 public:
  void BindData(int composeID);
  void RefreshData();
  // The make reply.
  void RefreshData(const Any& param);
  void Clear();
  void ShowByType();
  void ShowNeedMaterial(int composeID);
  // The most makes that the gold, the energy and the materials held pay for.
  int GetMaxMakeNum();
  void SetReelObj();
  void ResetReelObj();
  void ShowEffect();
  void ToggleClicked();
  int GetConfigLength() const;
  void InputChange(const Any&) {}

  // The template's buttons.
  void AddReel();
  void CloseAddReel();
  void ConfirmMake();
  void Add();
  void Minus();
  void Max();
  void InputClicked();
  void CloseReelClicked();
  void ConfirmReelClicked();

  void AddReelSelRes(int index, const Any& param);
  void ContainerSelIndexRes(int index, const Any& data);
  void VerifyInput();

  int ComposeConfigID() const { return composeConfigID; }
  int SelItemID() const { return selItemID; }
  int CountNum() const { return countNum; }
  const List<Ptr<MakeBagItemData>>& NeedMeterials() const { return needMeterials; }

  Ref<BaseItemUi> showItem;
  Ref<ItemContainer> needContainer;
  Ref<BaseItemUi> addItem;
  Ref<Sprite> addEmptyBg;
  Ref<Sprite> addIconBg;
  Ref<Sprite> addBg;
  Ref<sp2dUILabel> addText;
  Ref<Node> itemTextObj;
  Ref<CurrencyItemUI> currency;
  Ref<sp2dUILabel> needEnergry;
  Ref<Node> countObj;
  Ref<Node> consumeTrans;
  Ref<Node> materials;
  Ref<Node> specialObj;
  Ref<Sprite> materialsBg;
  Ref<Toggle> specialSel;
  Ref<MakeBagItemUI> specialBagItem;
  Ref<MakeBagItemUI> reelMakeBagItem;
  Ref<Node> reelObj;
  Ref<Node> addObj;
  Ref<Button> button;
  Ref<sp2dUILabel> buttonText;
  Ref<ItemContainer> container;
  Ref<NumInputPanel> numPanel;
  Ref<sp2dUILabel> countInput;
  // Whether a reel recipe takes its reel by itself; the template sets it.
  bool showCurrentReel = false;

 private:
  void OnShown() override;
  void SetCount(int count);

  int selItemID = 0;
  int composeConfigID = 0;
  int countNum = 0;
  int needCold = 0;
  int needEnergryNum = 0;
  Ptr<MakeBagItemData> specialBagItemData;
  Ptr<MakeBagItemData> reelMakeBagItemData;
  List<Ptr<MakeBagItemData>> needMeterials;
  int currentReelID = 0;
  bool reelListed = false;  // a reel recipe whose reel the table describes
  List<Ptr<BagItem>> addReelList;
  Ptr<BagItem> selItem;
};

}  // namespace kelm
