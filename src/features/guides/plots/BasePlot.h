// A camera flight of a plot: the camera rides the path of a loaded object, from and back to where it stands when
// asked, and the object goes once the ride and its hold time are over. A map-entry plot holds the start until its
// map has loaded.
#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class CameraPathPlayer;
class SpriteL;

// Hears what a path player says.
class CamerPathEvents : public Component {
 public:
  virtual void OnCustomEvent(const std::string& name);
  virtual void OnAnimationStarted();
  virtual void OnAnimationPaused();
  virtual void OnAnimationStopped();
  virtual void OnAnimationFinished();
  virtual void OnPointReachedByNumber(int point);

  Ref<CameraPathPlayer> animator;
  bool showLog = false;

 protected:
  void OnCreated() override;
};

class BasePlot : public CamerPathEvents {
 public:
  virtual void Init(float holdTime, uint32_t beginSmooth, uint32_t endSmooth, float timePoint);
  virtual void Dispose();
  void OnAnimationFinished() override;

  Delegate<void()> FinishedAction;
  float HoldTime = 1;
  bool Disposed = false;
  bool RunFlag = true;  // nothing waits to start
  float THoldTime = 0;
  uint32_t TBeginSmooth = 0;
  uint32_t TEndSmooth = 0;
  float TTimePoint = 0;
  Delegate<void()> mDelayCallBack;
  // What loaded the object, which goes with it.
  Ptr<SpriteL> loader;

 private:
  void Update() override;
  void HeldStart();
  Routine DisposeAfterHold();
};

class Plot1 : public BasePlot {};

}  // namespace kelm
