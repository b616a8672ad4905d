// The level-up picture of a life skill: it shows at full strength over the screen and fades out by itself in about a
// second. Another level-up while it fades starts it again with the new skill's picture.
#pragma once

#include <string>

#include "ui/framework/IWin.h"

namespace kelm {

class Sprite;
class TimeUnit;

class BywokParam : public IWinParam {
 public:
  int m_classification = 0;  // 1 a gathering, 2 a making
  int m_ByWorkType = 0;      // its type within the kind
};

class ByworkUpEffectUIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void BindData(const BywokParam& param);
  // Starts a fade of that many seconds after stopping the one that runs; a negative time only stops it.
  void TweenFadeOut(float seconds);
  // The picture of a kind and type of skill; empty for any other.
  static std::string getEffectSpr(int classification, int type);

  Ref<Sprite> m_Bg;
  Ref<Sprite> m_UpEffect;
  Ref<Sprite> m_ByworkEffect;

 private:
  void onTweenFadeOut();
  void SetAlpha(float alpha);

  Ref<TimeUnit> m_TweenFadeOutUnit;
  float m_TweenFadeOut_c = 0;
  float m_TweenFadeOut_start = 0;
  float m_TweenFadeOut_max = 1;
  float m_TweenFadeOut_Alpha = 1;
};

}  // namespace kelm
