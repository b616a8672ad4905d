// What the sandbox's people do for a player who has nobody to play with: someone looking for a group takes a place
// in an open room a moment after it is made. The strangers about the town go by names of their own, and the town's
// people stand clear of the way in.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/Math.h"
#include "config/ConfigMgr.h"
#include "config/tables/Npc.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMemberItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "protocol/Arena.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxRooms.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"

namespace kelm {
namespace {

constexpr int32_t kCrypt = 7300202;  // three may go down together

class Strangers : public InWorld {
 protected:
  Strangers() { SandboxRooms::Of(server).strangersJoin = true; }

  const SandboxRoom* RoleRoom() { return SandboxRooms::Of(server).RoomOf(Role().info.playerId()); }
  size_t Members() { return RoleRoom() ? RoleRoom()->slots.size() : 0; }
  void MakeARoom(const List<int32_t>* password) {
    RoomMgr::Inst().RequestCreateRoom(kCrypt, password);
    server.Expect<ProtoBuf::Room_CreateReq>();
    server.Settle();
    player.Settle();
    ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  }
};

// A stranger strolling about bears none of the names of the town's people: "Corin" was a stroller and the Day Warden.
TEST_F(Strangers, NoneBearsTheNameOfOneOfTheTownsPeople) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.AddCrowd(8);
  std::vector<std::string> shared;
  for (const SandboxWorld::Creature& stranger : world.All(SandboxWorld::Kind::Player)) {
    const bool townsman = ConfigMgr::Inst().NpcNpc.configs().FirstWhere(
                              [&](const NpcNpcConfig& npc) { return npc.npcName == stranger->name; }) != nullptr;
    if (townsman) shared.push_back(stranger->name);
  }
  EXPECT_THAT(shared, testing::IsEmpty());
  EXPECT_GE(world.All(SandboxWorld::Kind::Player).Count(), 8);
}

// The town's people stand about the place where a role comes into the town, each a step or more from it, so that
// nobody comes into the world inside one of them.
TEST_F(Strangers, TheTownsPeopleStandAboutTheWayInAndNoneOnIt) {
  const List<Ptr<SandboxPerson>> people = SandboxPeople::Of(server).InTown();
  ASSERT_FALSE(people.IsEmpty());
  for (const Ptr<SandboxPerson>& person : people) EXPECT_GE(Length(person->offset), 1.0f) << person->name;
}

TEST_F(Strangers, SomeoneTakesAPlaceInAnOpenRoomAMomentAfterItIsMade) {
  MakeARoom(nullptr);
  EXPECT_EQ(Members(), 1u) << "not at once";
  Await("a stranger in the room", [&] { return Members() == 2; });
  const SandboxRoomMember& stranger = RoleRoom()->slots.rbegin()->second;
  EXPECT_TRUE(stranger.bot);
  EXPECT_TRUE(SandboxPeople::Of(server).Find(stranger.id)->online);
  Await("the client told", [&] {
    return RoomMgr::Inst().CurRoom()->memLib->mList.Exists(
        [&](const Ptr<RoomMemberItem>& slot) { return slot->playerid == stranger.id && slot->name == stranger.name; });
  });
  EXPECT_EQ(RoleRoom()->master, Role().info.playerId()) << "the room stays the player's";
  LetTimePass(SandboxRooms::kStrangerJoinsAfter * 3);
  EXPECT_EQ(Members(), 2u) << "one stranger, not a crowd";
}

TEST_F(Strangers, NobodyWalksIntoALockedRoomOrOneThatIsGone) {
  const List<int32_t> password{4, 2};
  MakeARoom(&password);
  LetTimePass(SandboxRooms::kStrangerJoinsAfter * 2);
  server.Settle();
  EXPECT_EQ(Members(), 1u) << "a stranger does not know the password";

  RoomMgr::Inst().RequestRoomLeave();
  server.Settle();
  MakeARoom(nullptr);
  RoomMgr::Inst().RequestRoomLeave();
  server.Settle();
  LetTimePass(SandboxRooms::kStrangerJoinsAfter * 2);
  server.Settle();
  EXPECT_FALSE(RoleRoom());
}

}  // namespace
}  // namespace kelm
