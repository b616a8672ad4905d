// A player's runs through Boarwood Barrow: in at the fort's gate, the waves and their king, a death and a paid relive,
// the result and the spoils, and out again; the team's checks at the cellar door, and the entries of the day.
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/scene/InstanceSceneBaseUI.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "hud/tracker/MainTeamItemUI.h"
#include "net/GameNetWork.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "protocol/Instances.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/PackedContent.h"
#include "sandbox/server/SandboxInstances.h"
#include "sandbox/server/SandboxPk.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr int kBarrowMap = 7200101;
constexpr int kBarrow = 7200201;
constexpr int kMiner = 7200503;
constexpr int kBarrowRat = 7200501;
constexpr int kWarden = 7200504;
constexpr Vec3 kOnTheRoad{98, 0, 74};
constexpr Vec3 kTownSquare{60, 0, 52};
constexpr Vec3 kFortGate{98, 0, 82};
constexpr Vec3 kCellarDoor{84, 0, 73};
constexpr Vec3 kBarrowMouth{20, 0, 8};

class InTheBarrow : public LoggingIn {
 protected:
  InTheBarrow() {
    Role().info.set_mapId(kField);
    Role().info.set_posX(kOnTheRoad.x);
    Role().info.set_posZ(kOnTheRoad.z);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
    Role().SetAttribute(PlayerAttr::P_GOLD, 500);
    EnterWorld();
    world.Clear();
  }

  static Ref<Player> Me() { return ActorMgr::Inst().GetPlayerMain(); }
  // Puts the player there at once, at the height where he stands, and lets the areas notice.
  static void Jump(Vec3 place) {
    Me()->SetPosition({place.x, Me()->GetPosition().y, place.z});
    GameData::updateArea(Me(), true);
  }
  static int MapId() { return SceneMgr::Inst().mapConfig ? SceneMgr::Inst().mapConfig->mapId : 0; }

  // Walks there as the map's route leads.
  void WalkTo(int mapId, Vec3 point) {
    ASSERT_TRUE(MapFindCross::Inst().StartMap(mapId, point, enumCallModule::None, MapFindCross::kWalk, 0));
  }

  // The gate asks before the map changes.
  void SayYesAtTheGate() {
    Await("the gate's question", [&] { return player.Alert() == "Enter Boarwood Barrow alone?"; });
    player.Tap("OK");
  }

  void WalkIntoTheBarrow() {
    WalkTo(kField, kFortGate);
    SayYesAtTheGate();
    Await("the barrow", [] { return MapId() == kBarrowMap && IsInWorld(); });
    Await("the instance's banner", [&] { return player.Sees("Instance"); });
  }

  // Kills every monster of the run that stands, as the player's blows would.
  void ClearWave() {
    SandboxInstances& instances = SandboxInstances::Of(server);
    Await("a wave", [&] { return instances.run && !instances.run->alive.IsEmpty(); });
    for (const uint64_t id : instances.run->alive) {
      world.SetHealth(world.Find(id), 0);
      instances.Killed(server, id);
    }
    player.Settle();
  }

  SandboxWorld& world = SandboxWorld::Of(server);
};

JOURNEY(InTheBarrow, InstanceEnteredAtTheFortGateLoadsTheBarrow) {
  // The walk stops at the gate, which asks; no stays outside, and the gate asks again at the next step through it.
  WalkTo(kField, kFortGate);
  Await("the gate's question", [&] { return player.Alert() == "Enter Boarwood Barrow alone?"; });
  const Vec3 asked = Me()->GetPosition();
  RunSeconds(1);
  EXPECT_LT(glm::distance(Me()->GetPosition(), asked), 0.05f) << "the walk goes no further";
  player.Tap("Cancel");
  RunSeconds(1);
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
  EXPECT_EQ(MapId(), kField);
  Jump(kOnTheRoad);
  Jump(kFortGate);
  SayYesAtTheGate();
  Await("the enter request", [&] { return server.Unexpected<Duplicate_EnterReq>() > 0; });
  EXPECT_TRUE(IsBusy()) << "the busy indicator waits for the answer";
  Await("the barrow", [] { return MapId() == kBarrowMap && IsInWorld(); });
  EXPECT_FALSE(IsBusy());
  EXPECT_EQ(InstanceMgr::Inst().curInstanceId, kBarrow);
  EXPECT_GT(InstanceMgr::Inst().CurInstanceData()->leftMonster, 0) << "the first wave's monsters, before they come";
  Await("the instance's banner", [&] { return player.Sees("Instance"); });
  // Its goal: the king to defeat, against the clock.
  EXPECT_TRUE(player.Sees("Defeat the bosses"));
  EXPECT_TRUE(player.Sees("Barrow King"));
  EXPECT_TRUE(player.Sees("Time left"));
  RunSeconds(1);
  EXPECT_TRUE(player.CanTap("ExploitShopOpen")) << "the barrow's exploits buy from its shop";
  player.Shot("instance_entered");
}

