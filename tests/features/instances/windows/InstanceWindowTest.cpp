#include <gmock/gmock.h>

#include <set>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Activity.h"
#include "config/tables/Ai.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Mapboss.h"
#include "config/tables/Monster.h"
#include "config/tables/Role.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/platform/Key.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/sprites/TextureSprite.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/activities/windows/ActivityUI.h"
#include "features/bag/BagItem.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/bosses/WorldBossShowUI.h"
#include "features/instances/rooms/InstanceActivityMultiListUI.h"
#include "features/instances/rooms/InstanceRoomInviteUI.h"
#include "features/instances/rooms/InstanceRoomMemInfoUI.h"
#include "features/instances/rooms/InstanceRoomPwdUI.h"
#include "features/instances/rooms/InstanceRoomSlots.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMemberItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/instances/windows/BossParam.h"
#include "features/instances/windows/GuideUI.h"
#include "features/instances/windows/InstanceBossUI.h"
#include "features/instances/windows/InstanceGroupMultiUI.h"
#include "features/instances/windows/InstanceGroupParam.h"
#include "features/instances/windows/InstanceGroupTimersUI.h"
#include "features/instances/windows/InstanceGroupUI.h"
#include "features/instances/windows/InstanceInfoParam.h"
#include "features/instances/windows/InstanceItemUI.h"
#include "features/instances/windows/InstanceUI.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Activities.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Instances.h"
#include "protocol/Social.h"
#include "protocol/Team.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/SandboxArena.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxRooms.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InWorld.h"
#include "tests/support/InstanceRows.h"
#include "tests/support/Layout.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ScrollSelItemContainer.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/monsters/Monster.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/navigation/MathfEx.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::HasSubstr;

Ptr<InstanceParam> Listing(int showType, int groupId = 0) {
  const auto param = New<InstanceParam>();
  param->showType = showType;
  param->groupID = groupId;
  return param;
}

SWEEP_WINDOW(Instance) {
  KnowInstanceGroups();
  return Listing(0, kMineGroup);
}

// The groups entered with a room: the crypt, and the fort's cellars that open later.
SWEEP_WINDOW(InstanceGroup) {
  KnowInstanceGroups();
  // In the place that its host gives it: on its own, from the screen's middle down, a list of three would reach past
  // the screen's edge.
  player.Open(WinID::Instance, Listing(1));
  const auto param = New<InstanceGroupParam>();
  param->groupType = static_cast<int>(EnterType::ActivityMulti);
  param->parent = player.Window<InstanceUI>(WinID::Instance)->multiUI->groupPosObj;
  return param;
}

SWEEP_WINDOW(Guide) {
  KnowInstanceGroups();
  return nullptr;
}

SWEEP_WINDOW(InstanceInfo) {
  KnowInstanceGroups();
  const auto param = New<InstanceInfoParam>();
  param->type = 2;
  param->data =
      InstanceMgr::Inst().InstanceGroupLibrary()->getGroupItemByID(kMineGroup)->instanceLib()->GetItemAtIndex(0);
  return param;
}

SWEEP_WINDOW(BossUI) {
  const auto param = New<BossParam>();
  param->bossid = kCryptLord;
  param->scale = 1.2f;
  return param;
}

class InstanceWindow : public InWorld {
 protected:
  InstanceWindow() { KnowInstanceGroups(); }
};

TEST_F(InstanceWindow, ListsTheGroupsByUnlockLevelAndDescribesTheOneChosen) {
  player.Open(WinID::Instance, Listing(0));
  EXPECT_TRUE(player.Sees("Hollow Mine"));
  EXPECT_FALSE(player.Sees("Sunken Crypt")) << "a group for rooms is not one to enter alone";
  player.Drag("Hollow Mine", {0, 400});
  RunSeconds(1);
  EXPECT_TRUE(player.Sees("Opens at level 40")) << "the locked group at the list's end says when it opens";
  for (const auto& card :
       Scene::FindComponents<InstanceGroupItemUI>().Where([](const auto& c) { return c->IsShown(); })) {
    EXPECT_EQ(card->picLoadObj->IsGray(), !card->mItem->isUnlock())
        << card->nameObj->GetText() << ": grey while locked";
  }
  // Nothing is chosen yet (the list marks none), and the empty side says what to do.
  EXPECT_TRUE(player.Sees("Choose an instance on the left to see what waits inside."));
  player.Shot("instance-window-unchosen");
  player.Drag("The Ladder", {0, -400});
  RunSeconds(1);
  player.Tap("Hollow Mine");
  EXPECT_TRUE(player.Sees("Tunnels, rats and something bigger at the bottom."));
  EXPECT_FALSE(player.Sees("Choose an instance on the left to see what waits inside."));
  EXPECT_TRUE(player.Sees("5/5")) << "five entries a day, none used";
  EXPECT_THAT(player.Texts(WinID::Instance), testing::IsSupersetOf({"Go in alone; your team waits outside.", "300"}));
  EXPECT_EQ(player.Window<IWin>(WinID::Instance)->GetNode()->GetComponentsInChildren<BaseItemUi>().Count(), 2)
      << "the two rewards of the row";
  // The recommended power is red while the player's falls short of it.
  const auto power = [this] {
    for (const auto& label : player.Window<IWin>(WinID::Instance)->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
      if (label->GetText().find("300") != std::string::npos) return label->GetText();
    }
    return std::string();
  };
  EXPECT_THAT(power(), HasSubstr("FF0000"));
  GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_FIGHT_POWER, 300);
  player.Close(WinID::Instance);
  player.Open(WinID::Instance, Listing(0)).Tap("Hollow Mine");
  ASSERT_THAT(power(), HasSubstr("300"));
  EXPECT_THAT(power(), testing::Not(HasSubstr("FF0000"))) << "met exactly";
  EXPECT_TRUE(player.Sees("Crypt Lord"));
  EXPECT_TRUE(player.Find("AloneButtons/Go"));
  player.Shot("instance-window");

  EXPECT_FALSE(player.CanTap("Dragon Roost")) << "a locked group is not chosen";
  EXPECT_TRUE(player.CanTap("The Ladder"));
}

// A group outside its hours says when it is open, and a tap on it says that it is closed at this hour.
TEST_F(InstanceWindow, AGroupOutsideItsHoursSaysWhenItIsOpen) {
  const int hour = (ServerClock::CurDateTime().Hour() + 6) % 24;
  const std::string clock = (hour < 10 ? "0" : "") + std::to_string(hour);
  const std::string opens = clock + ":00";
  ConfigMgr::Inst().ActivityDaily.Put({.activeId = 7399901,
                                       .typeArgs = kMineGroup,
                                       .openCycle = "1,2,3,4,5,6,7",
                                       .openTime = opens,
                                       .openingTime = 30});
  player.Open(WinID::Instance, Listing(0));
  EXPECT_TRUE(player.Sees(opens + "-" + clock + ":30"));
  EXPECT_TRUE(player.Sees("Every day"));
  player.Tap("Hollow Mine");
  EXPECT_EQ(player.Alert(), "This is closed at this hour.");
  EXPECT_TRUE(player.Sees("Choose an instance on the left to see what waits inside.")) << "nothing is chosen";
}

// A team instance's gift for helpers shows only to a player at least the helpers' margin above its level.
// Opened at a group, as a link opens it, the window shows that group's instances at once.
TEST_F(InstanceWindow, OpenedAtAGroupShowsItAtOnce) {
  player.Open(WinID::Instance, Listing(0, kMineGroup));
  EXPECT_TRUE(player.Sees("Tunnels, rats and something bigger at the bottom."));
  EXPECT_FALSE(player.Sees("Choose an instance on the left to see what waits inside."));
}

TEST_F(InstanceWindow, TheHelpersGiftShowsOnlyToThoseWellAboveTheLevel) {
  KnowInstanceGroups({7200302});  // the Fort Cellars, of level 10, whose helpers must be 20 above it
  for (const auto& [level, shown] : {std::pair{29u, false}, std::pair{30u, true}}) {
    GameData::playerProperty()->SetAttr(ProtoBuf::PlayerAttr::P_LEVEL, level);
    player.Open(WinID::Instance, Listing(1)).Tap("Fort Cellars");
    EXPECT_EQ(static_cast<bool>(player.Find("Gift")), shown) << level;
    player.Close(WinID::Instance);
  }
}

// With the day's entries spent, the count gives way to the item that buys another entry and how many of it the bag
// holds; that count follows the bag while the window shows.
TEST_F(InstanceWindow, SpentEntriesShowTheEntryItemWithTheBagsCountOfIt) {
  constexpr int kCoinPouch = 180100903;
  DuplicateGroupConfig row = *ConfigMgr::GetDuplicateGroupCfg(kMineGroup);
  row.enterItemID = kCoinPouch;
  ConfigMgr::Inst().DuplicateGroup.Put(row);
  const auto group = InstanceMgr::Inst().InstanceGroupLibrary()->getGroupItemByID(kMineGroup);
  group->enterNum = 5;
  group->lastRefreshTime = ServerClock::CurTime();
  player.Open(WinID::Instance, Listing(0, kMineGroup));
  const Ref<Node> entries = player.Find("Entries");
  ASSERT_TRUE(entries);
  const Ref<InstanceGroupTimersUI> timers = entries->GetComponent<InstanceGroupTimersUI>();
  ASSERT_TRUE(timers->itemObj->IsShown());
  EXPECT_FALSE(timers->freeTimesObj->IsShown());
  ASSERT_TRUE(timers->itemObj->mItem);
  EXPECT_EQ(timers->itemObj->mItem->num, 0);
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {std::to_string(kCoinPouch), "2"}), 0u);
  server.Settle();
  player.Settle();
  ASSERT_TRUE(timers->itemObj->mItem);
  EXPECT_EQ(timers->itemObj->mItem->id(), kCoinPouch);
  EXPECT_EQ(timers->itemObj->mItem->num, 2) << "the bag's count, heard while shown";
}

