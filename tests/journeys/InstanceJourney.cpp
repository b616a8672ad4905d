// The instance window from the player's side: the groups and what the information panel says of one, the boss
// window, and the rooms of a multi-player instance with the sandbox's bots: a room made with a password, a bot who
// joins and is removed, the broadcast and the start's count-down.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChannelType.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/rooms/InstanceRoomBeginUI.h"
#include "features/instances/rooms/InstanceRoomInviteUI.h"
#include "features/instances/rooms/InstanceRoomMemInfoUI.h"
#include "features/instances/rooms/InstanceRoomPwdUI.h"
#include "features/instances/rooms/InstanceRoomSlots.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/instances/windows/InstanceGroupShowItemUI.h"
#include "protocol/Arena.h"
#include "protocol/Chat.h"
#include "protocol/Instances.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxRooms.h"
#include "tests/support/InWorld.h"
#include "tests/support/InstanceRows.h"
#include "tests/support/Journey.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ScrollSelItemContainer.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/Property.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class InstanceTrip : public InWorld {
 protected:
  // Until the entry's instance list names them, the groups are the rows'.
  InstanceTrip() { KnowInstanceGroups(); }

  void OpenTheWindow(int showType) {
    const auto param = New<InstanceParam>();
    param->showType = showType;
    player.Open(WinID::Instance, param);
  }
  void OpenTheRooms() {
    OpenTheWindow(1);
    player.Tap("Sunken Crypt");
    player.Tap("Rooms");
    server.Expect<ProtoBuf::Room_ListReq>();
    server.Settle();
    player.Settle();
  }
  // Turns the wheels to those digits and confirms.
  void TypeDigits(std::initializer_list<int> digits) {
    const auto wheels = Scene::FindComponents<InstanceRoomPwdUI>().First();
    ASSERT_TRUE(wheels && wheels->IsShown());
    int place = 0;
    for (const int digit : digits) wheels->contianers[place++]->scrollSelView()->SetCurrentPage(digit, false);
    RunFrames(2);
    player.Tap("PasswordOk");
  }
  void MakeRoom(std::initializer_list<int> digits) {
    player.Tap("Make a room");
    EXPECT_THAT(player.Alert(), HasSubstr("Lock the room with a password?"));
    player.Tap("Yes");
    EXPECT_TRUE(player.Sees("Choose the digits"));
    EXPECT_FALSE(player.Sees("Type the room's digits")) << "the wheel of a new room";
    TypeDigits(digits);
    server.Expect<ProtoBuf::Room_CreateReq>();
    server.Settle();
    player.Settle();
  }
  void Bot(const std::string& verb, const std::string& name) {
    ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), verb, {name}), 0u) << verb;
    server.Settle();
    player.Settle();
  }
  const Ptr<RoomItem>& Room() { return RoomMgr::Inst().CurRoom(); }
};

// The guide's card of the barrow says what is inside and shows its picture.
JOURNEY(InWorld, InstanceGuideCardOfTheBarrow) {
  player.Tap("Guide");
  ASSERT_TRUE(player.Shows(WinID::Guide));
  EXPECT_TRUE(player.Sees("Boarwood Barrow"));
  EXPECT_TRUE(player.Sees("Rats, and their king below."));
  const Ref<Node> picture = player.Find("GuidePicture");
  ASSERT_TRUE(picture);
  EXPECT_THAT(picture->GetComponent<PicLoadUI>()->loadPath, testing::HasSubstr("barrow"));
  RunSeconds(1);
  EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
  player.Shot("journey/instance-guide");
}

