// The window of the background download: its questions, its progress and its reward. It has no id; SubPackageMgr owns
// it.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/framework/alerts/AlertTypes.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class AlertCommonUi;
class BaseItemUi;
class ProgressBar;
class SubPackageParam;
class sp2dUILabel;

class SubPackageUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void Register() override;

  void ShowReward();
  void ShowProgress(float prg, float speed, int64_t left, int64_t all);

 private:
  void OnClose();
  void OnContinue();
  void OnPause();
  void OnReceive();

  void Ask(int message, AlertReturnType left, AlertReturnType right, bool closable, AlertCallback answered);
  void Offer();
  void AskForCarrierData();
  void AskToLeaveScene();
  void AskToRetry();
  void ShowRewardView();
  void ResumeAndClose();
  void AnswerAndClose(bool isContinue);

  Ref<AlertCommonUi> alertCommonObj;
  Ref<Node> rewardObj;
  Ref<ItemContainer> itemContainer;
  Ref<Node> continueBtn;
  Ref<Node> pauseBtn;
  Ref<Node> recvBtn;
  Ref<sp2dUILabel> labelObj;
  Ref<ProgressBar> jinduObj;

  Ptr<SubPackageParam> param;
};

// One item of the reward.
class SubPackageRewardItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

 private:
  Ref<BaseItemUi> rewardItem;
  Ref<Node> checkObj;  // The mark of a reward that has been received.
};

}  // namespace kelm
