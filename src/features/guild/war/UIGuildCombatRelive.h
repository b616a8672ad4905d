// The relive window of the guild war, and of the instances that relive for a price: a countdown to the free relive,
// and a relive at once for diamonds.
#pragma once

#include <string>

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class sp2dUILabel;
class TimeUnit;

class UIGuildCombatRelive : public IWin {
 public:
  class ReliveParam : public IWinParam {
   public:
    int msgid = 100807;  // the countdown's text
    int time = 0;        // seconds to the free relive
    int cost = 0;        // the diamonds of a relive at once
  };

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void OnClickRelive();
  void OnClickDiamondRelive();
  void CountDown();
  void Relive(const Any& notice);

  Ref<sp2dUILabel> tip;
  Ref<sp2dUILabel> diamond;
  int t = 0;

 private:
  Ptr<ReliveParam> param;
  std::string format;
  Ref<TimeUnit> timer;
};

}  // namespace kelm
