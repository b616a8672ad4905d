/*
 * Drives RoomMgr and RoomItem with server messages built by hand and checks what they leave
 * behind: the order of a room's slots, whether the player is in a room, the invitation list, the
 * alerts and the events. The tests call the manager's Retn handlers directly, so no server takes
 * part. The fixture records the type of every Room event in order, and its config row limits the
 * dungeon to three players. Times are tested by shifting stored timestamps back rather than by
 * waiting.
 */
#include <gmock/gmock.h>

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "core/events/GameEvent.h"
#include "features/instances/rooms/InstanceRoomItem.h"
#include "features/instances/rooms/RoomInviteItem.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/settings/SettingData.h"
#include "protocol/Arena.h"
#include "tests/support/Errors.h"
#include "tests/support/InterfaceTest.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Type = RoomMgr::RoomRetnType;

constexpr int kDungeon = 7310001;  // three players at most
constexpr uint64_t kOther = 500002;
constexpr uint64_t kThird = 500003;

// idx is the slot number as the wire counts it, from 1. An empty name becomes "P" and the id, so
// 500002 is called "P500002"; tests that check an alert pass a name of their own.
ProtoBuf::RoomMemberProto Member(uint64_t cid, int idx, bool master = false, const std::string& name = "") {
  ProtoBuf::RoomMemberProto member;
  member.set_cid(cid);
  member.set_idx(idx);
  member.set_type(master ? RoomMemberItem::kMasterType : 1);
  member.set_name(name.empty() ? "P" + std::to_string(cid) : name);
  return member;
}

// The password is one number per digit, and no digits means an open room. The member list may be
// partial: RoomItem::InitNetData takes it as the whole room or as changes, depending on its second
// argument.
ProtoBuf::RoomDetailProto Detail(std::initializer_list<ProtoBuf::RoomMemberProto> members,
                                 std::initializer_list<int> pwd = {}, uint32_t roomid = 7) {
  ProtoBuf::RoomDetailProto detail;
  detail.mutable_room().set_room_id(roomid);
  detail.mutable_room().set_dup_id(kDungeon);
  for (int digit : pwd) detail.mutable_room().pwd().Add(digit);
  auto& all = detail.mutable_member();
  for (const auto& member : members) all.member().Add(member);
  return detail;
}

class Rooms : public InterfaceTest {
 protected:
  Rooms() {
    GameData::playerProperty()->id = 1001;
    // The limit of 3 is what makes the last two of the five slots forbidden in the expectations
    // below.
    ConfigMgr::Inst().DuplicateDuplicate.Put(
        {.duplicateID = kDungeon, .duplicateName = "Old Fort", .playerAmountTopLimit = 3});
    // Events are kept in order of arrival, so a test can compare the whole sequence or just the
    // last one.
    GameEvent::Inst().AddEventListener(
        enumGameEvent::Room, [this](const Any& notice) { events.push_back(Cast<RoomMgr::RoomRetnObj>(notice)->type); });
  }

  uint64_t Self() const { return GameData::playerProperty()->id; }

  // Slot by slot in list order: the player id, or 0 for an empty slot, -1 for a forbidden one.
  std::vector<int64_t> Slots(const RoomItem& room) const {
    // The ids are cast to signed so that -1 can stand beside them for a forbidden slot.
    std::vector<int64_t> slots;
    for (const auto& slot : room.memLib->mList) {
      slots.push_back(slot->isForbid ? -1 : static_cast<int64_t>(slot->playerid));
    }
    return slots;
  }
  // Slot numbers in list order, counted from 0: wire slot 3 appears here as 2.
  std::vector<int> Indices(const RoomItem& room) const {
    std::vector<int> indices;
    for (const auto& slot : room.memLib->mList) indices.push_back(slot->idx);
    return indices;
  }

  void Create(std::initializer_list<ProtoBuf::RoomMemberProto> members, std::initializer_list<int> pwd = {}) {
    ProtoBuf::Room_CreateRsp reply;
    reply.set_retcode(0);
    reply.set_detail(Detail(members, pwd));
    rooms.RoomCreateRetn(reply);
  }

  RoomMgr& rooms = RoomMgr::Inst();
  std::vector<Type> events;
};

