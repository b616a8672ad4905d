/*
 * Carries one bullet from where it stands to a point or a moving node. Init fixes the start and
 * the time; each OnUpdate follows the target, lets the line's or curve's Advance move the bullet,
 * and on arrival puts it exactly on the target and turns the path idle. A landed bullet stays with
 * its path, so that its place can still be reported, until Exit gives it up.
 */
#include "combat/skills/flight/P2PPath.h"

#include "combat/skills/flight/Bullet.h"
#include "combat/skills/flight/P2PCurveDB.h"
#include "core/motion/PolylinePathway.h"
#include "engine/scene/Node.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

FlightPlan FlightPlan::BySpeed(enumThrowOutFixType fixType, float speed) {
  return {.mFixType = fixType, .mFlyBy = enumFlyByType::FBT_Speed, .mfFlySpeed = speed};
}

FlightPlan FlightPlan::ByTime(enumThrowOutFixType fixType, float seconds) {
  return {.mFixType = fixType, .mFlyBy = enumFlyByType::FBT_Time, .mfFlyTime = seconds};
}

void P2PPath::Init(const Ptr<Bullet>& bullet, int seq, const FlightPlan& plan, Vec3 end, const Ref<Node>& target) {
  // A path that is reused within one salvo still has its last bullet.
  Exit();
  m_plan = plan;
  mBullet = bullet;
  mnSeq = seq;
  if (plan.mFixType == enumThrowOutFixType::TOFT_FixActor) mTarget = target;
  mTargetPos = mTarget ? mTarget->Position() : end;
  // Without a bullet, Pos answers with mTargetPos, which must therefore be set first.
  mBeginPos = Pos();
  mCostTime = 0;
  if (plan.mFlyBy == enumFlyByType::FBT_Time) {
    mTotalTime = plan.mfFlyTime;
  } else {
    // A distance of 30 at speed 15 takes 2 seconds. Only curves use this time in a flight by
    // speed; lines step by the speed itself.
    mTotalTime = plan.mfFlySpeed > 0 ? Distance(mBeginPos, mTargetPos) / plan.mfFlySpeed : kLongestFlight;
  }
  menumState = enumP2PPathState::P2P_Busy;
}

bool P2PPath::OnUpdate(float elapsed) {
  if (menumState != enumP2PPathState::P2P_Busy) return false;
  mCostTime += elapsed;
  if (mTarget) mTargetPos = mTarget->Position();
  // With no bullet to move, the path arrives in its first step.
  if (mBullet) {
    if (!Advance(elapsed)) return false;
    mBullet->SetPosition(mTargetPos);
  }
  Stop();
  return true;
}

void P2PPath::Stop() { menumState = enumP2PPathState::P2P_Idle; }

void P2PPath::Exit() {
  mTarget = nullptr;
  if (!mBullet) return;
  mBullet->Dispose();
  // Emptying mBullet keeps a second Exit from storing the same bullet again.
  Bullet::Store(std::exchange(mBullet, nullptr));
}

Vec3 P2PPath::Pos() const { return mBullet ? mBullet->GetPosition() : mTargetPos; }

void P2PLine::Init(const Ptr<Bullet>& bullet, int seq, const FlightPlan& plan, Vec3 end, const Ref<Node>& target) {
  P2PPath::Init(bullet, seq, plan, end, target);
  m_lineEnd = mTargetPos;
}

bool P2PLine::IsSame(Vec3 a, Vec3 b) {
  // This is a squared distance: a target 3 away from m_lineEnd gives 9 and leaves the line alone,
  // one 4 away gives 16 and turns it.
  constexpr float kSqrTolerance = 10;
  return SqrLength(a - b) <= kSqrTolerance;
}

bool P2PLine::Advance(float elapsed) {
  return m_plan.mFlyBy == enumFlyByType::FBT_Time ? OnTimeUpdate() : OnSpeedUpdate(elapsed);
}

bool P2PLine::OnTimeUpdate() {
  // Also catches a total time of zero before the division below.
  if (mCostTime >= mTotalTime) return true;
  if (!IsSame(mTargetPos, m_lineEnd)) m_lineEnd = mTargetPos;
  mBullet->FlyTo(Lerp(mBeginPos, m_lineEnd, mCostTime / mTotalTime));
  return false;
}

bool P2PLine::OnSpeedUpdate(float elapsed) {
  if (IsHopeless()) {
    // OnUpdate ends by setting the bullet on mTargetPos, so this leaves it where it gave up.
    mTargetPos = mBullet->GetPosition();
    mBullet->Ignore = true;
    return true;
  }
  const float step = elapsed * m_plan.mfFlySpeed;
  const bool arrives = Distance(mBullet->GetPosition(), mTargetPos) <= step;
  mBullet->FlyTo(MoveTowards(mBullet->GetPosition(), mTargetPos, step));
  return arrives;
}

// Every map lies at a positive x.
bool P2PLine::IsHopeless() const {
  // The negated comparison also counts a NaN as hopeless.
  if (mBullet->Ignore || mCostTime > kLongestFlight || !(mTargetPos.x > 0)) return true;
  return !SceneMgr::Inst().isTranSceneCompleteAndNotSendCmd();
}

P2PCurve::P2PCurve(int bezier) : mBezier(bezier) {}

void P2PCurve::Init(const Ptr<Bullet>& bullet, int seq, const FlightPlan& plan, Vec3 end, const Ref<Node>& target) {
  constexpr int kTurnCount = 5;
  P2PPath::Init(bullet, seq, plan, end, target);
  // Shots 1 to 5 take curves 1 to 5, and shot 6 starts over: (6 - 1) % 5 + 1 = 1.
  mPolyLine = P2PCurveDB::GetBasePolyLine(mBezier == kByTurns ? (seq - 1) % kTurnCount + 1 : mBezier);
}

bool P2PCurve::Advance(float) {
  if (mCostTime >= mTotalTime) return true;
  if (!mPolyLine) return false;
  const Vec3 onCurve = mPolyLine->MapPathDistanceToPoint(mPolyLine->GetTotalPathLength() * mCostTime / mTotalTime);

  // The curve runs along x. It is turned about the vertical first, so that its arch stays upright.
  const Vec3 way = mTargetPos - mBeginPos;
  const Quat heading = AngleAxis(HeadingOf(way) - HeadingOf(kRight), kUp);
  const Quat pitch = FromToRotation(heading * kRight, way);
  // The curve's end (1, 0, 0) becomes `way` itself, so the whole curve stretches and turns with a
  // moving target and still ends on it.
  mBullet->FlyTo(mBeginPos + pitch * (heading * onCurve) * Length(way));
  return false;
}

}  // namespace kelm
