/*
 * Lends bullets from a shared pool and moves each one's effect along with it, keeping the position
 * itself so that flight works without an effect.
 */
#include "combat/skills/flight/Bullet.h"

#include "world/presentation/EffectMgr.h"

namespace kelm {

namespace {

StackPool<Bullet>& Pool() {
  constexpr int kUsualCount = 24;
  // Never destroyed, so it stays usable while other statics are torn down at exit.
  static auto& pool = *new StackPool<Bullet>(kUsualCount);
  return pool;
}

}  // namespace

Ptr<Bullet> Bullet::New() { return Pool().New(); }

void Bullet::Store(const Ptr<Bullet>& bullet) { Pool().Store(bullet); }

void Bullet::Rst() {
  // Only forgets the effect; Dispose has to remove it beforehand.
  mEff = nullptr;
  mIndex = 0;
  Hited = false;
  Ignore = false;
}

void Bullet::Init(const std::string& path, int index, float duration) {
  if (!path.empty()) mEff = EffectMgr::Inst().CreateEffect(path, duration);
  mIndex = index;
}

void Bullet::Dispose() {
  if (mEff) EffectMgr::Inst().RemoveEffect(std::exchange(mEff, nullptr));
}

void Bullet::SetPosition(Vec3 position) {
  mPos = position;
  if (mEff) mEff->SetPosition(position);
}

void Bullet::SetDirection(Vec3 direction) {
  if (mEff) mEff->LookDirection(direction);
}

void Bullet::LookPoint(Vec3 point) {
  if (mEff) mEff->LookPoint(point);
}

void Bullet::FlyTo(Vec3 point) {
  // Turns first, since after the move the point would give no direction.
  LookPoint(point);
  SetPosition(point);
}

}  // namespace kelm
