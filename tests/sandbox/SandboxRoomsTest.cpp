// The people of a room that the role begins go into its instance with it: they stand beside the role in that run,
// each at their own level, and in no other run or map. A friend is invited into the room once.
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "hud/tracker/MainTeamItemUI.h"
#include "hud/tracker/MainTeamUI.h"
#include "protocol/Arena.h"
#include "protocol/Instances.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxRooms.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/FacadeProp.h"
#include "world/actors/Property.h"
#include "world/actors/RoleVocation.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int32_t kCrypt = 7300202;  // three may go down together

class RoomParty : public InWorld {
 protected:
  // Two who do not stand in the town, so that only the room can bring them anywhere.
  const SandboxPerson& oskar = SandboxPeople::Of(server).Get("Oskar Vane");
  const SandboxPerson& ben = SandboxPeople::Of(server).Get("Ben Alder");

  void BeginARoomWithOskarAndBen() {
    RoomMgr::Inst().RequestCreateRoom(kCrypt, nullptr);
    server.Expect<ProtoBuf::Room_CreateReq>();
    server.Settle();
    for (const SandboxPerson* person : {&oskar, &ben}) {
      ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "roomjoin", {person->name}), 0u) << person->name;
    }
    server.Settle();
    player.Settle();
    InstanceMgr::Inst().RequestEnterInstance(kCrypt, 0, 0);
    EXPECT_EQ(server.Expect<ProtoBuf::Duplicate_EnterReq>().duplicate_id(), kCrypt);
    Await("the crypt", [] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); });
  }
  void Leave() {
    InstanceMgr::Inst().RequestInstanceLeave();
    server.Expect<ProtoBuf::Duplicate_LeaveReq>();
    Await("out of the crypt", [] { return IsInWorld() && !SceneMgr::Inst().IsDuplicate(); });
  }
  bool Here(const SandboxPerson& person) { return bool(SandboxWorld::Of(server).Find(person.id)); }
};

// Each dungeon that is gone down together has rooms of its own people waiting, each room with its master, nobody waits
// in two rooms, and some who wait in none are left to take a place in a room that the role makes.
TEST_F(RoomParty, EachDungeonsRoomsAreItsOwnPeoplesAndSomeAreLeftToJoinTheRoles) {
  constexpr int kSharedRun = 2;
  SandboxRooms& rooms = SandboxRooms::Of(server);
  std::map<uint64_t, std::string> waiting;
  std::vector<std::string> twice;
  std::vector<std::string> empty;
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    if (row->duplicateType != kSharedRun || row->playerAmountTopLimit < 2) continue;
    const List<SandboxRoom*> list = rooms.Rooms(server, row->duplicateID);
    if (list.IsEmpty()) empty.push_back(row->duplicateName);
    for (const SandboxRoom* room : list) {
      // The first who waits masters the room, and everyone waiting is about, as a player who asks after one hears.
      EXPECT_EQ(room->Record(1).type(), SandboxRoom::kMasterType) << row->duplicateName << ": a room with no master";
      for (const auto& [slot, member] : room->slots) {
        if (!waiting.emplace(member.id, row->duplicateName).second) {
          twice.push_back(member.name + " in " + waiting[member.id] + " and " + row->duplicateName);
        }
        EXPECT_TRUE(SandboxPeople::Of(server).Get(member.name).online) << member.name << " waits offline";
      }
    }
  }
  EXPECT_THAT(empty, testing::IsEmpty()) << "a dungeon with no room waiting";
  EXPECT_THAT(twice, testing::IsEmpty());
  EXPECT_GE(waiting.size(), 6u) << "the Sunken Crypt's three and more";
  EXPECT_TRUE(SandboxPeople::Of(server).All().Exists([&](const Ptr<SandboxPerson>& person) {
    return person->online && !waiting.contains(person->id);
  })) << "nobody is left to join the role's room";
}