JOURNEY(InstanceTrip, InstanceWindowGroupsInformationAndBoss) {
  OpenTheWindow(0);
  EXPECT_TRUE(player.Sees("Hollow Mine"));
  player.Drag("Hollow Mine", {0, 400});
  RunSeconds(1);
  EXPECT_TRUE(player.Sees("Opens at level 40.")) << "a locked group says when it opens";
  EXPECT_FALSE(player.CanTap("Dragon Roost")) << "a locked group cannot be chosen";
  player.Drag("The Ladder", {0, -400});
  RunSeconds(1);
  player.Tap("Hollow Mine");
  EXPECT_TRUE(player.Sees("Tunnels, rats and something bigger at the bottom."));
  EXPECT_TRUE(player.Sees("5/5"));
  EXPECT_TRUE(player.Sees("300")) << "the recommended power";
  EXPECT_TRUE(player.Sees("Bosses"));
  player.Shot("journey/instance-groups");

  player.Tap("Crypt Lord");
  ASSERT_TRUE(player.Shows(WinID::BossUI));
  EXPECT_TRUE(player.Sees("It has slept under the hill for a long time."));
  EXPECT_TRUE(player.Sees("Stage 1: below 50% health"));
  EXPECT_FALSE(player.CanTap("Travel")) << "only a living world boss can be travelled to";
  player.Shot("journey/instance-boss");
  player.Tap("BossClose");
  EXPECT_FALSE(player.Shows(WinID::BossUI));
}

// The mine's five entries a day belong to its group: each run takes one, and the window counts down.
JOURNEY(InstanceTrip, InstanceEnteredFromTheWindowUsesOneOfTheGroupsEntries) {
  OpenTheWindow(0);
  player.Tap("Hollow Mine");
  EXPECT_TRUE(player.Sees("5/5"));
  player.Tap("Enter");
  EXPECT_EQ(server.Expect<ProtoBuf::Duplicate_EnterReq>().duplicate_id(), static_cast<uint32_t>(kMine));
  server.Settle();
  Await("the instance", [] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); });
  InstanceMgr::Inst().RequestInstanceLeave();
  server.Settle();
  Await("the field", [] { return IsInWorld() && !SceneMgr::Inst().IsDuplicate(); });
  OpenTheWindow(0);
  player.Tap("Hollow Mine");
  EXPECT_TRUE(player.Sees("4/5"));
}

JOURNEY(InstanceTrip, InstanceWindowReopenedFromTheMainScreenShowsItsLastView) {
  // The room keeper's lists are hers: from the main screen's button a player in no room comes to the groups to enter
  // alone, and one in a room to its room lists.
  OpenTheRooms();
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  player.Close(WinID::Instance);
  player.Tap("Dungeons");
  ASSERT_TRUE(player.Shows(WinID::Instance));
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Alone"));
  EXPECT_TRUE(player.CanTap("Hollow Mine"));
  EXPECT_FALSE(player.Sees("Tomas Reed")) << "no room lists";
  player.Close(WinID::Instance);
  OpenTheWindow(1);
  player.Tap("Sunken Crypt");
  player.Tap("Rooms");
  server.Settle();
  player.Settle();
  player.Tap("Make a room").Tap("No");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  player.Close(WinID::Instance);
  player.Tap("Dungeons");
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Together"));
  EXPECT_TRUE(player.Sees("Tomas Reed")) << "the room lists again";
  RoomMgr::Inst().RequestRoomLeave();
  server.Settle();
  player.Settle();
  ASSERT_FALSE(RoomMgr::Inst().isInRoom());

  // Opened for the groups to enter alone and one of them chosen: that group comes back.
  player.Close(WinID::Instance);
  OpenTheWindow(0);
  player.Tap("Hollow Mine");
  player.Close(WinID::Instance);
  player.Tap("Dungeons");
  EXPECT_TRUE(player.Sees("Alone"));
  EXPECT_TRUE(player.Sees("Tunnels, rats and something bigger at the bottom."));
  EXPECT_TRUE(player.CanTap("Go")) << "the group's enter button";
  player.Shot("journey/instance-reopened");
}

