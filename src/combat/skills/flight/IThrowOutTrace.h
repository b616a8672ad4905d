// The flights of one thrower. It listens to the frames only while a bullet is in the air, and reuses its paths.
#pragma once

#include "base/List.h"
#include "combat/skills/flight/P2PPath.h"

namespace kelm {

class IThrower;

class IThrowOutTrace : public Object {
 public:
  explicit IThrowOutTrace(const FlightPlan& plan);

  // Starts a flight, and takes over the bullet.
  void EnterStage(const Ref<IThrower>& thrower, const Ptr<Bullet>& bullet, int seq, Vec3 end,
                  const Ref<Node>& target = nullptr);
  void ExitStage();
  bool IsAllArrived() const;
  // Every bullet arrives where it is.
  void Stop();
  void Dispose();

 protected:
  virtual Ptr<P2PPath> NewPath() const = 0;

 private:
  Ptr<P2PPath> GetIdlePath();
  void OnUpdate();
  void Arriving(const P2PPath& path, bool arrived) const;

  FlightPlan m_plan;
  Ref<IThrower> mThrower;
  List<Ptr<P2PPath>> mP2PPaths;
  bool mbListening = false;
};

class ThrowOut_P2PLine : public IThrowOutTrace {
 public:
  using IThrowOutTrace::IThrowOutTrace;

 protected:
  Ptr<P2PPath> NewPath() const override;
};

class ThrowOut_P2PCurve : public IThrowOutTrace {
 public:
  ThrowOut_P2PCurve(int bezier, const FlightPlan& plan);

 protected:
  Ptr<P2PPath> NewPath() const override;

 private:
  int mBezier;
};

}  // namespace kelm
