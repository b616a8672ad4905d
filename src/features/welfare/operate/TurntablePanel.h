// The lucky wheel of the events window: fourteen slots drawn from a reward box, one spin or five for diamonds. The
// server picks the slot of every spin; the page runs a pointer round the wheel to each, blinks it, puts its item in
// the bag with a gain tip, and ends with a dialog that offers to spin again. Paid spins count towards an extra reward,
// and a switch skips the animation.
#pragma once

#include <string>

#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class sp2dUILabel;

// A slot of the wheel.
class TurntableItem : public Component {
 public:
  void Init(const Ptr<BagItem>& item);
  void HighLight();
  void Normal();

  Ptr<BagItem> Item() const { return mItem; }

 private:
  Ref<BaseItemUi> BItem;
  Ref<Node> HL;
  Ref<sp2dUILabel> LName;
  Ptr<BagItem> mItem;
};

// What the spins gave, with the bonus box of their kind, and the buttons to spin again.
class TurntableDialog : public SBasePanel {
 public:
  void InitData(int mode, const List<Ref<BaseItemUi>>& rewards);
  void SingleEvent();
  void MultipleEvent();
  void Close();

  Delegate<void()> SingleAction;
  Delegate<void()> MultipleAction;

 protected:
  void InitComponent() override;

 private:
  Ref<Button> BConfirm;
  Ref<Button> BSingle;
  Ref<Button> BMultiple;
  List<Ref<BaseItemUi>> Items;
  Ref<BaseItemUi> BaseItem;
  List<Ref<sp2dUILabel>> LGold;
  List<Ref<sp2dUILabel>> LName;
  Ref<sp2dUILabel> LSingleNum;
  Ref<sp2dUILabel> LMultipleNum;
};

class TurntablePanel : public SBasePanel {
 public:
  enum class TurntableMode { Single = 0, Multiple = 1 };

  // Shared by every wheel for as long as the program runs.
  static inline bool noAni = false;

  void InitItemState();
  void ShowBtnPanel();
  void ShowItemPanel();
  void InitExtInfo();
  void ItemNormal(int slot);
  void ItemHighLight(int slot);
  void BuildAgentEndIndex();
  void AddToBag(int index);
  void ShowDialog();
  void PlayOver();
  void FlashOver();
  void TurntableResult();
  void SingleEvent();
  void MultipleEvent();
  void NoAniEvent();
  void ExtGetEvent();
  void InitPlay();
  void Play();
  void ReconnectedEvent(const Any& obj);

  // The pointer's goal in steps from slot 0: the slot, or a lap further when it is fewer than five slots ahead.
  static int EndIndexOf(int current, int slot, int slots);

  int CurrentSlot() const { return CurrentIndex; }
  bool Animating() const { return InAnimation || InFlash; }

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Update() override;
  void Spin(bool five);
  // Binds a result slot to the item of a wheel slot, and tells the player of the gain.
  void ShowResult(int resultSlot, uint32_t wheelSlot, bool show);
  // The spin's slots that the wheel has, in order; a slot off the wheel is no result.
  List<uint32_t> SpinSlots() const;

  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LTimeDes;
  List<Ref<TurntableItem>> Items;
  Ref<Node> Block;
  Ref<Button> BSingle;
  Ref<Button> BMultiple;
  Ref<TurntableDialog> Dialog;
  Ref<sp2dUILabel> LCurrentHave;
  Ref<sp2dUILabel> LSingleNum;
  Ref<sp2dUILabel> LMultipleNum;
  Ref<Node> BtnPanel;
  Ref<Node> ItemPanel;
  List<Ref<BaseItemUi>> RewardItems;
  Ref<sp2dUILabel> LNextNum;
  Ref<BaseItemUi> BExtItem;
  Ref<Button> BExtGet;
  Ref<sp2dUILabel> LExtGet;
  Ref<Node> Point;
  Ref<Button> NoAniBtn;
  Ref<sp2dUILabel> NoAniLabel;
  Ref<Node> NoAniHook;

  int CurrentIndex = 0;
  int AgentEndIndex = 9;
  int AgentIndex = 0;
  int Num = 14;
  float Step = 10;
  float Agent = 0;
  float Speed = 200;
  bool InAnimation = false;
  bool InFlash = false;
  float FlashRate = 0.1f;
  float FlashTime = 0;
  int FlashCount = 0;
  bool FlashFlag = true;
  int MultipleIndex = 0;
  int ConditionId = 0;
  TurntableMode CurrentMode = TurntableMode::Single;
  int mSingleNum = 0;
  int mMultipleNum = 0;
  std::string LCurrentHaveStr;
  std::string LTimeDesStr;
};

}  // namespace kelm
