#include <gmock/gmock.h>

#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Bag.h"
#include "protocol/Team.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "ui/framework/WinID.h"
#include "update/SubPackageMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {
namespace {

TEST_F(InWorld, TheBagButtonOpensTheBag) {
  player.Tap("Bag");
  EXPECT_TRUE(player.Shows(WinID::Package));
}

// A press on the chat strip, a panel or a caption of the main screen stays there, and never walks the hero.
TEST_F(InWorld, NoPressOnTheMainScreenReachesTheWorld) {
  const Ref<Button> world = Scene::FindComponents<SceneLookAction>().First()->m_box;
  EXPECT_THAT(player.PartsPassingTo(WinID::Main, world), testing::IsEmpty());

  const Vec3 standing = ActorMgr::Inst().GetPlayerMain()->GetPosition();
  player.Tap("Lines/Open");
  RunSeconds(1);
  EXPECT_LT(glm::distance(standing, ActorMgr::Inst().GetPlayerMain()->GetPosition()), 0.01f);
}

class ChatBox : public InWorld {
 protected:
  // Whether the node's own switch is on, shown or not.
  bool On(std::string_view name) {
    const Ref<Node> node = Scene::FindNode("Chat")->FindInTree(name);
    return node && node->IsActiveSelf();
  }

  // Tomas asks the player into his team.
  void InvitedToTomasTeam() {
    const SandboxPerson& tomas = SandboxPeople::Of(server).Get("Tomas Reed");
    WCInviteJoinNotify team;
    team.mutable_inviterInfo().set_playerId(tomas.id);
    team.mutable_inviterInfo().set_name(tomas.name);
    team.mutable_inviterInfo().set_teamId(7);
    server.Push(team);
  }
};

// A full bag glows on its button, for as long as it stays full.
TEST_F(ChatBox, AFullBagGlowsOnItsButton) {
  EXPECT_FALSE(player.Find("FullBag/Effect"));
  ProtoBuf::PackageLabelInfoRet grids;
  grids.set_init_all_grid(BagMgr::Inst().curGridCount());
  grids.set_expand_grid(0);
  server.Push(grids);
  player.Settle();
  ASSERT_TRUE(BagMgr::Inst().IsFull());
  // The bag's change tells the button.
  GameEvent::Inst().DispatchEvent(enumGameEvent::BagDataChange, {});
  EXPECT_TRUE(player.Find("FullBag/Effect"));
  player.Tap("Bag");
  EXPECT_TRUE(player.Shows(WinID::Package));
  // Back on the main screen, a bag still full glows again.
  player.Close(WinID::Package);
  EXPECT_TRUE(player.Find("FullBag/Effect"));
}

// While an invitation waits, its button shows and its icon blinks every fifth of a second; in an instance it is hidden.
TEST_F(ChatBox, TheInvitationsButtonBlinksWhileAnInvitationWaitsOutsideInstances) {
  EXPECT_FALSE(player.Find("Invitations"));
  InvitedToTomasTeam();
  ASSERT_TRUE(RunUntil([&] { return bool(player.Find("Invitations")); }, 0.3f));
  const Ref<Node> icon = player.Find("Invitations")->GetComponentInChildren<Sprite>(Inactive::Include)->GetNode();
  std::string blinks;
  for (int step = 0; step < 6; ++step) {
    blinks += icon->IsActiveInHierarchy() ? '+' : '-';
    RunSeconds(0.2f);
  }
  EXPECT_THAT(blinks, testing::AnyOf("+-+-+-", "-+-+-+"));

  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  RunSeconds(0.25f);
  EXPECT_FALSE(player.Find("Invitations"));
  scene.mapConfig = town;
  RunSeconds(0.25f);
  EXPECT_TRUE(player.Find("Invitations"));

  // Shown again, the strip starts its blink lit, whatever the blink was when it went.
  ASSERT_TRUE(RunUntil([&] { return icon->IsActiveInHierarchy(); }, 0.5f));
  const Ref<Node> box = Scene::FindNode("Chat");
  box->SetActive(false);
  box->SetActive(true);
  EXPECT_TRUE(icon->IsActiveInHierarchy());
}

// In an arena or a duel the bag cannot be opened, and a challenge has no photo either.
TEST_F(ChatBox, ContestsHideTheBagAndAChallengeThePhoto) {
  EXPECT_TRUE(On("Bag"));
  EXPECT_TRUE(On("Camera"));
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  InstanceMgr::Inst().curInstanceId = 100010;
  using Type = InstanceMgr::DuplicateType;
  const struct {
    Type type;
    bool bag, photo;
  } cases[] = {{Type::Arena, false, false},
               {Type::Compete, false, false},
               {Type::Challenge, true, false},
               {Type::Team, true, true}};
  for (const auto& place : cases) {
    SCOPED_TRACE(static_cast<int>(place.type));
    ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 100010, .duplicateType = static_cast<int>(place.type)});
    // The main screen is built again for each place.
    const Ref<Node> box = Scene::FindNode("Chat");
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_EQ(On("Bag"), place.bag);
    EXPECT_EQ(On("Camera"), place.photo);
  }
  InstanceMgr::Inst().curInstanceId = 0;
  scene.mapConfig = town;
}

// A small package shows its download gift on the strip until the download is done and its reward is taken.
TEST_F(ChatBox, TheDownloadGiftStaysUntilTheRewardIsTaken) {
  SubPackageMgr& package = SubPackageMgr::Inst();
  package.isMiniPackage = true;
  package.isRecvReward = false;
  package.SetDownLoaded(false);
  package.RecvRewardRsp();
  EXPECT_TRUE(On("DownloadGift")) << "not downloaded yet";
  package.SetDownLoaded(true);
  package.isRecvReward = false;
  package.RecvRewardRsp();
  EXPECT_FALSE(On("DownloadGift"));
  package.SetDownLoaded(false);
  package.isMiniPackage = false;
}

// With a horn in the bag the horn button opens the input; the waiting invitations and the camera open their windows.
TEST_F(ChatBox, TheStripsButtonsOpenTheirWindows) {
  ItemProtoInfo horn;
  horn.set_item_id(180109004);
  horn.set_item_num(1);
  SandboxBag::Of(server).Gain(server, horn);
  player.Settle();
  player.Tap("Horn");
  EXPECT_TRUE(player.Shows(WinID::HornInput));
  player.Close(WinID::HornInput);

  InvitedToTomasTeam();
  ASSERT_TRUE(RunUntil([&] { return player.CanTap("Invitations"); }, 0.3f));
  player.Tap("Invitations");
  EXPECT_TRUE(player.Shows(WinID::RecvRoomInvite));
  player.Close(WinID::RecvRoomInvite);

  player.Tap("Camera");
  EXPECT_TRUE(player.Shows(WinID::Share));
}

}  // namespace
}  // namespace kelm