JOURNEY(InstanceTrip, InstanceRoomMadeWithAPassword) {
  OpenTheRooms();
  EXPECT_TRUE(player.Sees("Tomas Reed")) << "the bots' rooms are listed";
  player.Shot("journey/instance-rooms");

  // The wheel's cross puts it away and makes no room.
  player.Tap("Make a room").Tap("Yes");
  ASSERT_TRUE(player.Sees("Choose the digits"));
  const auto wheels = Scene::FindComponents<InstanceRoomPwdUI>().First();
  ASSERT_TRUE(wheels && wheels->IsShown());
  player.Tap(wheels->GetNode()->FindChild("Close"));
  EXPECT_FALSE(player.Sees("Choose the digits"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_CreateReq>(), 0);

  MakeRoom({3, 0, 7});
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  EXPECT_TRUE(player.Sees("307"));
  EXPECT_TRUE(player.Find("RoomLockMark")) << "the lock beside the digits";
  EXPECT_EQ(Room()->memLib->GetItemCount(), 5);
  EXPECT_EQ(Room()->memLib->mList.Where([](const auto& slot) { return slot->isForbid; }).Count(), 2)
      << "the crypt takes three";
  EXPECT_TRUE(player.Find("MasterButtons/Begin")) << "the master's buttons";
  EXPECT_EQ(player.Find("RoomLevel")->GetComponent<sp2dUILabel>()->GetText(), "1") << "the crypt's level";
  EXPECT_EQ(player.Find("RoomArt")->GetComponent<Sprite>()->SpriteName(), "title_crypt") << "the crypt's title";
  EXPECT_FALSE(player.CanTap("Password")) << "a locked room only clears its password";
  player.Shot("journey/instance-room");

  player.Tap("Broadcast");
  EXPECT_THAT(player.Alert(), HasSubstr("A locked room cannot be broadcast."));
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGChatMsgReq>(), 0);

  player.Tap("No password");
  const auto cleared = server.Expect<ProtoBuf::Room_SetPwdReq>();
  EXPECT_EQ(cleared.type(), 2) << "cancelled";
  server.Settle();
  player.Settle();
  EXPECT_FALSE(Room()->hasPwd());
  EXPECT_FALSE(player.Find("RoomLockMark")) << "no lock without a password";
  EXPECT_FALSE(player.CanTap("No password"));
  player.Tap("Password");
  // The seconds are whole ones of the clock, which may have ticked over since the change.
  EXPECT_THAT(player.Alert(), testing::ContainsRegex("Wait (9|10) more seconds")) << "a change a moment ago";
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_SetPwdReq>(), 0);

  // Ten seconds on, the wheel opens and the new digits lock the room again.
  RunSeconds(10);
  player.Tap("Password");
  EXPECT_TRUE(player.Sees("Choose the digits")) << "the wheel of the room's own password";
  EXPECT_FALSE(player.Sees("Type the room's digits"));
  TypeDigits({5, 1});
  const auto locked = server.Expect<ProtoBuf::Room_SetPwdReq>();
  EXPECT_EQ(locked.type(), 1) << "set";
  ASSERT_GE(locked.pwd().Count(), 2);
  EXPECT_EQ(locked.pwd()[0], 5);
  EXPECT_EQ(locked.pwd()[1], 1);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(Room()->hasPwd());
  EXPECT_TRUE(player.Find("RoomLockMark"));
  EXPECT_TRUE(player.Sees("51"));
  // Clearing it again waits its ten seconds as well.
  player.Tap("No password");
  EXPECT_THAT(player.Alert(), testing::ContainsRegex("Wait (9|10) more seconds"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_SetPwdReq>(), 0);

  // The question mark shows what the room's instance is.
  player.Tap("?");
  EXPECT_TRUE(player.Shows(WinID::InstanceInfo));
  EXPECT_TRUE(player.Sees("Up to three go down together; the other places stay closed."));
  EXPECT_TRUE(player.Find("InfoClose"));
  EXPECT_TRUE(player.Find("Backdrop")) << "a tap beside it closes it as well";
}

