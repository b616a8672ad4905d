/*
 * Carries a node's tweens as jobs and moves them on with each Update. Run adds a job whose clock
 * starts at minus its delay; when the clock reaches zero, SetOff obtains the course, and Advance
 * shows it until the time is up. Update disables the component when no job is left, and Run
 * enables it again.
 */
#include "engine/animation/TweenRunner.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(TweenRunner, Component);

struct TweenRunner::Job {
  // The course stays empty until SetOff, which tells waiting jobs from running ones.
  bool IsUnderWay() const { return static_cast<bool>(course.show); }

  Kind kind;
  TweenOptions options;
  std::function<Course()> plan;
  Course course;
  float elapsed = 0;  // negative during the delay
};

void TweenRunner::Run(Kind kind, TweenOptions options, std::function<Course()> plan) {
  const float delay = std::max(options.delay, 0.0f);
  const auto job =
      New<Job>(Job{.kind = kind, .options = std::move(options), .plan = std::move(plan), .elapsed = -delay});
  m_jobs.Add(job);
  if (delay == 0) SetOff(job);
  SetEnabled(true);
}

void TweenRunner::StopAll() { m_jobs.Clear(); }

void TweenRunner::Update() {
  // A callback may stop or replace the tweens that come after its own, or destroy the node.
  const Ref<TweenRunner> self = this;
  for (const Ptr<Job>& job : m_jobs) {
    if (self && m_jobs.Contains(job)) Advance(job, Clock::DeltaTime());
  }
  if (self && !IsBusy()) SetEnabled(false);
}

void TweenRunner::SetOff(const Ptr<Job>& job) {
  // Has to come before the plan is called: the new job is not under way yet and so is spared, as
  // are others still waiting.
  m_jobs.RemoveIf([&](const Ptr<Job>& other) { return other->kind == job->kind && other->IsUnderWay(); });
  job->course = job->plan();
  // A length of 8 at a speed of 4 takes 2 seconds.
  if (job->options.speed > 0) job->options.time = job->course.length / job->options.speed;
}

void TweenRunner::Advance(const Ptr<Job>& job, float seconds) {
  job->elapsed += seconds;
  // What exceeds the delay counts: from -0.01, a step of 0.03 starts 0.02 seconds in.
  if (job->elapsed < 0) return;
  if (!job->IsUnderWay()) SetOff(job);

  const TweenOptions& options = job->options;
  const float progress = options.time > 0 ? job->elapsed / options.time : 1;
  const bool complete = progress >= 1 && !options.pingPong;
  // Taken out before the callbacks run, so onComplete no longer finds this tween running.
  if (complete) m_jobs.Remove(job);
  job->course.show(Eased(options.ease, options.pingPong ? PingPong(progress, 1) : progress));
  if (complete) options.onComplete();
}

}  // namespace kelm