// Inside, the areas that the entry named are told to the server as the player steps into them; others are not.
JOURNEY(InTheBarrow, InstanceAreasNamedAtTheEntryAreToldWhenEntered) {
  WalkIntoTheBarrow();
  constexpr int kHall = 7299501;
  constexpr int kCrypt = 7299502;
  ConfigMgr::Inst().AreaArea.Put({.id = kHall, .name = "Barrow Hall", .belongToSceneID = kBarrowMap});
  ConfigMgr::Inst().AreaArea.Put({.id = kCrypt, .name = "Barrow Crypt", .belongToSceneID = kBarrowMap});
  Duplicate_EnterRsp entered;
  entered.set_duplicate_id(kBarrow);
  entered.area().Add(kHall);
  server.Push(entered);
  const auto stepInto = [](int id) {
    const auto area = New<PlacedArea>();
    area->conf = ConfigMgr::GetAreaAreaCfg(id);
    InstanceMgr::Inst().EnterArea(area);
  };
  server.Mute<Duplicate_EnterAreaReq>();
  stepInto(kCrypt);
  EXPECT_EQ(server.Unexpected<Duplicate_EnterAreaReq>(), 0) << "not named at the entry";
  stepInto(kHall);
  EXPECT_EQ(server.Expect<Duplicate_EnterAreaReq>().area_id(), kHall);
  EXPECT_EQ(server.Unexpected<Duplicate_EnterAreaReq>(), 0);
}

// A role taken out of the barrow by anything but leaving it (a scroll, a game master) has left the run: its waves
// no longer come, on this map or any other, and nothing more of it reaches the client.
JOURNEY(InTheBarrow, InstanceLeftByATransferEndsItsRun) {
  WalkIntoTheBarrow();
  world.Transfer(kField, kOnTheRoad);
  Await("the field", [] { return MapId() == kField && IsInWorld(); });
  LetTimePass(8);
  EXPECT_FALSE(SandboxInstances::Of(server).run);
  EXPECT_FALSE(world.All(SandboxCreature::Kind::Monster).Exists([](const auto& monster) {
    return monster->configId == kBarrowRat;
  })) << "the barrow's rats came out into the field";
  // Nor does the way back out of the barrow outlast its run: the next entry is in the town, where the player went.
  world.Transfer(kTown, kTownSquare);
  Await("the town", [] { return MapId() == kTown && IsInWorld(); });
  EnterAgainAs(Role());
  EXPECT_EQ(MapId(), kTown);
}

// The character menu stays shut in an instance, so the instance's screen has the settings, and in them the way out;
// the next entry is outside again, where the player went in.
JOURNEY(InTheBarrow, InstanceSettingsLogOutAndTheNextEntryIsOutside) {
  WalkIntoTheBarrow();
  Await("the instance's screen", [&] { return player.CanTap("Settings"); });
  player.Shot("instance-settings");
  player.Tap("Settings");
  ASSERT_TRUE(player.Shows(WinID::SystemSetting));
  player.Tap("Log out");
  EXPECT_THAT(player.Alert(), testing::HasSubstr("Log out and go back"));
  player.Tap("OK");
  Await("the login scene", IsAtLoginScene);
  EnterAgainAs(Role());
  EXPECT_EQ(MapId(), kField);
  EXPECT_FALSE(SceneMgr::Inst().IsDuplicate());
}

