// Finds the actors in an area of the ground that the main player may attack, or with `friendly` help, nearest first.
// ActorMgr has the one instance.
//
// A search covers one kind, or monsters, visible NPCs, escorts and summons together, and with `rmn` other players too.
// Every area grows by the candidate's radius. A `num` of 0 is no limit. The result is the caller's own.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {

class Actor;

class TargetSearch : public Object {
 public:
  using Actors = List<Ref<Actor>>;

  Actors Search(enumSceneSpriteType at, Vec3 originalPos, float scope, int num, bool inViewPort = false,
                bool friendly = false, bool includeInvisible = false, bool IgnoreDead = false) const;
  Actors Search(bool rmn, Vec3 originalPos, float scope, int num, bool inViewPort = false, bool friendly = false,
                bool includeInvisible = false, bool IgnoreDead = false) const;
  Actors SearchDead(enumSceneSpriteType at, Vec3 originalPos, float scope, int num, bool inViewPort = false,
                    bool friendly = false) const;
  // Friend and foe alike.
  Actors SearchInvisible(bool rmn, Vec3 originalPos, float scope, int num) const;

  // Centred on the point: `h` long along `dir`, and `w` wide.
  Actors SearchRect(enumSceneSpriteType at, Vec3 originalPos, Vec3 dir, float w, float h, int num,
                    bool inViewPort = false, bool friendly = false, bool includeInvisible = false) const;
  Actors SearchRect(bool rmn, Vec3 originalPos, Vec3 dir, float w, float h, int num, bool inViewPort = false,
                    bool friendly = false, bool includeInvisible = false) const;

  // The combined form also finds whoever covers the apex.
  Actors SearchSector(enumSceneSpriteType at, Vec3 originalPos, Vec3 dir, float r, float angle, int num,
                      bool inViewPort = false, bool friendly = false, bool includeInvisible = false) const;
  Actors SearchSector(bool rmn, Vec3 originalPos, Vec3 dir, float r, float angle, int num, bool inViewPort = false,
                      bool friendly = false, bool includeInvisible = false) const;

  // Sorts the list.
  Ref<Actor> GetNearest(Actors& list, Vec3 pos) const;

  // The candidates of the combined searches, without and with other players.
  Actors GetTotalListMN() const;
  Actors GetTotalListRMN() const;
  void BuildTotalList(Actors& total, enumSceneSpriteType t) const;
};

}  // namespace kelm
