// The main screen's encounter button: when the server starts an adventure, an effect arrives in the middle of the
// screen and flies to the button, which then counts the time left down; a tap opens the encounter window.
#pragma once

#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "features/tasks/encounters/TaskEncounter.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Button;
class Node;
class TimeUnit;
class sp2dUILabel;

class EncounterTaskParam : public IWinParam {
 public:
  int chapterId = 0;
};

class EncounterTaskBtnControl : public Component {
 public:
  static constexpr int kArrivalSound = 580140084;

  // Every frame: shows, animates or hides the button for the adventure.
  static void TriggerEncounterTask(const Ptr<TaskEncounter::AdvenData>& ad);
  // The cubic Bézier point at t.
  static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
  static std::string NumString(int num);

  void InitState();
  void MoveEnd();
  void ShowMoment();
  void ShowEnd();
  void MoveMoment();
  void TickMoment();
  void TickEnd();
  void BtnClickEvent();

  static inline Ref<EncounterTaskBtnControl> script;

  Ref<Button> m_btnUIItem;
  Ref<sp2dUILabel> m_btnLifeTime;
  Ref<Node> m_triggerEffect;
  Ref<Node> m_anchor_upLeft;
  Ref<Node> m_effectParent;
  float m_EffectShowTime = 2;
  float m_EffectMoveTime = 1;
  float m_EffectMoveEndScale = 0.1f;
  bool isShowing = false;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  // Seconds left, counting the arrival's two phases.
  float RemainingTime() const;

  Ref<TimeUnit> _sTimeUnit;
  float _sMaxValue = 0;
  float _sCurValue = 0;
  Ref<TimeUnit> _mTimeUnit;
  float _mMaxValue = 0;
  float _mCurValue = 0;
  Vec3 _mdestPos{0};
  Vec3 _mMiddlePos{0};
  float _mScaleSizeEnd = 0;
  Ref<TimeUnit> _tTimeUnit;
  float _tCurTime = 0;
  Ptr<EncounterTaskParam> _e = New<EncounterTaskParam>();
};

}  // namespace kelm
