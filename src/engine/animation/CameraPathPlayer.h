// Carries a node, usually the camera, at an even speed along a smooth path through this node's PathMarker children.
#pragma once

#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Signal.h"
#include "engine/animation/Spline.h"
#include "engine/scene/Component.h"

namespace kelm {

class PathMarker;

class CameraPathPlayer : public Component {
 public:
  void Play();  // goes on after Pause; otherwise starts from the first point
  void Pause();
  void Stop();
  bool IsPlaying() const { return m_state == State::Playing; }

  int PointCount() const;
  void InsertPoint(int index, Vec3 position, Quat rotation);  // in the world; the ride keeps its duration
  float PathLength() const;
  float Speed() const;
  void SetSpeed(float unitsPerSecond);  // by changing the duration

  Ref<Node> animatedObject;
  bool playOnStart = true;
  float animationTime = 5;  // seconds

  Signal<> started;
  Signal<> paused;
  Signal<> stopped;
  Signal<> finished;
  Signal<int> pointReached;
  Signal<const std::string&> customEvent;

 protected:
  void OnStarted() override;
  void Update() override;

 private:
  enum class State { Idle, Playing, Paused };

  List<Ref<PathMarker>> Markers() const;
  float PlaceAt(float progress) const;
  void Carry(float place);
  void AnnouncePointsUpTo(float place);

  State m_state = State::Idle;
  float m_progress = 0;
  int m_nextPoint = 0;
  // As they were when the ride began.
  List<Ref<PathMarker>> m_markers;
  Spline m_spline;
};

}  // namespace kelm