// A window that covers the main screen, as the bag does, covers the instance's Settings with the rest of it; they come
// back together.
JOURNEY(InTheBarrow, InstanceSettingsGoUnderAWindowWithTheMainScreen) {
  WalkIntoTheBarrow();
  Await("the instance's screen", [&] { return player.CanTap("Settings"); });
  player.Open(WinID::Package);
  ASSERT_TRUE(player.Shows(WinID::Package));
  RunFrames(2);
  EXPECT_FALSE(player.Sees("Instance")) << "the instance's banner goes";
  EXPECT_FALSE(player.Sees("Settings")) << "and its Settings with it";
  UIMgr::Inst().Close(WinID::Package);
  Await("the instance's screen again", [&] { return player.CanTap("Settings") && player.Sees("Instance"); });
}

// The miner whom the barrow asks the player to free is no one to strike: neither a tap nor Auto may pick him.
JOURNEY(InTheBarrow, TheMinerToFreeIsNoTarget) {
  WalkIntoTheBarrow();
  const auto miner = world.All(SandboxWorld::Kind::Monster).Find([](const auto& m) { return m->configId == kMiner; });
  ASSERT_TRUE(miner);
  Await("the miner", [&] { return bool(ActorMgr::Inst().FindActor(miner->id)); });
  const auto record = As<MonsterProperty>(ActorMgr::Inst().FindActor(miner->id)->GetProperty());
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->SelectAble());
  EXPECT_FALSE(MonsterProperty::canAtk(record->config()));
}

JOURNEY(InTheBarrow, InstanceUsableMonstersShowTheirButtonsInRange) {
  WalkIntoTheBarrow();
  const Ref<Player> me = Me();
  const auto miner = world.All(SandboxWorld::Kind::Monster).Find([](const auto& m) { return m->configId == kMiner; });
  ASSERT_TRUE(miner);
  Await("the miner", [&] { return bool(ActorMgr::Inst().FindActor(miner->id)); });
  const auto warden = world.All(SandboxWorld::Kind::Monster).Find([](const auto& m) { return m->configId == kWarden; });
  ASSERT_TRUE(warden);
  Await("the warden", [&] { return bool(ActorMgr::Inst().FindActor(warden->id)); });
  // First by the warden, then by the miner, each step passing the other beyond reach, whichever id is the higher.
  for (const auto& beside : {warden, miner}) {
    me->SetPosition(ToVec3(ToMessage(beside->position)) + Vec3(1.5f, 0, 0));
    InstanceMgr::Inst().UpdatePlayerPos();
    InstanceMgr::Inst().UpdatePlayerPos();
    EXPECT_EQ(InstanceMgr::Inst().MonsterEnterList(), List<uint64_t>({beside->id}));
  }
  me->SetPosition(ToVec3(ToMessage(miner->position)) + Vec3(1.5f, 0, 0));
  InstanceMgr::Inst().UpdatePlayerPos();
  Await("the miner's button", [] { return MainTipsMgr::Inst().btnId() == 570130003; });
  player.Shot("instance_usable_monster");
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  RunSeconds(2.5f);  // freeing him takes a moment
  EXPECT_EQ(server.Expect<PlayerUseMonsterReq>().monstercid(), miner->id);
  InstanceMgr::Inst().UpdatePlayerPos();
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(570130003)) << "still within reach, the miner offers his button again";
  me->SetPosition(me->GetPosition() + Vec3(0, 0, 10));
  InstanceMgr::Inst().UpdatePlayerPos();
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(570130003)) << "out of range, the button goes";

  // The warden cools down once used.
  me->SetPosition(ToVec3(ToMessage(warden->position)) + Vec3(1.5f, 0, 0));
  InstanceMgr::Inst().UpdatePlayerPos();
  Await("the warden's button", [] { return MainTipsMgr::Inst().btnId() == 570130005; });
  const auto& fresh = MainTipsMgr::Inst().mainBtnTipsParam();
  ASSERT_GT(fresh->maxCDTime, 0);
  EXPECT_EQ(fresh->beginCDTime, fresh->maxCDTime) << "never used, he is ready";
  MainTipsMgr::Inst().Press(MainBtnState::Click);
  server.Expect<PlayerUseMonsterReq>();
  player.Settle();
  Await("the cool-down", [] {
    const auto& prompt = MainTipsMgr::Inst().mainBtnTipsParam();
    // Used just now: the cool-down starts over.
    return prompt && prompt->btnType == 570130005 && prompt->maxCDTime > 0 && prompt->beginCDTime < 1;
  });
  MainTipsMgr::Inst().Press(MainBtnState::CDing);
  EXPECT_EQ(player.Alert(), "That is still cooling down.");
}

