// The pages of the seven-day window, one for each kind of target: a login reward, an instance to clear with its
// panel, a list of goals, and an item on sale. Each sets its claim or buy button from the goal's status and day.
#pragma once

#include <string>

#include "base/List.h"
#include "features/instances/windows/GuideUI.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CurrencyItemUI;
class InstanceItem;
class ItemContainer;
class PicLoadUI;
class RotateActor;
class SevenDaysChildItem;
class SevenDaysInstanceDetailsUI;
class Sprite;
class sp2dUILabel;
enum class AlertReturnType;

class SevenDaysType1 : public Component {
 public:
  void BindData(const Ptr<SevenDaysChildItem>& goal);
  void RecieveReward();

 private:
  Ref<ItemContainer> container;
  Ref<Button> button;
  Ref<sp2dUILabel> buttonTxt;
  int configID = 0;
};

class SevenDaysType2 : public Component {
 public:
  void BindData(const Ptr<SevenDaysChildItem>& goal);
  void RecieveButton();

 private:
  Ref<sp2dUILabel> title;
  Ref<PicLoadUI> titleBg;
  Ref<PicLoadUI> titleBgBig;
  Ref<sp2dUILabel> name;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> fightforce;
  Ref<sp2dUILabel> location;
  Ref<ItemContainer> container;
  Ref<Button> button;
  Ref<sp2dUILabel> buttonTxt;
  Ref<SevenDaysInstanceDetailsUI> detailUI;
  std::string path = "UI/Texture/GenerailActivity/";
  int configID = 0;
  Ptr<SevenDaysChildItem> childItem;
};

class SevenDaysType3 : public Component {
 public:
  void BindData(int targetID, const List<Ptr<SevenDaysChildItem>>& goals);

 private:
  Ref<sp2dUILabel> title;
  Ref<ItemContainer> container;
};

// One goal of a list: what it asks, how far the player is, its rewards and its claim button.
class SevenDaysNormalItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void RecieveButton();

 private:
  Ref<sp2dUILabel> name;
  Ref<sp2dUILabel> count;
  Ref<Button> button;
  Ref<sp2dUILabel> buttonTxt;
  Ref<Node> sprGot;
  Ref<ItemContainer> rewardContainer;
  int configID = 0;
};

class SevenDaysType4 : public Component {
 public:
  void BindData(const Ptr<SevenDaysChildItem>& goal);
  // Asks the player to confirm the price; nothing reaches the server without the pay answer.
  void RequestBuy();
  void MallRetn(AlertReturnType answer);
  // The number word of a discount of 1 to 9, or nothing.
  static std::string GetDiscountString(int discount);

  int modelIndex = -1;
  std::string curMallName;

 private:
  void OnHidden() override;
  void RemoveModel();
  void ShowGoods(int itemType, int item);

  Ref<CurrencyItemUI> diamond;
  Ref<PicLoadUI> pic;
  Ref<Button> button;
  Ref<sp2dUILabel> buttonTxt;
  Ref<RotateActor> rotateActor;
  Ref<sp2dUILabel> discount;
  Ref<Node> discountObj;
  Ref<Node> model;
  Ref<ItemContainer> container;
  int configID = 0;
  std::string path = "UI/Texture/";
};

// The instance panel of the instance page: the way there, a team, and back.
class SevenDaysInstanceDetailsUI : public InstanceGuideDetailUI {
 public:
  void Show(const Ptr<InstanceItem>& shown);
  void goBtn_OnClick();
  void CloseRetn(bool found);
  void closeBtn_OnClick();

  Ptr<InstanceItem> item;

 private:
  void OnCreated() override;

  Ref<Button> closeBtn;
  Ref<Button> goBtn;
  Ref<Button> teamBtn;
};

}  // namespace kelm