// The main screen's button names no groups: the first time the window lists those to enter alone, later it shows the
// last view of that list. The list to enter together is the room keeper's, and the window has no way from it back to
// the other: after it the button lists the groups to enter alone again, unless the player is in a room.
TEST_F(InstanceWindow, TheMainScreensButtonOpensTheAloneGroupsAndTheirLastView) {
  // The list for going alone says where the groups to enter together are found, in sight, with no row of the list or
  // anything else that takes a press over it; theirs does not.
  constexpr char kTogetherHint[] = "Going down together? Wren Ashby, on the square, keeps the rooms.";
  player.Open(WinID::Instance);
  EXPECT_TRUE(player.Sees("Hollow Mine"));
  EXPECT_TRUE(player.Sees(kTogetherHint));
  const Ref<Node> hint = player.Find(kTogetherHint);
  ASSERT_TRUE(hint);
  const Bounds drawn = hint->GetComponent<Graphic>()->WorldBounds();
  const Ref<Button> over = InputManager::ButtonAt(InterfaceRoot::GetCamera()->WorldToScreenPoint(drawn.center));
  EXPECT_FALSE(over && over->OwnNode().Position().z < drawn.center.z) << over->GetNode()->Path() << " lies over it";
  EXPECT_THAT(player.OverlappingTexts(WinID::Instance), testing::IsEmpty());
  player.Tap("Hollow Mine");
  player.Close(WinID::Instance);
  player.Open(WinID::Instance);
  EXPECT_TRUE(player.Sees("Crypt Lord")) << "the group chosen last, with its boss";

  player.Close(WinID::Instance);
  player.Open(WinID::Instance, Listing(1)).Tap("Sunken Crypt");
  EXPECT_FALSE(player.Sees(kTogetherHint));
  player.Close(WinID::Instance);
  player.Open(WinID::Instance);
  EXPECT_TRUE(player.Sees("Hollow Mine")) << "the groups to enter alone";
  EXPECT_TRUE(player.Sees(kTogetherHint));
  EXPECT_FALSE(player.Sees("Sunken Crypt"));
  EXPECT_TRUE(player.Sees("Choose an instance on the left to see what waits inside.")) << "nothing chosen yet";
  player.Close(WinID::Instance);
  player.Open(WinID::Instance);
  EXPECT_TRUE(player.Sees("Choose an instance on the left to see what waits inside.")) << "nor the crypt of before";
}

// The enter button of an instance entered alone: not in a fight, not with the day's entries spent, and a player in a
// team is asked to leave it first, then goes in once he has.
TEST_F(InstanceWindow, EnteringAloneWaitsForTheFightTheEntriesAndTheTeam) {
  const auto enter = [this] {
    player.Open(WinID::Instance, Listing(0)).Tap("Hollow Mine").Tap("Enter");
    server.Settle();
    player.Settle();
  };
  GameData::player()->InAttackStatus = true;
  enter();
  EXPECT_EQ(player.Alert(), "Not while you are fighting.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_EnterReq>(), 0);
  GameData::player()->InAttackStatus = false;
  player.Close(WinID::Instance);

  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  player.Close(WinID::CreateTeam);
  enter();
  EXPECT_EQ(player.Alert(), "Hollow Mine is entered alone. Leave your team?");
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_EnterReq>(), 0);
  player.Tap("OK");
  server.Expect<ProtoBuf::CWQuitTeamReq>();
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Expect<ProtoBuf::Duplicate_EnterReq>().duplicate_id(), static_cast<uint32_t>(kMine))
      << "in once the team is left";
  server.Settle();
  Await("the mine", [] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); });
  InstanceMgr::Inst().RequestInstanceLeave();
  server.Settle();
  Await("the field", [] { return IsInWorld() && !SceneMgr::Inst().IsDuplicate(); });

  ProtoBuf::Duplicate_UpdateRsp spent;
  ProtoBuf::DuplicateGroupProto& group = spent.group().Emplace();
  group.set_group_id(kMineGroup);
  group.set_enter_num(5);
  group.set_last_fresh(ServerClock::CurTime());
  server.Push(spent);
  enter();
  EXPECT_TRUE(player.Sees("0/5"));
  EXPECT_EQ(player.Alert(), "No entries are left today.");
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_EnterReq>(), 0);
  EXPECT_FALSE(player.Find("EntryItem")) << "no item buys an entry here";

  // Where an item buys an entry, spent entries show that item in place of the count.
  auto mine = *ConfigMgr::GetDuplicateGroupCfg(kMineGroup);
  mine.enterItemID = 180100903;
  ConfigMgr::Inst().DuplicateGroup.Put(mine);
  player.Close(WinID::Instance);
  player.Open(WinID::Instance, Listing(0)).Tap("Hollow Mine");
  EXPECT_TRUE(player.Find("EntryItem"));
  EXPECT_FALSE(player.Sees("0/5"));
  // Without the item the mall that sells it is offered; holding one, the player goes in.
  player.Tap("Enter");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("Look for one in the shop?"));
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_EnterReq>(), 0);
  player.Tap("Cancel");
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "additem", {"180100903", "1"}), 0u);
  server.Settle();
  server.Mute<ProtoBuf::Duplicate_EnterReq>();
  player.Tap("Enter");
  EXPECT_EQ(server.Expect<ProtoBuf::Duplicate_EnterReq>().duplicate_id(), static_cast<uint32_t>(kMine));
}

// The activity window's instance tab, opened at an instance, shows that one's detail at once, and going there closes
// the activity window.
TEST_F(InstanceWindow, TheActivitysInstanceTabOpensAtItsInstanceAndGoingThereClosesIt) {
  const auto tab = New<ActivityParam>();
  tab->m_Type = static_cast<int>(ActivityUI::ModuleType::InstanceGroup);
  tab->id = 7200201;
  player.Open(WinID::Activity, tab);
  ASSERT_TRUE(player.Find("GuideDetail")) << "the barrow's detail, without a tap";
  EXPECT_TRUE(player.Sees("Rats, and their king below."));
  player.Tap("Go there");
  EXPECT_FALSE(player.Shows(WinID::Activity));
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100002) << "on the way to the barrow's gate in the field";
}

// The description of an instance over other windows: kind 0 has no way to close it, kind 1 a close button, kind 2
// also a backdrop that closes it; an instance without bosses lists none, though the one shown before had some.
TEST_F(InstanceWindow, TheDescriptionOverOtherWindowsClosesAsItsKindSays) {
  const auto instances = InstanceMgr::Inst().InstanceGroupLibrary()->getGroupItemByID(kMineGroup)->instanceLib();
  const auto param = New<InstanceInfoParam>();
  param->data = instances->GetItemAtIndex(0);
  for (const auto& [kind, close, backdrop] : {std::tuple{0, false, false}, {1, true, false}, {2, true, true}}) {
    SCOPED_TRACE(kind);
    param->type = kind;
    player.Open(WinID::InstanceInfo, param);
    EXPECT_EQ(static_cast<bool>(player.Find("InfoClose")), close);
    EXPECT_EQ(static_cast<bool>(player.Find("Backdrop")), backdrop);
    EXPECT_TRUE(player.Sees("Crypt Lord"));
    player.Close(WinID::InstanceInfo);
  }
  // Opened again over itself for an instance without bosses.
  player.Open(WinID::InstanceInfo, param);
  const auto roost = New<InstanceInfoParam>();
  roost->type = 2;
  roost->data = InstanceMgr::Inst().GetInstanceByID(7300203);
  player.Open(WinID::InstanceInfo, roost);
  EXPECT_TRUE(player.Sees("Fire and wings."));
  EXPECT_FALSE(player.Sees("Crypt Lord"));
  player.TapAt({-560, -300});  // beside the frame
  EXPECT_FALSE(player.Shows(WinID::InstanceInfo));
}

// A "no" to leaving the team holds: the team left later by other means enters nothing.
TEST_F(InstanceWindow, AnEntryRefusedForTheTeamIsNotMadeWhenTheTeamIsLeftLater) {
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  player.Close(WinID::CreateTeam);
  player.Open(WinID::Instance, Listing(0)).Tap("Hollow Mine").Tap("Enter");
  EXPECT_EQ(player.Alert(), "Hollow Mine is entered alone. Leave your team?");
  player.Tap("Cancel");
  UITeamMgr::Inst().RequestQuitTeam();
  server.Settle();
  player.Settle();
  ASSERT_EQ(UITeamMgr::Inst().TeamInfoLib()->GetItemCount(), 0);
  EXPECT_EQ(server.Unexpected<ProtoBuf::Duplicate_EnterReq>(), 0);
}

