/*
 * Answers walking queries on a Detour navigation mesh, and loads that mesh from a text asset or a
 * file. A load ends in LoadNavmeshQuery, which replaces mesh, filter and query together; while
 * there is no mesh, the query is null. The path, cast and move methods first snap their start with
 * FindNearestPos, which fails on a null query, so the steps after it use the query unchecked. They
 * share the buffer m_pathPolys, so a result that points into it lasts only until the next of them
 * runs.
 */
#include "world/scene/navigation/Map.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "base/Checked.h"
#include "base/Files.h"
#include "core/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "resources/ABResMgr.h"
#include "resources/Background.h"
#include "resources/ResMgr.h"
#include "world/scene/navigation/MathfEx.h"
#include "world/scene/navigation/NavMeshSerializer.h"

namespace kelm {

COMPONENT(IMap, Component);
COMPONENT(Map, IMap);

namespace {

constexpr int kSearchNodes = 20000;
constexpr int kPlaceholderNodes = 100;
// Half a download reports 0.4. The last fifth comes as one jump to 1, when the reading is over.
constexpr float kShareOfLoading = 0.8f;
constexpr float kSearchHeight = 2000;
constexpr float kWorldLimit = 1e5f;  // Nothing lies beyond, and the library's arithmetic overflows far beyond.
constexpr float kLeastFraction = std::numeric_limits<float>::denorm_min();

// Also refuses a point with a NaN in it, since the comparison is then false.
bool IsInWorld(Vec3 point) { return SqrLength(point) < kWorldLimit * kWorldLimit; }

// Detour's ground plane is x and z, so the flat offset's second part goes to z and the height is
// kept.
Vec3 Step(Vec3 from, float dir, float length) {
  const Vec2 offset = MathfEx::FormulaPos(MathfEx::AngleToRadian(MathfEx::ReviseDir(dir)), length);
  return {from.x + offset.x, from.y, from.z + offset.y};
}

// Along the wall, and a little away from it.
float TangentOf(Vec3 wallNormal, float dir) {
  constexpr float kClearance = 2;
  const float turn = MathfEx::DeltaAngle(MathfEx::Angle2DEx(kZero, wallNormal), dir);
  // Heading 30 with a `turn` of 120 gives 30 - 30 - 2, so 358: along the wall at 0, then 2 degrees
  // off it. The second case mirrors this: heading 150 with a `turn` of 240 gives 182. Any other
  // `turn` does not lead into the wall.
  if (turn > 90 && turn <= 180) return MathfEx::ReviseDir(dir - (turn - 90) - kClearance);
  if (turn > 180 && turn <= 270) return MathfEx::ReviseDir(270 - turn + dir + kClearance);
  return 0;
}

std::string LoadFailure() { return "load navmesh fail" + Scene::Active()->Name(); }

}  // namespace

// Starts as a failure, so a cast that CastRay refuses reads as one. `visited` is a view into
// m_pathPolys, not a copy.
struct Map::Cast {
  dtStatus status = DT_FAILURE;
  float fraction = 0;  // Above 1 if nothing was hit.
  Vec3 wallNormal;
  std::span<const PolyRef> visited;
};

void HitWallParam::Clear() { *this = {.hitRef = hitRef}; }

// Returns true before the asset has arrived, so the result tells nothing about the mesh. When a
// load completes, it stops the reading that an earlier one started, and the later asset wins.
bool Map::InitRecastNavigation(const std::string& filePath, Progress ResRtn) {
  const auto report = [this, ResRtn](float progress, bool completed, const hres& loaded, errcode) {
    ResRtn(progress * kShareOfLoading);
    if (!completed) return;
    StopRoutine(m_reading);
    m_reading = StartRoutine(ReadInBackground(As<TextAsset>(loaded.obj), ResRtn));
  };
  ABResMgr::inst->load_async(filePath, false, {this, report}, ResMgr::Inst().onePackageDLLsn);
  return true;
}

Routine Map::ReadInBackground(Ptr<TextAsset> textAsset, Progress done) {
  if (!textAsset) {
    LoadResRtn(nullptr);
    co_return done(1);
  }
  // Drops the old mesh before the new one is decoded, so that queries fail meanwhile instead of
  // answering from the previous map.
  PrepareNavmesh();
  // The asset outlives the work, which waits for the worker when the routine is stopped.
  const std::string_view text = textAsset->text;
  // The worker only decodes and builds a mesh of its own. The members change after the wait, in
  // the routine, so no query meets a half-replaced map.
  Background<std::shared_ptr<dtNavMesh>> reading(
      true, [text] { return NavMeshSerializer::Decode(AsBytes(text)).Reconstitute(); });
  co_await reading.Finish();
  Guarded(LoadFailure(), [&] { LoadNavmeshQuery(reading.Take(), kSearchNodes); });
  done(1);
}

bool Map::InitRecastNavigation(const Ptr<TextAsset>& textAsset) {
  // Otherwise a background reading still under way would finish later and replace this mesh with
  // an older request's.
  StopRoutine(m_reading);
  return textAsset && LoadMesh(AsBytes(textAsset->text), LoadFailure());
}

// An unreadable file leaves the current mesh in place. One that fails to decode leaves none, as
// LoadMesh empties the map first.
bool Map::InitRecastNavigationByFullPath(const std::filesystem::path& filePath) {
  const auto stream = Files::TryReadText(filePath);
  if (!stream) Log::Error("read navmesh bson file fail. " + filePath.string());
  return stream && LoadMesh(AsBytes(*stream), "load navmesh bson file fail. " + filePath.string());
}

void Map::LoadResRtn(const Ptr<TextAsset>& textAsset) {
  if (textAsset) {
    InitRecastNavigation(textAsset);
    return;
  }
  PrepareNavmesh();
  Log::Error(LoadFailure());
}

bool Map::LoadMesh(ByteSpan stream, const std::string& failure) {
  PrepareNavmesh();
  return Guarded(failure, [&] { LoadNavmeshQuery(NavMeshSerializer::Decode(stream).Reconstitute(), kSearchNodes); });
}

bool Map::LoadNavmeshQuery(std::shared_ptr<dtNavMesh> navMesh, int maxNodes) {
  // The query keeps a plain pointer to the mesh, so it has to go before the mesh it points to is
  // released.
  m_navMeshQuery = nullptr;
  m_navMesh = std::move(navMesh);
  m_normalFilter = std::make_shared<dtQueryFilter>();
  // Queries pass only polygons that carry the walk flag. SetDoorState relies on this to shut a
  // door without rebuilding the mesh.
  m_normalFilter->setIncludeFlags(SAMPLE_POLYFLAGS_WALK);
  if (!m_navMesh) return true;
  m_navMeshQuery = std::make_shared<dtNavMeshQuery>();
  m_navMeshQuery->init(m_navMesh.get(), maxNodes);
  return true;
}

void Map::PrepareNavmesh() { LoadNavmeshQuery(nullptr, kPlaceholderNodes); }

void Map::SetDoorState(int i, bool isOpen) {
  for (const ObstaclePoint& point : m_objStacleDatas[i].ObstaclePoints) {
    if (!m_navMesh || point.tileIndex < 0 || point.tileIndex >= m_navMesh->getMaxTiles()) continue;
    const dtMeshTile* tile = GetNavMesh()->getTile(point.tileIndex);
    // A slot without a header holds no tile, and so has no polygon count to check against.
    if (!tile->header) continue;
    if (point.polyIndex < 0 || point.polyIndex >= tile->header->polyCount) {
      return Log::Error("An obstacle points at a stale polygon: bake the navigation mesh again");
    }
    // A polygon's reference is its tile's base reference with the index in the low bits. The new
    // flags replace the old ones entirely, so a closed door loses its walk flag.
    m_navMesh->setPolyFlags(m_navMesh->getPolyRefBase(tile) | point.polyIndex,
                            isOpen ? SAMPLE_POLYFLAGS_WALK : SAMPLE_POLYFLAGS_DISABLED);
  }
}

PolyRef Map::GetNearestPoly(Vec3 pos, Vec3 extents, Vec3& nearPoint) const {
  extents.y = kSearchHeight;
  PolyRef poly = MapDefine::INVALID_NAVMESH_POLYREF;
  if (!m_navMeshQuery || !IsInWorld(pos) || !IsInWorld(extents)) return poly;
  m_navMeshQuery->findNearestPoly(&pos.x, &extents.x, m_normalFilter.get(), &poly, &nearPoint.x);
  return poly;
}

bool Map::FindNearestPos(Vec3 pos, Vec3& rsPos, Vec3 extent) {
  PolyRef poly = 0;
  return FindNearestPos(pos, rsPos, poly, extent);
}

bool Map::FindNearestPos(Vec3 pos, Vec3& rsPos, PolyRef& rsPolyRef, Vec3 extent) const {
  // A local takes the answer, so a miss leaves both outputs alone. GetGroundPos counts on this: it
  // passes its own position in and so keeps its height where no polygon is found.
  Vec3 nearest;
  const PolyRef poly = GetNearestPoly(pos, extent, nearest);
  if (!poly) return false;
  rsPos = nearest;
  rsPolyRef = poly;
  return true;
}

bool Map::FindNearestPosLine(Vec3 pos, Vec3 startPos, Vec3& rsPos, PolyRef& rsPolyRef) {
  constexpr float kProbesPerUnit = 2;
  if (!IsInWorld(pos) || !IsInWorld(startPos)) return false;
  // Probes lie about half a unit apart: a distance of 3 gives 6, the last at `startPos` itself.
  // Below half a unit there are none, so the division by `probes` is not reached. The world check
  // above keeps the count well within an int.
  const int probes = TruncateToInt(kProbesPerUnit * Distance(startPos, pos));
  for (int i = 1; i <= probes; ++i) {
    if (FindNearestPos(Lerp(pos, startPos, static_cast<float>(i) / probes), rsPos, rsPolyRef)) return true;
  }
  return false;
}

Vec3 Map::GetGroundPos(Vec3 pos) const {
  Vec3 nearest = pos;
  PolyRef poly = 0;
  FindNearestPos(pos, nearest, poly);
  return {pos.x, nearest.y, pos.z};
}

bool Map::GetPolyHeight(PolyRef polyRef, float posX, float posY, float& height) const {
  // Not the library's own height query, which misses points on a polygon's rim: just where casts end.
  constexpr float kRimWidth = 0.01f;
  const Vec3 pos{posX, 0, posY};
  Vec3 closest;
  if (!m_navMeshQuery || !dtStatusSucceed(m_navMeshQuery->closestPointOnPoly(polyRef, &pos.x, &closest.x, nullptr)))
    return false;
  // Farther off than the rim, the point is not over this polygon and its height would be another
  // place's. `height` then stays as it was, which the casts use as their fallback.
  if (MathfEx::Distance2D(pos, closest) > kRimWidth) return false;
  height = closest.y;
  return true;
}

// One matching bit of `flag` is enough. Without a mesh, or for a reference the mesh does not know,
// the answer is false.
bool Map::CheckPolyFlag(PolyRef polyRef, int flag) const {
  unsigned short flags = 0;
  return m_navMesh && dtStatusSucceed(m_navMesh->getPolyFlags(polyRef, &flags)) && (flags & flag) != 0;
}

Vec3 Map::GetRandomPoint() {
  constexpr int kAttempts = 11;
  if (!m_navMeshQuery) return kZero;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Vec3 point;
    PolyRef poly = 0;
    if (m_navMeshQuery->findRandomPoint(m_normalFilter.get(), &Random::Value, &poly, &point.x) == DT_SUCCESS)
      return point;
  }
  Log::Error("get random point over 10 times");
  return kZero;
}