TEST_F(Rooms, AFullRefreshGivesFiveSlotsMasterFirstWithThoseBeyondTheLimitForbidden) {
  RoomItem room;
  // Wire slots 1 and 3 become 0 and 2. The master in 2 moves to the front and the rest keep their
  // numeric order, hence 2, 0, 1, 3, 4.
  room.InitNetData(Detail({Member(kOther, 1), Member(kThird, 3, true)}), true);
  EXPECT_THAT(Slots(room), ElementsAre(kThird, kOther, 0, -1, -1));
  EXPECT_THAT(Indices(room), ElementsAre(2, 0, 1, 3, 4));
  // A slot the wire numbers outside 1-5, or twice, cannot be a room's and is left out.
  room.InitNetData(Detail({Member(kOther, 1), Member(kThird, 9), Member(kThird + 1, 1)}), true);
  // Without a master the order is plain. Slot 9 and the second slot 1 add no entry, so there are
  // still five distinct numbers.
  EXPECT_THAT(Indices(room), ElementsAre(0, 1, 2, 3, 4));
}

// The list is sorted master first, so the place in the list is not the slot: a join or a move must find the slot by
// its number, else it overwrites the master.
TEST_F(Rooms, AJoinAndAMoveTakeTheSlotOfTheirNumberNotTheirPlaceInTheList) {
  RoomItem room;
  room.InitNetData(Detail({Member(kOther, 1), Member(kThird, 2, true)}), true);
  ASSERT_THAT(Slots(room), ElementsAre(kThird, kOther, 0, -1, -1));
  // Wire slot 3 is index 2, the free one.
  room.AddMember(Member(kThird + 1, 3));
  EXPECT_THAT(Slots(room), ElementsAre(kThird, kOther, kThird + 1, -1, -1));

  // With false the message is a change, not the whole room: kThird is not named in it and keeps
  // his slot and his mastership.
  room.InitNetData(Detail({Member(kOther, 3)}), false);  // to slot 3, which was taken: it takes it, and 1 empties
  EXPECT_THAT(Slots(room), ElementsAre(kThird, 0, kOther, -1, -1));
  EXPECT_THAT(Indices(room), ElementsAre(1, 0, 2, 3, 4));
  // Nobody changes slot here, only the member type does, yet the list is sorted again: index 2 now
  // leads, followed by 0 and 1.
  room.InitNetData(Detail({Member(kOther, 3, true), Member(kThird, 2)}), false);  // the master hands over in place
  EXPECT_THAT(Slots(room), ElementsAre(kOther, 0, kThird, -1, -1));
  // Removal empties the slot but keeps it in the list, so the count stays five and the order
  // holds.
  room.RemoveMember(kThird);
  EXPECT_THAT(Slots(room), ElementsAre(kOther, 0, 0, -1, -1));
  EXPECT_THAT(Indices(room), ElementsAre(2, 0, 1, 3, 4));
}

TEST_F(Rooms, CreatingJoiningAndAcceptingPutThePlayerInTheRoomAndLeavingOrAKickTakeHimOut) {
  Create({Member(Self(), 1, true)}, {3, 0, 7});
  EXPECT_TRUE(rooms.isInRoom());
  EXPECT_TRUE(rooms.CurRoom()->isMeMaster());
  EXPECT_THAT(rooms.CurRoom()->pwd().View(), ElementsAre(3, 0, 7));

  rooms.RoomLeaveRetn({});
  EXPECT_FALSE(rooms.isInRoom());

  ProtoBuf::Room_ReplyInviteRsp accepted;
  // A reply of 1 accepts and 2 refuses; only an accepted one puts the player in the room of the
  // detail.
  accepted.set_reply(1);
  accepted.set_detail(Detail({Member(kOther, 1, true), Member(Self(), 2)}));
  rooms.RoomReplyInviteRetn(accepted);
  EXPECT_TRUE(rooms.isInRoom());
  EXPECT_FALSE(rooms.CurRoom()->isMeMaster());

  ProtoBuf::Room_NotifyMemberKick kick;
  kick.set_kick(kOther + 77);  // nobody of the room: the message names nobody
  rooms.RoomNotifyMemberKickRetn(kick);
  EXPECT_TRUE(rooms.isInRoom());
  kick.set_kick(Self());
  rooms.RoomNotifyMemberKickRetn(kick);
  EXPECT_FALSE(rooms.isInRoom());
  // CurRoom still gives a room object after the kick, so isInRoom, not the pointer, tells whether
  // the player is inside.
  EXPECT_EQ(rooms.CurRoom()->GetMember(Self()), nullptr);
  // Both kicks raise an event, but of different types: NotifyMemberKick for another's id,
  // NotifyKick for the player's own.
  EXPECT_THAT(events,
              ElementsAre(Type::Create, Type::Leave, Type::ReplyInvite, Type::NotifyMemberKick, Type::NotifyKick));
}

