/*
 * Flies one crown into the chest and then puts it back on its card. StartMove hangs the crown
 * under the destination and waits its turn, MoveMent steps it along the curve on a timer, and
 * MoveEnd plays the arrival effect. CrownReset then returns the crown, counts it in the window and
 * removes the component, except that the last crown first waits and asks for new cards.
 */
#include "features/tasks/camp/CrownMove.h"

#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "features/tasks/camp/TaskUI_103_UIMgr.h"
#include "features/tasks/encounters/EncounterTaskBtnControl.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "world/presentation/audio/AudioDefine.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

COMPONENT(CrownMove, Component);

namespace {

constexpr float kStep = 0.01f;       // seconds of one step of the flight
constexpr float kFirstStep = 0.05f;  // seconds before it

}  // namespace

void CrownMove::StartMove(const Ref<Node>& destination, int id) {
  const Ref<Node> crown = GetNode();
  initParentTran = crown->Parent();
  initPosition = crown->LocalPosition();
  crown->SetParent(destination, Keep::World);
  newParentTran = destination;
  // Ids stagger the starts: at the default interval of 0.3, id 1 leaves after 0.3 s and id 3 after
  // 0.9 s.
  GameTimer::Inst().AddCallBack({this, &CrownMove::StartToMoveT}, static_cast<float>(id) * m_crownMove_interval);
  AudioMgr::Inst().PlayAudioUI(AudioDefine::crownFly);
}

void CrownMove::StartToMoveT() { MoveToCrownTogetherPoint(m_crownMove_moveTime); }

void CrownMove::MoveToCrownTogetherPoint(float time) {
  m_time = time;
  GameTimer::Inst().FreeTimer(m_moveUnit);
  // A negative time only stops the timer, which is how MoveMent ends the flight.
  if (time < 0) return;
  m_curValue = 0;
  // The default 0.5 s gives 50 steps; the tick after the last step ends the flight.
  m_maxValue = time / kStep;
  initP = GetNode()->LocalPosition();
  randomP = {initP.x + Random::Range(-m_randomAreaRadius, m_randomAreaRadius),
             initP.y + Random::Range(-m_randomAreaRadius, m_randomAreaRadius), initP.z};
  m_moveUnit = GameTimer::Inst().CreateTimer({this, &CrownMove::MoveMent}, kFirstStep, kStep);
}

void CrownMove::MoveMent() {
  if (m_curValue >= m_maxValue) {
    MoveEnd();
    MoveToCrownTogetherPoint(-1);
    return;
  }
  m_curValue += 1;
  const float t = m_curValue / m_maxValue;
  // The crown is now a child of the destination, so local zero is the destination itself. Both
  // middle control points are the same random point.
  GetNode()->SetLocalPosition(EncounterTaskBtnControl::CalculateBezierPoint(t, initP, randomP, randomP, {0, 0, 0}));
}

void CrownMove::MoveEnd() {
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CrownArrive, newParentTran, m_crownMove_effectDuration);
  GameTimer::Inst().AddCallBack({this, &CrownMove::CrownReset}, m_crownMove_effectDuration);
}

void CrownMove::CrownReset() {
  const Ref<Node> crown = GetNode();
  crown->SetActive(false);
  crown->SetParent(initParentTran);
  crown->SetLocalPosition(initPosition);
  if (m_camptaskUIMgr) m_camptaskUIMgr->AddCampChestCollect();
  if (isLastOne) {
    GameTimer::Inst().AddCallBack({this, &CrownMove::WaitForUpdate}, m_crownMove_waitForUpdate);
  } else {
    DestroyComponent();
  }
}

void CrownMove::WaitForUpdate() {
  if (m_camptaskUIMgr) m_camptaskUIMgr->FreshCards();
  DestroyComponent();
}

void CrownMove::OnDestroyed() { GameTimer::Inst().FreeTimer(m_moveUnit); }

}  // namespace kelm