// The team button of a leader sets the team's target to the instance's and opens the team's window.
TEST_F(InstanceWindow, ALeadersTeamButtonSetsTheTeamsTarget) {
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  player.Close(WinID::CreateTeam);
  ASSERT_TRUE(UITeamMgr::Inst().isLeader());
  server.ForgetRequests();
  player.Open(WinID::Instance, Listing(1)).Tap("Sunken Crypt").Tap("Team");
  const auto setting = server.Expect<ProtoBuf::CWTeamSettingReq>();
  EXPECT_EQ(setting.teamObject(), 350100014u) << "the crypt's own target";
  EXPECT_EQ(setting.minLv(), 1u);
  EXPECT_EQ(setting.maxLv(), 100u);
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::CreateTeam));
  EXPECT_FALSE(player.Shows(WinID::FindTeam));
}

// The team button opens the find-team window over it; closing that brings the groups and the chosen one back.
TEST_F(InstanceWindow, AWindowOpenedOverItLeavesItWhole) {
  player.Open(WinID::Instance, Listing(0)).Tap("Hollow Mine").Tap("Team");
  server.Settle();
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::FindTeam));
  player.Close(WinID::FindTeam);
  ASSERT_TRUE(player.Shows(WinID::Instance));
  EXPECT_TRUE(player.Sees("Iron ore and healing draughts")) << "the groups";
  EXPECT_TRUE(player.Sees("Crypt Lord")) << "the chosen group's boss";
}

TEST_F(InstanceWindow, TheBossWindowListsTheSkillsAndTheStagesOfItsHealth) {
  player.Open(WinID::Instance, Listing(0));
  player.Tap("Hollow Mine");
  player.Tap("Crypt Lord");
  ASSERT_TRUE(player.Shows(WinID::BossUI));
  EXPECT_TRUE(player.Sees("Grave Blow"));
  EXPECT_TRUE(player.Sees("Cold Breath"));
  EXPECT_TRUE(player.Sees("Stage 1: below 50% health")) << "the stage of 0% is left out";
  EXPECT_TRUE(player.Sees("Call the Dead")) << "the skill that the stage adds";
  EXPECT_FALSE(player.CanTap("Travel")) << "the crypt's lord is no world boss";
  // Each skill that a stage adds stands inside the stage's own box.
  for (const auto& stage : Scene::FindComponents<InstanceBossStageItemUI>()) {
    if (!stage->IsShown()) continue;
    const Bounds box = stage->GetNode()->GetComponent<Graphic>()->WorldBounds();
    for (const auto& skill : stage->GetNode()->GetComponentsInChildren<InstanceBossSkillItemUI>()) {
      if (!skill->IsShown()) continue;
      const Bounds inner = skill->GetNode()->GetComponent<Graphic>()->WorldBounds();
      EXPECT_TRUE(inner.Min().x >= box.Min().x && inner.Max().x <= box.Max().x)
          << "a stage's skill reaches out of its box: " << inner.Min().x << " to " << inner.Max().x << " in "
          << box.Min().x << " to " << box.Max().x;
    }
  }
  player.Shot("instance-boss");

  // Shown again for another boss, the window shows that one's figure alone.
  const auto figures = [] {
    return Scene::FindComponents<InstanceBossModelItemUI>()
        .Where([](const Ref<InstanceBossModelItemUI>& cell) { return cell->IsShown() && cell->modelIndex >= 0; })
        .Count();
  };
  RunSeconds(1);
  ASSERT_EQ(figures(), 1);
  const auto slotsTaken = [] {
    int taken = 0;
    for (int slot = 0; slot < UIModelToTextureMgr::kSlotCount; ++slot) {
      taken += static_cast<bool>(UIModelToTextureMgr::Inst().GetActorByIndex(slot));
    }
    return taken;
  };
  const int before = slotsTaken();
  const auto param = New<BossParam>();
  param->bossid = 7400511;
  param->scale = 1;
  player.Open(WinID::BossUI, param);
  RunSeconds(1);
  EXPECT_EQ(figures(), 1);
  EXPECT_EQ(slotsTaken(), before) << "the first boss's figure is gone";
}

// The guide lists the instances of every group walked into, not the first group's alone, and each leads to its own
// gate.
TEST_F(InstanceWindow, TheGuideListsEveryInstanceWalkedIntoAndLeadsToItsGate) {
  const auto groups = InstanceMgr::Inst().InstanceGroupLibrary()->getInstanceGroupList(1);
  ASSERT_GT(groups->GetItemCount(), 1) << "the barrow's group and the quarry's";
  const auto cards = [] {
    return Scene::FindComponents<InstanceGuideItemUI>()
        .Where([](const Ref<InstanceGuideItemUI>& card) { return card->IsShown() && card->mItem; })
        .Count();
  };
  player.Open(WinID::Guide);
  const int listed = cards();
  player.Close(WinID::Guide);
  player.Open(WinID::Guide);
  EXPECT_EQ(cards(), listed) << "each instance once, however often the guide opens";
  EXPECT_TRUE(player.Sees("Boarwood Barrow"));
  ASSERT_TRUE(player.Sees("Old Quarry"));
  player.Tap("Old Quarry");
  EXPECT_TRUE(player.Sees("A gate by the standing stones."));
  player.Tap("Go there");
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100002) << "on the way to the quarry's gate in the field";
}

// The guide and the Dungeons window's two lists are one list of dungeons: the guide has a card for each dungeon that
// the window lists, and for no other; the window lists each in one of its lists. The guide's way to a dungeon of the
// window, which has no door in the world, opens the window on it.
TEST_F(InstanceWindow, TheGuideAndTheDungeonsWindowListTheSameDungeons) {
  const auto namesOf = [](const List<Any>& items) {
    std::multiset<std::string> names;
    for (const Any& item : items) {
      if (const auto group = As<InstanceGroupItem>(item)) names.insert(group->config()->name);
      if (const auto instance = As<InstanceItem>(item)) names.insert(instance->groupConfig()->name);
    }
    return names;
  };
  player.Open(WinID::Guide);
  const auto guide = namesOf(Scene::FindComponents<InstanceGuideUI>().First()->instanceItemContainer->m_ItemDatas);
  player.Close(WinID::Guide);
  std::multiset<std::string> window;
  for (const int showType : {0, 1}) {
    player.Open(WinID::Instance, Listing(showType));
    window.merge(namesOf(Scene::FindComponents<InstanceGroupUI>().First()->instanceItemContainer->m_ItemDatas));
    player.Close(WinID::Instance);
  }
  EXPECT_EQ(guide, window);
  for (const char* dungeon :
       {"Boarwood Barrow", "Old Quarry", "Hollow Mine", "The Spire", "Sunken Crypt", "Fort Cellars", "The Old Mill"}) {
    EXPECT_EQ(guide.count(dungeon), 1u) << dungeon;
  }
  EXPECT_EQ(guide.count("The Plague"), 0u) << "the plague's queue is its own window's";

  player.Open(WinID::Guide).Tap("Hollow Mine").Tap("Go there");
  ASSERT_TRUE(player.Shows(WinID::Instance)) << "the mine is entered from the Dungeons window";
  EXPECT_TRUE(player.Sees("Tunnels, rats and something bigger at the bottom.")) << "with the mine chosen";
  EXPECT_TRUE(player.CanTap("Enter"));
}