// A reset on logging in again forgets the monsters in range together with their buttons, so that the next step
// offers them anew and a step away still takes the button down.
JOURNEY(InTheBarrow, InstanceResetForgetsTheUsableMonstersInRange) {
  WalkIntoTheBarrow();
  const Ref<Player> me = Me();
  const auto miner = world.All(SandboxWorld::Kind::Monster).Find([](const auto& m) { return m->configId == kMiner; });
  ASSERT_TRUE(miner);
  Await("the miner", [&] { return bool(ActorMgr::Inst().FindActor(miner->id)); });
  me->SetPosition(ToVec3(ToMessage(miner->position)) + Vec3(1.5f, 0, 0));
  InstanceMgr& instances = InstanceMgr::Inst();
  instances.UpdatePlayerPos();
  Await("the miner's button", [] { return MainTipsMgr::Inst().IsQueued(570130003); });
  instances.Reset();
  EXPECT_TRUE(instances.MonsterEnterList().IsEmpty());
  instances.UpdatePlayerPos();
  EXPECT_EQ(instances.MonsterEnterList().Count(), 1) << "offered again after the reset";
  me->SetPosition(me->GetPosition() + Vec3(0, 0, 10));
  instances.UpdatePlayerPos();
  EXPECT_TRUE(instances.MonsterEnterList().IsEmpty());
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(570130003)) << "out of range, the button goes";

  // A miner who leaves the view takes his button along.
  me->SetPosition(ToVec3(ToMessage(miner->position)) + Vec3(1.5f, 0, 0));
  instances.UpdatePlayerPos();
  ASSERT_TRUE(MainTipsMgr::Inst().IsQueued(570130003));
  world.Remove(miner);
  Await("the miner gone", [&] { return !ActorMgr::Inst().FindActor(miner->id); });
  EXPECT_TRUE(instances.MonsterEnterList().IsEmpty());
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(570130003));
}

// A blow that fells the role inside the barrow waits for the barrow's relive, as a death by any other cause does.
JOURNEY(InTheBarrow, InstanceDeathByABlowOffersTheInstancesRelive) {
  WalkIntoTheBarrow();
  SandboxPk::Of(server).RoleDies(0);
  Await("the relive window", [&] { return player.Shows(WinID::InstanceRelive); });
  EXPECT_TRUE(Me()->IsDead());
}

// The back key leaves the barrow's relive window and its count-down, and asks whether to quit.
JOURNEY(InTheBarrow, InstanceDeathsReliveWindowOutlastsTheBackKey) {
  WalkIntoTheBarrow();
  SandboxInstances::Of(server).KillPlayer(server);
  Await("the relive window", [&] { return player.Shows(WinID::InstanceRelive); });
  player.Press(Key::Escape);
  EXPECT_TRUE(player.Shows(WinID::InstanceRelive));
  EXPECT_FALSE(player.CanTap("Stay")) << "no question whether to quit over the fall";
  RunSeconds(6);
  EXPECT_EQ(server.Expect<Duplicate_ReliveReq>().reliveType(), Duplicate_ReliveReq::Type::enRelive_free);
  Await("the relive", [&] { return !Me()->IsDead(); });
}

