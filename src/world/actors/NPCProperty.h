// An NPC's record.
#pragma once

#include "world/actors/ActorProperty.h"
#include "world/scene/SJO.h"

namespace kelm {

class NPCProperty : public ActorProperty<NpcNpcConfig> {
 public:
  Any getConfig() const override;
  void SetConfigId(int rowId) override;
  uint32_t uspeed() const override;
  uint32_t level() const override;
  bool canRoate() const override;
  uint32_t campID() const override;
  int audioAttacked() const override;
  int audioDead() const override;
  int dlgModelOffsetX() const override;
  int dlgModelOffsetY() const override;
  int dlgModelScale() const override;

  // From how far an NPC can be talked to: as far as its placement's near point, or without one its radius.
  static float near_pos(int npcId, float radius);
  static float near_pos(const Ptr<PlacedNpc>& placement, float radius);

 protected:
  bool OnSetConfig(const Row<NpcNpcConfig>& row) override;
};

}  // namespace kelm
