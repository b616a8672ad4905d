// The duel's ready window: the two fighters slide in from above and below, then a count-down runs.
#pragma once

#include "core/time/TimeUnit.h"
#include "engine/animation/Ease.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ArenaItemUI;
class Sprite;

class UICompetitionReady : public IWin {
 public:
  static constexpr const char* countdownSprite = "qiecuo_sz";

  void Open(const Ptr<IWinParam>& winParam) override;

  void SetCountDown(int second);
  void StartAnimation();
  void ShowCountDown(bool shown);
  void OnAnimationDone();
  void Counting();

  float animationTime = 0.5f;
  Ease easetype = Ease::InBack;
  int countSecond = 5;

 private:
  void UnRegister() override;

  Ref<Node> left;
  Ref<Node> right;
  Ref<Node> vs;
  Ref<Sprite> countdown;
  Ref<ArenaItemUI> myInfo;
  Ref<ArenaItemUI> otherInfo;
  Ref<TimeUnit> timer;
};

}  // namespace kelm
