/*
 * Moves a node at a steady speed along a closed path, one segment at a time. SetCurrentIndex works
 * out a segment's start, direction and length, and LateUpdate advances along it each frame, so new
 * corners count only from the next segment unless Restart is called. A currentIndex of -1 means
 * that nothing moves.
 */
#include "hud/tracker/PathMove.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(PathMove, Component, FIELDS(movePath, m_moveSpeed, m_detectDistance, resetOnStart, registPos, loop),
          OPTIONAL(activeTransform));

namespace {

constexpr float kSizeTolerance = 0.01f;

}  // namespace

void PathMove::SetRectPath(float width, float height) {
  movePath = {Vec3(0, 0, 0), Vec3(width, 0, 0), Vec3(width, height, 0), Vec3(0, height, 0)};
}

// Can be called repeatedly: an unchanged size returns early, so the node is not thrown back to its
// start. Corner 1 holds the width and corner 3 the height, as in (200, 0) and (0, -62) for 200 by
// -62.
void PathMove::TrySetRectPath(float width, float height) {
  const bool sameWidth = movePath.Count() > 1 && std::abs(width - movePath[1].x) <= kSizeTolerance;
  const bool sameHeight = movePath.Count() > 3 && std::abs(height - movePath[3].y) <= kSizeTolerance;
  if (sameWidth && sameHeight) return;
  SetRectPath(width, height);
  Restart();
}

void PathMove::StartToMove(Vec3 firstPoint, Vec3 secondPoint, float moveSpeed, float detectDistance) {
  m_moveSpeed = moveSpeed;
  m_detectDistance = detectDistance;
  movePath = {firstPoint, Vec3(secondPoint.x, firstPoint.y, firstPoint.z), secondPoint,
              Vec3(firstPoint.x, secondPoint.y, firstPoint.z)};
}

void PathMove::Restart() { SetCurrentIndex(0, true); }

void PathMove::SetCurrentIndex(int i, bool loopSet) {
  _ud = 0;
  const int count = movePath.Count();
  if (count < 2) {
    currentIndex = -1;
    return;
  }
  // Of four points, index 4 becomes 0 when looping and stops the movement otherwise. A negative
  // index means the first point either way.
  if (i < 0 || (i >= count && loopSet)) {
    i = 0;
  } else if (i >= count) {
    currentIndex = -1;
    return;
  }
  currentIndex = i;
  pos0 = movePath[i];
  pos1 = movePath[(i + 1) % count];  // from the last point the path closes on the first
  const Vec3 segment = pos1 - pos0;
  _td = glm::length(segment);
  // Two equal corners give no direction instead of a division by zero, and LateUpdate moves on at
  // the next frame.
  _fv = _td > 0 ? segment / _td : Vec3(0);
}

void PathMove::SetActive(bool v) { Component::SetActive(v); }

void PathMove::OnStarted() {
  if (!activeTransform) activeTransform = GetNode();
  if (resetOnStart) Restart();
}

void PathMove::LateUpdate() {
  if (currentIndex < 0) return;
  _ud += m_moveSpeed * Clock::DeltaTime();
  if (_ud >= _td) {
    SetCurrentIndex(currentIndex + 1, loop);
    return;
  }
  activeTransform->SetLocalPosition(registPos + _fv * _ud + pos0);
}

}  // namespace kelm