TEST_F(Rooms, AnUpdateTellsANewMasterAndAPasswordChange) {
  Create({Member(Self(), 1, true), Member(kOther, 2, false, "Tomas Reed")});
  ProtoBuf::Room_NotifyUpdate update;
  // Each call is compared with the state that the call before it left. The first changes the
  // master, the second only adds a password, the third only drops it, so each gives its own alert.
  const auto tells = [&](std::initializer_list<int> pwd) {
    update.set_update(Detail({Member(Self(), 1), Member(kOther, 2, true, "Tomas Reed")}, pwd));
    rooms.RoomNotifyUpdateRetn(update);
    return player.Alert();
  };
  EXPECT_EQ(tells({}), "Tomas Reed is the room master now.");
  EXPECT_FALSE(rooms.CurRoom()->isMeMaster());
  EXPECT_EQ(tells({1, 2}), "The room is locked with a password now.");
  EXPECT_TRUE(rooms.CurRoom()->hasPwd());
  EXPECT_EQ(tells({}), "The room has no password any more.");
  EXPECT_EQ(events.back(), Type::NotifyUpdate);
  // The alert takes the name from this message; at creation the player was still "P1001".
  update.set_update(Detail({Member(Self(), 1, true, "Aldric"), Member(kOther, 2, false, "Tomas Reed")}));
  rooms.RoomNotifyUpdateRetn(update);
  EXPECT_EQ(player.Alert(), "Aldric is the room master now.") << "the place comes back to the player";
  EXPECT_TRUE(rooms.CurRoom()->isMeMaster());

  // A room that has lost the player is not updated.
  rooms.RoomNotifyMemberKickRetn([&] {
    ProtoBuf::Room_NotifyMemberKick kick;
    kick.set_kick(Self());
    return kick;
  }());
  // Drops the kick's own event, so that an empty list proves the late update raised none.
  events.clear();
  rooms.RoomNotifyUpdateRetn(update);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Logged("Recv Update but room is delete"));
}

TEST_F(Rooms, InvitationsExpireAfterThirtySecondsAndAreHiddenWhileRefused) {
  ProtoBuf::Room_NotifyRecvInvite notice;
  notice.mutable_room().set_dup_id(kDungeon);
  notice.mutable_room().set_room_id(9);
  notice.set_owner(Member(kOther, 1, true, "Tomas Reed"));
  rooms.RoomNotifyRecvInviteRetn(notice);
  const auto invitations = rooms.InviteLib();
  ASSERT_EQ(invitations->Count(), 1);
  // An invitation can be found by its owner's name or by dungeon and room id; both lead to the
  // same item.
  const auto invitation = invitations->GetItem("Tomas Reed");
  ASSERT_TRUE(invitation);
  EXPECT_EQ(invitations->GetItem(kDungeon, 9), invitation);
  EXPECT_EQ(invitation->leftTime(), 30);
  // Moving the arrival time back 29 seconds leaves 30 - 29 = 1. ClearOutTimeItem returns true only
  // if it removed something, so it is false here.
  invitation->time -= 29;
  EXPECT_EQ(invitation->leftTime(), 1);
  EXPECT_FALSE(invitations->ClearOutTimeItem());
  // At 0 seconds left the invitation counts as lapsed, though it stays listed until something
  // clears it.
  invitation->time -= 1;
  EXPECT_EQ(invitation->leftTime(), 0);
  // The next invitation lets the lapsed one go.
  notice.mutable_room().set_room_id(10);
  rooms.RoomNotifyRecvInviteRetn(notice);
  EXPECT_FALSE(invitations->GetItem(kDungeon, 9));
  EXPECT_TRUE(invitations->GetItem(kDungeon, 10));
  EXPECT_EQ(invitations->Count(), 1);
  invitations->GetItem(kDungeon, 10)->time -= 30;
  EXPECT_TRUE(invitations->ClearOutTimeItem());
  EXPECT_EQ(invitations->Count(), 0);

  // While this is set the event is still raised, but InviteLib shows no invitations.
  SettingData::Inst().refuseHouse = true;
  rooms.RoomNotifyRecvInviteRetn(notice);
  EXPECT_EQ(events.back(), Type::NotifyRecvInvite);
  EXPECT_EQ(rooms.InviteLib()->Count(), 0);
  // The setting lives in a shared instance, so it is put back.
  SettingData::Inst().refuseHouse = false;
}

