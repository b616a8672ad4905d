/*
 * Asks the current map object how to walk, then corrects its answers for closed barriers. A long
 * walk is a mesh leg, waypoints and a second mesh leg, joined and then cut at the first barrier;
 * casts and single steps go through the same GetBlockPos. InitMap has to supply the asset before
 * SetCurMap loads it, and the path and point queries dereference the map, so SetCurMap must come
 * before them.
 */
#include "world/scene/navigation/MapMgr.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Asset.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/blocks/BlockMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MathfEx.h"
#include "world/scene/navigation/Waypoints.h"

namespace kelm {
namespace {

constexpr float kSearchHeight = 4;

bool IsAutoFighting() {
  const auto player = ActorMgr::Inst().GetPlayerMain();
  return player && player->AutoFight();
}

}  // namespace

void MapMgr::SetCurMap(const Ref<IMap>& map) {
  m_IMap = map;
  // In this order, since preparing leaves no mesh.
  PrepareNavMesh();
  m_IMap->InitRecastNavigation(m_TextAsset);
}

void MapMgr::PrepareNavMesh() {
  // Runs once, for the first map. The null test comes first, so a call without a map does not use
  // that up.
  if (m_IMap && !std::exchange(isInit, true)) m_IMap->PrepareNavmesh();
}

void MapMgr::InitMap(const Ptr<TextAsset>& textAsset) { m_TextAsset = textAsset; }

bool MapMgr::InitRecastNavigation(const std::string& filePath, const IMap::Progress& progress) {
  return m_IMap && m_IMap->InitRecastNavigation(filePath, progress);
}

bool MapMgr::FindNearestPos(Vec3 pos, Vec3& rsPos, Vec3 extent) { return m_IMap->FindNearestPos(pos, rsPos, extent); }

bool MapMgr::FindNearestPos(Vec3 pos, Vec3& rsPos, float radis) { return FindNearestPos(pos, rsPos, radis, radis); }

bool MapMgr::FindNearestPos(Vec3 pos, Vec3& rsPos, float x, float z) {
  return FindNearestPos(pos, rsPos, Vec3(x, kSearchHeight, z));
}

bool MapMgr::FindNearestPosLine(Vec3 pos, Vec3 startPos, Vec3& rsPos, PolyRef& rsPolyRef) {
  return m_IMap->FindNearestPosLine(pos, startPos, rsPos, rsPolyRef);
}

Vec3 MapMgr::FindNearestPosLine(Vec3 targerPos, Vec3 startPos) {
  Vec3 found = startPos;
  PolyRef poly = 0;
  FindNearestPosLine(targerPos, startPos, found, poly);
  return found;
}

Vec3 MapMgr::RayCastNearestEndPos(Vec3 startPos, Vec3 endPos) {
  Vec3 reached = m_IMap->RayCastNearestEndPos(startPos, endPos);
  GetBlockPos(startPos, reached);
  return reached;
}

Vec3 MapMgr::GetRandomWalkablePoint() {
  constexpr int kRedraws = 20;
  auto& scene = SceneMgr::Inst();
  Vec3 point = m_IMap->GetRandomPoint();
  // After the twentieth redraw the point is returned untested.
  for (int i = 0; i < kRedraws && (scene.IsAroundAnyTele(point) || !scene.IsInTeleportableArea(point)); ++i) {
    point = m_IMap->GetRandomPoint();
  }
  return point;
}

bool MapMgr::GetNavPath(Vec3 srcPos, Vec3 dstPos, List<Vec3>& path, List<int>& flags, int& pathCount) {
  int waypoints = 0;
  if (!IsAutoFighting()) {
    Waypoints::find_path(srcPos, dstPos);
    waypoints = Waypoints::path_finded_node_num();
  }

  Vec3 lastLegStart = srcPos;
  int offset = 0;
  if (waypoints >= 2) {
    if (!m_IMap->GetNavPath(srcPos, Waypoints::get_path_pos(0), path, flags, pathCount, 0)) return false;
    // The last waypoint is left out because the second mesh leg starts from it: of 4 waypoints, 1
    // and 2 are appended here. The flags list must be at least as long as the path list.
    for (int i = 1; i < waypoints - 1 && pathCount < path.Count(); ++i) {
      flags[pathCount] = 0;
      path[pathCount++] = Waypoints::get_path_pos(i);
    }
    lastLegStart = Waypoints::get_path_pos(waypoints - 1);
    offset = pathCount;
  }
  if (offset < path.Count() && !m_IMap->GetNavPath(lastLegStart, dstPos, path, flags, pathCount, offset)) return false;
  CutAtBarriers(path, pathCount);
  return true;
}

void MapMgr::CutAtBarriers(List<Vec3>& path, int& pathCount) {
  const List<Vec3>& walls = BlockMgr::Inst().GetCurrentMapBlock();
  for (int i = 1; i < pathCount && !walls.IsEmpty(); ++i) {
    // Moves path[i] itself: a barrier between points 2 and 3 leaves a count of 4, which also ends
    // the loop.
    if (GetBlockPos(path[i - 1], path[i], walls)) pathCount = i + 1;
  }
}

bool MapMgr::FindNextPos(Vec3 pos, Vec3 dir, float length, Vec3& rsPos) {
  return CheckBlock(pos, HeadingOf(dir), length, rsPos);
}

bool MapMgr::CheckBlock(Vec3 pos, float dir, float length, Vec3& rsPos) {
  constexpr float kWidestTurn = 75;
  if (!m_IMap->MoveAlongSurface(pos, dir, length, rsPos)) return false;
  // Tested before barriers shorten the step, so only the mesh can fail it: a length of 2 must
  // cover at least 1.
  if (GetPointDistance(pos, rsPos) < length / 2) return false;
  if (MathfEx::Angle2D(HeadingDirection(dir) * length, rsPos - pos) > kWidestTurn) return false;
  GetBlockPos(pos, rsPos);
  return true;
}

bool MapMgr::GetBlockPos(Vec3 startPos, Vec3& endPos) {
  return GetBlockPos(startPos, endPos, BlockMgr::Inst().GetCurrentMapBlock());
}

bool MapMgr::GetBlockPos(Vec3 startPos, Vec3& endPos, const List<Vec3>& walls) {
  for (int i = 0; i + 1 < walls.Count(); i += 2) {
    const Vec3 a = walls[i];
    const Vec3 b = walls[i + 1];
    // A crossing moves endPos onto the wall, so the gap is then about 0.
    getinsectpoint(endPos, startPos, endPos, a, b);
    const float gap = GetNearestDistance(endPos, a, b);
    if (!(gap <= fBlockDis)) continue;
    // The move does not bring the end nearer to the wall than the start, so someone standing close
    // can still walk away.
    if (GetNearestDistance(startPos, a, b) <= gap) return true;

    // The way back follows the move, so the missing distance is divided by the sine of its angle
    // to the wall. From a gap of 0, a head-on move goes back 1.2 and one at 30 degrees 2.4.
    const double steepness = std::abs(std::sin(CalAngle(startPos, endPos, a, b) * std::numbers::pi / 180));
    // A move straight along the wall's line, in either sense, has no steepness but for rounding.
    const float stepBack = steepness > 1e-6 ? static_cast<float>((fBlockDis - gap) / steepness) : fBlockDis;
    const float length = GetPointDistance(startPos, endPos);
    if (length > 0) endPos = stepBack >= length ? startPos : Lerp(endPos, startPos, stepBack / length);
    return true;
  }
  return false;
}

bool MapMgr::getinsectpoint(Vec3& p, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const auto cross = [](Vec3 u, Vec3 v) { return u.x * v.z - u.z * v.x; };
  // Solves a + t(b - a) = c + s(d - c) on x and z. A move from (0, 0) to (4, 0) and a wall from
  // (1, -2) to (1, 2) give a determinant of -16, s = 0.5 and t = 0.25, so x = 1.
  const float determinant = cross(b - a, c - d);
  if (determinant == 0) return false;
  const float alongWall = cross(b - a, c - a) / determinant;
  const float alongMove = cross(c - a, c - d) / determinant;
  if (!(alongWall >= 0 && alongWall <= 1 && alongMove >= 0 && alongMove <= 1)) return false;
  // The height is b's. As b is a copy, p may be the caller's own end point.
  p = {a.x + (b.x - a.x) * alongMove, b.y, a.z + (b.z - a.z) * alongMove};
  return true;
}

// By projection, which stays exact for a point on the wall itself.
float MapMgr::GetNearestDistance(Vec3 P3, Vec3 PA, Vec3 PB) {
  const Vec3 wall = Flat(PB - PA);
  const float along = SqrLength(wall) > 0 ? Clamp01(Dot(P3 - PA, wall) / SqrLength(wall)) : 0;
  return GetPointDistance(P3, PA + wall * along);
}

float MapMgr::GetPointDistance(Vec3 p1, Vec3 p2) { return MathfEx::Distance2D(p1, p2); }

float MapMgr::CalAngle(Vec3 a, Vec3 b, Vec3 c, Vec3 d) { return MathfEx::Angle2D(b - a, d - c); }

void MapMgr::setPositionMap(Vec3& r) {
  constexpr float kAbove = 20;
  constexpr float kBelow = 30;
  getColliderPos(r, kAbove, kBelow);
}

void MapMgr::setPositionMap(const Ref<Node>& tr) {
  Vec3 position = tr->Position();
  setPositionMap(position);
  tr->SetPosition(position);
}

bool MapMgr::getColliderPos(Vec3& v, float addHeight, float checkHeight) {
  RayHit hit;
  return getColliderPos(v, hit, addHeight, checkHeight);
}

bool MapMgr::getColliderPos(Vec3& v, RayHit& hit, float addHeight, float checkHeight) {
  // From addHeight above the point to checkHeight below it. Only v's height changes, and a miss
  // leaves v and hit alone.
  const auto found = Physics::Raycast({v + kUp * addHeight, kDown}, addHeight + checkHeight, hit_target);
  if (!found) return false;
  hit = *found;
  v.y = hit.point.y;
  return true;
}

}  // namespace kelm
