/*
 * Settles blows between the role and the creatures around her, and runs the turns of the monsters
 * she has provoked. A blow from either side passes through Land, which changes each target's
 * health, sends the result, then deals with deaths and provoked monsters, and gives the skill's
 * buffs last. A provoked monster has an entry in m_bouts, and Act plans its own next turn with the
 * server's Later for as long as that entry stands. Delayed steps look up health or the bout again
 * when they run, since the fight may have changed meanwhile. The same table tells Recover whether
 * health and mana may come back.
 */
#include "sandbox/server/SandboxCombat.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "config/tables/Equip.h"
#include "config/tables/Skill.h"
#include "core/utility/Formulas.h"
#include "protocol/Attributes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxActivities.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCampWar.h"
#include "sandbox/server/SandboxGlory.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxPk.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxSevenDays.h"
#include "sandbox/server/SandboxTasks.h"

namespace kelm {
namespace {

using Kind = SandboxCreature::Kind;
using Number = DigPerfor::Type;

constexpr int kBite = 290000901;
constexpr int kStamp = 290000902;
constexpr int kBasicAttack = 1;  // A skillType.
constexpr int kCostsMana = 1;    // A cost kind.
constexpr int kFirstHelpfulType = 4;

// Buff effects.
constexpr int kPoison = 1;
constexpr int kStun = 4;
constexpr int kFrost = 5;
constexpr int kWard = 7;

constexpr uint32_t kBasicDamage = 14;
constexpr uint32_t kSkillDamage = 30;
// Added once per skill level for the role, so a basic attack at level 1 does 14 + 4 = 18, or 36 as
// a critical. A monster's blow uses it alone, with its own level plus one: 44 at level 10.
constexpr uint32_t kDamagePerLevel = 4;
constexpr int kHitsPerCritical = 5;
constexpr int kBlowsPerStamp = 4;
constexpr uint32_t kStampingLevel = 10;
constexpr uint32_t kGoldPerLevel = 6;
constexpr float kSpoilBesideTheGold = 1;  // Metres to the east.

constexpr float kReach = 2.5f;
// Where a monster stops beside the role: this share of its reach away, about 60 degrees round from its way in.
constexpr float kStandingShare = 0.7f;
constexpr float kSideCos = 0.5f;
constexpr float kSideSin = 0.87f;
// The cosine falls as the angle grows, so a dot product below this means more than 30 degrees. It
// must stay above kSideCos: a monster that has stepped 60 degrees round then passes the test and
// may bite.
constexpr float kAsideCos = 0.87f;  // 30 degrees off its way in
constexpr float kNear = 0.1f;
// In metres from the monster's home to the role, not to the monster, so leading it about does not
// lengthen the chase.
constexpr float kLeash = 25;
constexpr float kHitSeconds = 0.35f;
constexpr float kBlowSeconds = 1.8f;
constexpr float kChaseSeconds = 0.6f;
constexpr float kRecoverSeconds = 5;

// Whether the monster stands off the line from the role to its home, the way it came in.
bool StandsAside(const SandboxCreature& monster, Vec3 prey) {
  const Vec3 toIt = Flat(monster.position - prey);
  const Vec3 toHome = Flat(monster.home - prey);
  // Too close to the role, or with the role on its home, there is no direction worth comparing, so
  // it counts as aside and the monster strikes instead of shuffling.
  if (Length(toIt) < kNear || Length(toHome) < kNear) return true;
  return Dot(Normalized(toIt), Normalized(toHome)) < kAsideCos;
}

// Players and monsters number their health attribute differently, so the client needs the one that
// fits the target's kind.
Attr HealthAttribute(bool ofPlayer, uint64_t health) {
  Attr attr;
  attr.set_AttrNum(ofPlayer ? static_cast<uint32_t>(PlayerAttr::P_HP) : static_cast<uint32_t>(MonsterAttr::M_HP));
  attr.set_Attrvalue(static_cast<uint32_t>(health));
  return attr;
}

}  // namespace

SandboxCombat& SandboxCombat::Of(SandboxServer& server) {
  SandboxCombat& combat = server.State<SandboxCombat>();
  // The pointer starts out null and every method works through it, so combat has to be reached by
  // way of Of.
  combat.m_server = &server;
  return combat;
}

SandboxWorld& SandboxCombat::World() const { return SandboxWorld::Of(*m_server); }

// With no client connected the message is dropped, while the fight's own state has changed all the
// same.
template <class T>
void SandboxCombat::Send(const T& message, ServerToClientCmd command) {
  if (const Ptr<SandboxPeer> client = m_server->Peer()) client->Send(command, message);
}

// 0 for whoever has gone.
uint64_t SandboxCombat::HealthOf(uint64_t id) const {
  if (id == World().PlayerId()) return World().PlayerAttribute(PlayerAttr::P_HP);
  const Creature creature = World().Find(id);
  return creature ? creature->health : 0;
}

// The id must be the role's or that of a creature still in the world; unlike HealthOf, this has no
// answer for one that has gone.
Vec3 SandboxCombat::PositionOf(uint64_t id) const {
  return id == World().PlayerId() ? World().PlayerPosition() : World().Find(id)->position;
}

// Hits.

uint32_t SandboxCombat::LevelOf(int skillId) const {
  const List<SkillCell>& known = m_server->State<Accounts>().Playing().info.skills();
  const SkillCell cell = known.Find([&](const SkillCell& cell) { return std::cmp_equal(cell.skillId(), skillId); });
  return std::max(cell.skillLev(), 1u);
}

void SandboxCombat::RoleCasts(int skillId) {
  const auto skill = ConfigMgr::GetSkillSkillCfg(skillId);
  if (!skill || skill->cost != kCostsMana) return;
  const auto level = static_cast<int>(LevelOf(skillId));
  // The cost is a formula in the skill's row, worked out for the level and then read as a number;
  // text that does not parse counts as no cost.
  const uint32_t cost = ParseUInt(Utility::GetSkillDescription(skill->costValue, {level})).value_or(0);
  const uint32_t mana = World().PlayerAttribute(PlayerAttr::P_MP);
  if (cost == 0 || mana == 0) return;
  // A cast is not refused for want of mana: with 30 left and a cost of 50 the role drops to 0.
  // Taking the smaller of the two keeps the unsigned subtraction from wrapping round.
  World().SetPlayerAttribute(PlayerAttr::P_MP, mana - std::min(mana, cost));
  Recover();
}

void SandboxCombat::RoleHits(int skillId, const List<uint64_t>& targets) {
  const auto skill = ConfigMgr::GetSkillSkillCfg(skillId);
  // A fallen role strikes nobody, whatever blow of hers was still on its way.
  if (!skill || HealthOf(World().PlayerId()) == 0) return;
  const uint32_t base = skill->skillType == kBasicAttack ? kBasicDamage : kSkillDamage;
  Land(World().PlayerId(), skillId, targets, base + kDamagePerLevel * LevelOf(skillId));
}

void SandboxCombat::Cast(const Creature& caster, int skillId, uint64_t targetId) {
  BroadcastSkillUse cast;
  cast.set_skillId(skillId);
  cast.set_userCid(caster->id);
  cast.targetCids() = {targetId};
  cast.set_targetPos(ToMessage(PositionOf(targetId)));
  cast.set_dir(ToMessage(Normalized(Flat(PositionOf(targetId) - caster->position))));
  Send(cast);
  // The blow lands after the cast has been shown. A caster killed in between deals nothing, and
  // the lambda holds its own copy of the creature handle, as the reference passed in may be gone
  // by then.
  m_server->Later(kHitSeconds, [=, this] {
    if (HealthOf(caster->id) > 0) Land(caster->id, skillId, {targetId}, kDamagePerLevel * (caster->level + 1));
  });
}

void SandboxCombat::Land(uint64_t casterId, int skillId, const List<uint64_t>& targets, uint32_t strength) {
  const auto skill = ConfigMgr::GetSkillSkillCfg(skillId);
  const bool heals = skill->type >= kFirstHelpfulType;
  UseSkillResult result;
  result.set_skillId(skillId);
  result.set_userCid(casterId);
  for (const uint64_t id : targets) {
    // The count runs across casters and targets alike, so every fifth harmful hit is critical
    // whoever deals it. Healing stops at the first condition and leaves the count alone.
    const bool isCritical = !heals && ++m_hits % kHitsPerCritical == 0;
    const Number kind = heals ? Number::addHp : isCritical ? Number::cirit : Number::reduceHp;
    UseSkillResult::Target entry;
    if (Change(entry, id, kind, isCritical ? 2 * strength : strength)) result.targets().Add(entry);
  }
  // The role's death, with its killer and losses, comes before the blow that shows it, as the relive window opens on
  // the blow.
  const uint64_t role = World().PlayerId();
  const bool roleFalls = result.targets().Exists(
      [role](const UseSkillResult::Target& entry) { return entry.targetCid() == role && entry.BeDead(); });
  if (roleFalls) {
    LetTheFallenBe();
    SandboxPk::Of(*m_server).RoleDies(casterId);
  }
  Send(result);

  for (const UseSkillResult::Target& entry : result.targets()) {
    const uint64_t id = entry.targetCid();
    if (id == role && roleFalls) continue;
    // A target listed twice may survive its first entry and die by the second. The first then
    // shows it alive but finds no health left and is passed over, so the death is settled once, by
    // the entry that carries it.
    if (entry.BeDead() || (!heals && HealthOf(id) > 0)) Aftermath(casterId, id);
    // Buffs come after Aftermath because that is where a monster's bout begins: a stun on the very
    // first blow needs the bout to exist to hold it. The row gives the time in milliseconds, so
    // 2000 becomes 2 seconds.
    for (const auto& bag : skill->stateBag) GiveBuff(id, bag.ID, ParseFloat(bag.Time).value_or(0) / 1000);
  }
}

// Changes the target's health, and describes that. False if it cannot be hit.
template <class Entry>
bool SandboxCombat::Change(Entry& entry, uint64_t targetId, Number kind, uint32_t amount) {
  const Creature creature = World().Find(targetId);
  uint64_t health = HealthOf(targetId);
  // The dead are refused, healing included, and so is any creature that is neither monster nor
  // player. The role has no creature of her own here, so a null one with health left means her.
  if (health == 0 || (creature && creature->kind != Kind::Monster && creature->kind != Kind::Player)) return false;

  if (kind == Number::addHp) {
    health = std::min(health + amount, creature ? creature->maxHealth : World().PlayerAttribute(PlayerAttr::P_MAX_HP));
  } else if (!creature && m_server->Now() < m_wardedUntil) {
    // A ward takes the whole blow: her health stays, and the number shown is the amount absorbed.
    kind = Number::absorb;
  } else {
    // Capped at what is left, as the health is unsigned: a blow of 44 against 10 leaves 0.
    health -= std::min<uint64_t>(health, amount);
  }
  if (creature) {
    creature->health = health;
  } else {
    m_server->State<Accounts>().Playing().SetAttribute(PlayerAttr::P_HP, static_cast<uint32_t>(health));
    Recover();
  }

  entry.set_targetCid(targetId);
  entry.set_BeDead(health == 0);
  entry.creatureAttr().Add(HealthAttribute(!creature || creature->kind == Kind::Player, health));
  DigPerfor& number = entry.digPerfors().Emplace();
  number.set_type(static_cast<uint32_t>(kind));
  number.set_value(amount);
  return true;
}

void SandboxCombat::Aftermath(uint64_t casterId, uint64_t targetId) {
  const Creature creature = World().Find(targetId);
  const bool isMonster = creature && creature->kind == Kind::Monster;
  if (HealthOf(targetId) > 0) {
    if (isMonster && casterId == World().PlayerId()) Provoke(creature);
  } else if (creature) {
    World().SetHealth(creature, 0);
    if (isMonster) {
      // Gold, experience and the spoil come from a monster's death whoever caused it; the tasks,
      // achievements, activities and seven days' goals count only the role's own kills.
      World().DropGold(kGoldPerLevel * creature->level, creature->position);
      SandboxProgress::GainExperience(*m_server, SandboxProgress::ExperienceOfMonster(creature->configId));
      if (const auto spoil = Spoil()) World().DropItem(*spoil, creature->position + Vec3(kSpoilBesideTheGold, 0, 0));
      if (casterId == World().PlayerId()) SandboxTasks::Of(*m_server).Killed(*m_server, creature->configId);
      if (casterId == World().PlayerId()) SandboxAchievements::Killed(*m_server, creature->configId);
      if (casterId == World().PlayerId()) SandboxActivities::Killed(*m_server, creature->configId);
      if (casterId == World().PlayerId()) SandboxSevenDays::Killed(*m_server, creature->configId);
      SandboxInstances::Of(*m_server).Killed(*m_server, creature->id);
      SandboxBosses::Killed(*m_server, creature->configId);
    }
    if (creature->kind == Kind::Player && casterId == World().PlayerId()) {
      SandboxPk::Of(*m_server).RoleKilled(creature);
      SandboxCampWar::RoleKilled(*m_server, creature->id);
    }
    EndBout(creature);
  } else {
    // A blow that fells the role is settled in Land, which then skips her, so this branch serves a
    // death by poison.
    LetTheFallenBe();
    SandboxInstances& instances = SandboxInstances::Of(*m_server);
    if (instances.run && !instances.run->ended) {
      // Inside an instance the role waits for the relive that it asks for there.
      World().SetPlayerHealth(0);
      instances.PlayerDied(*m_server);
    } else {
      // The role stays dead until the client asks to get up.
      SandboxPk::Of(*m_server).RoleDies(casterId);
    }
  }
}

std::optional<ItemProtoInfo> SandboxCombat::Spoil() const {
  const auto profession = static_cast<int>(World().PlayerAttribute(PlayerAttr::P_PROF));
  const auto level = static_cast<int>(World().PlayerAttribute(PlayerAttr::P_LEVEL));
  const SandboxBag& bag = SandboxBag::Of(*m_server);
  // Only the bag and the worn pieces are searched, so a piece that is in neither yet can be chosen
  // again at the next kill.
  const auto holds = [&bag](int id) {
    const auto isIt = [id](const auto& place) { return std::cmp_equal(place.second.item_id(), id); };
    return std::ranges::any_of(bag.items, isIt) || std::ranges::any_of(bag.worn, isIt);
  };
  // God equipment is composed from its chips, never found on a beast.
  constexpr int kGodEquipment = 2;
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    if (row->profession != profession || row->wearLevel > level || row->gold == kGodEquipment || holds(row->id)) {
      continue;
    }
    return SandboxBag::Piece(static_cast<uint32_t>(row->id));
  }
  return std::nullopt;
}

