// Whoever wants to hear how its missiles are doing. A Ref to one is made from the Object that implements it.
#pragma once

#include "base/Math.h"
#include "base/Ptr.h"

namespace kelm {

class Bullet;

class IThrower {
 public:
  // Every frame for each bullet in flight. `arrived` is true once.
  virtual void Arriving(const Ptr<Bullet>& /*bullet*/, int /*seq*/, Vec3 /*pos*/, bool /*arrived*/) {}
  virtual void AllArrived() {}
  // Some of the missiles will never be thrown.
  virtual void Abandoned() {}

 protected:
  ~IThrower() = default;
};

}  // namespace kelm
