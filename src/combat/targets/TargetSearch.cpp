/*
 * Walks the sprite pools of the chosen kinds and keeps the actors that pass a shape, a filter and,
 * on request, a view test. The public searches differ in the candidates, shape and filter they
 * hand to Find, which sorts what passes by distance and then cuts the list to the number asked
 * for. The total lists skip these tests and keep the order of the pools. Nothing is kept between
 * calls: pools, player and camera are fetched from their managers each time.
 */
#include "combat/targets/TargetSearch.h"

#include <cmath>
#include <span>

#include "combat/GameHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "engine/render/Camera.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/GameSpritePool.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using Actors = TargetSearch::Actors;
using Kind = enumSceneSpriteType;

// Other players must stay first, since Combined(false) drops them by starting at entry 1.
constexpr Kind kCombinedKinds[] = {Kind::REMOTEPLAYER, Kind::MONSTER, Kind::NPC, Kind::ESCORTActor, Kind::SUMMON};

struct Candidates {
  // Points at kinds owned elsewhere, which must outlive the search: OfKind refers to its caller's
  // variable, not to a copy.
  std::span<const Kind> kinds;
  bool skipsHiddenNpcs = true;

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Kind kind : kinds) {
      const Ref<GameSpritePool> pool = ActorMgr::Inst().GetActorType(kind);
      if (!pool) continue;
      const bool onlyVisible = skipsHiddenNpcs && kind == Kind::NPC;
      for (const Ptr<GameSprite>& sprite : pool->sprites()) {
        if (!onlyVisible || sprite->visible()) visit(static_cast<Actor&>(*sprite));
      }
    }
  }
};

Candidates Combined(bool withPlayers) { return {std::span(kCombinedKinds).subspan(withPlayers ? 0 : 1)}; }
// The false lets hidden NPCs through: a search for NPCs alone finds them, a combined one does not.
Candidates OfKind(const Kind& kind) { return {{&kind, 1}, false}; }

// Each shape is given a candidate's offset along the ground, and its radius.

auto Circle(float scope) {
  // A scope of -10 works like 10; with a radius of 1 either reaches an offset of 11.
  return [=](Vec3 offset, float radius) { return Length(offset) <= radius + std::abs(scope); };
}

auto Rectangle(Vec3 direction, float width, float length) {
  const Vec3 along = Normalized(Flat(direction));
  const Vec3 across = Cross(kUp, along);
  return [=](Vec3 offset, float radius) {
    // Half the size plus the radius on each side: a width of 4, a length of 10 and a radius of 1
    // admit 3 across and 6 along.
    return std::abs(Dot(offset, across)) <= std::abs(width / 2 + radius) &&
           std::abs(Dot(offset, along)) <= std::abs(length / 2 + radius);
  };
}

// Two half planes, so an angle above 180 degrees narrows again.
auto Sector(Vec3 direction, float reach, float degrees, bool findsAtApex) {
  const Vec3 along = Normalized(Flat(direction));
  // The two vectors point inward from the sector's edges. At 90 degrees they lie 45 degrees to
  // either side of the middle, so both dot products are non-negative just within 45 degrees of it.
  // At 270 degrees they only swap places, which gives the same wedge.
  const Vec3 inFromRight = AngleAxis(degrees / 2 - 90, kUp) * along;
  const Vec3 inFromLeft = AngleAxis(90 - degrees / 2, kUp) * along;
  return [=](Vec3 offset, float radius) {
    const float distance = Length(offset);
    if (findsAtApex && distance < radius) return true;
    // The radius extends the reach alone; at the edges the candidate's centre decides.
    return distance <= radius + reach && Dot(offset, inFromRight) >= 0 && Dot(offset, inFromLeft) >= 0;
  };
}

auto Side(bool friendly, bool includeInvisible, bool includeDead = false) {
  // A function pointer carries no default arguments, so the call below passes all four.
  const auto permits = friendly ? GameHelper::BlessAble : GameHelper::BeatenAble;
  return [=, player = Ref<Actor>(ActorMgr::Inst().GetPlayerMain())](const Ref<Actor>& actor) {
    return permits(player, actor, includeInvisible, includeDead);
  };
}

bool IsInView(const Actor& actor) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  // Without a camera an inViewPort search finds nobody.
  if (!camera) return false;
  const Vec3 point = camera->WorldToViewportPoint(actor.GetPosition());
  return point.x >= 0 && point.x < 1 && point.y >= 0 && point.y < 1;
}

void SortByDistance(Actors& actors, Vec3 point) {
  const auto distance = [=](const Ref<Actor>& actor) { return SqrLength(Flat(actor->GetPosition() - point)); };
  actors.Sort([&](const Ref<Actor>& a, const Ref<Actor>& b) { return distance(a) < distance(b); });
}