JOURNEY(InTheBarrow, InstanceDeathCountsDownAndAGoldReliveClosesTheWindow) {
  WalkIntoTheBarrow();
  SandboxInstances::Of(server).KillPlayer(server);
  Await("the relive window", [&] { return player.Shows(WinID::InstanceRelive); });
  EXPECT_TRUE(player.Sees("Back to the start in 5 s"));
  EXPECT_TRUE(player.Sees("2")) << "two relives, none used yet";
  player.Shot("instance_relive");
  RunSeconds(2);
  EXPECT_TRUE(player.Sees("Back to the start in 3 s"));
  const uint64_t gold = GameData::playerProperty()->GetAttr64(ProtoBuf::PlayerAttr::P_GOLD);
  player.Tap("Relive here");
  EXPECT_EQ(server.Expect<Duplicate_ReliveReq>().reliveType(), Duplicate_ReliveReq::Type::enRelive_inplace);
  Await("the relive", [&] { return !player.Shows(WinID::InstanceRelive); });
  EXPECT_FALSE(Me()->IsDead());
  Await("the gold paid",
        [&] { return GameData::playerProperty()->GetAttr64(ProtoBuf::PlayerAttr::P_GOLD) == gold - 20; });

  // The second death has one left; the third finds both used: the paid button goes grey and says so, and the free
  // one still comes.
  SandboxInstances::Of(server).KillPlayer(server);
  Await("the relive window", [&] { return player.Shows(WinID::InstanceRelive); });
  EXPECT_TRUE(player.Sees("1"));
  player.Tap("Relive here");
  Await("the second relive", [&] { return !Me()->IsDead(); });
  Await("the gold paid again",
        [&] { return GameData::playerProperty()->GetAttr64(ProtoBuf::PlayerAttr::P_GOLD) == gold - 40; });
  server.ForgetRequests();
  SandboxInstances::Of(server).KillPlayer(server);
  Await("the relive window", [&] { return player.Shows(WinID::InstanceRelive); });
  player.Tap("Relive here");
  EXPECT_EQ(player.Alert(), "No relives are left in this instance.");
  EXPECT_EQ(server.Unexpected<Duplicate_ReliveReq>(), 0);
  RunSeconds(6);
  EXPECT_EQ(server.Expect<Duplicate_ReliveReq>().reliveType(), Duplicate_ReliveReq::Type::enRelive_free);
  Await("the free relive", [] { return !Me()->IsDead(); });
}

// A paid relive gets the player up where the player fell; the free one at the barrow's start, away from the foe.
JOURNEY(InTheBarrow, InstanceFreeReliveIsAtTheStartAndAPaidOneWhereThePlayerFell) {
  WalkIntoTheBarrow();
  const Vec3 start = PackedContent::ReadMap(kBarrowMap).births[0].points.First();
  const auto awayFrom = [](Vec3 place) {
    const Vec3 here = Me()->GetPosition();
    return glm::distance(Vec2(here.x, here.z), Vec2(place.x, place.z));
  };
  RunSeconds(2);
  Jump(start + Vec3(4, 0, 4));
  const Vec3 fell = Me()->GetPosition();
  SandboxInstances::Of(server).KillPlayer(server);
  Await("the relive window", [&] { return player.Shows(WinID::InstanceRelive); });
  player.Tap("Relive here");
  Await("the relive", [&] { return !Me()->IsDead(); });
  RunSeconds(1);
  EXPECT_LT(awayFrom(fell), 0.5f);

  SandboxInstances::Of(server).KillPlayer(server);
  Await("the relive window", [&] { return player.Shows(WinID::InstanceRelive); });
  player.Tap("Back to the start");
  Await("the relive", [&] { return !Me()->IsDead(); });
  Await("the start", [&] { return awayFrom(start) < 0.5f; });
}

JOURNEY(InTheBarrow, InstanceClearedShowsTheResultAndLeavesAtZero) {
  WalkIntoTheBarrow();
  ClearWave();
  ClearWave();
  Await("the result", [&] { return player.Shows(WinID::InstanceResult); });
  Await("the win panel", [&] { return player.Sees("Victory"); });
  // The king is ticked off, and the time left stands still, under the result and after it.
  const List<DupMonsStateProto>& bosses = InstanceMgr::Inst().CurInstanceData()->bossStateList;
  ASSERT_EQ(bosses.Count(), 1);
  EXPECT_EQ(bosses[0].state(), 1);
  const Ref<sp2dUILabel> timeLeft = player.Find("timeText")->GetComponent<sp2dUILabel>();
  const std::string stopped = timeLeft->GetText();
  EXPECT_TRUE(player.Sees("(15s)") || player.Sees("(14s)"));
  EXPECT_FALSE(player.Sees("Next floor")) << "no tower";
  player.Shot("instance_won");
  RunSeconds(10.5f);
  EXPECT_EQ(timeLeft->GetText(), stopped);
  Await("the spoils", [&] { return player.Shows(WinID::InstanceDrop); });
  EXPECT_TRUE(player.Sees(kRoleName));
  // The king leaves what the guide shows as the barrow's rewards.
  List<uint32_t> spoils;
  for (const auto& picked : SandboxInstances::Of(server).run->picked) spoils.Add(picked.item_id());
  EXPECT_THAT(spoils, testing::ElementsAre(180101001u, 180101002u));
  player.Shot("instance_drops");
  player.Close(WinID::InstanceDrop);
  RunSeconds(5);
  server.Expect<Duplicate_LeaveReq>();
  Await("the field", [] { return MapId() == kField && IsInWorld(); });
  EXPECT_FALSE(player.Shows(WinID::InstanceResult));
  EXPECT_EQ(InstanceMgr::Inst().curInstanceId, 0);
}