bool Map::GetNavPath(Vec3 srcPos, Vec3 dstPos, List<Vec3>& path, List<int>& flags, int& pathCount, int path_offset) {
  Vec3 start;
  Vec3 end;
  PolyRef startPoly = 0;
  PolyRef endPoly = 0;
  if (!FindNearestPos(srcPos, start, startPoly)) return false;
  // A goal off the mesh is pulled back towards the start until a probe finds ground, and the path
  // then ends there.
  if (!FindNearestPos(dstPos, end, endPoly) && !FindNearestPosLine(dstPos, start, end, endPoly)) return false;

  int polys = 0;
  const dtStatus search = m_navMeshQuery->findPath(startPoly, endPoly, &start.x, &end.x, m_normalFilter.get(),
                                                   m_pathPolys.data(), &polys, m_pathPolys.size());
  // For a goal that cannot be reached, Detour still reports success, with a path to the closest
  // polygon it found. The partial flag is what tells the two apart.
  if (!dtStatusSucceed(search) || dtStatusDetail(search, DT_PARTIAL_RESULT) || polys == 0) return false;
  int corners = 0;
  // The limit counts corners, so m_navPath needs three floats for each entry of m_pointFlags.
  if (!dtStatusSucceed(m_navMeshQuery->findStraightPath(&start.x, &end.x, m_pathPolys.data(), polys, m_navPath.data(),
                                                        m_pointFlags.data(), nullptr, &corners, m_pointFlags.size()))) {
    return false;
  }

  // This is the end index, counting the slots before `path_offset`. With an offset of 2, 5 corners
  // and lists of 6 it is 6: four corners go to slots 2 to 5 and the last is dropped.
  pathCount = std::min({path_offset + corners, path.Count(), flags.Count()});
  for (int i = 0; path_offset + i < pathCount; ++i) {
    path[path_offset + i] = {m_navPath[3 * i], m_navPath[3 * i + 1], m_navPath[3 * i + 2]};
    flags[path_offset + i] = m_pointFlags[i];
  }
  return true;
}

