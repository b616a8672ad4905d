// Another player's details, as the menu and the query window ask for them: the sandbox's people, or the playing role.
// A bot wears the first pieces of its profession that the equipment table has, one for each place.
#include <set>

#include "config/tables/Equip.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Social.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCampState.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kMostPieces = 4;

// Goes through the table in its order, so the first fitting row for a position is worn and later
// ones for it are passed over. Rows with gold equal to 2 are never worn.
void Dress(QueryCharacterDetailInfo& info, int profession) {
  std::set<int> worn;
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    if (row->profession != profession || row->gold == 2 || worn.contains(row->position)) continue;
    worn.insert(row->position);
    ItemProtoInfo piece = SandboxBag::Piece(static_cast<uint32_t>(row->id));
    piece.set_index(row->position);
    info.equips().Add(piece);
    // Each piece gets a slot entry with the same index, so the two lists match by position.
    EquipSlotProto& slot = info.slots().Emplace();
    slot.set_index(row->position);
    // Stops the search through the table once four positions are filled; a profession with fewer
    // fitting rows wears fewer.
    if (static_cast<int>(worn.size()) == kMostPieces) break;
  }
}

// A person has no stored fighting figures, so they are worked out from the level and come out the
// same at each query. At level 10 that is 1000 health, 400 mp and 100 ap.
void Describe(const SandboxPerson& person, QueryCharacterDetailInfo& info) {
  info.set_id(person.id);
  info.set_name(person.name);
  info.set_level(person.level);
  info.set_prof(static_cast<uint32_t>(person.profession));
  info.set_sex(static_cast<uint32_t>(person.sex));
  info.set_camp(person.camp);
  info.set_guildName(person.guildName);
  info.set_fightPower(person.fightPower);
  const uint32_t health = 400 + person.level * 60;
  info.set_hp(health);
  info.set_maxHp(health);
  info.set_mp(200 + person.level * 20);
  info.set_maxMp(200 + person.level * 20);
  info.set_power(10 + person.level * 2);
  info.set_intelligence(10 + person.level);
  info.set_agility(8 + person.level);
  info.set_physique(12 + person.level * 2);
  info.set_ap(40 + person.level * 6);
  info.set_dp(30 + person.level * 4);
  info.set_speed(5.6f);
  info.set_isOnline(person.online);
  info.set_isRelOnline(person.online);
  info.set_facade(person.Look());
  Dress(info, person.profession);
}

// The playing role's figures are read from its live attributes, not worked out from the level as a
// bot's are.
void DescribeRole(const SandboxRole& role, QueryCharacterDetailInfo& info) {
  info.set_id(role.info.playerId());
  info.set_name(role.info.playername());
  info.set_level(role.Attribute(PlayerAttr::P_LEVEL));
  info.set_prof(role.Attribute(PlayerAttr::P_PROF));
  info.set_sex(role.Attribute(PlayerAttr::P_GENDER));
  info.set_camp(role.Attribute(PlayerAttr::P_CAMP_ID));
  info.set_title(role.Attribute(PlayerAttr::P_USE_TITLE));
  info.set_official(role.Attribute(PlayerAttr::P_OFFICIAL));
  info.set_knight(role.Attribute(PlayerAttr::P_KNIGHT));
  info.set_fightPower(role.Attribute(PlayerAttr::P_FIGHT_POWER));
  info.set_isOnline(true);
  info.set_isRelOnline(true);
  info.set_facade(role.info.facade());
}

ANSWER(CWCharacterDetailReq) {
  WCCharacterDetailRsp reply;
  reply.set_type(request.type());
  const auto& people = SandboxPeople::Of(server);
  Ptr<SandboxPerson> person = people.Find(request.charID());
  const SandboxRole& role = server.State<Accounts>().Playing();
  // The name counts only when the request gives no id, so an id that is not found is not replaced
  // by a namesake.
  if (!person && request.charID() == 0 && !request.name().empty()) person = people.Named(request.name());
  // The camps' own members, who stand in their rankings.
  if (!person) {
    if (const auto member = SandboxCampState::Of(server).Member(request.charID(), request.name())) {
      const auto& [camp, who] = *member;
      // Made for this reply alone and not added to the sandbox's people.
      person = New<SandboxPerson>();
      person->id = who.id;
      person->name = who.name;
      person->level = static_cast<uint32_t>(who.level);
      person->fightPower = who.fight;
      person->camp = camp;
      // The camp's list is not asked for a profession or sex; they are derived from the id, so
      // they stay the same each time. Id 1003 gives profession 4 and sex 2.
      person->profession = static_cast<int>(who.id % 5) + 1;
      person->sex = static_cast<int>(who.id % 2) + 1;
    }
  }
  // The role is recognised by its id, or by its name when no id is given. A person found above
  // goes before it.
  const bool self = request.charID() == role.info.playerId() ||
                    (request.charID() == 0 && !request.name().empty() && request.name() == role.info.playername());
  if (person) {
    Describe(*person, reply.mutable_characterInfo());
    // A member of a camp holds the office and peerage that the camp's lists give her.
    if (const auto member = SandboxCampState::Of(server).Member(person->id, "")) {
      // Set after Describe, which fills neither of the two. The member is looked up again by id,
      // since a person from the sandbox's people may also be in a camp's list.
      reply.mutable_characterInfo().set_official(static_cast<uint32_t>(member->second.official));
      reply.mutable_characterInfo().set_knight(static_cast<uint32_t>(member->second.knight));
    }
  } else if (self) {
    DescribeRole(role, reply.mutable_characterInfo());
  } else {
    // Nobody matched, so the reply carries this code and no character details.
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_RELATION_HAVE_NO_DATA));
  }
  client.Send(reply);
}

}  // namespace
}  // namespace kelm
