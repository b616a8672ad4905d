// One bullet's flight to a point or a moving target: in a straight line, or along one of the set curves.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Bullet;
class Node;
class PolylinePathway;

enum class enumThrowOutFixType { TOFT_FixPoint, TOFT_FixActor };
enum class enumFlyByType { FBT_Speed, FBT_Time };
enum class enumP2PPathState { P2P_Idle, P2P_Busy };

// What all flights of one thrower have in common.
struct FlightPlan {
  static FlightPlan BySpeed(enumThrowOutFixType fixType, float speed);
  static FlightPlan ByTime(enumThrowOutFixType fixType, float seconds);

  enumThrowOutFixType mFixType = enumThrowOutFixType::TOFT_FixPoint;
  enumFlyByType mFlyBy = enumFlyByType::FBT_Speed;
  float mfFlySpeed = 0;
  float mfFlyTime = 0;
};

class P2PPath : public Object {
 public:
  // Starts from where the bullet is. The target counts only for TOFT_FixActor.
  virtual void Init(const Ptr<Bullet>& bullet, int seq, const FlightPlan& plan, Vec3 end, const Ref<Node>& target);
  // Answers whether it has arrived in this step.
  bool OnUpdate(float elapsed);
  void Stop();
  // Gives the bullet back to its pool.
  void Exit();

  enumP2PPathState GetState() const { return menumState; }
  int Seq() const { return mnSeq; }
  const Ptr<Bullet>& GetBullet() const { return mBullet; }
  Vec3 Pos() const;

 protected:
  // A flight by speed gives up after this many seconds.
  static constexpr float kLongestFlight = 20;

  // Moves the bullet, or answers that it has arrived.
  virtual bool Advance(float elapsed) = 0;

  FlightPlan m_plan;
  Ptr<Bullet> mBullet;
  Vec3 mBeginPos{0};
  Vec3 mTargetPos{0};
  float mTotalTime = 0;
  float mCostTime = 0;

 private:
  enumP2PPathState menumState = enumP2PPathState::P2P_Idle;
  int mnSeq = 0;  // From 1.
  Ref<Node> mTarget;
};

class P2PLine : public P2PPath {
 public:
  void Init(const Ptr<Bullet>& bullet, int seq, const FlightPlan& plan, Vec3 end, const Ref<Node>& target) override;
  // Near enough not to aim anew.
  static bool IsSame(Vec3 a, Vec3 b);

 private:
  bool Advance(float elapsed) override;
  bool OnTimeUpdate();
  bool OnSpeedUpdate(float elapsed);
  bool IsHopeless() const;

  Vec3 m_lineEnd{0};
};

class P2PCurve : public P2PPath {
 public:
  // As a curve number: the shots of a salvo take the first five curves by turns.
  static constexpr int kByTurns = 20;

  explicit P2PCurve(int bezier);
  void Init(const Ptr<Bullet>& bullet, int seq, const FlightPlan& plan, Vec3 end, const Ref<Node>& target) override;

 private:
  bool Advance(float elapsed) override;

  int mBezier;
  Ptr<PolylinePathway> mPolyLine;
};

}  // namespace kelm
