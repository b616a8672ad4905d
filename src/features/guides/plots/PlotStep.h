// Runs one step of a plot: it counts the plot's clock in fixed ticks, starts at its time point and does what its
// type asks, with the figures that the plot added, the main player, the camera, the screen or the sound.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace ProtoBuf {
class PlotStepDB;
class Vector3DB;
}  // namespace ProtoBuf

namespace kelm {

class Animator;
class BasePlot;
class PlotTimeLine;
class SpriteL;

class PlotStep : public Component {
 public:
  static constexpr float kRayAbove = 3;
  static constexpr float kRayLength = 10;
  static constexpr int kPlotSounds = 10;
  static constexpr int kToState = 2048;
  static constexpr float kFadeSeconds = 0.1f;
  static constexpr int kPathPoints = 512;

  // Puts the point on the ground below it; where there is none it keeps its height.
  static void CastPosition(Vec3& point);
  static Vec3 ToVec(const ProtoBuf::Vector3DB& point);
  // Every "player" in the text stands for the main player's name.
  static std::string WithPlayerName(const std::string& text);

  void PlayAudio();
  void EntityDictDispose();
  void PLDictDispose();

  const ProtoBuf::PlotStepDB* Data = nullptr;
  Ref<PlotTimeLine> Plot;
  float TotalTime = 0;
  bool Executed = false;
  int32_t PlayerMoveIndex = 0;
  bool PlayerMoveArrived = false;

 private:
  void FixedStep() override;
  void OnDestroyed() override;

  Routine Execute();
  Routine WaitForEntity(bool idle);
  Ref<Node> Model() const;
  Ref<Animator> ModelAnimator() const;

  void AddEntity();
  Routine EntityMove();
  Routine EntityAction();
  Routine EntityEffect();
  Routine EntityMessage();
  void SceneEffect();

  Routine PlayerEffect();
  Routine PlayerMove();
  void ArrivedMapPointEvent();
  void playPlayerAction();
  void PlotEnd();
  void CameraPath();
  void CameraPathInitialized(const Ref<BasePlot>& path);
  Routine PlayerMessage();
  Routine RPlotDialog();
  void RUIEffect();
  void RTitleMsg();
  void RCamEff();
  void InsertTitleMsg();
  Routine CameraAni(bool once);

  // A bubble over the node: loaded, shown for the step's time, then gone.
  Routine Bubble(Ref<Node> parent, std::string text);
  // A loader under the stage that loads at once and takes its object with it; its callback sees only what it is
  // given.
  static Ptr<SpriteL> NewUnderStage();
};

}  // namespace kelm
