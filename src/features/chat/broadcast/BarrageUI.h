// The barrage: the team's chat lines fly across the screen from right to left, up to four at once, each in a lane of
// its own. A lane takes its next line as soon as the end of the last one has cleared the starting point.
#pragma once

#include <array>

#include "ui/framework/IWin.h"

namespace kelm {

class BarrageMoveItemUI;

class BarrageUI : public IWin {
 public:
  static constexpr int kLanes = 4;

  void Open(const Ptr<IWinParam>& winParam) override;
  // The window goes: the next opening starts with fresh lanes.
  void Close() override;
  bool Init() override;

  // Launches the next line, if a lane is free.
  void Show();
  // -1 when none is free.
  int GetCurrentIndex() const;
  void SetCurrentState(int lane, bool idle);
  bool VerifyState() const;
  List<int>& StackIndex();

 private:
  void FirstShow();
  void Update() override;

  Ref<BarrageMoveItemUI> moveObj;
  bool destroyFlag = false;
  std::array<bool, kLanes> state{true, true, true, true};  // idle
  std::array<float, kLanes> time{};                        // until the lane is free again
  List<int> stack_index{0, 1, 2, 3};                       // the free lanes, in the order of their use
};

}  // namespace kelm
