// What a route's kind of target means: where it is, when the player has arrived, and what happens then. A handler
// keeps nothing itself; it reads and refines the router's target.
#pragma once

#include "base/Ref.h"

namespace kelm {

class Actor;
class MapFindCross;
enum class enumMapFindCrossType;

class MapFindLogic : public Object {
 public:
  // Nothing for the kind None.
  static Ptr<MapFindLogic> For(enumMapFindCrossType kind);
  // How near to an actor a walk should end.
  static float remDis(const Actor& actor);

  // Finds the target's map and position. False refuses the route.
  virtual bool start(MapFindCross& route);
  virtual bool isNeartarget(MapFindCross& route);
  // Before each walk. False holds it back.
  virtual bool checkTargetPoint(MapFindCross& route);
  // False has the route planned again.
  virtual bool findComplete(MapFindCross& route);
  // While the player walks. True asks for a new walk.
  virtual bool update(MapFindCross& route);
};

class M_mappoint : public MapFindLogic {
 public:
  bool checkTargetPoint(MapFindCross& route) override;
  bool findComplete(MapFindCross& route) override;
};

class M_fightposition : public M_mappoint {
 public:
  bool findComplete(MapFindCross& route) override;
};

class M_area : public MapFindLogic {
 public:
  bool findComplete(MapFindCross& route) override;
};

class M_npcpos : public MapFindLogic {
 public:
  bool start(MapFindCross& route) override;
  bool isNeartarget(MapFindCross& route) override;
  bool checkTargetPoint(MapFindCross& route) override;
};

// Also talks to the NPC.
class M_npc : public M_npcpos {
 public:
  bool findComplete(MapFindCross& route) override;
};

class M_monster : public MapFindLogic {
 public:
  // How far from a creature of that kind, drawn at that scale, a walk to it ends: beyond its body by the player's
  // reach, or by a few steps where that is shorter, so that she stands in front of it rather than inside it. 0 for a
  // kind the tables do not know.
  static float StopShortOf(int monsterId, float scale = 1);

  bool start(MapFindCross& route) override;
  bool findComplete(MapFindCross& route) override;
};

// One actor in view, which may be moving.
class M_actorid : public MapFindLogic {
 public:
  bool start(MapFindCross& route) override;
  bool isNeartarget(MapFindCross& route) override;
  bool checkTargetPoint(MapFindCross& route) override;
  bool findComplete(MapFindCross& route) override;

 private:
  static void _atk(const Ref<Actor>& actor);
  static bool _chkNear(MapFindCross& route, bool exec);
};

// Follows the cart, and never arrives.
class M_escort : public MapFindLogic {
 public:
  bool start(MapFindCross& route) override;
  bool isNeartarget(MapFindCross& route) override;
  bool checkTargetPoint(MapFindCross& route) override;
  bool findComplete(MapFindCross& route) override;
  bool update(MapFindCross& route) override;

 private:
  static bool chk(MapFindCross& route, bool needsend);
  static void requestEscortInfo();
};

class M_collect : public MapFindLogic {
 public:
  // For something to gather or pick up that has been selected. False if it is not visible.
  static bool selected(const Ref<Actor>& actor, bool needMove);

  bool start(MapFindCross& route) override;
  bool findComplete(MapFindCross& route) override;
};

}  // namespace kelm
