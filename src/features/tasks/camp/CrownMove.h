// One crown of a finished camp card on its way into the chest, along a curve with a random bend. It is added to the
// crown for the flight and removed when the crown is back on its card.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class TaskUI_103_UIMgr;
class TimeUnit;

class CrownMove : public Component {
 public:
  void StartMove(const Ref<Node>& destination, int id);
  void StartToMoveT();
  void MoveToCrownTogetherPoint(float time);
  void MoveMent();
  void MoveEnd();
  void CrownReset();
  void WaitForUpdate();

  bool isLastOne = false;
  Ref<TaskUI_103_UIMgr> m_camptaskUIMgr;
  float m_randomAreaRadius = 30;
  float m_crownMove_moveTime = 0.5f;
  float m_crownMove_effectDuration = 0.5f;
  float m_crownMove_waitForUpdate = 0.5f;
  float m_crownMove_interval = 0.3f;

 private:
  void OnDestroyed() override;

  Ref<Node> initParentTran;
  Vec3 initPosition{};
  Ref<Node> newParentTran;
  Ref<TimeUnit> m_moveUnit;
  float m_maxValue = 1;
  float m_curValue = 0;
  float m_time = 0;
  Vec3 initP{};
  Vec3 randomP{};
};

}  // namespace kelm
