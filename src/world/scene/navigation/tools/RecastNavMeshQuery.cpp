/*
 * Loads a navigation mesh, finds and smooths a path between two scene nodes, and moves agents with
 * a Detour crowd. Initialize must come first, as it makes the mesh, query, filter and crowd that
 * the rest share. GeneratePath yields a corridor of polygons; SmoothGeneratedPath walks a copy of
 * it in short steps and records the points. Each DetourActor joins the crowd of the first query
 * component found, then copies its agent's position to its node and passes on moves of its target.
 */
#include "world/scene/navigation/tools/RecastNavMeshQuery.h"

#include <recastnavigation/DetourCrowd.h>

#include "base/Files.h"
#include "core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"
#include "world/scene/navigation/tools/NavMeshView.h"
#include "world/scene/navigation/tools/NavSerializer.h"

namespace kelm {

using DetourParams = DetourActor::Params;
RECORD(DetourParams, FIELDS(Radius, Height, MaxAcceleration, MaxSpeed, CollisionQueryRange, PathOptimizationRange,
                            UpdateFlags, ObstacleAvoidanceType, SeparationWeight));
COMPONENT(RecastNavMesh, Component);
COMPONENT(RecastNavMeshQuery, Component, FIELDS(FilePath, mat), OPTIONAL(StartPosition, EndPosition));
COMPONENT(DetourActor, Component, FIELDS(param, WaitForUpdate), OPTIONAL(Target));

namespace {

// The longest step along the surface, and below it the distance at which a target counts as
// reached.
constexpr float kSmoothStep = 0.5f;
constexpr float kSlop = 0.01f;

}  // namespace

void RecastNavMeshQuery::OnCreated() { Initialize(); }

void RecastNavMeshQuery::Update() {
  if (Crowd) Crowd->update(Clock::DeltaTime(), nullptr);
}

void RecastNavMeshQuery::Initialize() {
  constexpr float kLargestAgent = 0.6f;
  // A path with an extension is a binary file on disk; one without names a text asset that holds
  // XML.
  const NavMeshSerializer stored = std::filesystem::path(FilePath).has_extension()
                                       ? NavMeshSerializer::Decode(Files::Read(FilePath))
                                       : NavSerializer::FromXml(Assets::Load<TextAsset>(FilePath)->text);
  InitializeQuery(stored.Reconstitute());
  Crowd = std::make_shared<dtCrowd>();
  // The crowd's capacity is fixed here by the actors now in the scene. Its filter, set next, is a
  // copy, so later changes to `filter` do not reach the agents.
  Crowd->init(std::max(Scene::FindComponents<DetourActor>().Count(), 1), kLargestAgent, m_navMesh.get());
  *Crowd->getEditableFilter(0) = *filter;
}

void RecastNavMeshQuery::InitializeQuery(std::shared_ptr<dtNavMesh> navMesh) {
  constexpr int kSearchNodes = 2048;
  // Costs multiply distance: one unit of area 2 counts as ten of area 1, so a detour of nine units
  // is preferred. Areas not listed keep Detour's default of 1.
  constexpr std::pair<int, float> kAreaCosts[] = {{1, 1}, {2, 10}, {3, 1}, {4, 1}, {5, 2}, {6, 1.5f}};
  // The crowd holds a bare pointer to the old mesh, so it must go before that mesh does.
  Crowd = nullptr;
  m_navMesh = std::move(navMesh);
  _navMeshQuery = std::make_shared<dtNavMeshQuery>();
  _navMeshQuery->init(m_navMesh.get(), kSearchNodes);
  filter = std::make_shared<dtQueryFilter>();
  filter->setIncludeFlags(SAMPLE_POLYFLAGS_WALK | SAMPLE_POLYFLAGS_OFFMESHLINK);
  for (const auto [area, cost] : kAreaCosts) filter->setAreaCost(area, cost);
}

// Moves `point` onto the mesh. The search reaches 2 units to each side and 4 up and down; the
// result is 0 if no polygon that passes the filter is there.
PolyRef RecastNavMeshQuery::FindNearest(Vec3& point, unsigned* status) const {
  if (!_navMeshQuery) Fail("no navigation mesh is loaded");
  const Vec3 around = point;
  const Vec3 extents{2, 4, 2};
  PolyRef poly = 0;
  const dtStatus result = _navMeshQuery->findNearestPoly(&around.x, &extents.x, filter.get(), &poly, &point.x);
  if (status) *status = result;
  return poly;
}

// The position is a copy, so the snapped point is only logged and the caller's own stays where the
// scene node is.
PolyRef RecastNavMeshQuery::LocateEnd(Vec3 position, const char* report) const {
  unsigned status = 0;
  const PolyRef poly = FindNearest(position, &status);
  Log::Info(report, status, poly, position.x, position.y, position.z);
  return poly;
}

void RecastNavMeshQuery::GeneratePath() {
  startPos = StartPosition->Position();
  endPos = EndPosition->Position();
  startRef = LocateEnd(startPos, "Found start position status: {0}, Ref {1}, pos {2}, {3}, {4} ");
  endRef = LocateEnd(endPos, "Found end position status: {0}, Ref {1}, pos {2}, {3}, {4} ");
  // Detour writes straight into this buffer, so it has its full size beforehand and is cut to the
  // real count afterwards.
  std::vector<PolyRef> corridor(MaxPolys);
  int count = 0;
  _navMeshQuery->findPath(startRef, endRef, &startPos.x, &endPos.x, filter.get(), corridor.data(), &count, MaxPolys);
  corridor.resize(count);
  polys = List(std::move(corridor));
}

void RecastNavMeshQuery::SmoothGeneratedPath() {
  GeneratePath();
  SmoothPath.Clear();
  doneSmoothing = true;
  if (polys.IsEmpty()) return;

  // The walk eats up its corridor, while `polys` stays whole for drawing.
  List<PolyRef> corridor = polys;
  Vec3 position;
  Vec3 goal;
  _navMeshQuery->closestPointOnPoly(startRef, &startPos.x, &position.x, nullptr);
  // If the end cannot be reached, Detour returns a path to the polygon nearest to it. The goal is
  // therefore placed on the corridor's last polygon, not on `endRef`.
  _navMeshQuery->closestPointOnPoly(corridor.Last(), &endPos.x, &goal.x, nullptr);
  AppendSmooth(position);
  while (!corridor.IsEmpty() && SmoothPath.Count() < MaxSmooth) {
    const auto target = GetSteerTarget(position, goal, kSlop, corridor);
    // No target means that every corner found is already within reach, so there is nothing left to
    // walk.
    if (!target) return;
    position = StepTowards(position, *target, corridor);
    const bool arrived = InRange(position, target->steerPos, kSlop, 1);
    if (arrived && target->endOfPath) return AppendSmooth(goal);
    if (arrived && target->offMesh) position = CrossConnection(position, target->steerPosRef, corridor);
    AppendSmooth(position);
  }
}

Vec3 RecastNavMeshQuery::StepTowards(Vec3 from, const SteerTarget& target, List<PolyRef>& corridor) const {
  constexpr int kMostVisited = 16;
  // Only the end and a connection must be hit exactly: at 0.3 from the end the step is 0.3.
  // Towards an ordinary corner it is always the full half unit.
  const bool stopsThere = (target.endOfPath || target.offMesh) && Distance(from, target.steerPos) < kSmoothStep;
  const Vec3 to = stopsThere ? target.steerPos : from + Normalized(target.steerPos - from) * kSmoothStep;
  std::vector<PolyRef> visited(kMostVisited);
  int count = 0;
  Vec3 reached = from;
  _navMeshQuery->moveAlongSurface(corridor.First(), &from.x, &to.x, filter.get(), &reached.x, visited.data(), &count,
                                  kMostVisited);
  visited.resize(count);
  // Must precede the height query, which needs the polygon now stood on at the front of the
  // corridor. The query is needed because moveAlongSurface does not follow the height of the
  // detail mesh.
  FixupCorridor(corridor, MaxPolys, List(std::move(visited)));
  _navMeshQuery->getPolyHeight(corridor.First(), &reached.x, &reached.y);
  return reached;
}

Vec3 RecastNavMeshQuery::CrossConnection(Vec3 from, PolyRef connection, List<PolyRef>& corridor) {
  // Drops the corridor up to and including the connection. With A, B, C, D and connection C,
  // `before` ends as B, `current` as C, and D is left.
  PolyRef before = 0;
  PolyRef current = corridor.First();
  while (!corridor.IsEmpty() && current != connection) before = std::exchange(current, corridor.RemoveAt(0));
  Vec3 near;
  Vec3 far;
  // Detour uses `before` to tell the direction of travel, so `near` is the end on the walker's
  // side.
  if (dtStatusFailed(m_navMesh->getOffMeshConnectionPolyEndPoints(before, current, &near.x, &far.x))) return from;
  // The path is drawn as dashes from even points to odd ones, and the jump should be a dash.
  if (SmoothPath.Count() % 2 == 0) AppendSmooth(near);
  // With four points stored, `near` goes in at 4 and 5 and the caller adds the far end at 6; with
  // five stored, they take 5 and 6.
  AppendSmooth(near);
  _navMeshQuery->getPolyHeight(corridor.GetOr(0), &far.x, &far.y);
  return far;
}

void RecastNavMeshQuery::AppendSmooth(Vec3 point) {
  if (SmoothPath.Count() < MaxSmooth) SmoothPath.Add(point);
}

std::optional<RecastNavMeshQuery::SteerTarget> RecastNavMeshQuery::GetSteerTarget(Vec3 from, Vec3 to,
                                                                                  float minTargetDistance,
                                                                                  const List<PolyRef>& path) const {
  constexpr int kMostCorners = 3;
  constexpr float kAnyHeight = 1000;
  float points[3 * kMostCorners];
  unsigned char flags[kMostCorners];
  PolyRef refs[kMostCorners];
  int count = 0;
  _navMeshQuery->findStraightPath(&from.x, &to.x, path.View().data(), path.Count(), points, flags, refs, &count,
                                  kMostCorners);
  for (int i = 0; i < count; ++i) {
    const Vec3 corner{points[3 * i], points[3 * i + 1], points[3 * i + 2]};
    const bool offMesh = flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION;
    // Corners already reached are skipped, but a connection is returned however near, because it
    // has still to be crossed.
    if (!offMesh && InRange(corner, from, minTargetDistance, kAnyHeight)) continue;
    // The corner takes the walker's height, so that steps and distances towards it are horizontal.
    return SteerTarget{{corner.x, from.y, corner.z}, (flags[i] & DT_STRAIGHTPATH_END) != 0, offMesh, refs[i]};
  }
  return std::nullopt;
}

// Joins the polygons just walked to the front of the path, at the last one both share. Path 1, 2,
// 3, 4 with visited 1, 2, 7 becomes 7, 2, 3, 4: the current polygon comes first, and the way back
// to the path follows. If none is shared, the path stays as it is.
void RecastNavMeshQuery::FixupCorridor(List<PolyRef>& path, int maxPath, const List<PolyRef>& visited) {
  for (int common = path.Count() - 1; common >= 0; --common) {
    const int first = visited.IndexOf(path[common]);
    if (first < 0) continue;
    path.RemoveRange(0, common + 1);
    for (int i = first; i < visited.Count(); ++i) path.Insert(0, visited[i]);
    path.Resize(std::min(path.Count(), maxPath));
    return;
  }
}

bool RecastNavMeshQuery::InRange(Vec3 a, Vec3 b, float r, float h) {
  return Length(Flat(b - a)) < r && std::abs(b.y - a.y) < h;
}

void RecastNavMeshQuery::DrawPathGeometry() {
  if (!m_navMesh) return;
  std::vector<Vertex> triangles;
  // A reference of 0, left where no polygon was found, adds no triangles.
  NavMeshView::BuildNavMeshPoly(*m_navMesh, startRef, Color::FromBytes(128, 25, 0, 192), triangles);
  NavMeshView::BuildNavMeshPoly(*m_navMesh, endRef, Color::FromBytes(51, 102, 0, 192), triangles);
  for (const PolyRef poly : polys) {
    if (poly != startRef && poly != endRef)
      NavMeshView::BuildNavMeshPoly(*m_navMesh, poly, Color::FromBytes(0, 0, 0, 64), triangles);
  }
  const auto renderer = GetNode()->GetOrAddComponent<MeshRenderer>();
  renderer->SetMesh(NavMeshView::MeshOf(triangles));
  renderer->SetMaterial(mat);
}

void DetourActor::OnStarted() {
  const auto harness = Scene::FindComponents<RecastNavMeshQuery>().GetOr(0);
  if (!harness || !harness->Crowd) return Log::Error("Scene does not have a Nav Mesh Query, one must be added.");
  const dtCrowdAgentParams agent{param.Radius,
                                 param.Height,
                                 param.MaxAcceleration,
                                 param.MaxSpeed,
                                 param.CollisionQueryRange,
                                 param.PathOptimizationRange,
                                 param.SeparationWeight,
                                 param.UpdateFlags,
                                 std::min<uint8_t>(param.ObstacleAvoidanceType, DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS - 1)};
  const Vec3 position = GetNode()->Position();
  // Set before ResetTarget, which reaches the crowd through it.
  m_harness = harness;
  // A full crowd gives -1, for which it later returns no agent, so Update and ResetTarget then do
  // nothing.
  AgentId = harness->Crowd->addAgent(&position.x, &agent);
  ResetTarget();
}

void DetourActor::Update() {
  if (!AgentParams()) return;
  const float* position = m_harness->Crowd->getAgent(AgentId)->npos;
  GetNode()->SetPosition({position[0], position[1], position[2]});
  _timeSinceUpdate += Clock::DeltaTime();
  // The timer restarts only with a new request. With a wait of 0.5, a target that moves after
  // three still seconds is followed in that same frame.
  if (_timeSinceUpdate < WaitForUpdate || !Target || Approximately(Target->Position(), targetPos)) return;
  ResetTarget();
  _timeSinceUpdate = 0;
}

void DetourActor::ResetTarget() {
  if (!Target || !AgentParams()) return;
  // `targetPos` keeps the unsnapped position, because Update compares it with the target's own;
  // only `point` is moved onto the mesh.
  Vec3 point = targetPos = Target->Position();
  const PolyRef poly = m_harness->FindNearest(point);
  m_harness->Crowd->requestMoveTarget(AgentId, poly, &point.x);
}

void DetourActor::ResetValues() {
  param = {};
  WaitForUpdate = 0;
}

// The one test of whether this actor has an agent; null before it has joined a crowd.
const dtCrowdAgentParams* DetourActor::AgentParams() const {
  const dtCrowdAgent* agent = m_harness && m_harness->Crowd ? m_harness->Crowd->getAgent(AgentId) : nullptr;
  return agent ? &agent->params : nullptr;
}

}  // namespace kelm
