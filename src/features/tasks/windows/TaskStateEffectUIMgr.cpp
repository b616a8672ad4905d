/*
 * Plays a fade on two sprites and closes its own window when the fade ends. Open starts a
 * repeating timer through TweenFadeOut, and onTweenFadeOut lowers the opacity a step per tick.
 * Both the last tick and Close stop the timer through TweenFadeOut(-1).
 */
#include "features/tasks/windows/TaskStateEffectUIMgr.h"

#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

constexpr float kStep = 0.1f;  // seconds between two fade steps

// (t/d)² × c + b
float QuadEaseIn(float t, float b, float c, float d) {
  const float x = d == 0 ? 1 : t / d;
  return x * x * c + b;
}

}  // namespace

COMPONENT(TaskStateEffectUIMgr, IWin, FIELDS(m_Bg, m_CompleteEffectWord));

bool TaskStateEffectUIMgr::Init() {
  ReSet();
  return true;
}

bool TaskStateEffectUIMgr::UnInit() {
  ReSet();
  return true;
}

void TaskStateEffectUIMgr::Open(const Ptr<IWinParam>& param) {
  TweenFadeOut(1);
  IWin::Open(param);
}

void TaskStateEffectUIMgr::Close() {
  TweenFadeOut(-1);
  IWin::Close();
}

void TaskStateEffectUIMgr::TweenFadeOut(float r) {
  // A fade still running is ended first, so two timers never drive the same counter.
  if (m_TweenFadeOutUnit) {
    GameTimer::Inst().FreeTimer(m_TweenFadeOutUnit);
    UIMgr::Inst().Close(WinID::TaskStateEffect);
  }
  if (r < 0) return;
  SetOpacity(1);
  m_TweenFadeOut_c = 0;
  // Counted in steps of kStep, so 1 second gives 10; a change to kStep needs this factor changed
  // too.
  m_TweenFadeOut_max = r * 10;
  m_TweenFadeOutUnit = GameTimer::Inst().CreateTimer({this, &TaskStateEffectUIMgr::onTweenFadeOut}, kStep, kStep);
}

void TaskStateEffectUIMgr::onTweenFadeOut() {
  if (m_TweenFadeOut_c >= m_TweenFadeOut_max) {
    TweenFadeOut(-1);
    return;
  }
  // With 10 steps, step 5 gives v = 2.5 and opacity 0.75, step 9 gives 0.19: slow at first, then
  // faster.
  const float v = QuadEaseIn(m_TweenFadeOut_c, m_TweenFadeOut_start, m_TweenFadeOut_max, m_TweenFadeOut_max);
  SetOpacity(m_TweenFadeOut_max == 0 ? 0 : 1 - v / m_TweenFadeOut_max);
  m_TweenFadeOut_c += 1;
}

void TaskStateEffectUIMgr::SetOpacity(float alpha) {
  m_TweenFadeOut_Alpha = alpha;
  if (m_Bg) m_Bg->SetAlpha(alpha);
  if (m_CompleteEffectWord) m_CompleteEffectWord->SetAlpha(alpha);
}

}  // namespace kelm
