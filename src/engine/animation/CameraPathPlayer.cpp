/*
 * Moves a node along a spline through marker children and signals the points it passes. Play takes
 * a snapshot of markers and spline; Update turns elapsed time into progress, progress into a
 * place, and the place into a position and rotation. A place is a marker index with a fraction, so
 * 1.5 lies between markers 1 and 2. The state changes before its signal goes out, so a listener
 * sees the new one.
 */
#include "engine/animation/CameraPathPlayer.h"

#include "engine/animation/PathMarker.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

Spline Through(const List<Ref<PathMarker>>& markers) {
  std::vector<Vec3> points;
  for (const auto& marker : markers) points.push_back(marker->GetNode()->Position());
  return Spline(std::move(points));
}

}  // namespace

COMPONENT(CameraPathPlayer, Component, FIELDS(playOnStart, animationTime), OPTIONAL(animatedObject));

void CameraPathPlayer::Play() {
  // A paused ride keeps its progress, markers and spline; from Idle or Playing it begins anew.
  if (m_state != State::Paused) {
    m_progress = 0;
    m_nextPoint = 0;
    m_markers = Markers();
    m_spline = Through(m_markers);
    Carry(0);
  }
  m_state = State::Playing;
  started();
}

void CameraPathPlayer::Pause() {
  if (!IsPlaying()) return;
  m_state = State::Paused;
  paused();
}

void CameraPathPlayer::Stop() {
  if (m_state == State::Idle) return;
  m_state = State::Idle;
  stopped();
}

int CameraPathPlayer::PointCount() const { return Markers().Count(); }

void CameraPathPlayer::InsertPoint(int index, Vec3 position, Quat rotation) {
  const auto follower = Markers().GetOr(std::max(index, 0));
  const Ref<Node> point = Node::Create("Point", GetNode());
  point->AddComponent<PathMarker>();
  point->SetPosition(position);
  point->SetRotation(rotation);
  // Uses the follower's place among its siblings, not index, since children without a marker count
  // there too. With no follower, the point stays where Create put it.
  if (follower) point->SetSiblingIndex(follower->GetNode()->SiblingIndex());
}

float CameraPathPlayer::PathLength() const { return Through(Markers()).Length(); }
float CameraPathPlayer::Speed() const { return animationTime > 0 ? PathLength() / animationTime : 0; }

void CameraPathPlayer::SetSpeed(float unitsPerSecond) {
  if (unitsPerSecond > 0) animationTime = PathLength() / unitsPerSecond;
}

void CameraPathPlayer::OnStarted() {
  // A ride that was begun or paused before this call is left alone.
  if (playOnStart && m_state == State::Idle) Play();
}

void CameraPathPlayer::Update() {
  if (!IsPlaying()) return;
  m_progress = animationTime > 0 ? m_progress + Clock::DeltaTime() / animationTime : 1;
  const float place = PlaceAt(m_progress);
  Carry(place);
  AnnouncePointsUpTo(place);
  // A listener may have stopped the ride or begun it again, which resets the progress to 0.
  if (!IsPlaying() || m_progress < 1) return;
  m_state = State::Idle;
  finished();
}

List<Ref<PathMarker>> CameraPathPlayer::Markers() const {
  List<Ref<PathMarker>> markers;
  for (const Ref<Node>& child : GetNode()->Children()) {
    if (const auto marker = child->GetComponent<PathMarker>()) markers.Add(marker);
  }
  return markers;
}

// A path that goes nowhere, and only turns, is spread evenly over its points.
float CameraPathPlayer::PlaceAt(float progress) const {
  if (m_spline.Length() > 0.001f) return m_spline.PlaceAt(progress * m_spline.Length());
  // Four markers at progress 0.5 give 1.5; with one marker or none the place is 0.
  return Clamp01(progress) * std::max(m_markers.Count() - 1, 0);
}

void CameraPathPlayer::Carry(float place) {
  if (!animatedObject || m_markers.IsEmpty()) return;
  const int behind = static_cast<int>(place);
  const int ahead = std::min(behind + 1, m_markers.Count() - 1);
  const Quat from = m_markers[behind]->GetNode()->Rotation();
  const Quat to = m_markers[ahead]->GetNode()->Rotation();
  animatedObject->SetPosition(m_spline.PositionAt(place));
  animatedObject->SetRotation(Slerp(from, to, SmoothStep(0, 1, place - behind)));
}

// A listener may stop the ride, start it again or destroy it.
void CameraPathPlayer::AnnouncePointsUpTo(float place) {
  const float progress = m_progress;
  // Several points can fall in one frame: going from 0.9 to 3.2 announces 1, 2 and 3. A changed
  // progress means that the ride was started again.
  while (IsPlaying() && m_progress == progress && m_nextPoint <= place && m_markers.GetOr(m_nextPoint)) {
    const int point = m_nextPoint++;
    // Copied before the signal, whose listener may destroy the marker.
    const std::string event = m_markers[point]->event;
    pointReached(point);
    if (!event.empty()) customEvent(event);
  }
}

}  // namespace kelm
