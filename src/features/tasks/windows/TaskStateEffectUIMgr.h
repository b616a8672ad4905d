// The finish effect of a task: a banner with its word, faded out over one second.
#pragma once

#include "base/Ref.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Sprite;
class TimeUnit;

class TaskStateEffectUIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;

  // Starts the fade over r seconds, or with r negative stops it.
  void TweenFadeOut(float r);
  float opacity() const { return m_TweenFadeOut_Alpha; }

 private:
  void onTweenFadeOut();
  void SetOpacity(float alpha);

  Ref<Sprite> m_Bg;
  Ref<Sprite> m_CompleteEffectWord;
  Ref<TimeUnit> m_TweenFadeOutUnit;
  float m_TweenFadeOut_c = 0;
  float m_TweenFadeOut_start = 0;
  float m_TweenFadeOut_max = 1;
  float m_TweenFadeOut_Alpha = 1;
};

}  // namespace kelm