// Buffs.

void SandboxCombat::GiveBuff(uint64_t receiverId, int bagId, float seconds) {
  if (HealthOf(receiverId) == 0) return;
  BuffBagDetailInfo buff;
  buff.set_buff_bag_inst_id(++m_lastBuff);
  buff.set_buff_bag_id(bagId);
  buff.set_recver_cid(receiverId);
  buff.set_continuance_time(static_cast<uint64_t>(seconds * 1000));
  Send(buff, ServerToClientCmd::LOGIC_TO_CLIENT_START_BUFF_BAG);
  m_server->Later(seconds, [=, this] { Send(buff, ServerToClientCmd::LOGIC_TO_CLIENT_END_BUFF_BAG); });

  const double end = m_server->Now() + seconds;
  Bout* bout = m_bouts.Find(receiverId);
  for (const auto& effect : ConfigMgr::GetSkillBuffCfg(bagId)->effect) {
    // One tick a second with the fraction cut off: 5.5 seconds give 5 ticks, and less than one
    // second gives none.
    if (effect.Type == kPoison) Poison(receiverId, ParseUInt(effect.Param).value_or(1), static_cast<int>(seconds));
    if (effect.Type == kWard && receiverId == World().PlayerId()) m_wardedUntil = end;
    if (bout && (effect.Type == kStun || effect.Type == kFrost)) bout->heldUntil = end;
  }
}