// A room's run won shows its spoils as the barrow's does, before it leaves: a victory says what it gave.
JOURNEY(InTheBarrow, InstanceWonFromARoomShowsItsSpoils) {
  constexpr int kCrypt = 7300202;
  constexpr int kCryptMap = 7300103;
  SandboxInstances::Of(server).Enter(server, kCrypt, 0);
  Await("the crypt", [] { return MapId() == kCryptMap && IsInWorld(); });
  ClearWave();
  ClearWave();
  Await("the win panel", [&] { return player.Sees("Victory"); });
  Await("the spoils", [&] { return player.Shows(WinID::InstanceDrop); });
  RunSeconds(1);
  EXPECT_THAT(player.Texts(WinID::InstanceDrop), testing::Contains(kRoleName));
}

JOURNEY(InTheBarrow, InstanceLostCountsTenSecondsAndLeaves) {
  WalkIntoTheBarrow();
  SandboxInstances::Of(server).Finish(server, false);
  Await("the fail panel", [&] { return player.Sees("Defeat") && player.Sees("Leaving in"); });
  EXPECT_TRUE(player.Sees("Leaving in 10 s") || player.Sees("Leaving in 9 s"));
  player.Shot("instance_lost");
  RunSeconds(7.5f);
  EXPECT_EQ(server.Unexpected<Duplicate_LeaveReq>(), 0);
  RunSeconds(3);
  server.Expect<Duplicate_LeaveReq>();
  Await("the field", [] { return MapId() == kField && IsInWorld(); });
}

JOURNEY(InTheBarrow, InstanceForATeamChecksTheLeaderAndTheLevels) {
  // Without a team, a walk that ends at the cellars' door stops there and offers to find one.
  WalkTo(kField, kCellarDoor);
  Await("the team question", [&] { return player.Alert() == "Fort Cellars needs 2 players. Find a team?"; });
  const Vec3 asked = Me()->GetPosition();
  RunSeconds(1);
  EXPECT_LT(glm::distance(Me()->GetPosition(), asked), 0.05f) << "the walk to the cellars' door goes no further";
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
  player.Tap("Close");
  Jump(kOnTheRoad);

  // A team of four, led by the player, with two members below the cellars' level, both named.
  const auto member = [](uint64_t id, const std::string& name, int level, bool leader) {
    const auto record = New<InstanceCharInfoItem>();
    record->cid = id;
    record->name = name;
    record->level = level;
    record->isLeader = leader;
    return record;
  };
  const auto& team = UITeamMgr::Inst().TeamInfoLib();
  team->AddItem(member(GameData::playerProperty()->id, kRoleName, 10, true));
  team->AddItem(member(7, "Ada Brook", 12, false));
  team->AddItem(member(8, "Tomas Reed", 6, false));
  team->AddItem(member(9, "Lina Holt", 9, false));
  WalkTo(kField, kCellarDoor);
  Await("the level check", [&] { return player.Alert() == "Tomas Reed,Lina Holt cannot come in: it needs level 10."; });
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);

  team->ClearAll();
  team->AddItem(member(GameData::playerProperty()->id, kRoleName, 10, false));
  team->AddItem(member(7, "Ada Brook", 12, true));
  RunSeconds(3);
  Jump(kOnTheRoad);
  Jump(kCellarDoor);
  Await("the leader check", [&] { return player.Alert() == "Only the team's leader can lead the team in."; });
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);

  // Led by the player and all of the level: the door asks whether to invite the team, for that door's area.
  team->ClearAll();
  team->AddItem(member(GameData::playerProperty()->id, kRoleName, 10, true));
  team->AddItem(member(7, "Ada Brook", 12, false));
  RunSeconds(3);
  Jump(kOnTheRoad);
  Jump(kCellarDoor);
  Await("the team's question", [&] { return player.Shows(WinID::InstanceInvite); });
  EXPECT_TRUE(player.Sees("Invite your team into Fort Cellars?"));
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0) << "the team goes in together, or not at all";
  server.Mute<Duplicate_InviteReq>();
  player.Tap("Invite");
  const Duplicate_InviteReq invite = server.Expect<Duplicate_InviteReq>();
  EXPECT_EQ(invite.dupid(), 7200202u);
  EXPECT_EQ(invite.area_id(), 7200124u) << "the cellars' door";
  team->ClearAll();
}

