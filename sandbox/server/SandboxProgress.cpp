/*
 * Raises the playing role's experience and level, and looks up the figures of growth in the
 * configuration tables. GainExperience first announces the gain, then turns experience into
 * levels, stores the new attributes while gathering them in one message, and sends that before the
 * level-ups. The features that depend on the level are told last, when the role already has its
 * new figures. The lookups keep no state and give 0 for a missing row.
 */
#include "sandbox/server/SandboxProgress.h"

#include <algorithm>

#include "base/Text.h"
#include "config/tables/Monster.h"
#include "config/tables/Role.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxGuides.h"
#include "sandbox/server/SandboxPk.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxSevenDays.h"
#include "sandbox/server/SandboxTasks.h"

namespace kelm {
namespace {

using enum PlayerAttr;

constexpr uint32_t kExperiencePerMonsterLevel = 10;
// Kills count in the statistics of the automatic fight.
constexpr uint32_t kFightExperience = 1;
// What each level adds to the role's health and mana.
constexpr uint32_t kHealthPerLevel = 40;
constexpr uint32_t kManaPerLevel = 15;

Attr MakeAttr(PlayerAttr number, uint32_t value) {
  Attr attr;
  attr.set_AttrNum(static_cast<uint32_t>(number));
  attr.set_Attrvalue(value);
  return attr;
}

}  // namespace

uint32_t SandboxProgress::OwnHealth(uint32_t level) {
  // Level 0 counts as 1, as the unsigned subtraction would otherwise wrap. Level 10 has 500 + 40 *
  // 9 = 860.
  return kBirthHealth + kHealthPerLevel * (std::max(level, 1u) - 1);
}

uint32_t SandboxProgress::OwnMana(uint32_t level) { return kBirthMana + kManaPerLevel * (std::max(level, 1u) - 1); }

uint32_t SandboxProgress::ExperienceOfLevel(uint32_t level) {
  const auto row = ConfigMgr::GetRoleExpCfg(static_cast<int>(level));
  // A negative figure becomes 0, which GainExperience takes for the end of the table.
  return row ? static_cast<uint32_t>(std::max(row->exp, 0)) : 0;
}

uint32_t SandboxProgress::PointsOfLevel(uint32_t profession, uint32_t level) {
  const auto lv = static_cast<int>(level);
  const auto points = [](const auto& row) { return row ? static_cast<uint32_t>(std::max(row->upgradePoint, 0)) : 0u; };
  switch (profession) {
    case 1:
      return points(ConfigMgr::GetRoleWarriorCfg(lv));
    case 2:
      return points(ConfigMgr::GetRoleAssassinCfg(lv));
    case 3:
      return points(ConfigMgr::GetRoleMasterCfg(lv));
    case 4:
      return points(ConfigMgr::GetRoleShooterCfg(lv));
    case 5:
      return points(ConfigMgr::GetRolePastorCfg(lv));
    default:
      return 0;
  }
}

void SandboxProgress::GainExperience(SandboxServer& server, uint32_t amount) {
  if (amount == 0) return;
  SandboxRole& role = server.State<Accounts>().Playing();
  const Ptr<SandboxPeer> client = server.Peer();
  if (client) {
    NoticeShowExpRsp notice;
    notice.set_baseExp(amount);
    notice.set_otherExp(0);
    notice.set_expType(kFightExperience);
    client->Send(notice);
  }

  uint32_t level = std::max(role.Attribute(P_LEVEL), 1u);
  // Widened before the addition, so that a large gain cannot wrap at 32 bits.
  uint64_t experience = uint64_t{role.Attribute(P_EXP)} + amount;
  List<uint32_t> reached;
  // If levels 1 to 3 take 100, 150 and 200, a role of level 1 with 30 that gains 240 has 270, pays
  // 100 and 150, and ends at level 3 with 20. The test of the next level keeps the role out of a
  // level whose figure is 0.
  for (uint32_t full = ExperienceOfLevel(level); full > 0 && ExperienceOfLevel(level + 1) > 0 && experience >= full;
       full = ExperienceOfLevel(level)) {
    experience -= full;
    reached.Add(++level);
  }
  // At the last level the bar stays full.
  const uint32_t full = ExperienceOfLevel(level);
  if (full > 0 && ExperienceOfLevel(level + 1) == 0) experience = std::min<uint64_t>(experience, full);

  SynAttrsToSingleClient sync;
  sync.set_cid(role.info.playerId());
  // Stores and reports a value in one step, so the role and the client cannot differ.
  const auto set = [&](PlayerAttr attribute, uint32_t value) {
    role.SetAttribute(attribute, value);
    sync.creatureAttrs().Add(MakeAttr(attribute, value));
  };
  if (!reached.IsEmpty()) {
    set(P_LEVEL, level);
    // The level is already stored, so SheetFigure is given the role at its new level. The healing
    // below copies these maxima and has to follow them.
    for (const PlayerAttr whole : {P_MAX_HP, P_MAX_MP}) set(whole, SandboxBag::Of(server).SheetFigure(role, whole));
    // A new level heals.
    set(P_HP, role.Attribute(P_MAX_HP));
    set(P_MP, role.Attribute(P_MAX_MP));
    uint32_t points = 0;
    // Every level passed pays its own points: a rise from 4 to 7 adds the rows of 5, 6 and 7.
    for (const uint32_t reachedLevel : reached) points += PointsOfLevel(role.Attribute(P_PROF), reachedLevel);
    if (points > 0) set(P_ATTR_POINT, role.Attribute(P_ATTR_POINT) + points);
  }
  set(P_EXPMAX, full);
  set(P_EXP, static_cast<uint32_t>(experience));
  if (!client) return;
  client->Send(sync);
  // The attributes carry just the final level, so each level passed gets its own message.
  for (const uint32_t reachedLevel : reached) {
    CreaturesLevUp levelUp;
    levelUp.set_cid(role.info.playerId());
    levelUp.set_level(reachedLevel);
    client->Send(levelUp);
  }
  if (reached.IsEmpty()) return;
  SandboxPk::OpenAtItsLevel(server);
  SandboxGuides::OpenAtItsLevel(server);
  // These calls come once with the final level, even when several were passed, so their receivers
  // must allow for skipped levels.
  SandboxTasks::Of(server).LevelReached(server, level);
  SandboxAchievements::LevelReached(server, level);
  SandboxTitles::LevelReached(server, level);
  SandboxSevenDays::LevelReached(server, level);
}

uint32_t SandboxProgress::ExperienceOfMonster(int configId) {
  const auto row = ConfigMgr::GetMonsterMonsterCfg(configId);
  if (!row) return 0;
  // The figure is text in the table. Without a positive number there, a monster of level 12 gives
  // 10 * 12 = 120, and a level below 1 counts as 1.
  if (const auto own = ParseInt(row->exp); own && *own > 0) return static_cast<uint32_t>(*own);
  return kExperiencePerMonsterLevel * static_cast<uint32_t>(std::max(row->monsterLV, 1));
}

}  // namespace kelm
