// Player killing.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class Actor;

class UIPkMgr : public ISingleton<UIPkMgr> {
 public:
  void AddRedPlayer(const List<RedPlayerInfo>& players);
  void UpdateAllPlayerPk();
  // The player or the player's pet has struck these targets, and another player has struck the player.
  void AttackOthers(const UseSkillResult& result);
  void BeAttacked(uint64_t attackerId);
  void OnKillValueChanged(uint32_t oldValue, uint32_t newValue);
  enum class PkModeRetnType { Select, AddRedPlayer, Hit };
  // The argument of UI_Pk_Event.
  struct PkModeRetnObj {
    PkModeRetnType m_Type = PkModeRetnType::Select;
  };
  // The player is badly hurt.
  bool showHitEffect() const;
  int mode() const;
  bool EnablePKMode() const;
  bool showRedName(const Ref<Actor>& actor) const;
};

}  // namespace kelm
