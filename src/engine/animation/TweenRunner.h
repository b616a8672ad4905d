// The component that carries a node's tweens. The functions of Tween add it when it is needed.
#pragma once

#include <functional>

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace kelm {

class TweenRunner : public Component {
 public:
  enum class Kind { Position, Scale, Rotation, Value };

  // What a tween does once it knows where it sets off from.
  struct Course {
    float length = 0;
    std::function<void(float share)> show;
  };

  void Run(Kind kind, TweenOptions options, std::function<Course()> plan);
  void StopAll();
  bool IsBusy() const { return !m_jobs.IsEmpty(); }

 protected:
  void Update() override;

 private:
  struct Job;

  void SetOff(const Ptr<Job>& job);
  void Advance(const Ptr<Job>& job, float seconds);

  List<Ptr<Job>> m_jobs;
};

}  // namespace kelm
