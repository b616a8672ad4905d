// The main player's record. GameData keeps it, and the game reacts to what changes in it.
#pragma once

#include "base/Signal.h"
#include "core/state/StateKey.h"
#include "world/actors/RoleProperty.h"

namespace kelm {

class PlayerProperty : public RoleProperty {
 public:
  PlayerProperty();

  void Reset() override;
  void SetAttrs(const List<Attr>& attrs, const List<Attr64>& attrs64) override;
  void ExecFacadeUpdate() override;
  void NetSetPlaneId(uint64_t planeId) override;
  float movePitch(const Ref<Actor>& actor) const override;

  // What a horse multiplies an attribute (a CreatureCommonAttr) by.
  static float getRideRatio(uint32_t horseId, AttrKey type);
  bool isNewPlayer() const;
  bool isTeamFollow() const;

  uint64_t createTime = 0;  // Seconds since 1970.
  StateKey stateKey;
  // The speeds at which the moving animation plays at its own rate: on foot, and riding.
  float confspeed = 5.6f;
  float confspeed2 = 9;
  Signal<> OnLevelUp;

 private:
  void AnnounceGains(const List<Attr>& attrs) const;
  void LevelChanged(uint32_t oldLevel);
};

}  // namespace kelm
