// The cards at an instance's end: their faces for two seconds, then they turn over with an effect, and the player
// picks one.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Ref.h"
#include "core/time/TimeUnit.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class CurrencyItemUI;
class ItemContainer;
class UIEffect;
class sp2dUILabel;

class InstanceFlopUI : public Component {
 public:
  static constexpr float kFaceSeconds = 2;
  static constexpr float kTurnSeconds = 2;

  void SetData(const List<Ptr<BagItem>>& items);
  void ShowBack1();
  void ShowBack2();
  void ShowBack();
  void bgBtn_OnClick();
  void ItemSelRes(int index, const Any& data);

  bool isClicked = false;
  int mSelIndex = -1;
  bool isShowBack = false;
  Delegate<void()> FlopEndRetn;

 private:
  void OnCreated() override;
  void OnShown() override;
  // Listens to the instance's event, though no code concerns the cards.
  void InstanceRes(const Any& change);

  Ref<ItemContainer> itemContainer;
  Ref<Node> effectObj;
  int flopindex = 0;
  Ref<UIEffect> uiEffect;
  List<Ptr<BagItem>> mlist;
};

class InstanceFlopItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void ShowFront(const Ptr<BagItem>& item);
  void ShowBack();
  void ShowFlopIndex(int index);
  void bgBtn_OnClick();

 private:
  void OnCreated() override;

  Ref<BaseItemUi> itemObj;
  Ref<Node> frontObj;
  Ref<Node> backObj;
  Ref<CurrencyItemUI> goldObj;
  Ref<sp2dUILabel> dimaondObj;
  Ref<Node> freeObj;
};

// A row of stars that light one after another.
class InstanceStarUI : public Component {
 public:
  static constexpr float kStep = 0.2f;

  void SetStarsCount(int count);
  void ShowTempCount();
  void ShowEffect();

  int EffectIndex = 0;
  int MaxCount = 0;
  int curIndex = 0;

 private:
  void OnHidden() override;

  List<Ref<Node>> normalObjs;
  Ref<TimeUnit> timer;
};

}  // namespace kelm