// The shape is asked first: it is the cheapest test, and rules out the most.
Actors Find(Candidates candidates, Vec3 origin, auto shape, auto accepts, int most, bool inViewPort) {
  Actors found;
  candidates.ForEach([&](Actor& actor) {
    if (!shape(Flat(actor.GetPosition() - origin), actor.GetRadius())) return;
    if (accepts(&actor) && (!inViewPort || IsInView(actor))) found.Add(&actor);
  });
  SortByDistance(found, origin);
  // Cut after sorting, so the nearest stay: of five found, a most of 2 keeps the closest two. The
  // second test keeps Resize from lengthening a shorter list.
  if (most > 0 && most < found.Count()) found.Resize(most);
  return found;
}

Actors ListOf(Candidates candidates) {
  Actors actors;
  candidates.ForEach([&](Actor& actor) { actors.Add(&actor); });
  return actors;
}

}  // namespace

Actors TargetSearch::Search(Kind at, Vec3 originalPos, float scope, int num, bool inViewPort, bool friendly,
                            bool includeInvisible, bool IgnoreDead) const {
  // IgnoreDead arrives as Side's includeDead, so true admits the dead.
  return Find(OfKind(at), originalPos, Circle(scope), Side(friendly, includeInvisible, IgnoreDead), num, inViewPort);
}

Actors TargetSearch::Search(bool rmn, Vec3 originalPos, float scope, int num, bool inViewPort, bool friendly,
                            bool includeInvisible, bool IgnoreDead) const {
  return Find(Combined(rmn), originalPos, Circle(scope), Side(friendly, includeInvisible, IgnoreDead), num, inViewPort);
}

Actors TargetSearch::SearchDead(Kind at, Vec3 originalPos, float scope, int num, bool inViewPort, bool friendly) const {
  const auto permits = friendly ? GameHelper::BlessAbleDead : GameHelper::BeatenAbleDead;
  const auto accepts = [=](const Ref<Actor>& actor) { return permits(ActorMgr::Inst().GetPlayerMain(), actor); };
  return Find(OfKind(at), originalPos, Circle(scope), accepts, num, inViewPort);
}

Actors TargetSearch::SearchInvisible(bool rmn, Vec3 originalPos, float scope, int num) const {
  const auto hides = [](const Ref<Actor>& actor) {
    return !actor->IsDead() && actor->HasBuffEffect(BuffMgr::Invisible);
  };
  return Find(Combined(rmn), originalPos, Circle(scope), hides, num, false);
}

Actors TargetSearch::SearchRect(Kind at, Vec3 originalPos, Vec3 dir, float w, float h, int num, bool inViewPort,
                                bool friendly, bool includeInvisible) const {
  // Side's includeDead stays false here, unlike in Search.
  return Find(OfKind(at), originalPos, Rectangle(dir, w, h), Side(friendly, includeInvisible), num, inViewPort);
}

Actors TargetSearch::SearchRect(bool rmn, Vec3 originalPos, Vec3 dir, float w, float h, int num, bool inViewPort,
                                bool friendly, bool includeInvisible) const {
  return Find(Combined(rmn), originalPos, Rectangle(dir, w, h), Side(friendly, includeInvisible), num, inViewPort);
}

Actors TargetSearch::SearchSector(Kind at, Vec3 originalPos, Vec3 dir, float r, float angle, int num, bool inViewPort,
                                  bool friendly, bool includeInvisible) const {
  return Find(OfKind(at), originalPos, Sector(dir, r, angle, false), Side(friendly, includeInvisible), num, inViewPort);
}

Actors TargetSearch::SearchSector(bool rmn, Vec3 originalPos, Vec3 dir, float r, float angle, int num, bool inViewPort,
                                  bool friendly, bool includeInvisible) const {
  return Find(Combined(rmn), originalPos, Sector(dir, r, angle, true), Side(friendly, includeInvisible), num,
              inViewPort);
}

Ref<Actor> TargetSearch::GetNearest(Actors& list, Vec3 pos) const {
  SortByDistance(list, pos);
  return list.GetOr(0);
}

Actors TargetSearch::GetTotalListMN() const { return ListOf(Combined(false)); }

Actors TargetSearch::GetTotalListRMN() const { return ListOf(Combined(true)); }

// Appends without clearing total, and keeps the default that skips hidden NPCs, unlike OfKind.
void TargetSearch::BuildTotalList(Actors& total, Kind t) const { total.AddAll(ListOf({{&t, 1}})); }

}  // namespace kelm