// A friend invited a second time is not asked again: the refusal says so.
TEST_F(RoomParty, AFriendInvitedTwiceIsRefusedTheSecondTime) {
  RoomMgr::Inst().RequestCreateRoom(kCrypt, nullptr);
  server.Expect<ProtoBuf::Room_CreateReq>();
  server.Settle();
  const Ptr<SandboxPerson> online =
      SandboxPeople::Of(server).All().Find([](const Ptr<SandboxPerson>& person) { return person->online; });
  ASSERT_TRUE(online);
  const auto invite = [&] {
    RoomMgr::Inst().RequestRoomInvite(online->id);
    server.Expect<ProtoBuf::Room_InviteReq>();
    server.Settle();
    player.Settle();
  };
  invite();
  EXPECT_NE(player.Alert(), "You invited that player already.");
  invite();
  EXPECT_EQ(player.Alert(), "You invited that player already.");
}

// The room verbs make a person of the sandbox join the role's room, take the master's seat and leave it again; a
// verb that names nobody in the room, or finds no room, changes nothing.
TEST_F(RoomParty, TheRoomVerbsSeatAMemberAsMasterAndTakeHimOut) {
  const auto verb = [&](const char* name, const std::string& who) {
    const uint32_t code = GmVerbs::Run(server, *server.Peer(), name, {who});
    server.Settle();
    player.Settle();
    return code;
  };
  constexpr uint32_t kRefused = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);
  EXPECT_EQ(verb("roommaster", "me"), kRefused) << "no room yet";
  RoomMgr::Inst().RequestCreateRoom(kCrypt, nullptr);
  server.Expect<ProtoBuf::Room_CreateReq>();
  server.Settle();
  const uint64_t self = Role().info.playerId();
  const SandboxRoom& room = *SandboxRooms::Of(server).RoomOf(self);
  EXPECT_EQ(verb("roommaster", oskar.name), kRefused) << "not in the room";
  ASSERT_EQ(verb("roomjoin", oskar.name), 0u);
  ASSERT_EQ(verb("roommaster", oskar.name), 0u);
  EXPECT_EQ(room.master, oskar.id);
  EXPECT_FALSE(RoomMgr::Inst().CurRoom()->isMeMaster());
  ASSERT_EQ(verb("roommaster", "me"), 0u);
  EXPECT_EQ(room.master, self);
  EXPECT_TRUE(RoomMgr::Inst().CurRoom()->isMeMaster());
  ASSERT_EQ(verb("roomleave", oskar.name), 0u);
  EXPECT_EQ(room.SlotOf(oskar.id), 0);
  EXPECT_EQ(verb("roomleave", oskar.name), kRefused) << "gone already";
}

TEST_F(RoomParty, TheRoomsPeopleStandApartBesideTheRoleEachAtTheirLevel) {
  BeginARoomWithOskarAndBen();
  Await("the room's people",
        [&] { return ActorMgr::Inst().FindActor(oskar.id) && ActorMgr::Inst().FindActor(ben.id); });
  const Ref<Actor> first = ActorMgr::Inst().FindActor(oskar.id);
  const Ref<Actor> second = ActorMgr::Inst().FindActor(ben.id);
  EXPECT_EQ(first->GetProperty()->level(), static_cast<uint32_t>(oskar.level));
  EXPECT_EQ(second->GetProperty()->level(), static_cast<uint32_t>(ben.level));
  EXPECT_GT(glm::distance(first->GetPosition(), second->GetPosition()), 1.0f) << "not on one spot";
}