// Another's refusal is told; the player's own takes the invitation off the list and leaves him outside the room.
TEST_F(Rooms, ARefusedInvitationIsToldOrForgotten) {
  ProtoBuf::Room_NotifyRefuse refused;
  refused.set_name("Tomas Reed");
  rooms.RoomNotifyRefuseInviteRetn(refused);
  EXPECT_EQ(player.Alert(), "Tomas Reed declined the room invitation.");

  ProtoBuf::Room_NotifyRecvInvite notice;
  notice.mutable_room().set_dup_id(kDungeon);
  notice.mutable_room().set_room_id(9);
  notice.set_owner(Member(kOther, 1, true, "Tomas Reed"));
  rooms.RoomNotifyRecvInviteRetn(notice);
  // Same owner, other room: both invitations stay, since they are told apart by dungeon and room
  // id and neither has lapsed.
  notice.mutable_room().set_room_id(10);
  rooms.RoomNotifyRecvInviteRetn(notice);
  ASSERT_EQ(rooms.InviteLib()->Count(), 2);
  ProtoBuf::Room_ReplyInviteRsp reply;
  reply.set_reply(2);
  // The room id 9 in the detail picks the invitation to remove. The empty braces are the password,
  // given only to reach that argument.
  reply.set_detail(Detail({Member(kOther, 1, true)}, {}, 9));
  rooms.RoomReplyInviteRetn(reply);
  EXPECT_FALSE(rooms.InviteLib()->GetItem(kDungeon, 9));
  EXPECT_TRUE(rooms.InviteLib()->GetItem(kDungeon, 10)) << "only the refused one goes";
  EXPECT_FALSE(rooms.isInRoom());
  EXPECT_EQ(events.back(), Type::ReplyInvite);
}

TEST_F(Rooms, ARoomListMayBeAskedForAgainOnlyAfterThreeSeconds) {
  // The entry is made on first request and the same one is returned afterwards, so its refreshTime
  // lasts between calls.
  const auto entry = rooms.InstanceRoomLib()->GetInstanceRoom(kDungeon + 1);
  EXPECT_EQ(entry->refreshTime, 0u);
  EXPECT_FALSE(entry->isGetSrvData);
  EXPECT_EQ(rooms.InstanceRoomLib()->GetInstanceRoom(kDungeon + 1), entry);
  const uint32_t now = GameData::Inst().CurTime();
  // The comparison is strict: a difference of exactly 3 is still refused, and 4 is the first that
  // passes.
  entry->refreshTime = now - 3;
  EXPECT_FALSE(entry->CanRefresh());
  entry->refreshTime = now - 4;
  EXPECT_TRUE(entry->CanRefresh());
}

TEST_F(Rooms, TheWalkToTheRoomNpcAcceptsOnArrivalAndEndsWhenThePlayerSteers) {
  const List<int32_t> digits{4, 2};
  // Starting the walk sets isInAuto and raises FindNpc. Both ways out, ClearAuto and NpcEnterRoom,
  // must reset the flag, so the walk is begun twice to try each.
  rooms.BeginNavigationRoom(kDungeon, 11, &digits);
  EXPECT_TRUE(rooms.isInAuto);
  EXPECT_EQ(events.back(), Type::FindNpc);
  rooms.ClearAuto();
  EXPECT_FALSE(rooms.isInAuto);
  rooms.BeginNavigationRoom(kDungeon, 11, &digits);
  rooms.NpcEnterRoom();
  EXPECT_FALSE(rooms.isInAuto);
}

}  // namespace
}  // namespace kelm
