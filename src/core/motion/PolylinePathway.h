// A path of straight segments that is walked by distance.
#pragma once

#include <vector>

#include "base/List.h"
#include "base/Math.h"

namespace kelm {

class PolylinePathway {
 public:
  // Takes the first `count` points.
  void ReInitialize(int count, const List<Vec3>& points);

  float GetTotalPathLength() const;
  // `index` becomes the end point of the segment that holds the result. Before the path's start, and at or past its
  // end, it becomes -1 and the result is that end.
  Vec3 MapPathDistanceToPoint(float distance, int& index) const;
  Vec3 MapPathDistanceToPoint(float distance) const;
  // How far along the path its point nearest to `point` lies.
  float MapPointToPathDistance(Vec3 point) const;

 private:
  std::vector<Vec3> m_points;
  std::vector<float> m_distances;  // From the start to each point.
};

}  // namespace kelm