// Inside, without a team, the tracker lists the others of the run as the server tells of them: their level, health,
// a fall, going offline, and leaving.
JOURNEY(InTheBarrow, InstanceMembersOnTheTrackerFollowTheServer) {
  WalkIntoTheBarrow();
  // Inside, a team's invitation into an instance is not put to the player.
  Duplicate_InviteNotify invitation;
  invitation.set_dupid(7200202);
  invitation.set_name("Ada Brook");
  server.Push(invitation);
  EXPECT_FALSE(player.Shows(WinID::InstanceInvite));
  constexpr uint64_t kAda = 7;
  Duplicate_NotifyCharRsp members;
  for (const auto& [id, name] :
       {std::pair<uint64_t, std::string>{GameData::playerProperty()->id, kRoleName}, {kAda, "Ada Brook"}}) {
    DupCharProto& member = members.mutable_char_info().all_char().Emplace();
    member.set_cid(id);
    member.set_name(name);
  }
  // The tab stands open when the notice comes, which lists the members at once.
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  player.Settle();
  server.Push(members);
  // The card of Ada, or nothing once she is not listed.
  const auto card = [this]() -> Ref<Node> {
    player.Settle();
    for (const auto& cell : Scene::FindComponents<MainTeamItemUI>()) {
      if (!cell->GetNode()->IsActiveInHierarchy()) continue;
      for (const auto& label : cell->GetNode()->GetComponentsInChildren<sp2dUILabel>()) {
        if (label->GetText() == "Ada Brook") return cell->GetNode();
      }
    }
    return nullptr;
  };
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const auto& label : card()->GetComponentsInChildren<sp2dUILabel>()) shown.push_back(label->GetText());
    return shown;
  };
  ASSERT_TRUE(card());
  EXPECT_THAT(player.Texts(), testing::Not(testing::Contains(kRoleName))) << "the player is not listed";

  Duplicate_NotifyCharLevRsp level;
  DupCharLevProto& lev = level.mutable_char_lev().all_lev().Emplace();
  lev.set_cid(kAda);
  lev.set_level(14);
  server.Push(level);
  EXPECT_THAT(texts(), testing::Contains("14"));

  Duplicate_NotifyCharHpRsp health;
  DupCharHpProto& hp = health.mutable_char_hp().all_hp().Emplace();
  hp.set_cid(kAda);
  hp.set_hp(300);
  hp.set_max_hp(1200);
  server.Push(health);
  EXPECT_FLOAT_EQ(card()->GetComponentInChildren<ProgressBar>()->Value(), 0.25f);

  Duplicate_NotifyCharDieRsp fall;
  DupCharDieProto& die = fall.mutable_char_die().all_die().Emplace();
  die.set_cid(kAda);
  die.set_die_flag(1);
  server.Push(fall);
  EXPECT_THAT(texts(), testing::Contains("Fallen"));

  Duplicate_NotifyCharOnlineRsp away;
  DupCharOnlineProto& online = away.mutable_char_online().all_online().Emplace();
  online.set_cid(kAda);
  online.set_online_flag(0);
  server.Push(away);
  EXPECT_THAT(texts(), testing::Contains("Offline"));
  EXPECT_THAT(texts(), testing::Not(testing::Contains("Fallen"))) << "offline says it all";

  Room_NotifyLeave left;
  left.set_cid(kAda);
  server.Push(left);
  EXPECT_FALSE(card()) << "gone from the run";
}

