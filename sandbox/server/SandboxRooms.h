// The rooms in which groups meet before an instance, kept per instance for the whole sandbox: five slots each, a
// master, password digits and the invitations sent. The bots of SandboxPeople hold rooms of their own, join the
// role's room when invited or told to, take a free place in an open room of the role's a moment after it is made,
// and leave or are kicked as players would.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/List.h"
#include "protocol/Forward.h"

namespace kelm {

class SandboxServer;
class SandboxPeer;

struct SandboxPerson;

struct SandboxRoomMember {
  static SandboxRoomMember Of(const SandboxPerson& person);

  uint64_t id = 0;
  std::string name;
  int32_t prof = 1;
  int32_t sex = 1;
  int32_t level = 1;
  int32_t fight = 0;
  bool bot = true;
};

struct SandboxRoom {
  static constexpr int kMasterType = 2;
  static constexpr int kSlots = 5;

  int32_t dupid = 0;
  uint32_t roomid = 0;
  List<int32_t> pwd;
  std::map<int, SandboxRoomMember> slots;  // by slot, from 1
  uint64_t master = 0;
  List<uint64_t> invited;

  int Limit() const;
  // The first free slot within the instance's limit, or 0.
  int FreeSlot() const;
  int SlotOf(uint64_t id) const;
  RoomDetailProto Detail() const;
  // The member of that slot, as the notices carry it.
  RoomMemberProto Record(int slot) const;
};

class SandboxRooms {
 public:
  static SandboxRooms& Of(SandboxServer& server);

  // The rooms of an instance; the first look makes the bots' own that wait for it, each dungeon its own people.
  List<SandboxRoom*> Rooms(SandboxServer& server, int32_t dupid);
  SandboxRoom* Find(int32_t dupid, uint32_t roomid);
  // The room that player is in, or nothing.
  SandboxRoom* RoomOf(uint64_t id);
  SandboxRoom& Create(int32_t dupid);
  void Remove(const SandboxRoom& room);

  static constexpr double kCountDown = 5;
  // How long a room made with no password waits before someone who is looking for a group takes a place in it.
  static constexpr double kStrangerJoinsAfter = 3;

  // Whether people who look for a group join the rooms that the role makes. The sandbox program has them; tests
  // that count a room's members ask for them where they want them.
  bool strangersJoin = false;

  // Whether an entry into that instance is the start of the role's room, which the role masters: the members then
  // hear the count-down (this file's script does that), and the entry follows kCountDown seconds later.
  static bool StartsRoom(SandboxServer& server, int32_t dupid);

 private:
  std::map<int32_t, std::map<uint32_t, SandboxRoom>> m_rooms;
  std::map<int32_t, bool> m_seeded;
  uint32_t m_nextId = 7301;
};

}  // namespace kelm
