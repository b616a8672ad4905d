// Walks an actor along a path at its own speed.
#pragma once

#include <string>

#include "base/List.h"
#include "core/motion/PolylinePathway.h"
#include "world/actors/movement/Movebase.h"

namespace kelm {

class MoveByMap : public Movebase {
 public:
  MoveByMap();

  void ReSet() override;
  void OnSetData() override;
  void Move(float deltaTime) override;

  // Each ends the walk `remDis` short of its last point, and answers false if that leaves no way to go.
  bool Search(Vec3 dstPos, const Ref<Actor>& controlActor, float remDis);
  bool SearchAndSetMoveData(Vec3 dstPos, const List<Vec3>& path, const Ref<Actor>& controlActor, float remDis);
  bool SetMoveData(const List<Vec3>& path, int pathCount, const Ref<Actor>& controlActor, float remDis);
  // Jumps to that far before the end.
  void MoveToDestDist(float fDist);

  float totalDistance() const;
  float CurDistance() const { return m_dis; }
  // `index` becomes the end point of the segment, or -1 beyond the path.
  Vec3 MapPathDistanceToPoint(float dis, int& index) const;
  const List<Vec3>& GetPath() const { return m_path; }
  int GetPathCount() const { return m_path.Count(); }
  // The end point of the segment being walked.
  int GetPathIndex() const { return m_pathIndex; }
  std::string logData() const;

  bool isstart = true;  // False while the walk waits for its first tick.

 private:
  void Shorten(float remDis);
  void Start();

  List<Vec3> m_path;
  PolylinePathway m_pppath;
  int m_pathIndex = -1;
  float m_dis = 0;
  Vec3 m_curPos = kZero;  // The next step seeks the ground from this height.
};

}  // namespace kelm
