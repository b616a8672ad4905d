// Rolls a number from one value to another, in real time.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"

namespace kelm {

class TimeUnit;

class NumberScroll : public Object {
 public:
  using ChangeData = Delegate<void(int num, bool isend)>;

  // A roll that interrupts another goes on at that one's rate, and still ends on its own target.
  void Init(int baseNum, int targetNum, float time, ChangeData changeDataRetn);
  void SetEnd();
  int GetTargetNum() const { return mTargetNum; }
  int GetBaseNum() const { return mBaseNum; }
  bool IsEnd() const { return mScrollEnd; }

 private:
  void Tick();

  int mBaseNum = 0;
  int mTargetNum = 0;
  bool mScrollEnd = false;
  ChangeData mChangeDataRetn;
  float m_fMaxTime = 0;
  double m_fCurTime = 0;  // When the roll began.
  float m_fUnit = 0;      // A second's worth.
  Ref<TimeUnit> m_qtimer;
};

}  // namespace kelm
