// How to walk inside the current map. The mesh and the waypoints give the geometry; this chooses between them, and
// keeps every walk, step and cast away from closed barriers. Distances are measured on the ground plane.
#pragma once

#include "core/ISingleton.h"
#include "engine/scene/Layer.h"
#include "world/scene/navigation/IMap.h"

namespace kelm {

struct RayHit;

class MapMgr : public ISingleton<MapMgr> {
 public:
  static constexpr uint32_t hit_target = Layer::Mask(Layer::kGround);
  // How near to a closed barrier a move may end.
  static constexpr float fBlockDis = 1.2f;

  void SetCurMap(const Ref<IMap>& map);
  Ref<IMap> GetCurrentMap() const { return m_IMap; }
  void PrepareNavMesh();
  // The mesh that SetCurMap hands to the map.
  void InitMap(const Ptr<TextAsset>& textAsset);
  bool InitRecastNavigation(const std::string& filePath, const IMap::Progress& progress);

  bool FindNearestPos(Vec3 pos, Vec3& rsPos, Vec3 extent);
  bool FindNearestPos(Vec3 pos, Vec3& rsPos, float radis);
  bool FindNearestPos(Vec3 pos, Vec3& rsPos, float x, float z);
  bool FindNearestPosLine(Vec3 pos, Vec3 startPos, Vec3& rsPos, PolyRef& rsPolyRef);
  // The walkable point nearest to the target on the way from `startPos`, or that itself.
  Vec3 FindNearestPosLine(Vec3 targerPos, Vec3 startPos);
  Vec3 RayCastNearestEndPos(Vec3 startPos, Vec3 endPos);
  // Away from teleporters and within the teleportable area, if twenty tries can manage that.
  Vec3 GetRandomWalkablePoint();

  // Fills the caller's lists, usually of MapDefine::MAX_NAV_POLYS entries, and never grows them.
  bool GetNavPath(Vec3 srcPos, Vec3 dstPos, List<Vec3>& path, List<int>& flags, int& pathCount);
  // One joystick step. False if the mesh stops it before half its length, or turns it too far aside.
  bool FindNextPos(Vec3 pos, Vec3 dir, float length, Vec3& rsPos);
  bool CheckBlock(Vec3 pos, float dir, float length, Vec3& rsPos);
  // Pulls the end of a move back from closed barriers. True if one was within reach.
  bool GetBlockPos(Vec3 startPos, Vec3& endPos);
  // The same for given walls: each two points are one.
  static bool GetBlockPos(Vec3 startPos, Vec3& endPos, const List<Vec3>& walls);

  // Where the move from a to b crosses the wall from c to d.
  static bool getinsectpoint(Vec3& p, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  // From P3 to the segment from PA to PB.
  static float GetNearestDistance(Vec3 P3, Vec3 PA, Vec3 PB);
  static float GetPointDistance(Vec3 p1, Vec3 p2);
  static float CalAngle(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

  // These put a point on the ground's colliders, and leave it alone where there is none.
  static void setPositionMap(Vec3& r);
  static void setPositionMap(const Ref<Node>& tr);
  static bool getColliderPos(Vec3& v, float addHeight, float checkHeight);
  static bool getColliderPos(Vec3& v, RayHit& hit, float addHeight, float checkHeight);

 private:
  void CutAtBarriers(List<Vec3>& path, int& pathCount);

  bool isInit = false;
  Ref<IMap> m_IMap;
  Ptr<TextAsset> m_TextAsset;
};

}  // namespace kelm
