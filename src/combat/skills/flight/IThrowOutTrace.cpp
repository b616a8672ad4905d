/*
 * Runs any number of flights on one shared frame listener. EnterStage puts a bullet on an idle
 * path and starts listening; each update then moves the busy paths and reports every step to the
 * thrower. Once no path is busy, the thrower hears AllArrived, and ExitStage drops the listener
 * and the thrower and has the paths give up their bullets.
 */
#include "combat/skills/flight/IThrowOutTrace.h"

#include "combat/skills/flight/IThrower.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"

namespace kelm {

namespace {

bool IsFlying(const Ptr<P2PPath>& path) { return path->GetState() == enumP2PPathState::P2P_Busy; }

}  // namespace

IThrowOutTrace::IThrowOutTrace(const FlightPlan& plan) : m_plan(plan) {}

void IThrowOutTrace::EnterStage(const Ref<IThrower>& thrower, const Ptr<Bullet>& bullet, int seq, Vec3 end,
                                const Ref<Node>& target) {
  GetIdlePath()->Init(bullet, seq, m_plan, end, target);
  mThrower = thrower;
  // Later shots of a salvo join the listener that is already there; a second one would move each
  // path twice a frame.
  if (std::exchange(mbListening, true)) return;
  GameEvent::Inst().AddEventListener(enumGameEvent::GE_Update, {this, &IThrowOutTrace::OnUpdate});
}

Ptr<P2PPath> IThrowOutTrace::GetIdlePath() {
  const Ptr<P2PPath> idle = mP2PPaths.Find(std::not_fn(IsFlying));
  return idle ? idle : mP2PPaths.Add(NewPath());
}

void IThrowOutTrace::OnUpdate() {
  for (const Ptr<P2PPath>& path : mP2PPaths) {
    if (IsFlying(path)) Arriving(*path, path->OnUpdate(Clock::DeltaTime()));
  }
  if (!IsAllArrived()) return;
  // Must come before ExitStage, which clears the thrower.
  if (mThrower) mThrower->AllArrived();
  ExitStage();
}

void IThrowOutTrace::Arriving(const P2PPath& path, bool arrived) const {
  if (mThrower) mThrower->Arriving(path.GetBullet(), path.Seq(), path.Pos(), arrived);
}

bool IThrowOutTrace::IsAllArrived() const { return !mP2PPaths.Exists(IsFlying); }

void IThrowOutTrace::ExitStage() {
  if (std::exchange(mbListening, false)) {
    GameEvent::Inst().RemoveEventListener(enumGameEvent::GE_Update, {this, &IThrowOutTrace::OnUpdate});
  }
  mThrower = nullptr;
  for (const Ptr<P2PPath>& path : mP2PPaths) path->Exit();
}

// If a flight was still up, the next update finds no busy path and sends AllArrived. Dispose
// leaves the stage at once, so there only the single arrivals are reported.
void IThrowOutTrace::Stop() {
  for (const Ptr<P2PPath>& path : mP2PPaths.Where(IsFlying)) {
    path->Stop();
    Arriving(*path, true);
  }
}

void IThrowOutTrace::Dispose() {
  Stop();
  ExitStage();
  mP2PPaths.Clear();
}

Ptr<P2PPath> ThrowOut_P2PLine::NewPath() const { return New<P2PLine>(); }

ThrowOut_P2PCurve::ThrowOut_P2PCurve(int bezier, const FlightPlan& plan) : IThrowOutTrace(plan), mBezier(bezier) {}

Ptr<P2PPath> ThrowOut_P2PCurve::NewPath() const { return New<P2PCurve>(mBezier); }

}  // namespace kelm
