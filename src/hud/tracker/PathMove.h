// Sends a node round a path of corners, again and again: the light that circles the selected tracker entry, and
// the notices of the activities. The corners are in the parent's space.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class PathMove : public Component {
 public:
  // The rectangle (0, 0), (w, 0), (w, h), (0, h). A negative height goes below the start.
  void SetRectPath(float width, float height);
  // The same, and from its start, only if the size has changed by more than a hundredth.
  void TrySetRectPath(float width, float height);
  // A rectangle from two opposite corners. The current segment carries on.
  void StartToMove(Vec3 firstPoint, Vec3 secondPoint, float moveSpeed, float detectDistance);
  void Restart();
  // Starts the segment from point i; past the last point, from the first one again if `loopSet`, or else stops.
  void SetCurrentIndex(int i, bool loopSet);
  void SetActive(bool v);

  int CurrentIndex() const { return currentIndex; }

  List<Vec3> movePath;
  float m_moveSpeed = 70;  // units a second
  float m_detectDistance = 1;
  bool resetOnStart = false;
  Vec3 registPos{0, 0, 0};  // added to every place
  bool loop = true;
  Ref<Node> activeTransform;  // the node that moves; this one if the template leaves it out

 private:
  void OnStarted() override;
  void LateUpdate() override;

  int currentIndex = -1;
  Vec3 pos0{0};
  Vec3 pos1{0};
  float _ud = 0;  // covered of the segment
  float _td = 0;  // the segment's length
  Vec3 _fv{0};    // its direction
};

}  // namespace kelm
