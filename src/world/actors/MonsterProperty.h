// The record of a monster or an escorted creature.
#pragma once

#include "world/actors/ActorProperty.h"

namespace kelm {

class Monster;
class NPC;
struct MonsterMonsterConfig;

class MonsterProperty final : public ActorProperty<MonsterMonsterConfig> {
 public:
  Any getConfig() const override;
  void SetConfigId(int rowId) override;
  void SetAttrComplete() override;
  uint32_t uspeed() const override;
  bool canRoate() const override;
  int audioAttacked() const override;
  int audioDead() const override;
  int dlgModelOffsetX() const override;
  int dlgModelOffsetY() const override;
  int dlgModelScale() const override;

  // Whether the main player may select it, and attack it.
  bool SelectAble() const;
  bool BeatenAble() const;
  // Whether its kind can be attacked at all.
  static bool canAtk(const Row<MonsterMonsterConfig>& row);
  static bool canAtk(const Ref<Monster>& monster);
  static bool canAtk(const Ref<NPC>& npc);
  static bool isBOSS(const Ref<Actor>& actor);

  std::string escortName;  // Its owner's.

 protected:
  bool OnSetConfig(const Row<MonsterMonsterConfig>& row) override;
};

}  // namespace kelm
