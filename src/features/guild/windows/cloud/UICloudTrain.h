// The entry window of the guild's cloud train (66), the timed guild dungeon: its opening hours and count-down, the
// guild's reward box with its score, the way to the ranks and to the boxes, and the way in while it runs.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class CloudTrainReward;
class ProgressBar;
class sp2dUILabel;

class UICloudTrain : public IWin {
 public:
  static constexpr int activityId = 530200005;
  static constexpr int guidanceId = 170900003;  // the guide row whose opening hours the window shows

  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  void UnRegister() override;

  void CloseUI();
  void InitView();
  void SetBoxProgress();
  void InitTimeView();
  void CountDownTime();
  void EnableEnter();
  void DisableEnter();
  void UIEvent(const Any& data);
  void ReFresh();
  void RankEvent();
  void EnterEvent();
  void GetRewardEvent();

  Ref<Button> BEnter;
  Ref<sp2dUILabel> LOpenTime;
  Ref<sp2dUILabel> LDownTime;
  Ref<Node> LTimeEndDes;
  Ref<Node> LTimeOpenDes;
  Ref<Node> LOverDes;
  Ref<Node> LEnter;
  Ref<Node> LClear;
  Ref<sp2dUILabel> LBoxLevel;
  Ref<sp2dUILabel> LBoxExp;
  Ref<ProgressBar> ProgressBar;
  Ref<CloudTrainReward> PReward;
  std::string LBoxLevelStr;
  std::string LBoxExpStr;
  uint32_t initTime = 0;
  uint32_t initLeftTime = 0;
  uint32_t realLeftTime = 0;
};

}  // namespace kelm