// Needs a query and a valid `startPoly`, so callers run FindNearestPos first. `from` should be the
// snapped point, which lies on that polygon.
Map::Cast Map::CastRay(PolyRef startPoly, Vec3 from, Vec3 to) {
  Cast cast;
  int count = 0;
  if (!IsInWorld(to)) return cast;
  cast.status = m_navMeshQuery->raycast(startPoly, &from.x, &to.x, m_normalFilter.get(), &cast.fraction,
                                        &cast.wallNormal.x, m_pathPolys.data(), &count, m_pathPolys.size());
  cast.visited = std::span(m_pathPolys).first(count);
  return cast;
}

Vec3 Map::RayCastNearestEndPos(Vec3 startPos, Vec3 endPos) {
  Vec3 start;
  PolyRef startPoly = 0;
  if (!FindNearestPos(startPos, start, startPoly)) return startPos;
  const Cast cast = CastRay(startPoly, start, endPos);
  // Stricter than dtStatusSucceed: it also refuses a cast that passed more polygons than the
  // buffer holds, whose last entry would not be where the ray ended.
  if (cast.status != DT_SUCCESS) return startPos;
  Vec3 reached = cast.fraction >= 1 ? endPos : Lerp(startPos, endPos, cast.fraction);
  if (!cast.visited.empty()) GetPolyHeight(cast.visited.back(), reached.x, reached.z, reached.y);
  return reached;
}