// The guide's cards grey the picture of an instance that is not open yet and say when it opens.
TEST_F(InstanceWindow, TheGuideGreysTheCardOfAnInstanceNotOpenYet) {
  constexpr int kDeeper = 7399201;
  constexpr int kQuiet = 7399202;
  // Two dungeons walked into, each a group of its own, since the guide has a card for each dungeon.
  for (const auto& [group, instance, name, level] :
       {std::tuple{7399301, kDeeper, "Deeper Down", 50}, std::tuple{7399302, kQuiet, "Quiet Hollow", 1}}) {
    ConfigMgr::Inst().DuplicateGroup.Put(
        {.id = group, .name = name, .unlockLevel = 0, .uiEnterType = 1, .groupTimes = -1});
    ConfigMgr::Inst().DuplicateDuplicate.Put(
        {.duplicateID = instance, .duplicateName = name, .groupID = group, .levelLimit = level});
  }
  player.Open(WinID::Guide);
  // It opens on the barrow, whose rewards are what its king leaves.
  const Ref<Node> detail = player.Find("GuideDetail");
  ASSERT_TRUE(detail) << "the guide's right side is empty";
  EXPECT_EQ(detail->FindInTree("Title")->GetComponent<sp2dUILabel>()->GetText(), "Boarwood Barrow");
  EXPECT_TRUE(player.Sees("Rewards"));
  const auto shown = [](const Ref<BaseItemUi>& cell) { return cell->IsShown(); };
  EXPECT_EQ(detail->FindInTree("Rewards")->GetComponentsInChildren<BaseItemUi>().Where(shown).Count(), 2);
  player.Shot("guide_opens_on_the_barrow");
  // One that shows no rewards has no strip for them.
  player.Tap("Quiet Hollow");
  EXPECT_FALSE(player.Sees("Rewards"));
  EXPECT_FALSE(detail->FindInTree("Rewards")->IsActiveInHierarchy());
  const auto cards = Scene::FindComponents<InstanceGuideItemUI>().Where(
      [](const Ref<InstanceGuideItemUI>& card) { return card->IsShown() && card->mItem; });
  ASSERT_TRUE(cards.Exists([&](const auto& card) { return card->mItem->id == kDeeper; }));
  ASSERT_TRUE(cards.Exists([](const auto& card) { return card->mItem->isOpen(); })) << "an open one beside it";
  for (const auto& card : cards) {
    EXPECT_EQ(card->picLoadObj->IsGray(), !card->mItem->isOpen()) << card->nameObj->GetText();
  }
  EXPECT_TRUE(player.Sees("Opens at level 50."));
  const auto barrow = cards.Find([](const auto& card) { return card->mItem->id == 7200201; });
  ASSERT_TRUE(barrow);
  EXPECT_EQ(barrow->levelObj->GetText(), "From level 1") << "an open card names its level";

  // A closed card says when it opens; an open one shows its instance, whose way there can be walked.
  player.Tap("Back");
  player.Tap("Deeper Down");
  EXPECT_EQ(player.Alert(), "Opens at level 50.");
  EXPECT_FALSE(player.Find("GuideDetail"));
  player.Tap("Boarwood Barrow");
  ASSERT_TRUE(player.Find("GuideDetail"));
  const Ref<Node> titleBar = player.Find("GuideUI")->FindInTree("TitleBar");
  for (const char* part : {"GuideList", "GuideDetailBack"}) {
    EXPECT_FALSE(LiesOver(*player.Find(part), *titleBar)) << part << " under the title";
  }
  player.Tap("GuideTeam");
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::FindTeam)) << "without a team, the team button looks for one";
  player.Close(WinID::FindTeam);
  player.Tap("Back");
  EXPECT_FALSE(player.Find("GuideDetail"));
  player.Tap("Boarwood Barrow").Tap("Go there");
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100002) << "on the way to the barrow's gate in the field";
}

// The stages of health are counted in tenths of a percent, for the world's bosses as for the instances'. While such a
// boss roams, its window's travel button sets out for the boss's map, or says that the player is on it already.
TEST_F(InstanceWindow, AWorldBossesStagesOfHealthAreInPercent) {
  constexpr int kOldTusk = 7400511;
  const auto param = New<BossParam>();
  param->bossid = kOldTusk;
  param->scale = 1;
  player.Open(WinID::BossUI, param);
  EXPECT_TRUE(player.Sees("Stage 1: below 50% health"));
  player.Close(WinID::BossUI);

  constexpr int kField = 100002;
  for (const int map : {kField, SceneMgr::Inst().m_sceneID}) {
    SCOPED_TRACE(map);
    GetMBInfoNotify notice;
    MBInfo& info = notice.bossInfos().Emplace();
    info.set_bossId(1);
    info.set_status(1);
    info.set_bossMap(static_cast<uint32_t>(map));
    server.Push(notice);
    player.Open(WinID::BossUI, param);
    player.Tap("Travel");
    EXPECT_FALSE(player.Shows(WinID::BossUI));
    if (map == kField) {
      EXPECT_EQ(MapFindCross::Inst().targetMapId, kField);
      PlayerAction::Stop_mapfind(true, true);
    } else {
      EXPECT_EQ(player.Alert(), "You are on that map already.");
    }
  }
}

// The boss tab of the activity window: a roaming boss, one back within ten minutes with its count-down, one gone for
// longer; the watched one carries the badge, and the row's button watches another.
TEST_F(InstanceWindow, TheBossTabTellsWhichBossesRoamWhichReturnSoonAndWhichIsWatched) {
  SandboxBosses& bosses = SandboxBosses::Of(server);
  bosses.watched = 1;
  bosses.Kill(server, 2, 300);
  bosses.Kill(server, 3, 601);
  const auto tab = New<ActivityParam>();
  tab->m_Type = static_cast<int>(ActivityUI::ModuleType::WorldBoss);
  player.Open(WinID::Activity, tab);
  server.Settle();
  player.Settle();
  const auto row = [](std::string_view name) -> Ref<Node> {
    for (const auto& cell : Scene::FindComponents<WorldBossShowItemUI>()) {
      for (const auto& label : cell->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
        if (label->GetText() == name) return cell->GetNode();
      }
    }
    return nullptr;
  };
  const auto shown = [](const Ref<Node>& cell, std::string_view part) {
    const Ref<Node> node = cell->FindInTree(part);
    return node && node->IsActiveInHierarchy();
  };
  struct Case {
    std::string_view boss;
    bool roaming, slain, counting, watched;
  };
  for (const Case& c : {Case{"Old Tusk", true, false, false, true}, Case{"Grey Howler", false, false, true, false},
                        Case{"Stoneback", false, true, false, false}}) {
    const Ref<Node> cell = row(c.boss);
    ASSERT_TRUE(cell) << c.boss;
    EXPECT_EQ(shown(cell, "alive"), c.roaming) << c.boss;
    EXPECT_EQ(shown(cell, "dead"), c.slain) << c.boss;
    EXPECT_EQ(shown(cell, "count"), c.counting) << c.boss;
    EXPECT_EQ(shown(cell, "sel"), c.watched) << c.boss;
  }
  EXPECT_TRUE(player.Sees("A hill that walks, and does not like to be climbed."));
  EXPECT_TRUE(player.Sees("Level 15 and up"));
  EXPECT_THAT(player.Texts(WinID::Activity), testing::Contains("04:59")) << "the count-down to its return";

  player.Tap(row("Stoneback")->GetComponentInChildren<Button>()->GetNode());
  EXPECT_EQ(server.Expect<SetWatchMBReq>().bossId(), 3u);
  RunSeconds(1.5f);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(shown(row("Stoneback"), "sel"));
  EXPECT_FALSE(shown(row("Old Tusk"), "sel"));

  // Choosing a row shows that boss with the rewards of its row; the way there is open only while it roams.
  const auto rewards = [this] {
    return player.Window<IWin>(WinID::BossUI)->GetNode()->GetComponentsInChildren<BaseItemUi>().Count();
  };
  EXPECT_FALSE(player.Shows(WinID::BossUI));
  player.Tap("Grey Howler");
  ASSERT_TRUE(player.Shows(WinID::BossUI));
  EXPECT_TRUE(player.Window<IWin>(WinID::BossUI)->GetNode()->IsWithin(player.Window<IWin>(WinID::Activity)->GetNode()))
      << "the boss stands in its place in the tab";
  EXPECT_THAT(player.Texts(WinID::BossUI), testing::IsSupersetOf({"Grey Howler", "Stage 1: below 60% health"}));
  EXPECT_EQ(rewards(), 1);
  EXPECT_FALSE(player.CanTap("Go there")) << "a slain boss";
  // Each boss at the size of its row: the view of its model slot widens as the figure is made smaller.
  const auto view = [] {
    RunFrames(2);
    const auto cell = Scene::FindComponents<InstanceBossModelItemUI>().Find(
        [](const Ref<InstanceBossModelItemUI>& cell) { return cell->IsShown() && cell->modelIndex >= 0; });
    return cell ? UIModelToTextureMgr::Inst().GetModelItemUIByIndex(cell->modelIndex)->modelCamera->orthographicSize
                : 0.0f;
  };
  const float howler = view();
  player.Close(WinID::BossUI);
  player.Tap("Old Tusk");
  ASSERT_TRUE(player.Shows(WinID::BossUI));
  EXPECT_EQ(rewards(), 2);
  ASSERT_GT(view(), 0);
  EXPECT_NEAR(howler / view(), 1 / 0.9f, 1e-3f) << "the Howler at 0.9, the Tusk at 1";
  player.Tap("Go there");
  EXPECT_FALSE(player.Shows(WinID::BossUI));
  EXPECT_EQ(MapFindCross::Inst().targetMapId, 100002) << "on the way to the field where it roams";
}

// The notice on the main screen opens the boss window on the watched boss, at the size that the boss's row gives it.
TEST_F(InstanceWindow, TheNoticeOpensTheWatchedBossAtTheSizeOfItsRow) {
  SandboxBosses& bosses = SandboxBosses::Of(server);
  const auto view = [&](uint32_t watched) {
    bosses.watched = watched;
    WorldBossMgr::Inst().RequestBossInfo();
    server.Settle();
    player.Settle();
    player.Tap("Notice");
    EXPECT_TRUE(player.Shows(WinID::BossUI));
    RunFrames(2);
    // It hides the main screen's buttons rather than lying under them, and its close button is on its title bar.
    EXPECT_FALSE(player.CanTap("Mall"));
    const Bounds bar = player.Find("BossFrame")->RequireChild("TitleBar")->GetComponent<Graphic>()->WorldBounds();
    const float closeAt = player.Find("BossClose")->Position().y;
    EXPECT_TRUE(closeAt > bar.Min().y && closeAt < bar.Max().y) << "the close button is not on the title bar";
    const auto cell = Scene::FindComponents<InstanceBossModelItemUI>().Find(
        [](const Ref<InstanceBossModelItemUI>& cell) { return cell->IsShown() && cell->modelIndex >= 0; });
    const float size =
        cell ? UIModelToTextureMgr::Inst().GetModelItemUIByIndex(cell->modelIndex)->modelCamera->orthographicSize : 0;
    player.Tap("BossClose");
    return size;
  };
  const float howler = view(2);
  const float tusk = view(1);
  ASSERT_GT(tusk, 0);
  EXPECT_NEAR(howler / tusk, 1 / 0.9f, 1e-3f) << "the Howler at 0.9, the Tusk at 1";
}

