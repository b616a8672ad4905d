// The reaction game (window 109): a row of grey symbols gives an order, the same symbols lie scattered as buttons,
// and the player presses them in that order before the bar runs out. The result goes once to the opener's callback:
// a wrong press, the time running out, or the window closing first all count as failure.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class ProgressBar;
class QteParam;
class Sprite;
class UIEffect;

// One symbol of the row, or one button.
class QteItem : public Object {
 public:
  int index = 0;  // which of the five symbols
  Vec3 pos = kZero;
  bool isGray = false;
};

class EscortQteBtnItemUI : public BaseItem {
 public:
  static constexpr std::string_view normalIcons[] = {"gonghui_icon7", "gonghui_icon8", "gonghui_icon9",
                                                     "gonghui_icon10", "gonghui_icon11"};
  static constexpr std::string_view grayIcons[] = {"gonghui_icon12", "gonghui_icon13", "gonghui_icon14",
                                                   "gonghui_icon15", "gonghui_icon16"};

  void BindData(const Any& data, int index) override;
  void bgBtn_OnClick();

  Ref<Node> bgBtn;  // the buttons have one, the row has none
  Ref<Sprite> iconObj;
  Ref<Node> effectPos;
};

class EscortQteUI : public IWin {
 public:
  bool Init() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  // Hidden, for whatever reason.
  void UnRegister() override;

  void SelIndexRes(int index, const Any& data);
  void JudgeError(int i);
  void ShowBtnEffect(int i);
  void ShowProgress(float dt);
  bool isOverlap(Vec3 a, Vec3 b) const;
  void InvokeClose();

  const List<Ptr<QteItem>>& ShownRow() const { return showList; }
  const List<Ptr<QteItem>>& Buttons() const { return clickList; }
  const List<int>& Order() const { return randomList; }
  bool Reported() const { return isRetn; }
  // A press in the first moment of a round was aimed at what stood there before it: at the last round's buttons, or
  // at the main screen under a window that had just closed. It is not judged.
  static constexpr float kFirstPressSeconds = 0.5f;
  bool TakesPresses() const { return showTime >= kFirstPressSeconds; }

  Vec2 centerPos{0, 0};
  Vec2 extent{200, 100};
  Vec2 oneSize{60, 60};
  Ref<ItemContainer> showItemContainer;
  Ref<ItemContainer> clickItemContainer;
  Ref<ProgressBar> progressBar;
  Ref<Node> failEffectPos;

 private:
  void Update() override;
  void Report(bool isSuccess);
  // Closes the window so long after now, in place of any closing already planned.
  void CloseAfter(float seconds);
  Vec3 FreePlace();

  Ref<UIEffect> btnEffect;
  bool isRetn = false;
  Ptr<QteParam> mParam;
  List<Ptr<QteItem>> showList;
  List<Ptr<QteItem>> clickList;
  List<int> randomList;
  int clickIndex = 0;
  float showTime = 0;
  // How long the window stays after its round was decided, and after each press that comes later; 0 before.
  float closeDelay = 0;
};

}  // namespace kelm