bool Map::Raycast(Vec3 startPos, float dir, float length, HitWallParam& hitParam) {
  const Vec3 target = Flat(Step(startPos, dir, length));
  Vec3 start;
  PolyRef startPoly = 0;
  if (!FindNearestPos(startPos, start, startPoly)) return false;
  const Cast cast = CastRay(startPoly, start, target);
  if (!dtStatusSucceed(cast.status)) return false;
  hitParam.pathPolys = cast.visited;

  const auto arriveAt = [&](Vec3 point, float blocked) {
    hitParam.hitPos = {point.x, startPos.y, point.z};
    hitParam.hitLength = blocked;
    if (cast.visited.empty()) return;
    hitParam.hitRef = cast.visited.back();
    GetPolyHeight(hitParam.hitRef, point.x, point.z, hitParam.hitPos.y);
  };
  if (cast.fraction > 1) {
    arriveAt(target, 0);
    hitParam.tangentDir = 0;
    return true;
  }
  if (cast.fraction > kLeastFraction && cast.fraction < 1) {
    // With a length of 4 and a fraction of 0.25 the hit lies a quarter of the way along, and 3 is
    // blocked.
    arriveAt(Lerp(start, target, cast.fraction), (1 - cast.fraction) * length);
  } else {
    hitParam.hitPos = startPos;
    hitParam.hitLength = length;
    hitParam.hitRef = startPoly;
  }
  if (cast.fraction > 0 || cast.wallNormal != kZero) hitParam.tangentDir = TangentOf(cast.wallNormal, dir);
  return true;
}