JOURNEY(InstanceTrip, InstanceRoomABotJoinsIsRemovedAndTheRoomIsBroadcast) {
  OpenTheRooms();
  player.Tap("Make a room");
  player.Tap("No");  // no password
  server.Expect<ProtoBuf::Room_CreateReq>();
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());

  Bot("roomjoin", "Tomas Reed");
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  const auto looks = Scene::FindComponents<InstanceRoomMemInfoUI>().Where(
      [](const Ref<InstanceRoomMemInfoUI>& look) { return look->IsShown() && look->mItem && !look->mItem->IsEmpty(); });
  EXPECT_TRUE(looks.Exists([](const auto& look) { return look->modelIndex >= 0; })) << "the members' figures show";
  const auto tomas =
      looks.Find([](const auto& look) { return look->modelIndex >= 0 && look->mItem->name == "Tomas Reed"; });
  ASSERT_TRUE(tomas);
  const Ref<Actor> figure = Cast<Actor>(UIModelToTextureMgr::Inst().GetActorByIndex(tomas->modelIndex));
  ASSERT_TRUE(figure) << "slot " << tomas->modelIndex;
  EXPECT_NE(figure->GetProperty()->resBody, GameData::playerProperty()->resBody) << "not in the player's looks";

  // The friends' panel opens in front of the figures, which stand aside meanwhile, also one who comes then.
  const auto shown = [&](const Ref<InstanceRoomMemInfoUI>& look) {
    return UIModelToTextureMgr::Inst().GetModelItemUIByIndex(look->modelIndex)->GetNode()->IsActiveInHierarchy();
  };
  player.Tap("Invite");
  EXPECT_FALSE(shown(tomas));
  Bot("roomjoin", "Ada Brook");
  const auto ada = Scene::FindComponents<InstanceRoomMemInfoUI>().Find(
      [](const auto& look) { return look->IsShown() && look->modelIndex >= 0 && look->mItem->name == "Ada Brook"; });
  ASSERT_TRUE(ada);
  EXPECT_FALSE(shown(ada));
  player.Shot("journey/instance-room-invite");
  Scene::FindComponents<InstanceRoomInviteUI>().First()->closeBtn_OnClick();
  RunFrames(2);
  EXPECT_TRUE(shown(tomas));
  EXPECT_TRUE(shown(ada));
  player.Shot("journey/instance-room-joined");

  player.Tap("Tomas Reed");
  player.Tap("Remove from room");
  server.Expect<ProtoBuf::Room_KickReq>();
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("Tomas Reed was removed from the room."));
  EXPECT_FALSE(Room()->GetMember(SandboxPeople::Of(server).Get("Tomas Reed").id));

  player.Tap("Broadcast");
  const auto line = server.Expect<ProtoBuf::CGChatMsgReq>();
  EXPECT_EQ(line.chatType(), static_cast<ProtoBuf::CHAT_TYPE>(ChannelType::Room_Enlist));
  EXPECT_THAT(line.chatContent()[0].describes(), HasSubstr(Format("/ev5,{0};{1}/eve", kCrypt, Room()->roomid())));
  player.Tap("Broadcast");
  EXPECT_THAT(player.Alert(), HasSubstr("Wait")) << "a second broadcast within 10 seconds";
}

// Looking at a member's details or talking to him keeps the player in the room: only closing the window leaves it.
JOURNEY(InstanceTrip, InstanceRoomAMembersDetailsKeepThePlayerInTheRoom) {
  OpenTheRooms();
  player.Tap("Make a room");
  player.Tap("No");  // no password
  server.Expect<ProtoBuf::Room_CreateReq>();
  server.Settle();
  player.Settle();
  Bot("roomjoin", "Tomas Reed");
  for (const char* choice : {"Details", "Chat"}) {
    player.Tap("Tomas Reed");
    player.Tap(choice);
    server.Settle();
    player.Settle();
    EXPECT_EQ(server.Unexpected<ProtoBuf::Room_LeaveReq>(), 0) << choice;
    EXPECT_TRUE(RoomMgr::Inst().isInRoom()) << choice;
    player.Close(choice == std::string_view("Details") ? WinID::Query : WinID::Social);
    player.Settle();
    EXPECT_TRUE(player.Sees("Tomas Reed")) << choice;
  }
  player.Close(WinID::Instance);
  server.Expect<ProtoBuf::Room_LeaveReq>();
}

