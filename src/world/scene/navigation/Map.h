// The navigation mesh of the current map, on Detour. There is one, and each map is loaded into it.
#pragma once

#include <array>
#include <filesystem>

#include "base/Bytes.h"
#include "world/scene/navigation/IMap.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace kelm {

struct ObstaclePoint {
  int tileIndex = 0;
  int polyIndex = 0;
};

// The polygons of one door.
struct ObstacleData {
  List<ObstaclePoint> ObstaclePoints;
};

class Map : public IMap {
 public:
  bool InitRecastNavigation(const std::string& filePath, Progress ResRtn) override;
  // Does nothing without an asset. A damaged one leaves no mesh.
  bool InitRecastNavigation(const Ptr<TextAsset>& textAsset) override;
  bool InitRecastNavigationByFullPath(const std::filesystem::path& filePath);
  // Without an asset no mesh is left, so that nobody walks on the last map's.
  void LoadResRtn(const Ptr<TextAsset>& textAsset);
  bool LoadNavmeshQuery(std::shared_ptr<dtNavMesh> navMesh, int maxNodes);
  void PrepareNavmesh() override;

  const dtNavMesh* GetNavMesh() const { return m_navMesh.get(); }
  const dtNavMeshQuery* GetNavMeshQuery() const { return m_navMeshQuery.get(); }
  void SetDoorState(int i, bool isOpen);

  PolyRef GetNearestPoly(Vec3 pos, Vec3 extents, Vec3& nearPoint) const;
  bool FindNearestPos(Vec3 pos, Vec3& rsPos, Vec3 extent) override;
  bool FindNearestPos(Vec3 pos, Vec3& rsPos, PolyRef& rsPolyRef, Vec3 extent = {0.5f, 4, 0.5f}) const;
  bool FindNearestPosLine(Vec3 pos, Vec3 startPos, Vec3& rsPos, PolyRef& rsPolyRef) override;
  Vec3 GetGroundPos(Vec3 pos) const;
  bool GetPolyHeight(PolyRef polyRef, float posX, float posY, float& height) const;
  bool CheckPolyFlag(PolyRef polyRef, int flag) const;
  Vec3 GetRandomPoint() override;

  bool GetNavPath(Vec3 srcPos, Vec3 dstPos, List<Vec3>& path, List<int>& flags, int& pathCount,
                  int path_offset) override;
  Vec3 RayCastNearestEndPos(Vec3 startPos, Vec3 endPos) override;
  bool Raycast(Vec3 startPos, float dir, float length, HitWallParam& hitParam) override;
  WallTangent GetHitWallTangentAngle(float hitX, float hitY, float hitH, float dir, float& rsTangentDir) override;
  bool MoveAlongSurface(Vec3 startPos, float dir, float length, Vec3& resultPos) override;

  List<ObstacleData> m_objStacleDatas;  // By door number.

 private:
  struct Cast;

  bool LoadMesh(ByteSpan stream, const std::string& failure);
  // Decoding a mesh takes longer than a frame, so a worker does it while the loading screen waits.
  Routine ReadInBackground(Ptr<TextAsset> textAsset, Progress done);
  Cast CastRay(PolyRef startPoly, Vec3 from, Vec3 to);
  Vec3 CalcPolyCenter(PolyRef polyRef) const;

  Ref<RunningRoutine> m_reading;  // Ends when a newer mesh is asked for.
  std::shared_ptr<dtNavMesh> m_navMesh;
  std::shared_ptr<dtNavMeshQuery> m_navMeshQuery;  // Null without a mesh.
  std::shared_ptr<dtQueryFilter> m_normalFilter;
  std::array<PolyRef, MapDefine::MAX_NAV_POLYS> m_pathPolys;
  std::array<unsigned char, MapDefine::MAX_NAV_POLYS> m_pointFlags;
  std::array<float, MapDefine::MAX_NAV_POINT_VALUE> m_navPath;
};

}  // namespace kelm
