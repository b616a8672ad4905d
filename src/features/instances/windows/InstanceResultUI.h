// The end of an instance: the win panel counts down to the exit, or to the next tower floor or ladder stage; the fail
// panel counts ten seconds to the exit. Either end may be hurried by the background or the close button.
#pragma once

#include "base/Delegate.h"
#include "ui/framework/IWin.h"

namespace kelm {

class sp2dUILabel;
class Button;
class InstanceResultData;

class InstanceResultParam : public IWinParam {
 public:
  bool isShowDrop = false;
};

// What both panels are: a line that counts the seconds left, once a second while the panel is shown, and the
// window's hooks for when the count begins and when it runs out.
class InstanceCountDown : public Component {
 public:
  void CancelInvoke();
  // Shows the seconds left; when none are, stops and calls timeRes.
  virtual void TimeShow() {}

  Ref<sp2dUILabel> descObj;
  Ptr<InstanceResultData> mData;
  Delegate<void()> timeRes;
  Delegate<void()> timeBeginRes;

 protected:
  // Counts from `delay` seconds on, unless it counts already.
  void Count(float delay);
  bool Counting();
};

// The win panel.
class InstanceWinUI : public InstanceCountDown {
 public:
  void SetData(const Ptr<InstanceResultData>& data);
  void TimeBegin();
  void TimeShow() override;
  void Reshow();
  void closeBtn_OnClick();

  Ref<Node> normalTitleObj;
  Ref<Node> towerContinueTitleObj;
  Ref<Button> closeBtn;
  Ref<sp2dUILabel> clearedObj;
  Ref<sp2dUILabel> continueTitleObj;
  Ref<sp2dUILabel> continueBtnText;
};

// The fail panel.
class InstanceFailUI : public InstanceCountDown {
 public:
  void SetData(const Ptr<InstanceResultData>& data);
  void TimeBegin();
  void TimeShow() override;
};

class InstanceResultUI : public IWin {
 public:
  bool Init() override;
  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  void Close() override;
  void Register() override;
  void UnRegister() override;
  void LeaveCallback(const Any& change);
  void ShowDropData();
  void DelayShow();
  void bgBtn_OnClick();
  void towerContinueBtn();
  void TimeBegin();
  void TimeEnd();
  void TimeEnd1();
  // The damage panel, from the win panel's button.
  void hurtBtn_OnClick();

  Ref<InstanceWinUI> winObj;
  Ref<InstanceFailUI> failObj;
  Ref<Node> hurtObj;
  bool isBegin = false;
};

}  // namespace kelm