// Without a team, the tracker's team tab lists who is in the run: the room's people, by name and level, Oskar Vane in
// the festival robe he wears in the town.
TEST_F(RoomParty, TheTeamTabOfTheRunListsTheRoomsPeopleDressedAsInTheTown) {
  BeginARoomWithOskarAndBen();
  Await("the room's people",
        [&] { return ActorMgr::Inst().FindActor(oskar.id) && ActorMgr::Inst().FindActor(ben.id); });
  const Ptr<InstanceCharInfoLibrary> members = InstanceMgr::Inst().CharInfoLib();
  for (const SandboxPerson* person : {&oskar, &ben}) {
    const Ptr<InstanceCharInfoItem> member = members->GetItemByID(person->id);
    ASSERT_TRUE(member) << person->name;
    EXPECT_EQ(member->name, person->name);
    EXPECT_EQ(member->level, static_cast<int>(person->level));
    EXPECT_FALSE(member->isLeader) << "the role began the room";
  }
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  RunFrames(2);
  EXPECT_EQ(player.Find("Tracker/m_ContentTeam")->GetComponent<MainTeamUI>()->ListedCount(), 2);
  EXPECT_TRUE(player.Sees(oskar.name));
  EXPECT_TRUE(player.Sees(ben.name));
  // Each of their cells shows them as they are: the portrait of their calling, their level and a full health bar.
  const Ref<Node> tab = player.Find("Tracker/m_ContentTeam");
  for (const SandboxPerson* person : {&oskar, &ben}) {
    SCOPED_TRACE(person->name);
    Ref<Node> cell;
    for (const Ref<MainTeamItemUI>& each : tab->GetComponentsInChildren<MainTeamItemUI>()) {
      for (const auto& label : each->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
        if (label->GetText() == person->name) cell = each->GetNode();
      }
    }
    ASSERT_TRUE(cell);
    const std::string portrait =
        UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(person->profession), person->sex, true);
    ASSERT_NE(portrait, "");
    EXPECT_TRUE(cell->GetComponentsInChildren<Sprite>().Exists(
        [&](const Ref<Sprite>& sprite) { return sprite->SpriteName() == portrait && sprite->IsShown(); }));
    EXPECT_TRUE(cell->GetComponentsInChildren<sp2dUILabel>().Exists(
        [&](const Ref<sp2dUILabel>& label) { return label->GetText() == ToText(person->level); }));
    const Ref<ProgressBar> health = cell->GetComponentInChildren<ProgressBar>();
    ASSERT_TRUE(health);
    EXPECT_FLOAT_EQ(health->Value(), 1.0f) << "they come at full health";
  }

  ASSERT_NE(oskar.Look().fashion_id(), 0u);
  FacadeProp inTown;
  inTown.SetCharFacadeProto(oskar.Look(), static_cast<uint32_t>(oskar.profession), static_cast<uint32_t>(oskar.sex),
                            false);
  EXPECT_EQ(ActorMgr::Inst().FindActor(oskar.id)->GetProperty()->resBody, inTown.resBody);
}

// Once the role has left the run, the room's people stay behind: on the map it comes back to, and in a later run of
// the same instance that it enters alone.
TEST_F(RoomParty, OnlyTheRunThatTheRoomBeganBringsItsPeople) {
  BeginARoomWithOskarAndBen();
  Await("the room's people", [&] { return Here(oskar) && Here(ben); });
  Leave();
  EXPECT_FALSE(Here(oskar));
  EXPECT_FALSE(Here(ben));

  RoomMgr::Inst().RequestRoomLeave();
  server.Expect<ProtoBuf::Room_LeaveReq>();
  server.Settle();
  player.Settle();
  InstanceMgr::Inst().RequestEnterInstance(kCrypt, 0, 0);
  server.Expect<ProtoBuf::Duplicate_EnterReq>();
  Await("the crypt alone", [] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); });
  EXPECT_FALSE(Here(oskar));
  EXPECT_FALSE(Here(ben));
}

// A room of the sandbox's people whose free place the role takes is begun by its master a while later, and the role
// goes down with its people.
TEST_F(RoomParty, TheMasterOfARoomTheRoleJoinedBegins) {
  RoomMgr::Inst().RequestRoomAutoJoin(kCrypt);
  server.Expect<ProtoBuf::Room_AutoJoinReq>();
  server.Settle();
  player.Settle();
  const SandboxRoom* room = SandboxRooms::Of(server).RoomOf(SandboxWorld::Of(server).PlayerId());
  ASSERT_TRUE(room) << "no free place taken";
  ASSERT_NE(room->master, SandboxWorld::Of(server).PlayerId());
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_EnterReq>(), 0);
  EXPECT_TRUE(RunUntil([] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); }, 30)) << "the master never began";
  EXPECT_EQ(InstanceMgr::Inst().curInstanceId, kCrypt);
}

}  // namespace
}  // namespace kelm
