// One pooled missile. It flies and hits also without an effect to show it.
#pragma once

#include <string>

#include "base/Math.h"
#include "base/Ref.h"
#include "combat/skills/flight/StackPool.h"

namespace kelm {

class Effect;

class Bullet : public StackPoolObj {
 public:
  static Ptr<Bullet> New();
  static void Store(const Ptr<Bullet>& bullet);
  void Rst() override;

  void Init(const std::string& path, int index, float duration);
  // Removes the effect.
  void Dispose();

  int Index() const { return mIndex; }
  Vec3 GetPosition() const { return mPos; }
  void SetPosition(Vec3 position);
  void SetDirection(Vec3 direction);
  void LookPoint(Vec3 point);
  // Turns to the point and moves there.
  void FlyTo(Vec3 point);

  bool Hited = false;   // Its hit has been reported.
  bool Ignore = false;  // Its flight was given up.

 private:
  Ref<Effect> mEff;
  int mIndex = 0;  // Among the shots of its cast.
  Vec3 mPos{0};
};

}  // namespace kelm