// The room begins with a count-down, and its members come into the instance with the player.
JOURNEY(InstanceTrip, InstanceRoomBeginsWithACountDown) {
  OpenTheRooms();
  player.Tap("Make a room");
  player.Tap("No");
  server.Settle();
  player.Settle();
  Bot("roomjoin", "Ada Brook");
  player.Tap("Begin");
  EXPECT_EQ(server.Expect<ProtoBuf::Duplicate_EnterReq>().duplicate_id(), kCrypt);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("5")) << "the count-down starts at five";
  // The ring beside it empties a fifth each second.
  const auto ring = [] { return Scene::FindComponents<InstanceRoomBeginUI>().First()->progressObj->FillAmount(); };
  EXPECT_FLOAT_EQ(ring(), 1.0f);
  player.Shot("journey/instance-room-begins");
  RunSeconds(2);
  EXPECT_TRUE(player.Sees("3"));
  EXPECT_NEAR(ring(), 0.6f, 1e-4f);
  Await("the instance", [] { return SceneMgr::Inst().IsDuplicate(); });
  const uint64_t ada = SandboxPeople::Of(server).Get("Ada Brook").id;
  Await("Ada Brook in the instance", [ada] { return bool(ActorMgr::Inst().FindActor(ada)); });
}

// The invitation is to a locked room: the acceptance carries its digits, which the server checks.
JOURNEY(InstanceTrip, InstanceRoomInvitationAcceptedAtTheRoomKeeper) {
  SandboxRooms::Of(server).Rooms(server, kCrypt);  // the bots' rooms, Oskar Vane's locked with 1, 2, 3
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "roominvite", {"Oskar Vane", std::to_string(kCrypt)}), 0u);
  server.Settle();
  player.Tap("Invitations");
  ASSERT_TRUE(player.Shows(WinID::RecvRoomInvite));
  EXPECT_TRUE(player.Sees("Oskar Vane"));
  player.Tap("AcceptInvite");
  EXPECT_FALSE(player.Shows(WinID::RecvRoomInvite));
  EXPECT_TRUE(RoomMgr::Inst().isInAuto) << "the player sets out for the Room Keeper";
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_ReplyInviteReq>(), 0) << "nothing is answered before the walk ends";

  // At the Room Keeper the invitation is accepted, and the instance window opens on the room.
  const auto answer = [&] { return server.Unexpected<ProtoBuf::Room_ReplyInviteReq>() > 0; };
  Await("the Room Keeper", answer);
  const auto reply = server.Expect<ProtoBuf::Room_ReplyInviteReq>();
  EXPECT_EQ(reply.reply(), 1u);
  EXPECT_EQ(reply.dup_id(), static_cast<uint32_t>(kCrypt));
  EXPECT_THAT(reply.pwd().View(), testing::ElementsAre(1, 2, 3));
  server.Settle();
  player.Settle();
  EXPECT_FALSE(RoomMgr::Inst().isInAuto);
  Await("the room panel", [&] { return player.Shows(WinID::Instance) && player.Sees("Oskar Vane"); });
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  EXPECT_TRUE(Room()->GetMember(SandboxPeople::Of(server).Get("Oskar Vane").id));
  EXPECT_FALSE(player.Find("MasterButtons/Begin")) << "the bot is the room's master";
  EXPECT_FALSE(Scene::FindComponents<InstanceGroupShowItemUI>().Exists([](const Ref<InstanceGroupShowItemUI>& group) {
    return group->IsShown();
  })) << "the room in the place of the group";
  player.Shot("journey/instance-room-keeper");
}

