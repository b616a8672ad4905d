/*
 * Keeps a short list of distinct attacker ids, oldest first, and finds the one nearest to a point.
 */
#include "combat/AttackLib.h"

#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"

namespace kelm {

constexpr int kMostAttackers = 10;

void AttackLib::Add(uint64_t id) {
  // A repeated hit doesn't renew an id, which keeps its old place in the list.
  if (IsContain(id)) return;
  list.Add(id);
  if (list.Count() > kMostAttackers) list.RemoveAt(0);
}

void AttackLib::Add(const List<Ref<Actor>>& actors) {
  for (const Ref<Actor>& actor : actors) {
    if (actor) Add(actor->GetActorId());
  }
}

void AttackLib::Remove(uint64_t id) { list.Remove(id); }

void AttackLib::Clear() { list.Clear(); }

bool AttackLib::IsContain(uint64_t id) const { return list.Contains(id); }

uint64_t AttackLib::GetNestActorID(Vec3 point) const {
  uint64_t nearest = list.GetOr(0);
  float least = kInfinity;
  for (const uint64_t id : list) {
    const Ref<Actor> actor = ActorMgr::Inst().FindActor(id);
    const float distance = actor ? Distance(point, actor->GetPosition()) : kInfinity;
    // An absent actor is at infinity, and infinity is not below infinity, so it can't displace the
    // oldest id.
    if (distance >= least) continue;
    least = distance;
    nearest = id;
  }
  return nearest;
}

}  // namespace kelm