// A living world boss stands at its place on the field, and Go there walks the player to it, on its map too; once it
// has fallen, it is gone from there.
TEST_F(InstanceWindow, GoingToALivingWorldBossWalksThePlayerUpToIt) {
  constexpr int kField = 100002;
  constexpr int kTusk = 7400511;
  SceneMgr& scene = SceneMgr::Inst();
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Transfer(kField, {66, 0, 62});  // on the bridge
  Await("the field", [&] { return world.IsShown() && scene.isTranSceneCompleteAndNotSendCmd(); });
  WorldBossMgr::Inst().RequestBossInfo();
  server.Settle();
  const Ref<Monster> tusk = ActorMgr::Inst().GetMonsterbyId(kTusk);
  ASSERT_TRUE(tusk) << "Old Tusk stands on the field";
  const auto param = New<BossParam>();
  param->bossid = kTusk;
  player.Open(WinID::BossUI, param).Tap("Travel");
  EXPECT_FALSE(player.Shows(WinID::BossUI));
  const auto apart = [&] {
    return MathfEx::Distance2D(ActorMgr::Inst().GetPlayerMain()->GetPosition(), tusk->GetPosition());
  };
  ASSERT_TRUE(RunUntil([&] { return apart() < 6; }, 40)) << "walked up to the boss";
  EXPECT_GT(apart(), 2) << "beside the boss, not inside it";

  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "boss", {"1", "600"}), 0u);
  EXPECT_TRUE(RunUntil([&] { return !ActorMgr::Inst().GetMonsterbyId(kTusk); }, 5)) << "a fallen boss leaves the field";
  // Felled again with a short cool-down, it stands in its lair once more when that is over, and only then.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "boss", {"1", "3"}), 0u);
  RunSeconds(1);
  EXPECT_FALSE(ActorMgr::Inst().GetMonsterbyId(kTusk));
  const auto alive = [&] {
    const auto record = WorldBossMgr::Inst().GetBInfoByMonsterid(kTusk);
    return record && record->status() == 1;
  };
  EXPECT_FALSE(alive());
  EXPECT_TRUE(RunUntil([&] { return ActorMgr::Inst().GetMonsterbyId(kTusk) && alive(); }, 10))
      << "back after its cool-down, and told so";
}

// Chosen again, the boss tab shows its list from the top, wherever the player had scrolled it.
TEST_F(InstanceWindow, TheBossTabOpensAtTheTopOfItsList) {
  for (int id = 4; id <= 9; ++id) {
    ConfigMgr::Inst().MapbossMapbossshow.Put(
        {.bosid = id, .monsterid = 7400511, .mapbossIcon = "boss_tusk", .lvdescribe = "Row " + std::to_string(id)});
  }
  const auto tab = New<ActivityParam>();
  tab->m_Type = static_cast<int>(ActivityUI::ModuleType::WorldBoss);
  player.Open(WinID::Activity, tab);
  server.Settle();
  const auto top = [this] {
    const Ref<Node> first = player.Find("Level 5 and up");
    return first ? first->Position().y : -1e6f;
  };
  const float atTop = top();
  player.Drag("Stoneback", {0, 300});
  RunSeconds(1);
  ASSERT_GT(std::abs(top() - atTop), 10) << "scrolled down";
  player.Tap("Daily").Tap("Bosses");
  RunSeconds(1);
  EXPECT_NEAR(top(), atTop, 1) << "back at the top";
}

// Every card of both lists, the tower's, the ladder's and the cellars' among them, has its picture and says what the
// group is; every boss that an instance names has a head, and skills for its window to list.
TEST_F(InstanceWindow, EveryGroupCardHasAPictureAndADescriptionAndEveryBossAHead) {
  constexpr int kSpireGroup = 7200303;
  constexpr int kLadderGroup = 7400303;
  constexpr int kCellarsGroup = 7200302;
  KnowInstanceGroups({kSpireGroup, kLadderGroup, kCellarsGroup});
  for (const int showType : {0, 1}) {
    player.Open(WinID::Instance, Listing(showType));
    const auto cards = Scene::FindComponents<InstanceGroupItemUI>().Where(
        [](const Ref<InstanceGroupItemUI>& card) { return card->IsShown() && card->mItem; });
    const int expected = showType == 0 ? kSpireGroup : kCellarsGroup;
    ASSERT_TRUE(cards.Exists([&](const auto& card) { return card->mItem->id == expected; })) << expected;
    for (const auto& card : cards) {
      const std::string name = card->nameObj->GetText();
      EXPECT_FALSE(card->descObj->GetText().empty()) << name;
      EXPECT_TRUE(RunUntilReally([&] { return !!card->picLoadObj->sprPortrail()->GetTexture(); }, 10)) << name;
    }
    player.Shot(showType == 0 ? "instance-group-cards-alone" : "instance-group-cards-together");
    player.Close(WinID::Instance);
  }
  for (const auto& row : ConfigMgr::Inst().DuplicateDuplicate.configs()) {
    const auto pieces = Split(row->bossDesc, ',');
    // A goal of defeating someone names the boss that the card shows first, which is the one the run ends with.
    const auto goal = Split(row->duplicateConditionType, ',');
    if (goal.size() > 2 && goal[0] == "1" && goal[1] == "Defeat" && !row->bossDesc.empty()) {
      EXPECT_THAT(goal, testing::Contains(pieces[0])) << row->duplicateName << "'s goal names another boss";
    }
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
      const auto boss = ConfigMgr::GetMonsterMonsterCfg(ParseInt(pieces[i]).value_or(0));
      ASSERT_TRUE(boss) << row->duplicateID << " names " << pieces[i];
      EXPECT_FALSE(boss->bossHeadIcon.empty()) << boss->monsterName;
      EXPECT_TRUE(ConfigMgr::GetAiAiCfg(boss->specialAI)) << boss->monsterName << " has no skills to show";
    }
  }
}

// The rooms panel of the crypt, open on its instance.
class RoomsWindow : public InstanceWindow {
 protected:
  Ref<InstanceActivityMultiListUI> OpenTheRooms() {
    player.Open(WinID::Instance, Listing(1));
    player.Tap("Sunken Crypt");
    player.Tap("Rooms");
    server.Settle();
    player.Settle();
    return Scene::FindComponents<InstanceActivityMultiListUI>().First();
  }
  static void TeamChanged() {
    const auto change = New<UITeamMgr::TeamRetnObj>();
    change->m_Type = UITeamMgr::TeamRetnType::UpdateInfoTeam;
    GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, change);
    RunFrames(2);
  }
};

// Each room of the list shows its five slots as they are: a member with his level and profession, the master with his
// star, a free place, or one closed beyond the instance's three players; a locked room wears a lock.
TEST_F(RoomsWindow, TheRoomListShowsEachSlotAndLocksTheLockedRooms) {
  OpenTheRooms();
  EXPECT_FALSE(player.Sees("No rooms yet. Make one."));
  EXPECT_EQ(player.Find("GroupArt")->GetComponent<Sprite>()->SpriteName(), "title_crypt") << "the group's title";
  SandboxPeople& people = SandboxPeople::Of(server);
  std::map<std::string, std::vector<std::string>> rooms;  // by master: each slot as the player sees it
  std::map<std::string, bool> locked;
  for (const auto& row : Scene::FindComponents<InstanceRoomListItemUI>()) {
    if (!row->GetNode()->IsActiveInHierarchy()) continue;
    std::vector<std::string> slots;
    std::string master;
    auto cells = row->GetNode()->GetComponentsInChildren<InstanceRoomListMemItemUI>();
    cells.Sort([](const auto& x, const auto& y) { return x->m_Index - y->m_Index; });
    for (const auto& cell : cells) {
      const Ref<InstanceRoomMemInfoUI> look = cell->memInfoUI;
      std::vector<std::string> shown;
      for (const auto& state : look->stateObjs) {
        if (state->IsActiveSelf()) shown.push_back(state->Name());
      }
      ASSERT_EQ(shown.size(), 1u) << "one state a slot";
      std::string slot = shown[0];
      if (slot == "Taken") {
        const std::string name = look->nameObj->GetText();
        const SandboxPerson& person = people.Get(name);
        EXPECT_EQ(look->lvObj->GetText(), std::to_string(person.level)) << name;
        EXPECT_EQ(look->vocationObj->SpriteName(), UIUtility::GetIconByRoleVocation(person.profession)) << name;
        EXPECT_EQ(look->iconObj->SpriteName(), ConfigMgrEx::GetBornConfig(person.profession, person.sex)->icons)
            << name << "'s head";
        slot = name;
        if (look->masterObj->IsActiveSelf()) {
          slot += "*";
          master = name;
        }
      }
      slots.push_back(slot);
    }
    rooms[master] = slots;
    locked[master] = row->lockObj->IsActiveSelf();
  }
  EXPECT_THAT(rooms["Tomas Reed"], testing::ElementsAre("Tomas Reed*", "Lina Holt", "Free", "Closed", "Closed"));
  EXPECT_THAT(rooms["Oskar Vane"], testing::ElementsAre("Oskar Vane*", "Free", "Free", "Closed", "Closed"));
  EXPECT_FALSE(locked["Tomas Reed"]);
  EXPECT_TRUE(locked["Oskar Vane"]);
  EXPECT_FALSE(player.Find("RoomEntriesLeft")) << "the crypt has no limit of entries";
  // A closed place cannot be joined.
  const auto closed = Scene::FindComponents<InstanceRoomListMemItemUI>().Find(
      [](const auto& slot) { return slot->GetNode()->IsActiveInHierarchy() && slot->mItem && slot->mItem->isForbid; });
  ASSERT_TRUE(closed);
  closed->bgBtn_OnClick();
  RunFrames(2);
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_JoinReq>(), 0);
  EXPECT_EQ(player.Alert(), "");
}

