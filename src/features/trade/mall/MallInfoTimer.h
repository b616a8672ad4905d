// The count-down of a mall offer's sale or refresh time. It starts when the time of its offer arrives, counts down
// every frame, and one second after reaching nothing asks for the offer's page again.
#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/parts/CountDown.h"

namespace kelm {

class MallInfoItem;
class sp2dUILabel;

class MallInfoTimer : public CountDown {
 public:
  enum TimeType { none = 0, limitTime = 1, refreshTime = 2 };

  void Init(const Ptr<MallInfoItem>& offer, const std::string& prefix);
  void SetEnable(bool enabled);
  void RefreshMall(const Any& change);
  void SetData(const Any& offer);
  void RefreshDataTime();

  // A TimeType.
  int m_timeType = none;
  Ref<sp2dUILabel> time;
  // Seconds left; -1 while idle.
  int32_t timeNum = -1;

 private:
  void OnShown() override;
  void Update() override;
  void ShowTimer();
  void AskAgain();
  int64_t RemainingMilliseconds() const;

  Ptr<MallInfoItem> m_Data;
  std::string add;
  uint64_t curTime = 0;
  // The seconds the server sent, kept whole: a sale of a month is more milliseconds than 32 bits hold.
  int64_t distanceTime = 0;
};

}  // namespace kelm
