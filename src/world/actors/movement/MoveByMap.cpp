/*
 * Walks an actor along a path over the map. Search and SearchAndSetMoveData find a route and hand
 * it to SetMoveData, which copies it, shortens it if asked and starts the walk or leaves that to
 * the first Move. From then on m_dis, the distance covered, is the measure of progress: each Move
 * adds to it, turns it into a point on the path and puts the actor on the ground there.
 */
#include "world/actors/movement/MoveByMap.h"

#include "base/Format.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/scene/navigation/MapDefine.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

constexpr float kShortestPath = 0.01f;

bool IsRunning(enumActorState state) {
  return state == enumActorState::RUN || state == enumActorState::ATTACK_RUN || state == enumActorState::RIDE_RUN;
}

}  // namespace

MoveByMap::MoveByMap() : Movebase(enumMoveType::MoveByMap, enumActorLogicState::Move) {}

void MoveByMap::ReSet() {
  m_dis = 0;
  m_pathIndex = -1;
  Movebase::ReSet();
}

bool MoveByMap::Search(Vec3 dstPos, const Ref<Actor>& controlActor, float remDis) {
  return SearchAndSetMoveData(dstPos, {}, controlActor, remDis);
}

bool MoveByMap::SearchAndSetMoveData(Vec3 dstPos, const List<Vec3>& path, const Ref<Actor>& controlActor,
                                     float remDis) {
  target = dstPos;
  List<Vec3> found;
  List<int> flags;
  // GetNavPath fills these buffers, so they have full size beforehand and are cut to the real
  // count afterwards.
  found.Resize(MapDefine::MAX_NAV_POLYS);
  flags.Resize(MapDefine::MAX_NAV_POLYS);
  int count = 0;
  if (!MapMgr::Inst().GetNavPath(controlActor->GetPosition(), dstPos, found, flags, count)) {
    controlActor->LookPoint(dstPos);
    return false;
  }
  found.Resize(count);
  // The caller's points follow the found route, so the walk ends at the last of them and not at
  // dstPos.
  for (const Vec3& point : path) found.Add(point);
  return SetMoveData(found, found.Count(), controlActor, remDis);
}

bool MoveByMap::SetMoveData(const List<Vec3>& path, int pathCount, const Ref<Actor>& controlActor, float remDis) {
  m_actor = controlActor;
  if (pathCount < 2) {
    if (remDis <= 0) target = kZero;
    return false;
  }
  m_path.Resize(pathCount);
  for (int i = 0; i < pathCount; ++i) m_path[i] = path[i];
  if (remDis > 0) Shorten(remDis);
  m_pppath.ReInitialize(m_path.Count(), m_path);
  // A NaN length would pass the comparison, hence the separate test. A path that Shorten has
  // collapsed has length 0 and is refused here.
  if (!std::isfinite(totalDistance()) || totalDistance() < kShortestPath) return false;

  m_dis = 0;
  m_pathIndex = 0;
  target = m_path.Last();
  isstart = false;
  // If the main player may not move yet, the path stays ready and the first Move starts it.
  if (!m_actor->IsMain() || Cast<Player>(m_actor)->CanRockerMove(false)) Start();
  return true;
}

// Takes remDis off the end. With legs of 5 and 2 and a remDis of 3, the last leg goes, and the
// remaining 1 shortens the first to 4. If the path is no longer than remDis, only its first point
// is left, twice.
void MoveByMap::Shorten(float remDis) {
  for (int end = m_path.Count() - 1; end > 0; --end) {
    const float length = Distance(m_path[end - 1], m_path[end]);
    if (length > remDis) {
      m_path[end] = MoveTowards(m_path[end], m_path[end - 1], remDis);
      m_path.Resize(end + 1);
      return;
    }
    remDis -= length;
  }
  m_path = {m_path[0], m_path[0]};
}

void MoveByMap::Start() {
  isstart = true;
  m_actor->LookPoint(m_path[1]);
  if (changeState) m_actor->_MoveStart(*this, m_path, m_path.Count());
}

void MoveByMap::OnSetData() {
  Movebase::OnSetData();
  m_actor->GetLogicState()->ToMove();
  m_actor->set_moveForwardState(enumMoveRockerState::Init);
  m_actor->moveBlock = false;
  m_curPos = m_actor->GetPosition();
}

void MoveByMap::Move(float deltaTime) {
  if (!isstart) return Start();
  const Ref<Actor> actor = m_actor;
  if (changeState && !IsRunning(actor->GetCurrentState())) actor->ToRun();

  m_dis += actor->GetMoveSpeed() * deltaTime;
  int index = -1;
  Vec3 point = MapPathDistanceToPoint(m_dis, index);
  // Settled before the calls into the actor, so that nothing they do to this move changes the
  // answer.
  const bool hasArrived = m_dis >= totalDistance();
  if (index >= 0 && index != m_pathIndex) {
    m_pathIndex = index;
    actor->_MoveStep(*this, index, m_path.Count());
    actor->LookPoint(m_path[index]);
  }

  // The ground is sought around the actor's last height, not the path's.
  point.y = m_curPos.y;
  actor->SetPositionMap(point, kGroundReach, true, kGroundLift);
  m_curPos = point;
  actor->_MoveUpdate(*this);
  if (hasArrived && actor && !ActorMoveMgr::Inst().StopMove(actor, true, true, true)) actor->ToIdle();
}

void MoveByMap::MoveToDestDist(float fDist) {
  if (!(fDist < totalDistance())) return;
  // On a path of 20, an fDist of 5 puts the actor at 15. If the walk has not started, Move(0) only
  // starts it, and the next Move goes on from there.
  m_dis = totalDistance() - fDist;
  Move(0);
}

float MoveByMap::totalDistance() const { return m_pppath.GetTotalPathLength(); }

Vec3 MoveByMap::MapPathDistanceToPoint(float dis, int& index) const {
  return m_pppath.MapPathDistanceToPoint(dis, index);
}

std::string MoveByMap::logData() const {
  std::string text;
  for (int i = 0; i < m_path.Count(); ++i) {
    text += Format("{0} x={1} y={2} z={3} \n", i, m_path[i].x, m_path[i].y, m_path[i].z);
  }
  return text;
}

}  // namespace kelm
