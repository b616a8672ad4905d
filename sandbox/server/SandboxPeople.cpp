#include "sandbox/server/SandboxPeople.h"

#include "base/Fault.h"
#include "config/tables/Equip.h"
#include "engine/scene/Clock.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/SandboxTeams.h"
#include "sandbox/server/SandboxWorld.h"

namespace kelm {
namespace {

struct Entry {
  const char* name;
  int profession;
  int sex;
  uint32_t level;
  uint32_t camp;
  uint32_t fightPower;
  bool online;
  const char* guild;
  uint64_t offlineFor;  // seconds before the sandbox's start
  bool inTown;
  Vec3 offset;
  bool marriable;
  uint32_t fashion = 0;  // the clothes fashion worn over the calling's own, 0 for none
};

// Three stand near the town's birth place, in view of a new role. Lina Holt wears the festival dress, so that she
// does not look like every new Assassin, and so does Oskar Vane, whom a new Priest meets in the arena.
constexpr Entry kRoster[] = {
    {"Ada Brook", 1, 2, 32, 1, 5400, true, "Riverwatch", 0, true, {3, 0, 0}, false},
    {"Tomas Reed", 2, 1, 28, 2, 4300, true, "", 0, true, {-3, 0, 4}, false},
    {"Lina Holt", 3, 2, 41, 1, 8800, true, "Riverwatch", 0, true, {2, 0, -4}, true, 7600201},
    {"Mara Quill", 4, 2, 19, 2, 2100, false, "", 3 * 3600, false, {}, false},
    {"Oskar Vane", 5, 1, 55, 1, 15200, true, "Iron Oath", 0, false, {}, false, 7600201},
    {"Ivy Marsh", 1, 2, 23, 0, 2900, false, "", 2 * 86400, false, {}, false},
    {"Ben Alder", 2, 1, 37, 2, 6100, true, "Iron Oath", 0, false, {}, false},
    {"Nora Pike", 3, 2, 12, 0, 900, false, "", 9 * 86400, false, {}, false},
    // They keep rooms of the dungeons for going down together, one dungeon each.
    {"Elsa Garrow", 5, 2, 29, 0, 4100, true, "", 0, false, {}, false},
    {"Hugh Bracken", 4, 1, 27, 2, 3300, true, "", 0, false, {}, false},
    {"Piers Wylde", 1, 1, 33, 1, 5100, true, "", 0, false, {}, false},
};

// Puts the town's people in their places on every entry of the town.
void PlaceInTown(SandboxServer& server, SandboxWorld& world) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role || role->info.mapId() != SandboxRole::kTown) return;
  const PackedContent::Map town = PackedContent::ReadMap(SandboxRole::kTown);
  if (town.births.IsEmpty() || town.births.First().points.IsEmpty()) return;
  const Vec3 birth = town.births.First().points.First();
  for (const Ptr<SandboxPerson>& person : SandboxPeople::Of(server).InTown()) {
    world.AddPlayer(person->name, person->profession, person->sex, birth + person->offset, person->id,
                    [&](SandboxCreature& shown) {
                      shown.level = person->level;
                      shown.camp = person->camp;
                      shown.fightPower = person->fightPower;
                      shown.looks = person->Look();
                      const Ptr<SandboxTeam> team = SandboxTeams::Of(server).Of(person->id);
                      shown.team = team ? team->id : 0;
                    });
  }
}

const bool kPlacesInTown = SandboxWorld::Furnish(PlaceInTown);

}  // namespace

CharacterPlayerMiniInfo MiniInfoOf(const SandboxRole& role) {
  CharacterPlayerMiniInfo info;
  info.set_playerId(role.info.playerId());
  info.set_playerName(role.info.playername());
  info.set_sex(role.Attribute(PlayerAttr::P_GENDER));
  info.set_level(role.Attribute(PlayerAttr::P_LEVEL));
  info.set_prof(role.Attribute(PlayerAttr::P_PROF));
  info.set_online(true);
  info.set_fightPower(role.Attribute(PlayerAttr::P_FIGHT_POWER));
  return info;
}

CharacterPlayerMiniInfo SandboxPerson::MiniInfo() const {
  CharacterPlayerMiniInfo info;
  info.set_playerId(id);
  info.set_playerName(name);
  info.set_sex(static_cast<uint32_t>(sex));
  info.set_level(level);
  info.set_prof(static_cast<uint32_t>(profession));
  info.set_online(online);
  info.set_fightPower(fightPower);
  info.set_camp(camp);
  return info;
}

CharFacadeProto SandboxPerson::Look() const {
  constexpr int kWeaponPlace = 1;
  CharFacadeProto look;
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    if (row->profession != profession || row->gold == 2 || row->position != kWeaponPlace) continue;
    if (!row->displayModelM.empty()) look.set_weapon_id(static_cast<uint32_t>(row->id));
    break;
  }
  if (fashion != 0) look.set_fashion_id(fashion);
  return look;
}

SandboxPeople& SandboxPeople::Of(SandboxServer& server) { return server.State<SandboxPeople>(); }

SandboxPeople::SandboxPeople() {
  // Offline times count back from the clock that the client is given at login, so "offline for" reads the same
  // on every run.
  const uint64_t start = static_cast<uint64_t>(Clock::UtcNow().UnixSeconds());
  uint64_t id = kFirstId;
  for (const Entry& entry : kRoster) {
    const auto person = New<SandboxPerson>();
    person->id = id++;
    person->name = entry.name;
    person->profession = entry.profession;
    person->sex = entry.sex;
    person->level = entry.level;
    person->camp = entry.camp;
    person->fightPower = entry.fightPower;
    person->online = entry.online;
    person->guildName = entry.guild;
    person->offlineTime = entry.online ? 0 : start - entry.offlineFor;
    person->inTown = entry.inTown;
    person->offset = entry.offset;
    person->marriable = entry.marriable;
    person->fashion = entry.fashion;
    m_people.Add(person);
  }
}

Ptr<SandboxPerson> SandboxPeople::Find(uint64_t id) const {
  return m_people.Find([id](const Ptr<SandboxPerson>& person) { return person->id == id; });
}

Ptr<SandboxPerson> SandboxPeople::Named(const std::string& name) const {
  return m_people.Find([&](const Ptr<SandboxPerson>& person) { return person->name == name; });
}

SandboxPerson& SandboxPeople::Get(const std::string& name) const {
  const Ptr<SandboxPerson> person = Named(name);
  if (!person) Fail("the sandbox has nobody named {}", name);
  return *person;
}

List<Ptr<SandboxPerson>> SandboxPeople::InTown() const {
  return m_people.Where([](const Ptr<SandboxPerson>& person) { return person->inTown; });
}

}  // namespace kelm