// The group's instances stand above its rooms, each with its level: the chosen one framed, one not open yet locked
// and grey; tapping that one keeps the rooms and the frame of the other.
TEST_F(RoomsWindow, TheGroupsInstancesFrameTheChosenOneAndLockThoseNotOpen) {
  auto deeper = *ConfigMgr::GetDuplicateDuplicateCfg(kCrypt);
  deeper.duplicateID = 7300299;
  deeper.duplicateName = "Deeper Crypt";
  deeper.levelLimit = 40;
  ConfigMgr::Inst().DuplicateDuplicate.Put(deeper);
  OpenTheRooms();
  const auto cell = [](std::string_view name) -> Ref<InstanceListItemUI> {
    for (const auto& cell : Scene::FindComponents<InstanceListItemUI>()) {
      if (cell->IsShown() && cell->nameObj->GetText() == name) return cell;
    }
    return nullptr;
  };
  const Ref<InstanceListItemUI> crypt = cell("Sunken Crypt");
  const Ref<InstanceListItemUI> closed = cell("Deeper Crypt");
  ASSERT_TRUE(crypt && closed);
  EXPECT_EQ(crypt->levelObj->GetText(), "1");
  EXPECT_EQ(closed->levelObj->GetText(), "40");
  EXPECT_TRUE(crypt->selObj->IsActiveSelf());
  EXPECT_FALSE(closed->selObj->IsActiveSelf());
  EXPECT_FALSE(crypt->lockObj->IsActiveSelf());
  EXPECT_TRUE(closed->lockObj->IsActiveSelf());
  EXPECT_FALSE(crypt->picLoadObj->IsGray());
  EXPECT_TRUE(closed->picLoadObj->IsGray());
  server.ForgetRequests();
  player.Tap(closed->bgBtn->GetNode());
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_ListReq>(), 0) << "no rooms of a closed instance";
  EXPECT_TRUE(player.Sees("Tomas Reed")) << "the crypt's rooms stay";
  EXPECT_TRUE(cell("Sunken Crypt")->selObj->IsActiveSelf()) << "the frame stays with the rooms shown";
  EXPECT_FALSE(cell("Deeper Crypt")->selObj->IsActiveSelf());
}

// An instance without rooms says so, and invites the player to make one.
TEST_F(RoomsWindow, AnInstanceWithoutRoomsSaysSo) {
  SandboxRooms& rooms = SandboxRooms::Of(server);
  for (const SandboxRoom* room : rooms.Rooms(server, 7300202)) rooms.Remove(*room);
  OpenTheRooms();
  EXPECT_TRUE(player.Sees("No rooms yet. Make one."));
  EXPECT_FALSE(player.Find("Rooms")) << "no list";
}

// A room's link in the chat sets out for the Room Keeper, who then takes the player into that room with the link's
// digits; a link that does not parse does nothing.
TEST_F(RoomsWindow, ARoomLinkLeadsToTheRoomKeeperAndInWithItsDigits) {
  const auto tap = [](std::string param) {
    const auto click = New<RichTextCallBack>();
    click->param = std::move(param);
    RichTextManager::Inst().DispatchEvent(enumRichTextLinkType::RoomInstance, click);
  };
  tap("7300202;x");
  EXPECT_FALSE(RoomMgr::Inst().isInAuto);
  tap("7300202;15;4;5");
  EXPECT_TRUE(RoomMgr::Inst().isInAuto);
  EXPECT_EQ(MapFindCross::Inst().targetId, RoomMgr::kRoomNpc);
  server.Mute<ProtoBuf::Room_ReplyInviteReq>();
  RoomMgr::Inst().NpcEnterRoom();
  const auto reply = server.Expect<ProtoBuf::Room_ReplyInviteReq>();
  EXPECT_EQ(reply.reply(), 1u);
  EXPECT_EQ(reply.dup_id(), 7300202u);
  EXPECT_EQ(reply.room_id(), 15u);
  EXPECT_THAT(reply.pwd().View(), testing::ElementsAre(4, 5));
  server.Settle();
  // A link to an open room carries none of the digits of the link before.
  tap("7300202;16");
  RoomMgr::Inst().NpcEnterRoom();
  const auto open = server.Expect<ProtoBuf::Room_ReplyInviteReq>();
  EXPECT_EQ(open.room_id(), 16u);
  EXPECT_TRUE(open.pwd().IsEmpty());
}

// The password picker stands in front of the rooms: the back key closes it, as its close does, and leaves the
// Dungeons window open under it.
TEST_F(RoomsWindow, TheBackKeyClosesThePasswordPickerAloneAndItStaysClosed) {
  OpenTheRooms();
  player.Tap("Make a room").Tap("Yes");
  const Ref<InstanceRoomPwdUI> found = Scene::FindComponents<InstanceRoomPwdUI>().First();
  ASSERT_TRUE(found);
  const Ref<Node> picker = found->GetNode();
  ASSERT_TRUE(picker->IsActiveInHierarchy()) << testing::PrintToString(player.Texts());
  player.Press(Key::Escape);
  player.Settle();
  EXPECT_FALSE(picker->IsActiveInHierarchy());
  EXPECT_TRUE(player.Shows(WinID::Instance)) << "the window under it";
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_CreateReq>(), 0);
  player.Press(Key::Escape);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Instance)) << "then the window";
  OpenTheRooms();
  EXPECT_FALSE(picker->IsActiveInHierarchy()) << "the picker does not come back with it";
}

// Asking for a room list turns the busy wheel until the answer comes, a refusal as well.
TEST_F(RoomsWindow, TheBusyWheelTurnsUntilTheRoomListsAnswer) {
  OpenTheRooms();
  RunSeconds(4);
  server.Mute<ProtoBuf::Room_ListReq>();
  player.Tap("Refresh");
  server.Expect<ProtoBuf::Room_ListReq>();
  RunSeconds(0.4f);
  EXPECT_TRUE(player.Find("m_ChrysanthemumObj"));
  ProtoBuf::Room_ListRsp refused;
  refused.set_dup_id(kCrypt);
  refused.set_retcode(static_cast<decltype(refused.retcode())>(ERetCode::RET_ROOM_NOT_EXIST));
  server.Push(refused);
  EXPECT_FALSE(player.Find("m_ChrysanthemumObj"));
  EXPECT_EQ(player.Alert(), "That room is gone.");
}

// The invitation panel lists the friends who are online and of the instance's level, each with his level, profession
// and power, and each is invited once.
TEST_F(RoomsWindow, AFriendOnlineIsInvitedOnce) {
  for (const auto& [id, name, online, level] :
       {std::tuple<uint64_t, std::string, bool, uint32_t>{7, "Wren Ash", true, 20},
        {8, "Odo Fell", false, 20},
        {9, "Ivo Marsh", true, 19}}) {
    const auto person = New<SocialItem>();
    person->actorID = id;
    person->name = name;
    person->level = level;
    person->online = online;
    person->vocation = 2;
    person->fightForce = 5300;
    SocialMgr::Inst().FriendLibrary()->AddItem(person);
  }
  OpenTheRooms();
  player.Tap("Make a room").Tap("No");
  server.Expect<ProtoBuf::Room_CreateReq>();
  server.Settle();
  // The crypt asks level 20 of those who come.
  auto crypt = *ConfigMgr::GetDuplicateDuplicateCfg(kCrypt);
  crypt.levelLimit = 20;
  ConfigMgr::Inst().DuplicateDuplicate.Put(crypt);
  player.Tap("Invite");
  player.Settle();
  const auto row = [](std::string_view name) -> Ref<InstanceRoomInviteItemUI> {
    for (const auto& cell : Scene::FindComponents<InstanceRoomInviteItemUI>()) {
      if (cell->IsShown() && cell->mItem && cell->mItem->name == name) return cell;
    }
    return nullptr;
  };
  const Ref<InstanceRoomInviteItemUI> wren = row("Wren Ash");
  ASSERT_TRUE(wren);
  EXPECT_FALSE(row("Odo Fell")) << "offline";
  EXPECT_FALSE(row("Ivo Marsh")) << "below the instance's level";
  EXPECT_EQ(wren->nameObj->GetText(), "Wren Ash");
  EXPECT_EQ(wren->lvObj->GetText(), "20");
  EXPECT_EQ(wren->comatObj->GetText(), "5300");
  EXPECT_EQ(wren->vocationObj->SpriteName(), UIUtility::GetIconByRoleVocation(2));
  EXPECT_EQ(wren->iconObj->SpriteName(), ConfigMgrEx::GetBornConfig(2, wren->mItem->sex)->icons) << "the head";
  EXPECT_FALSE(wren->inviteBtn->GetComponent<Sprite>()->IsGrey()) << "not asked yet";
  player.Tap(wren->inviteBtn->GetNode());
  EXPECT_EQ(server.Expect<ProtoBuf::Room_InviteReq>().friend_cid(), 7u);
  EXPECT_TRUE(wren->inviteBtn->GetComponent<Sprite>()->IsGrey()) << "asked already";
  wren->inviteBtn_OnClick();
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_InviteReq>(), 0) << "once";
  // Each opening of the panel may ask everyone again.
  Scene::FindComponents<InstanceRoomInviteUI>().First()->closeBtn_OnClick();
  player.Tap("Invite");
  player.Settle();
  ASSERT_TRUE(row("Wren Ash"));
  EXPECT_FALSE(row("Wren Ash")->inviteBtn->GetComponent<Sprite>()->IsGrey());
}

