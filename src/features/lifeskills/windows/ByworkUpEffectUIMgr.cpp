/*
 * Shows the level-up picture of a skill and fades it out step by step on a repeating timer. Open
 * starts the fade, then sets the picture through BindData. Each tick of onTweenFadeOut lowers the
 * alpha of the three sprites, and once the steps are used up it calls TweenFadeOut with a negative
 * time, which frees the timer and closes the window.
 */
#include "features/lifeskills/windows/ByworkUpEffectUIMgr.h"

#include "core/motion/Transitions.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr float kFadeSeconds = 1;
// A tick every 0.1 seconds makes 10 a second, so this value and the next must change together.
constexpr float kStep = 0.1f;
constexpr int kStepsPerSecond = 10;

constexpr const char* kCollectPictures[] = {"texiao_caiy", "texiao_wak", "texiao_cuid", "texiao_shoul"};
constexpr const char* kMakePictures[] = {"texiao_zhuz", "texiao_fengr", "texiao_yej", "texiao_pengr", "texiao_zhiy"};

}  // namespace

COMPONENT(ByworkUpEffectUIMgr, IWin, FIELDS(m_Bg, m_UpEffect, m_ByworkEffect));

std::string ByworkUpEffectUIMgr::getEffectSpr(int classification, int type) {
  // Types count from 1: classification 1 with type 2 reads index 1, texiao_wak.
  const int index = type - 1;
  if (classification == 1 && index >= 0 && index < static_cast<int>(std::size(kCollectPictures))) {
    return kCollectPictures[index];
  }
  if (classification == 2 && index >= 0 && index < static_cast<int>(std::size(kMakePictures))) {
    return kMakePictures[index];
  }
  return {};
}

void ByworkUpEffectUIMgr::Open(const Ptr<IWinParam>& winParam) {
  // Stopping a fade that still runs also closes the window through UIMgr, so this has to come
  // before IWin::Open.
  TweenFadeOut(kFadeSeconds);
  if (const auto param = As<BywokParam>(winParam)) BindData(*param);
  IWin::Open(winParam);
}

void ByworkUpEffectUIMgr::Close() {
  TweenFadeOut(-1);
  IWin::Close();
}

void ByworkUpEffectUIMgr::BindData(const BywokParam& param) {
  UIUtility::SetCommonIcon(m_ByworkEffect, getEffectSpr(param.m_classification, param.m_ByWorkType));
}

void ByworkUpEffectUIMgr::TweenFadeOut(float seconds) {
  if (m_TweenFadeOutUnit) {
    GameTimer::Inst().FreeTimer(m_TweenFadeOutUnit);
    UIMgr::Inst().Close(WinID::ByworkUpEffect);
  }
  if (seconds < 0) return;
  m_TweenFadeOut_Alpha = 1;
  SetAlpha(m_TweenFadeOut_Alpha);
  m_TweenFadeOut_c = 0;
  m_TweenFadeOut_max = seconds * kStepsPerSecond;
  m_TweenFadeOutUnit = GameTimer::Inst().CreateTimer({this, &ByworkUpEffectUIMgr::onTweenFadeOut}, kStep, kStep);
}

void ByworkUpEffectUIMgr::onTweenFadeOut() {
  if (m_TweenFadeOut_c >= m_TweenFadeOut_max) return TweenFadeOut(-1);
  const float eased =
      Transitions::quad_easeIn(m_TweenFadeOut_c, m_TweenFadeOut_start, m_TweenFadeOut_max, m_TweenFadeOut_max);
  // The eased value rises from 0 towards the number of steps, so dividing by that number gives the
  // share already faded. With 10 steps, step 5 gives 2.5 and an alpha of 0.75.
  m_TweenFadeOut_Alpha = 1 - eased / m_TweenFadeOut_max;
  SetAlpha(m_TweenFadeOut_Alpha);
  ++m_TweenFadeOut_c;
}

void ByworkUpEffectUIMgr::SetAlpha(float alpha) {
  for (const Ref<Sprite>& sprite : {m_Bg, m_UpEffect, m_ByworkEffect}) {
    if (sprite) sprite->SetAlpha(alpha);
  }
}

}  // namespace kelm