WallTangent Map::GetHitWallTangentAngle(float hitX, float hitY, float hitH, float dir, float& rsTangentDir) {
  constexpr float kProbeLength = 1.5f;
  const Vec3 hit{hitX, hitH, hitY};
  Vec3 nearest;
  PolyRef poly = 0;
  if (!FindNearestPos(hit, nearest, poly)) return WallTangent::Failed;
  // The ray starts at the centre and runs through the hit to 1.5 beyond it. Started at the hit,
  // which may lie right on the wall, it could be stopped at once. `dir` plays no part until the
  // slide is worked out.
  const Vec3 centre = CalcPolyCenter(poly);
  const Cast cast = CastRay(poly, centre, Flat(Step(hit, MathfEx::Angle2DEx(centre, hit), kProbeLength)));
  if (!dtStatusSucceed(cast.status)) return WallTangent::Failed;
  if (cast.fraction > 1) return WallTangent::NoWall;
  if (cast.fraction <= 0 || cast.fraction == 1) return WallTangent::Failed;
  rsTangentDir = TangentOf(cast.wallNormal, dir);
  return WallTangent::Found;
}

// The mean of the corners, which lies inside because Detour's polygons are convex. The lookup does
// not check the reference, so it must come fresh from a query on this mesh.
Vec3 Map::CalcPolyCenter(PolyRef polyRef) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  m_navMesh->getTileAndPolyByRefUnsafe(polyRef, &tile, &poly);
  Vec3 sum;
  for (const int index : std::span(poly->verts, poly->vertCount)) {
    sum += Vec3(tile->verts[3 * index], tile->verts[3 * index + 1], tile->verts[3 * index + 2]);
  }
  return sum / static_cast<float>(poly->vertCount);
}

// Slides along walls where a cast would stop. Detour does not fit the height of `resultPos` to the
// ground. The order of the tests matters: FindNearestPos fills `startPoly` and rules out a null
// query before the move.
bool Map::MoveAlongSurface(Vec3 startPos, float dir, float length, Vec3& resultPos) {
  const Vec3 target = Step(startPos, dir, length);
  Vec3 start;
  PolyRef startPoly = 0;
  int visited = 0;
  return IsInWorld(target) && FindNearestPos(startPos, start, startPoly) &&
         dtStatusSucceed(m_navMeshQuery->moveAlongSurface(startPoly, &start.x, &target.x, m_normalFilter.get(),
                                                          &resultPos.x, m_pathPolys.data(), &visited,
                                                          m_pathPolys.size()));
}

}  // namespace kelm