// The server may name the instance only once its map shows, as it does for the trial: the goal panel follows the
// reply at once.
JOURNEY(InTheBarrow, InstanceGoalPanelFollowsAnEnterReplyAfterTheMapShows) {
  constexpr int kTrial = 7200231;  // beat the rats, in the barrow's own map
  WalkIntoTheBarrow();
  const auto shown = [](const auto& panel) { return panel->GetNode()->IsActiveInHierarchy(); };
  Await("the barrow's bosses", [&] { return Scene::FindComponents<InstanceSceneBossKillUI>().Exists(shown); });
  Duplicate_EnterRsp named;
  named.set_retcode(0);
  named.set_duplicate_id(kTrial);
  server.Push(named);
  EXPECT_TRUE(Scene::FindComponents<InstanceSceneAllKillUI>().Exists(shown)) << "the trial's rats";
  EXPECT_FALSE(Scene::FindComponents<InstanceSceneBossKillUI>().Exists(shown)) << "the barrow's bosses";
  // The panel's help is offered in every kind of instance but one.
  const auto helpShown = [this] { return static_cast<bool>(player.Find("GoalHelp")); };
  EXPECT_TRUE(helpShown()) << "the trial's help";
  constexpr int kNoHelp = 7200239;
  ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = kNoHelp,
                                            .duplicateName = "The Drill",
                                            .duplicateType = 32,
                                            .duplicateConditionType = "2,Beat the rats"});
  named.set_duplicate_id(kNoHelp);
  server.Push(named);
  EXPECT_TRUE(Scene::FindComponents<InstanceSceneAllKillUI>().Exists(shown)) << "the drill's rats";
  EXPECT_FALSE(helpShown()) << "a kind without help";
}

JOURNEY(InTheBarrow, InstanceExitAreaAsksAndLeaves) {
  WalkIntoTheBarrow();
  WalkTo(kBarrowMap, kBarrowMouth);
  Await("the question", [&] { return player.Alert() == "Leave this instance?"; });
  player.Shot("instance_exit_asked");
  player.Tap("Exit");
  server.Expect<Duplicate_LeaveReq>();
  Await("the field", [] { return MapId() == kField && IsInWorld(); });
}

// Two entries a day, refreshed at five in the morning on the server's clock, kept across logins.
JOURNEY(InTheBarrow, InstanceEntriesRefreshAtTheRefreshHourAndNotBefore) {
  const auto left = [] { return InstanceMgr::Inst().GetInstanceByID(kBarrow)->leftTimes(); };
  EXPECT_EQ(left(), 2);
  WalkIntoTheBarrow();
  EXPECT_EQ(left(), 1);
  InstanceMgr::Inst().RequestInstanceLeave();
  Await("the field", [] { return MapId() == kField && IsInWorld(); });
  Jump(kOnTheRoad);
  WalkIntoTheBarrow();
  EXPECT_EQ(left(), 0);
  InstanceMgr::Inst().RequestInstanceLeave();
  Await("the field", [] { return MapId() == kField && IsInWorld(); });

  // None left: the server refuses, and the player stays in the field.
  Jump(kOnTheRoad);
  Jump(kFortGate);
  SayYesAtTheGate();
  Await("the refusal", [&] { return player.Alert() == "No entries are left today."; });
  EXPECT_FALSE(IsBusy());
  EXPECT_EQ(MapId(), kField);
  // Asked all the same, as a client that skipped its own count would, the server refuses as well.
  LetTimePass(4);
  Duplicate_EnterReq entry;
  entry.set_duplicate_id(kBarrow);
  GameNetWork::Inst().SendDataToLogicServer(entry);
  Await("the server's refusal", [&] { return player.Alert() == "No entries are left today."; });
  EXPECT_EQ(MapId(), kField);

  // Past midnight, before five: still none, after logging in again as well. The dates jump; the frames go on.
  const DateTime day = Clock::UtcNow().Date();
  Clock::Simulate(day.AddDays(1).AddMinutes(30));
  EnterAgainAs(Role());
  EXPECT_EQ(left(), 0) << "after midnight the refresh still waits for its hour";
  Clock::Simulate(day.AddDays(1).AddHours(5).AddMinutes(-1));
  RunSeconds(1);
  EXPECT_EQ(left(), 0) << "a minute before the hour";
  // The game master's clock moves the server's time on past the hour.
  ASSERT_EQ(GmVerbs::Run(server, *server.Peer(), "clock", {"0", "2"}), 0u);
  RunSeconds(1);
  EXPECT_EQ(left(), 2) << "the hour has come";
  EnterAgainAs(Role());
  EXPECT_EQ(left(), 2) << "and the server agrees";
}

}  // namespace
}  // namespace kelm