// A refused answer is told and changes nothing: the player stays outside the room he was refused, and inside the one
// he was refused leaving; the list and the room's password stay as they were.
TEST_F(RoomsWindow, ARefusedAnswerIsToldAndLeavesTheRoomsAsTheyWere) {
  OpenTheRooms();
  ASSERT_TRUE(player.Sees("Tomas Reed"));
  const auto refused = [&](auto reply, ERetCode code) {
    reply.set_retcode(static_cast<decltype(reply.retcode())>(code));
    server.Push(reply);
    player.Settle();
    std::string said = player.Alert();
    if (player.CanTap("OK")) player.Tap("OK");
    return said;
  };
  ProtoBuf::Room_ListRsp list;
  list.set_dup_id(kCrypt);
  EXPECT_EQ(refused(list, ERetCode::RET_ROOM_NOT_EXIST), "That room is gone.");
  EXPECT_TRUE(player.Sees("Tomas Reed")) << "the list stays";
  EXPECT_EQ(refused(ProtoBuf::Room_CreateRsp(), ERetCode::RET_ROOM_CAN_NOT_CREATE), "No room can be made here.");
  EXPECT_EQ(refused(ProtoBuf::Room_JoinRsp(), ERetCode::RET_ROOM_ALREADY_MAX_NUM), "That room is full.");
  EXPECT_EQ(refused(ProtoBuf::Room_AutoJoinRsp(), ERetCode::RET_ROOM_NOT_EXIST), "That room is gone.");
  ProtoBuf::Room_ReplyInviteRsp accepted;
  accepted.set_reply(1);
  EXPECT_EQ(refused(accepted, ERetCode::RET_ROOM_STATE_CAN_NOT_JOIN), "That room cannot be joined now.");
  EXPECT_FALSE(RoomMgr::Inst().isInRoom());
  EXPECT_FALSE(player.Find("MasterButtons/Begin"));

  player.Tap("Make a room").Tap("No");  // no password
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  ProtoBuf::Room_SetPwdRsp locked;
  locked.pwd().Add(4);
  locked.pwd().Add(2);
  EXPECT_EQ(refused(locked, ERetCode::RET_ROOM_PWD_FORMAT_ERROR), "A password is made of digits.");
  EXPECT_FALSE(RoomMgr::Inst().CurRoom()->hasPwd());
  EXPECT_EQ(refused(ProtoBuf::Room_LeaveRsp(), ERetCode::RET_ROOM_NOT_JOIN), "You are in no room.");
  EXPECT_TRUE(RoomMgr::Inst().isInRoom());
  EXPECT_TRUE(player.Find("MasterButtons/Begin")) << "the room panel stays";
}

// In a team, joining any room first asks to leave the team, and joins once the team is left; a "no" keeps both.
TEST_F(RoomsWindow, JoiningAnyRoomInATeamLeavesTheTeamFirst) {
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  player.Close(WinID::CreateTeam);
  OpenTheRooms();
  player.Tap("Join any");
  EXPECT_EQ(player.Alert(), "You will leave your team for this. Go on?");
  player.Tap("Cancel");
  EXPECT_EQ(server.Unexpected<ProtoBuf::CWQuitTeamReq>() + server.Unexpected<ProtoBuf::Room_AutoJoinReq>(), 0);
  player.Tap("Join any");
  player.Tap("OK");
  server.Expect<ProtoBuf::CWQuitTeamReq>();
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_AutoJoinReq>(), 0) << "not while still in the team";
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Expect<ProtoBuf::Room_AutoJoinReq>().dupid(), 7300202u);
}

// "Join any" asks the server at most once in three seconds.
TEST_F(RoomsWindow, JoinAnyAsksAtMostOnceInThreeSeconds) {
  server.Mute<ProtoBuf::Room_AutoJoinReq>();
  OpenTheRooms();
  // From the start of a second of the clock, so that the seconds waited are whole.
  const uint32_t second = GameData::Inst().CurTime();
  ASSERT_TRUE(RunUntil([&] { return GameData::Inst().CurTime() != second; }, 1.5f));
  player.Tap("Join any");
  server.Expect<ProtoBuf::Room_AutoJoinReq>();
  RunSeconds(2.3f);
  player.Tap("Join any");
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_AutoJoinReq>(), 0) << "two seconds on";
  RunSeconds(0.8f);
  player.Tap("Join any");
  EXPECT_EQ(server.Expect<ProtoBuf::Room_AutoJoinReq>().dupid(), 7300202u) << "three seconds on";
}

// In a team, a free place of a listed room asks to leave the team as well, and joins that room once the team is left.
TEST_F(RoomsWindow, AFreePlaceTakenInATeamLeavesTheTeamFirst) {
  UITeamMgr::Inst().RequestCreateTeam();
  server.Settle();
  player.Close(WinID::CreateTeam);
  OpenTheRooms();
  Ref<Node> place;
  for (const auto& slot : Scene::FindComponents<InstanceRoomListMemItemUI>()) {
    const auto& item = slot->mItem;
    if (slot->IsShown() && item && item->IsEmpty() && !item->isForbid && item->roomItem && !item->roomItem->hasPwd()) {
      place = slot->bgBtn->GetNode();
      break;
    }
  }
  ASSERT_TRUE(place);
  player.Tap(place);
  EXPECT_EQ(player.Alert(), "You will leave your team for this. Go on?");
  player.Tap("OK");
  server.Expect<ProtoBuf::CWQuitTeamReq>();
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_JoinReq>(), 0) << "not while still in the team";
  server.Settle();
  player.Settle();
  EXPECT_EQ(server.Expect<ProtoBuf::Room_JoinReq>().dup_id(), 7300202u);
}

// The list of groups to enter together, opened anew, shows no room panel before a group's rooms are asked for, even
// when it showed one last time.
TEST_F(RoomsWindow, TheGroupsListedAnewShowNoRoomsBeforeAGroupIsChosen) {
  player.Open(WinID::Instance, Listing(1));
  EXPECT_TRUE(player.Sees("Sunken Crypt"));
  EXPECT_FALSE(player.Sees("Join any"));
  player.Close(WinID::Instance);
  OpenTheRooms();
  ASSERT_TRUE(player.Sees("Join any"));
  player.Close(WinID::Instance);
  player.Open(WinID::Instance, Listing(1));
  EXPECT_TRUE(player.Sees("Sunken Crypt"));
  EXPECT_FALSE(player.Sees("Join any")) << "no group is chosen yet";
}

// A player in a room comes back to its rooms from the main screen's button, and to the groups to enter alone once he
// has left it.
TEST_F(RoomsWindow, TheMainScreensButtonBringsAPlayerInARoomBackToIt) {
  OpenTheRooms();
  player.Tap("Make a room").Tap("No");  // no password
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  player.Close(WinID::Instance);
  player.Open(WinID::Instance);
  server.Settle();
  player.Settle();
  EXPECT_TRUE(player.Sees("Join any")) << "the crypt's rooms";
  RoomMgr::Inst().RequestRoomLeave();
  server.Settle();
  player.Settle();
  ASSERT_FALSE(RoomMgr::Inst().isInRoom());
  player.Close(WinID::Instance);
  player.Open(WinID::Instance);
  EXPECT_TRUE(player.Sees("Hollow Mine"));
  EXPECT_FALSE(player.Sees("Join any"));
}