void SandboxCombat::Poison(uint64_t victimId, uint32_t amount, int ticks) {
  if (ticks == 0) return;
  m_server->Later(1, [=, this] {
    UseBuffResult tick;
    tick.set_userCid(World().PlayerId());
    if (!Change(tick.targets().Emplace(), victimId, Number::reduceHp, amount)) return;
    Send(tick);
    // Ticks count as the role's doing, so a monster that dies of poison is her kill, and one that
    // survives is provoked again if its bout had ended.
    Aftermath(World().PlayerId(), victimId);
    Poison(victimId, amount, ticks - 1);
  });
}

// Monsters.

void SandboxCombat::Provoke(const Creature& monster) {
  const uint64_t serial = ++m_lastBout;
  // Further hits on a monster already fighting end here, so it keeps a single chain of turns. The
  // serial they use up does no harm, as serials need only differ.
  if (!m_bouts.TryAdd(monster->id, {.serial = serial})) return;
  if (m_bouts.Count() == 1) SendFightState(true);
  m_server->Later(kChaseSeconds, [=, this] { Act(monster, serial); });
}

void SandboxCombat::Act(const Creature& monster, uint64_t serial) {
  // A turn of a fight that has ended since: a new one has turns of its own.
  const Bout* current = m_bouts.Find(monster->id);
  if (!current || current->serial != serial) return;
  if (HealthOf(monster->id) == 0) return EndBout(monster);
  const uint64_t role = World().PlayerId();
  const Vec3 prey = World().PlayerPosition();
  if (HealthOf(role) == 0 || Length(Flat(prey - monster->home)) > kLeash) {
    World().Walk(monster, monster->home);
    World().SetHealth(monster, monster->maxHealth);
    return EndBout(monster);
  }

  Bout& bout = m_bouts[monster->id];
  const float gap = Length(Flat(prey - monster->position));
  float pause = kBlowSeconds;
  if (m_server->Now() < bout.heldUntil) {
    // A held monster looks again after each short pause, and its count of blows stands still
    // meanwhile.
    pause = kChaseSeconds;
  } else if (gap > kReach || !StandsAside(*monster, prey)) {
    // In short legs, so that it follows a role that runs. Each leg heads for a place beside her, turned away from the
    // monster's own way in: a beast that came straight at her would stop on the camera's line, where her body hides
    // all of it but its name plate. One that she has met on its way in, as her attack walks her up to it, steps aside
    // so before it bites.
    const Vec3 way = Normalized(Flat(monster->position - prey));
    // The way in turned by 60 degrees, at 2.5 * 0.7 = 1.75 metres from the role, which is within
    // reach once the monster arrives.
    const Vec3 beside = prey + Vec3(way.x * kSideCos - way.z * kSideSin, 0, way.z * kSideCos + way.x * kSideSin) *
                                   (kReach * kStandingShare);
    const Vec3 target = Length(Flat(beside - monster->position)) > 0 ? beside : prey;
    pause = World().Walk(monster, MoveTowards(monster->position, target, monster->speed * kChaseSeconds));
  } else {
    // The count goes up with each blow at any level, and from level 10 the 4th, 8th and so on are
    // stamps.
    const bool stamps = ++bout.blows % kBlowsPerStamp == 0 && monster->level >= kStampingLevel;
    Cast(monster, stamps ? kStamp : kBite, role);
  }
  m_server->Later(pause, [=, this] { Act(monster, serial); });
}

