// The geometric questions that walking asks of the current map. Directions are compass degrees (see MathfEx.h).
// A query that fails leaves its outputs alone.
#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "world/scene/navigation/MapDefine.h"

namespace kelm {

class TextAsset;

// What a ray along the ground met.
struct HitWallParam {
  // Keeps `hitRef`.
  void Clear();

  float tangentDir = 0;  // The direction in which to slide along the wall; 0 if there is none.
  float hitLength = 0;   // The part of the way that is blocked.
  Vec3 hitPos;
  PolyRef hitRef = 0;
  std::span<const PolyRef> pathPolys;  // The polygons passed. Valid until the next query.
};

enum class WallTangent { Failed, Found, NoWall };

class IMap : public Component {
 public:
  using Progress = Delegate<void(float)>;

  // Whatever happens, the last report is 1.
  virtual bool InitRecastNavigation(const std::string& filePath, Progress ResRtn) = 0;
  virtual bool InitRecastNavigation(const Ptr<TextAsset>& textAsset) = 0;
  virtual void PrepareNavmesh() = 0;

  // The height of the search box is ignored: a search reaches far up and down.
  virtual bool FindNearestPos(Vec3 pos, Vec3& rsPos, Vec3 extent) = 0;
  // The first walkable point on the way from `pos`, which is not tried, to `startPos`.
  virtual bool FindNearestPosLine(Vec3 pos, Vec3 startPos, Vec3& rsPos, PolyRef& rsPolyRef) = 0;
  virtual Vec3 GetRandomPoint() = 0;

  // Writes the corners from `path_offset` on, as many as the lists have room for. Fails if the goal cannot be reached.
  virtual bool GetNavPath(Vec3 srcPos, Vec3 dstPos, List<Vec3>& path, List<int>& flags, int& pathCount,
                          int path_offset) = 0;
  // How far a straight move gets.
  virtual Vec3 RayCastNearestEndPos(Vec3 startPos, Vec3 endPos) = 0;
  virtual bool Raycast(Vec3 startPos, float dir, float length, HitWallParam& hitParam) = 0;
  // `hitY` is the z coordinate, and `hitH` the height.
  virtual WallTangent GetHitWallTangentAngle(float hitX, float hitY, float hitH, float dir, float& rsTangentDir) = 0;
  virtual bool MoveAlongSurface(Vec3 startPos, float dir, float length, Vec3& resultPos) = 0;
};

}  // namespace kelm
