/*
 * Holds the sandbox's rooms by instance and then by room id, and turns them into the records that
 * messages carry. Looking at an instance through Rooms fills it once from a fixed table of people,
 * while Find and RoomOf search what is already there and make nothing. Create takes ids from one
 * counter that the instances share, and leaves master and slots for its caller to set. Slots count
 * from 1, so 0 can stand for no slot.
 */
#include "sandbox/server/SandboxRooms.h"

#include <array>

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "protocol/Arena.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxServer.h"

namespace kelm {
namespace {

// Who waits in a room of each dungeon when it is first looked at: an open room, and one locked with 1, 2, 3. Nobody
// waits in two rooms, and those who wait in none are free to take a place in the role's.
struct Waiting {
  int32_t dupid;
  std::array<const char*, 2> open;  // nullptr for a place free
  const char* locked;               // nullptr for no locked room
};

constexpr int32_t kSunkenCrypt = 7300202;
constexpr int32_t kFortCellars = 7200202;
constexpr int32_t kOldMill = 150271001;
constexpr int32_t kOldMillDeeper = 150271002;

const Waiting kWaiting[] = {
    {kSunkenCrypt, {"Tomas Reed", "Lina Holt"}, "Oskar Vane"},
    {kFortCellars, {"Ben Alder", "Elsa Garrow"}, nullptr},
    {kOldMill, {"Hugh Bracken", nullptr}, nullptr},
    {kOldMillDeeper, {"Piers Wylde", nullptr}, nullptr},
};

}  // namespace

// The bot flag keeps its default of true, so a member for a real player cannot be made by this
// alone.
SandboxRoomMember SandboxRoomMember::Of(const SandboxPerson& person) {
  SandboxRoomMember member;
  member.id = person.id;
  member.name = person.name;
  member.prof = person.profession;
  member.sex = person.sex;
  member.level = static_cast<int32_t>(person.level);
  member.fight = static_cast<int32_t>(person.fightPower);
  return member;
}

int SandboxRoom::Limit() const {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(dupid);
  // The instance's own limit holds up to kSlots: 3 gives 3, 8 gives 5, and a missing row or a
  // limit of 0 gives 5.
  return row && row->playerAmountTopLimit > 0 ? std::min(row->playerAmountTopLimit, kSlots) : kSlots;
}

int SandboxRoom::FreeSlot() const {
  // Gaps are filled first: with slots 1 and 3 taken, the next to join gets 2.
  for (int slot = 1; slot <= Limit(); ++slot) {
    if (!slots.contains(slot)) return slot;
  }
  return 0;
}

int SandboxRoom::SlotOf(uint64_t id) const {
  for (const auto& [slot, member] : slots) {
    if (member.id == id) return slot;
  }
  return 0;
}

RoomDetailProto SandboxRoom::Detail() const {
  RoomDetailProto detail;
  auto& room = detail.mutable_room();
  room.set_room_id(roomid);
  room.set_dup_id(static_cast<uint32_t>(dupid));
  room.pwd() = pwd;
  auto& members = detail.mutable_member();
  for (const auto& [slot, member] : slots) members.member().Add(Record(slot));
  return detail;
}

RoomMemberProto SandboxRoom::Record(int slot) const {
  // The slot must be taken, since at() throws std::out_of_range for an empty one.
  const SandboxRoomMember& member = slots.at(slot);
  RoomMemberProto record;
  record.set_cid(member.id);
  record.set_name(member.name);
  record.set_prof(member.prof);
  record.set_sex(member.sex);
  record.set_level(member.level);
  record.set_fight(member.fight);
  record.set_idx(slot);
  record.set_type(member.id == master ? kMasterType : 1);
  return record;
}

SandboxRooms& SandboxRooms::Of(SandboxServer& server) { return server.State<SandboxRooms>(); }

List<SandboxRoom*> SandboxRooms::Rooms(SandboxServer& server, int32_t dupid) {
  // The mark is per instance and outlasts the rooms, so an instance whose rooms have all been
  // removed is not filled again.
  if (!m_seeded[dupid]) {
    m_seeded[dupid] = true;
    const SandboxPeople& people = SandboxPeople::Of(server);
    const auto make = [&](const char* master) -> SandboxRoom& {
      SandboxRoom& room = Create(dupid);
      room.slots[1] = SandboxRoomMember::Of(people.Get(master));
      room.master = room.slots[1].id;
      return room;
    };
    for (const Waiting& waiting : kWaiting) {
      if (waiting.dupid != dupid) continue;
      // An entry's first open name must be set, as only the second and the locked one are tested
      // for nullptr.
      SandboxRoom& open = make(waiting.open[0]);
      if (waiting.open[1]) open.slots[2] = SandboxRoomMember::Of(people.Get(waiting.open[1]));
      if (waiting.locked) make(waiting.locked).pwd = {1, 2, 3};
    }
  }
  List<SandboxRoom*> rooms;
  // The pointers lead into map nodes, which stay in place while other rooms are made or removed;
  // one dangles once its own room is removed.
  for (auto& [id, room] : m_rooms[dupid]) rooms.Add(&room);
  return rooms;
}

SandboxRoom* SandboxRooms::Find(int32_t dupid, uint32_t roomid) {
  const auto instance = m_rooms.find(dupid);
  if (instance == m_rooms.end()) return nullptr;
  const auto room = instance->second.find(roomid);
  return room == instance->second.end() ? nullptr : &room->second;
}

// People in the table are found here only after Rooms has been called for their instance.
SandboxRoom* SandboxRooms::RoomOf(uint64_t id) {
  for (auto& [dupid, rooms] : m_rooms) {
    for (auto& [roomid, room] : rooms) {
      if (room.SlotOf(id)) return &room;
    }
  }
  return nullptr;
}

SandboxRoom& SandboxRooms::Create(int32_t dupid) {
  const uint32_t id = m_nextId++;
  SandboxRoom& room = m_rooms[dupid][id];
  room.dupid = dupid;
  room.roomid = id;
  return room;
}

// The reference passed in is dead after this, so a caller copies what it still needs of the room
// first.
void SandboxRooms::Remove(const SandboxRoom& room) { m_rooms[room.dupid].erase(room.roomid); }

bool SandboxRooms::StartsRoom(SandboxServer& server, int32_t dupid) {
  const uint64_t self = server.State<Accounts>().Playing().info.playerId();
  const SandboxRoom* room = Of(server).RoomOf(self);
  // Being in the room is not enough: another member's entry, or the master's entry into a
  // different instance, is no start of the room.
  return room && room->dupid == dupid && room->master == self;
}

}  // namespace kelm