void SandboxCombat::EndBout(const Creature& monster) {
  // The client hears that the fight is over only when the last bout goes; a creature without a
  // bout changes nothing.
  if (m_bouts.Remove(monster->id) && m_bouts.IsEmpty()) SendFightState(false);
}

void SandboxCombat::LetTheFallenBe() {
  for (const auto& [id, bout] : m_bouts) {
    const Creature monster = World().Find(id);
    if (!monster || monster->health == 0) continue;
    World().Walk(monster, monster->home);
    World().SetHealth(monster, monster->maxHealth);
  }
  if (m_bouts.IsEmpty()) return;
  // Cleared after the loop, since removing entries inside it would disturb the iteration. Turns
  // still waiting find no bout and stop.
  m_bouts.Clear();
  SendFightState(false);
}

void SandboxCombat::Recover() {
  if (m_recovering) return;
  m_recovering = true;
  m_server->Later(kRecoverSeconds, [this] {
    // Lowered first, or the call at the end of this step would be turned away and recovery would
    // stop after one step.
    m_recovering = false;
    SandboxWorld& world = World();
    const uint32_t health = world.PlayerAttribute(PlayerAttr::P_HP);
    // The dead wait for their relive.
    if (health == 0) return;
    // What is still short of its most after this step; nothing comes back in a fight.
    const auto stillShort = [&](PlayerAttr current, PlayerAttr most, PlayerAttr step, auto set) {
      const uint32_t now = world.PlayerAttribute(current);
      const uint32_t full = world.PlayerAttribute(most);
      const uint32_t gain = world.PlayerAttribute(step);
      if (now >= full || gain == 0) return false;
      // During a fight this still reports a shortage, so the steps go on every 5 seconds without
      // giving anything, and recovery resumes by itself afterwards. With 95 of 100 and a gain of
      // 10 the value stops at 100.
      if (m_bouts.IsEmpty()) set(std::min(now + gain, full));
      return true;
    };
    const bool healthShort = stillShort(PlayerAttr::P_HP, PlayerAttr::P_MAX_HP, PlayerAttr::P_RESTORE_HP,
                                        [&](uint32_t value) { world.SetPlayerHealth(value); });
    // Worked out apart from health, so that mana gets its step even when health is short too.
    const bool manaShort = stillShort(PlayerAttr::P_MP, PlayerAttr::P_MAX_MP, PlayerAttr::P_RESTORE_MP,
                                      [&](uint32_t value) { world.SetPlayerAttribute(PlayerAttr::P_MP, value); });
    if (healthShort || manaShort) Recover();
  });
}

void SandboxCombat::SendFightState(bool inCombat) {
  CreatureUpdateState state;
  state.set_isFightState(inCombat ? CreatureUpdateState::enState::en_Yes : CreatureUpdateState::enState::en_Not);
  Send(state);
}

}  // namespace kelm
