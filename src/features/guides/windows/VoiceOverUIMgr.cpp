/*
 * Plays a queue of chat rows as narration. ShowVoiceOver hands the ids to the open window or opens
 * it with them; UpdateVoiceOverInfo then starts a routine that, a frame later, replaces the queue
 * and calls NextData. NextData lays out one line and starts the timer, Tick fades it and calls
 * NextData when its life is over, and an empty queue closes the window.
 */
#include "features/guides/windows/VoiceOverUIMgr.h"

#include "config/ConfigMgr.h"
#include "config/tables/Chat.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"

namespace kelm {

COMPONENT(VoiceOverUIMgr, IWin, FIELDS(m_bg, m_content, m_tempContent));

namespace {

constexpr float kTick = 0.1f;
constexpr float kDefaultFade = 0.3f;
constexpr float kLongestFade = 0.5f;
constexpr int kShortestLineMs = 1000;

}  // namespace

void VoiceOverUIMgr::ShowVoiceOver(const List<int>& lineIds) {
  if (lineIds.IsEmpty()) return;
  if (UIMgr::Inst().GetWinShow(WinID::VoiceOver) && _script) return _script->UpdateVoiceOverInfo(lineIds);
  const auto param = New<VoiceOverWinParam>();
  param->datas = lineIds;
  UIMgr::Inst().Open(WinID::VoiceOver, param);
}

void VoiceOverUIMgr::OnCreated() {
  IWin::OnCreated();
  _script = Ref<VoiceOverUIMgr>(this);
}

void VoiceOverUIMgr::OnDestroyed() {
  ClearData();
  // Cleared only if it still points here, so that a newer window keeps its place.
  if (_script == Ref<VoiceOverUIMgr>(this)) _script = nullptr;
  IWin::OnDestroyed();
}

bool VoiceOverUIMgr::Init() {
  ReSet();
  return true;
}

bool VoiceOverUIMgr::UnInit() {
  ReSet();
  return true;
}

void VoiceOverUIMgr::Open(const Ptr<IWinParam>& winParam) {
  const Ptr<VoiceOverWinParam> param = As<VoiceOverWinParam>(winParam);
  if (!param || param->datas.IsEmpty()) return UIMgr::Inst().Close(WinID::VoiceOver);
  IWin::Open(winParam);
  UpdateVoiceOverInfo(param->datas);
}

void VoiceOverUIMgr::Close() {
  ClearData();
  IWin::Close();
}

void VoiceOverUIMgr::UpdateVoiceOverInfo(const List<int>& lineIds) {
  // A start that still waits for its frame is dropped, so of two calls in one frame only the later
  // list plays.
  if (m_starting) StopRoutine(m_starting);
  m_starting = StartRoutine(ExecuteData(lineIds));
}

// The list is taken by value because the routine outlives the call: a reference could dangle after
// the first wait.
Routine VoiceOverUIMgr::ExecuteData(List<int> lineIds) {
  co_await WaitFrame();
  // A fade of 0.8 becomes 0.3, while 0 is kept and means no fade.
  if (fadeOutTime < 0 || fadeOutTime > kLongestFade) fadeOutTime = kDefaultFade;
  ClearData();
  voiceOverData.AddAll(lineIds);
  NextData();
}

void VoiceOverUIMgr::NextData() {
  if (voiceOverData.IsEmpty()) {
    GameTimer::Inst().FreeTimer(m_timer);
    if (UIMgr::Inst().GetWinShow(WinID::VoiceOver)) UIMgr::Inst().Close(WinID::VoiceOver);
    return;
  }
  const int id = voiceOverData.RemoveAt(0);
  const auto row = ConfigMgr::GetChatInformationCfg(id);
  // Hidden before the text changes, so that the new line does not appear at the old line's alpha.
  SetContentAlpha(0);
  // Life stays 0 for a missing row or one of 1000 ms or less, and the first Tick then goes on to
  // the next line. A row of 2500 ms gets a life of 2.
  float life = 0;
  if (row && row->time > kShortestLineMs) {
    m_content->SetText(row->content);
    m_tempContent->SetText(row->content);
    // The hidden label is measured in place of the shown one. Both are shifted by the text's
    // centre, and the panel takes its height plus the margin: 40 high with 26.8 gives 66.8.
    const Bounds bounds = UIUtility::GetRendererBoundsInChildren(m_tempContent->GetNode());
    const Ref<Node> measured = m_tempContent->GetNode();
    const Vec3 tempAt = measured->LocalPosition();
    measured->SetLocalPosition({-bounds.center.x, tempAt.y, tempAt.z});
    const Ref<Node> shown = m_content->GetNode();
    shown->SetLocalPosition({-bounds.center.x, shown->LocalPosition().y, tempAt.z});
    m_bg->SetDimensions({m_bg->Dimensions().x, bounds.size.y + offsetUpOrDown});
    // Whole seconds: what is left over is dropped.
    life = static_cast<float>(row->time / 1000);
  }
  StartTimer(life);
}

void VoiceOverUIMgr::StartTimer(float life) {
  GameTimer::Inst().FreeTimer(m_timer);
  if (life < 0) return;
  m_max = life;
  m_cur = 0;
  m_ticks = 0;
  m_timer = GameTimer::Inst().CreateTimer({this, &VoiceOverUIMgr::Tick}, 0, kTick);
}

void VoiceOverUIMgr::Tick() {
  // With a life of 3 and a fade of 0.3, alpha is about 0.33 at 0.1 s, 1 at 1 s and about 0.67 at
  // 2.8 s.
  if (m_cur >= m_max) return NextData();
  const float f = fadeOutTime;
  float alpha = 1;
  // A fade of no length shows the line at once and for its whole time.
  if (f <= 0) {
    alpha = 1;
  } else if (m_cur >= 0 && m_cur < f) {
    alpha = m_cur / f;
  } else if (m_cur > f && m_cur < m_max - f) {
    alpha = 1;
  } else {
    alpha = (m_max - m_cur) / f;
  }
  SetContentAlpha(alpha);
  // Counted in ticks, so that the sum lands on the fade's edges exactly.
  m_cur = static_cast<float>(++m_ticks) * kTick;
}

void VoiceOverUIMgr::SetContentAlpha(float alpha) {
  Color text = m_content->GetColor();
  text.a = alpha;
  m_content->SetColor(text);
  // The panel takes the text's tint, but fades with it only when bgFadeOut is set.
  m_bg->SetColor({text.r, text.g, text.b, bgFadeOut ? alpha : 1.0f});
  c = text;
}

void VoiceOverUIMgr::ClearData() {
  voiceOverData.Clear();
  GameTimer::Inst().FreeTimer(m_timer);
  if (m_content) m_content->SetText("");
}

}  // namespace kelm
