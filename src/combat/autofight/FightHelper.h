// The state of the automatic fight, with its potions and sales; GameHelper::AutoFightLogic takes its steps.
// It also carries the hooks by which combat reaches the skill buttons.
#pragma once

#include <cstdint>
#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Actor;
class TimeUnit;

class FightHelper : public ISingleton<FightHelper> {
 public:
  enum class AutoFightMode {
    None,
    Mission,       // Against a quest's kind of monster.
    Intelligence,  // Switched on by the player.
    Normal,        // Goes on against the target that the player has just hit.
  };

  // How far away a target may be selected.
  static constexpr float SelectLimit = 30;

  bool Init();
  bool UnInit();

  // Each start anchors the fight where the player stands. A `configId` of 0 is every monster.
  void AutoFightNormal();
  void AutoFightMission(int configId);
  void AutoFightIntelligence(int configId);
  void StopPlayerAutoFight();
  bool InAutoFightNormal() const;
  bool InMissionFight() const;
  bool InIntelligenceFight() const;

  // The kinds of monster to attack.
  void BuildMonsterDict(int configId);
  void ClearMonsterDict();
  bool InMonsterDict(int id) const;
  // Appends the kinds around the player, nearest first.
  void GetNearbyMonsterDict(List<int>& refLi) const;

  // Potions are checked every second: during the automatic fight, and throughout some battles.
  void CreateBottleTimer();
  void RemoveBottleTimer();
  void StartAutoBottle();
  void StopAutoBottle();
  void BottleTimerHandle();

  // Whether the effects of that actor's skills, and of its buffs, are hidden.
  bool ShieldingEffect(const Ref<Actor>& actor) const;
  bool ShieldingBuff(const Ref<Actor>& actor) const;

  bool BuffTypeIsNotRide(int t) const;
  // Dismounts the main player if a buff forbids riding.
  bool CheckPlayerBuffNotRide();

  void ShowFightJump();
  void HideFightJump();

  static float HorDistance(Vec3 p1, Vec3 p2);
  static bool ActorInRadius(const Ref<Actor>& actor, float radius, Vec3 center);

  // Set while the skill buttons exist. The tips take a text and seconds.
  Delegate<void(const std::string&, float)> ShowSkillTip;
  Delegate<void(const std::string&, float)> ShowStateTip;
  Delegate<void(int)> RelAtk;
  Delegate<void(int)> SkiRelEff;  // That slot's skill has been cast.
  Delegate<void()> ShowBJump;
  Delegate<void()> HideBJump;
  // They fire, forget and ask about the button that was pressed too early.
  Delegate<void()> RelStoredSkill;
  Delegate<void()> ClearStoredSkill;
  Delegate<bool()> HaveStoredSkill;

  AutoFightMode CurrentAFM = AutoFightMode::None;
  bool FightAll = true;
  int AutoFightMapId = 0;
  bool ReliveToAutoFight = false;  // The next search that finds nothing leads back to the anchor.
  bool inautobottle = false;

 private:
  void Begin(AutoFightMode mode);
  bool IsFightingIn(AutoFightMode mode) const;
  void BagDataChange(const Any& obj);
  void SellPoorEquipment();
  void ArrivedFightPositionEvent(const Any& obj);
  void CheckArrival(uint64_t actorId);

  Dict<int, bool> BuffTypeNotRideDict;
  Dict<int, bool> AutoFightMonsterDict;
  uint32_t sd = 0;  // The server's time of the last look for something to sell.
  Ref<TimeUnit> TUnit;
  Ref<TimeUnit> autobottletimeunit;
  bool m_checkingArrival = false;
};

}  // namespace kelm