// From the list: a refresh waits its three seconds, a free place in a locked room asks for its digits and the
// join carries them, and "Join any" puts the player into an open room.
JOURNEY(InstanceTrip, InstanceRoomJoinedFromTheList) {
  OpenTheRooms();
  player.Tap("Refresh");
  EXPECT_THAT(player.Alert(), HasSubstr("That was a moment ago."));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_ListReq>(), 0);
  RunSeconds(4);
  player.Tap("Refresh");
  EXPECT_EQ(server.Expect<ProtoBuf::Room_ListReq>().dup_id(), static_cast<uint32_t>(kCrypt));
  server.Settle();
  player.Settle();

  const auto freePlace = [](bool locked) -> Ref<Node> {
    for (const auto& slot : Scene::FindComponents<InstanceRoomListMemItemUI>()) {
      const auto& place = slot->mItem;
      if (slot->IsShown() && place && place->IsEmpty() && !place->isForbid && place->roomItem &&
          place->roomItem->hasPwd() == locked)
        return slot->bgBtn->GetNode();
    }
    return nullptr;
  };
  const Ref<Node> locked = freePlace(true);
  ASSERT_TRUE(locked);
  player.Tap(locked);
  EXPECT_TRUE(player.Sees("Choose the digits")) << "the wheel opens empty";
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_JoinReq>(), 0) << "not before the digits";
  // Wrong digits: the server's refusal is shown, and the player stays outside.
  TypeDigits({1, 2, 4});
  server.Expect<ProtoBuf::Room_JoinReq>();
  server.Settle();
  player.Settle();
  EXPECT_THAT(player.Alert(), HasSubstr("That password is wrong."));
  EXPECT_FALSE(RoomMgr::Inst().isInRoom());
  player.Tap(locked);
  TypeDigits({1, 2, 3});
  const auto join = server.Expect<ProtoBuf::Room_JoinReq>();
  EXPECT_EQ(join.dup_id(), static_cast<uint32_t>(kCrypt));
  EXPECT_THAT(join.pwd().View(), testing::ElementsAre(1, 2, 3));
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  EXPECT_TRUE(Room()->GetMember(SandboxPeople::Of(server).Get("Oskar Vane").id));
  EXPECT_TRUE(player.Sees("Oskar Vane"));
  EXPECT_FALSE(player.Find("MasterButtons/Begin")) << "the bot is the room's master";

  player.Tap("Leave");
  player.Tap("OK");
  server.Expect<ProtoBuf::Room_LeaveReq>();
  server.Settle();
  player.Settle();
  ASSERT_FALSE(RoomMgr::Inst().isInRoom());
  EXPECT_EQ(server.Expect<ProtoBuf::Room_ListReq>().dup_id(), static_cast<uint32_t>(kCrypt)) << "the rooms afresh";
  server.Settle();
  player.Settle();
  player.Tap("Join any");
  EXPECT_EQ(server.Expect<ProtoBuf::Room_AutoJoinReq>().dupid(), static_cast<uint32_t>(kCrypt));
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  EXPECT_TRUE(Room()->GetMember(SandboxPeople::Of(server).Get("Tomas Reed").id)) << "the open room";
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  // Only the room's master may remove a member: the player's menu over the master offers the rest.
  player.Tap("Tomas Reed");
  EXPECT_TRUE(player.Sees("Add friend"));
  EXPECT_FALSE(player.Sees("Remove from room"));

  // The master starts the room: the member sees the count-down, and back from the master's details the room shows
  // without it.
  server.Push(ProtoBuf::Room_NotifyCountDown());
  player.Settle();
  const Ref<InstanceRoomBeginUI> countDown = Scene::FindComponents<InstanceRoomBeginUI>().First();
  ASSERT_TRUE(countDown);
  EXPECT_TRUE(countDown->IsShown());
  player.Tap("Details");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::Query));
  player.Close(WinID::Query);
  EXPECT_TRUE(player.Sees("Tomas Reed"));
  EXPECT_FALSE(countDown->IsShown());
}

}  // namespace
}  // namespace kelm