// The step that waits for the player to have left the team runs once: a later team change with no members must not
// make another room.
TEST_F(RoomsWindow, TheStepAfterLeavingTheTeamRunsOnce) {
  const auto rooms = OpenTheRooms();
  ASSERT_TRUE(rooms && rooms->IsShown());
  rooms->type = InstanceActivityMultiListUI::kCreateAfterTeam;
  TeamChanged();
  EXPECT_THAT(player.Alert(), HasSubstr("Lock the room with a password?"));
  player.Tap("No");
  server.Expect<ProtoBuf::Room_CreateReq>();
  server.Settle();
  player.Settle();
  RoomMgr::Inst().RoomLeaveRetn({});
  TeamChanged();
  EXPECT_EQ(player.Alert(), "") << "nothing the player did not ask for";
  EXPECT_EQ(rooms->type, InstanceActivityMultiListUI::kNoStep);
}

// Digits come from the server or a link; out of 0-9 they stop at the wheel's ends.
TEST_F(RoomsWindow, PasswordDigitsOutsideTheWheelStopAtItsEnds) {
  const auto wheels = OpenTheRooms()->pwdUI;
  const List<int32_t> digits{12, -3, 7};
  wheels->Show(true, &digits, nullptr);
  RunFrames(2);
  EXPECT_EQ(wheels->contianers[0]->clickSelIndex, 9);
  EXPECT_EQ(wheels->contianers[1]->clickSelIndex, 0);
  EXPECT_EQ(wheels->contianers[2]->clickSelIndex, 7);
  player.Shot("room-password");
}

// A member's menu asks the server for that member's details, by id and by name.
TEST_F(RoomsWindow, AMembersDetailsAreAskedForByIdAndName) {
  OpenTheRooms();
  player.Tap("Make a room");
  player.Tap("No");  // no password
  server.Settle();
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "roomjoin", {"Tomas Reed"}), 0u);
  server.Settle();
  player.Settle();
  const uint64_t tomas = SandboxPeople::Of(server).Get("Tomas Reed").id;
  // The menu also asks him as a friend.
  player.Tap("Tomas Reed");
  player.Tap("Add friend");
  const auto friendship = server.Expect<ProtoBuf::CWApplyRelationReq>();
  EXPECT_EQ(friendship.playerId(), tomas);
  EXPECT_EQ(friendship.groupIndex(), static_cast<uint32_t>(SocialGroupType::Friend));
  server.Settle();
  player.Settle();
  player.Tap("Tomas Reed");
  player.Tap("Details");
  const auto asked = server.Expect<ProtoBuf::CWCharacterDetailReq>();
  EXPECT_EQ(asked.charID(), tomas);
  EXPECT_EQ(asked.name(), "Tomas Reed");
  player.Close(WinID::Query);

  // A friend already is not asked again; the player's own slot has no menu.
  const auto person = New<SocialItem>();
  person->actorID = tomas;
  person->name = "Tomas Reed";
  SocialMgr::Inst().FriendLibrary()->AddItem(person);
  player.Tap("Tomas Reed");
  EXPECT_TRUE(player.CanTap("Details"));
  EXPECT_FALSE(player.CanTap("Add friend"));
  TipsMgr::Inst().Close();
  player.Tap(GameData::playerProperty()->name);
  EXPECT_FALSE(player.Find("Details"));
  // Nor has a free place.
  const auto free = Scene::FindComponents<InstanceRoomMemberItemUI>().Find([](const auto& slot) {
    return slot->GetNode()->IsActiveInHierarchy() && slot->mItem && slot->mItem->IsEmpty() && !slot->mItem->isForbid;
  });
  ASSERT_TRUE(free);
  free->bgBtn_OnClick();
  RunFrames(2);
  EXPECT_FALSE(player.Find("Details"));
}

// Closing the window leaves the room, once, even when the window is opened again before the server has answered.
TEST_F(RoomsWindow, ClosingTheWindowLeavesTheRoomOnce) {
  OpenTheRooms();
  player.Tap("Make a room");
  player.Tap("No");  // no password
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  player.Close(WinID::Instance);
  player.Open(WinID::Instance);
  RunFrames(2);
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_LeaveReq>(), 1);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(RoomMgr::Inst().isInRoom());
  EXPECT_FALSE(player.Find("MasterButtons/Begin")) << "the room is gone";
  EXPECT_TRUE(player.CanTap("Make a room")) << "the rooms of the instance again";
}

// A room left with its own button, and another made at once: closing the window leaves that one too.
TEST_F(RoomsWindow, ClosingTheWindowLeavesARoomMadeAfterOneLeftByItsButton) {
  OpenTheRooms();
  const auto makeRoom = [this] {
    player.Tap("Make a room");
    player.Tap("No");  // no password
    server.Settle();
    player.Settle();
  };
  makeRoom();
  player.Tap("LeaveRoom").Tap("OK");
  server.Settle();
  player.Settle();
  ASSERT_FALSE(RoomMgr::Inst().isInRoom());
  makeRoom();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  player.Close(WinID::Instance);
  server.Settle();
  player.Settle();
  EXPECT_FALSE(RoomMgr::Inst().isInRoom());
}

// A broadcast asks for members in the recruiting channel, naming the instance and its level; the next one waits ten
// seconds from it, and says how many are left.
TEST_F(RoomsWindow, ABroadcastNamesTheInstanceAndTheNextWaitsTenSeconds) {
  OpenTheRooms();
  player.Tap("Make a room");
  player.Tap("No");  // no password
  server.Settle();
  player.Settle();
  ASSERT_TRUE(RoomMgr::Inst().isInRoom());
  // From the start of a second of the clock, so that the seconds waited are whole.
  const uint32_t second = GameData::Inst().CurTime();
  ASSERT_TRUE(RunUntil([&] { return GameData::Inst().CurTime() != second; }, 1.5f));
  player.Tap("Broadcast");
  EXPECT_THAT(player.Alert(), HasSubstr("The room was broadcast."));
  const auto line = server.Expect<ProtoBuf::CGChatMsgReq>();
  EXPECT_THAT(line.chatContent()[0].describes(), HasSubstr("Sunken Crypt (level 1) is looking for members: "));
  RunSeconds(9.3f);
  player.Tap("Broadcast");
  EXPECT_THAT(player.Alert(), HasSubstr("Wait 1 more seconds before broadcasting again."));
  EXPECT_EQ(server.Unexpected<ProtoBuf::CGChatMsgReq>(), 0);
  RunSeconds(0.8f);
  player.Tap("Broadcast");
  server.Expect<ProtoBuf::CGChatMsgReq>();
}

// A member's name stays inside the slot, which the list would otherwise widen and so push the room's other slots
// apart.
TEST_F(RoomsWindow, AMembersNameStaysInsideItsSlot) {
  OpenTheRooms();
  const auto taken =
      Scene::FindComponents<InstanceRoomListMemItemUI>().Where([](const Ref<InstanceRoomListMemItemUI>& slot) {
        return slot->IsShown() && slot->memInfoUI->nameObj->IsShown() && !slot->memInfoUI->nameObj->GetText().empty();
      });
  ASSERT_FALSE(taken.IsEmpty()) << "the bots' rooms have members";
  for (const auto& slot : taken) {
    const Bounds cell = slot->GetNode()->GetComponent<Sprite>()->WorldBounds();
    const Bounds name = slot->memInfoUI->nameObj->WorldBounds();
    EXPECT_TRUE(name.Min().x >= cell.Min().x && name.Max().x <= cell.Max().x)
        << slot->memInfoUI->nameObj->GetText() << ": " << name.Min().x << " to " << name.Max().x << " in a slot from "
        << cell.Min().x << " to " << cell.Max().x;
  }
}

// The guide's Back closes the instance's side, which then says how to choose one until a card is chosen again.
TEST_F(InstanceWindow, TheGuidesBackLeavesAWordInThePlaceOfTheInstance) {
  constexpr const char* kHint = "Choose an instance on the left to see the way to it.";
  player.Open(WinID::Guide);
  ASSERT_TRUE(player.Find("GuideDetail"));
  EXPECT_FALSE(player.Sees(kHint));
  player.Tap("Back");
  EXPECT_FALSE(player.Find("GuideDetail"));
  EXPECT_TRUE(player.Sees(kHint));
  player.Tap("Boarwood Barrow");
  EXPECT_TRUE(player.Find("GuideDetail"));
  EXPECT_FALSE(player.Sees(kHint));
}

// The guide's way to the barrow walks the vale's road to the fort gate and in, passing by the cellars' door on its
// way, whose team instance would stop the walk and ask for a team.
TEST_F(InstanceWindow, TheGuidesWayToTheBarrowLeadsInByTheFortGate) {
  // Of the level that the cellars take, so that their door would ask.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "level", {"20"}), 0u);
  player.Settle();
  player.Open(WinID::Guide);
  player.Tap("Go there");
  // Through the town's gate to the vale, then along its road to the fort: longer than the usual wait. The gate asks.
  ASSERT_TRUE(RunUntil([&] { return player.Alert() == "Enter Boarwood Barrow alone?"; }, 60))
      << "not at the barrow's gate; on screen: " << Join(player.Texts(), " | ");
  player.Tap("OK");
  ASSERT_TRUE(RunUntil([] { return IsInWorld() && SceneMgr::Inst().IsDuplicate(); }))
      << "not in the barrow; on screen: " << Join(player.Texts(), " | ");
  EXPECT_EQ(InstanceMgr::Inst().curInstanceId, 7200201);
}

}  // namespace
}  // namespace kelm
