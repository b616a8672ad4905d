#include <gmock/gmock.h>

#include "base/Format.h"
#include "combat/autofight/FightHelper.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Area.h"
#include "config/tables/Constant.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Monster.h"
#include "config/tables/Thing.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/sprites/PlainSprite.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampMgr.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/team/UITeamMgr.h"
#include "hud/gaintips/GainItemShowUI.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Bag.h"
#include "protocol/Instances.h"
#include "protocol/Missions.h"
#include "protocol/Progress.h"
#include "protocol/World.h"
#include "tests/support/BagRows.h"
#include "tests/support/Errors.h"
#include "tests/support/Walking.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Ride.h"
#include "world/actors/things/DropThings.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dMinimapActor.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

constexpr int kHerb = 260100001;
constexpr int kBoar = 150100001;
const Vec3 kRoad{70, 0, 60};

class ThingsInTown : public Walking {
 protected:
  // Gold that the sandbox knows nothing of.
  static CreaturesCreateData::Drop Gold(uint64_t id, DropType type, int age = 0) {
    CreaturesCreateData::Drop data;
    data.set_dropCid(id);
    data.set_posX(kRoad.x + 0.1f * static_cast<float>(id % 10));
    data.set_posZ(kRoad.z);
    data.set_dropType(static_cast<int>(type));
    data.set_dropTime(GameData::Inst().CurTime() - age);
    data.set_gold(5);
    return data;
  }
  Ref<DropThings> Lay(const CreaturesCreateData::Drop& data) {
    const Ref<DropThings> drop = things.CreateDropThings(data.dropCid());
    drop->SetNetDataThings(data);
    return drop;
  }
  Ref<NormalThings> Grow(Vec3 position) {
    const uint64_t id = world.AddCollectable(kHerb, position)->id;
    Await("the herb", [&] { return bool(things.FindThingsByServerID(id)); });
    return things.FindThingsByServerID(id);
  }

  // A held task that is to gather one of the herbs.
  static void HoldATaskThatWantsTheHerb() {
    auto row = New<TaskDataConfig>();
    row->id = 929001;
    const auto task = New<TaskItemData>();
    task->config = row;
    task->dynamicId = row->id;
    task->SetId(row->id);
    task->status(enumTaskStatus::HasGet);
    auto wants = New<TaskComplex>();
    wants->type_0 = 304;
    wants->param1_3 = kHerb;
    wants->finValue_2 = 1;
    wants->logic = TaskStatic::Inst().getCond(304, true);
    wants->data(task.Get());
    task->needConds.Add(wants);
    TaskMgr::Inst().GetDataDict(false).Add(task);
  }

  ThingsResourceMgr& things = ThingsResourceMgr::Inst();
};

TEST_F(ThingsInTown, AFishingSpotHasNoModelButIsOnTheMinimap) {
  const Row<ThingCollectConfig> row = ConfigMgr::GetThingCollectCfg(kHerb);
  row->type = static_cast<int>(CollectSkillType::Fishing);
  row->resource.clear();
  const Ref<NormalThings> spot = Grow(kRoad);
  EXPECT_TRUE(spot->GetMinimap()->sprite()->IsShown());
  EXPECT_EQ(spot->ThingName(), "") << "a fishing spot bears no name";
}

// A herb bears its name over it. Told again as a fishing spot, it lets go of the model that it had.
TEST_F(ThingsInTown, AnObjectToldAgainAsAFishingSpotLetsItsModelGo) {
  const auto spot = world.AddCollectable(kHerb, kRoad);
  ASSERT_TRUE(RunUntil(
      [&] {
        const Ref<NormalThings> thing = things.FindThingsByServerID(spot->id);
        return thing && thing->loadTransform();
      },
      5));
  const Ref<NormalThings> thing = things.FindThingsByServerID(spot->id);
  EXPECT_TRUE(thing->GetTopInfo()->visible());
  EXPECT_EQ(thing->ThingName(), "Moonpetal");
  const Row<ThingCollectConfig> row = ConfigMgr::GetThingCollectCfg(kHerb);
  row->type = static_cast<int>(CollectSkillType::Fishing);
  row->resource.clear();
  world.ShowAll();
  server.Settle();
  ASSERT_EQ(things.FindThingsByServerID(spot->id), thing);
  EXPECT_FALSE(thing->loadTransform());
  EXPECT_TRUE(thing->GetMinimap()->sprite()->IsShown());
}

// A rider gets off his mount to gather, and back on once the gathering is over.
TEST_F(ThingsInTown, ARiderGetsOffToGatherAndBackOnAfter) {
  GameData::playerProperty()->resRide = "Model/mount/horse";
  hero->GetRes()->UpdateData(false);
  const auto mounted = [&] {
    const Ref<Ride> mount = hero->GetRes()->getRide();
    return mount && mount->loadGameObject();
  };
  ASSERT_TRUE(RunUntil(mounted, 5));
  Grow(kRoad);
  StepTo(kRoad + kRight);
  ASSERT_TRUE(mounted());
  things.MainBtnCallback({}, MainBtnState::Click);
  ASSERT_EQ(hero->GetCurrentState(), enumActorState::COLLECT);
  EXPECT_FALSE(mounted());
  CollectNotify over;
  over.set_state(4);
  server.Push(over);
  EXPECT_TRUE(RunUntil(mounted, 1));
}

TEST_F(ThingsInTown, TheNearestDropsAreAskedForOnceAndTheRefusedOnesStay) {
  ConfigMgr::GetConstantConstantCfg(130100253)->constantdata = 3;
  server.Mute<PakcagePickupDropReq>();
  for (const uint64_t id : {504, 502, 505, 501, 503}) Lay(Gold(id, DropType::Alone));
  auto beyondReach = Gold(509, DropType::Alone);
  beyondReach.set_posX(kRoad.x + 2 * ThingsResourceMgr::PickArea());
  Lay(beyondReach);
  StepTo(kRoad);
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{501, 502, 503}));
  StepTo(kRoad);
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{504, 505}));
  StepTo(kRoad);
  EXPECT_EQ(server.Unexpected<PakcagePickupDropReq>(), 0) << "all are asked for already";
  // What has gone unanswered for a second is asked for again.
  LetTimePass(1.5f);
  StepTo(kRoad);
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{501, 502, 503}));

  PakcagePickupDropRet reply;
  reply.drop_list() = {501};
  reply.fail_list() = {502};
  server.Reply(reply);
  EXPECT_FALSE(things.FindDropThings(501));
  EXPECT_FALSE(things.FindDropThings(502)->hasSend);
}

TEST_F(ThingsInTown, ADropWaitsForItsOwnerItsProtectionAndThePause) {
  Lay(Gold(501, DropType::Private, 19));
  Lay(Gold(502, DropType::Private, 20));
  auto guarded = Gold(503, DropType::Private, 2);
  guarded.typeval_lst() = {hero->GetActorId()};
  guarded.set_init_protect(5000);
  Lay(guarded);
  Lay(Gold(504, DropType::Public));

  EXPECT_FALSE(things.VerifyPickUp(503));
  EXPECT_FALSE(things.VerifyPickUp(501));
  EXPECT_TRUE(things.VerifyPickUp(502));
  EXPECT_TRUE(things.VerifyPickUp(504));
  things.RequestPickupDrop({502});
  EXPECT_FALSE(things.VerifyPickUp(504));
  // The second refusal came too soon after the first to be explained.
  EXPECT_THAT(player.Alert(), HasSubstr("in 3 seconds"));
  LetTimePass(3);
  EXPECT_TRUE(things.VerifyPickUp(503));

  // Another's drop says how long it stays theirs.
  LetTimePass(3);
  Lay(Gold(505, DropType::Private, 5));
  EXPECT_FALSE(things.VerifyPickUp(505));
  EXPECT_EQ(player.Alert(), "That is someone else's for 15 more seconds.");

  // A protection no longer than the least that counts is none.
  auto brief = Gold(506, DropType::Private);
  brief.typeval_lst() = {hero->GetActorId()};
  brief.set_init_protect(ConfigMgr::GetConstantConstantCfg(130100197)->constantdata);
  Lay(brief);
  EXPECT_TRUE(things.VerifyPickUp(506));
}

// A drop that comes while the answer for another is awaited is asked for at once, also where it takes the place of a
// drop that has gone.
TEST_F(ThingsInTown, ADropThatComesWhileAnAnswerIsAwaitedIsAskedForAtOnce) {
  server.Mute<PakcagePickupDropReq>();
  Lay(Gold(501, DropType::Alone));
  StepTo(kRoad);
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{501}));
  Lay(Gold(502, DropType::Alone));
  StepTo(kRoad);
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{502}));
  PakcagePickupDropRet reply;
  reply.set_pickup_tick(GameData::Inst().CurMilliTime());
  reply.drop_list() = {501};
  server.Reply(reply);
  Lay(Gold(503, DropType::Alone));
  StepTo(kRoad);
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{503}));
}

// The pause before the next grab at a drop that is anyone's runs from the time of the server's answer.
TEST_F(ThingsInTown, ThePauseBeforeTheNextGrabRunsFromTheServersAnswer) {
  server.Mute<PakcagePickupDropReq>();
  Lay(Gold(504, DropType::Public));
  things.RequestPickupDrop({504});
  server.Expect<PakcagePickupDropReq>();
  EXPECT_FALSE(things.VerifyPickUp(504));
  LetTimePass(1);
  ASSERT_TRUE(things.VerifyPickUp(504));
  PakcagePickupDropRet reply;
  reply.set_pickup_tick(GameData::Inst().CurMilliTime());
  reply.fail_list() = {504};
  server.Reply(reply);
  EXPECT_FALSE(things.VerifyPickUp(504));
  LetTimePass(1);
  EXPECT_TRUE(things.VerifyPickUp(504));
}

// A fresh drop of a team, a camp or a guild is for its own members only.
TEST_F(ThingsInTown, AFreshDropIsForItsOwnTeamCampOrGuild) {
  UITeamMgr::Inst().TeamId = 31;
  GameData::playerProperty()->set_unionID(41);
  const auto camp = static_cast<uint64_t>(CampMgr::Inst().CampID());
  const struct {
    DropType type;
    uint64_t owner;
    bool mine;
  } cases[] = {{DropType::Team, 31, true},
               {DropType::Team, 32, false},
               {DropType::Camp, camp, true},
               {DropType::Camp, camp + 1, false},
               {DropType::Union, 41, true},
               {DropType::Union, 42, false},
               // A kind that this client does not know is nobody's.
               {static_cast<DropType>(9), 31, false}};
  uint64_t id = 600;
  for (const auto& each : cases) {
    auto drop = Gold(++id, each.type);
    drop.typeval_lst() = {each.owner};
    Lay(drop);
    EXPECT_EQ(things.VerifyPickUp(id), each.mine) << static_cast<int>(each.type) << " of " << each.owner;
    LetTimePass(3);
  }

  // The server may hand another team's drop over to everybody.
  PackageDropTypeUpdateRsp handed;
  handed.set_drop_cid(602);
  handed.set_drop_type(static_cast<int>(DropType::Alone));
  server.Push(handed);
  EXPECT_TRUE(things.VerifyPickUp(602));
}

// A piece of equipment lies there with its name like any item; only a prize shows on the minimap.
TEST_F(ThingsInTown, APieceOfEquipmentLiesThereAndOnlyAPrizeIsOnTheMinimap) {
  auto piece = Gold(701, DropType::Public);
  piece.set_gold(0);
  piece.mutable_item().set_item_id(BagRows::kIronSword);
  piece.mutable_item().set_item_num(1);
  const Ref<DropThings> sword = Lay(piece);
  EXPECT_EQ(sword->configID, BagRows::kIronSword);
  const Ref<DropThings> gold = Lay(Gold(702, DropType::Public));
  EXPECT_FALSE(gold->GetMinimap()->sprite() && gold->GetMinimap()->sprite()->IsShown());
  ConfigMgr::GetItemItemCfg(ThingsResourceMgr::GoldID)->subType = 701;
  const Ref<DropThings> prize = Lay(Gold(703, DropType::Public));
  EXPECT_TRUE(prize->GetMinimap()->sprite()->IsShown());
}

// A full bag refuses an item with a word, and gold is picked up all the same.
TEST_F(ThingsInTown, AFullBagRefusesAnItemButNotGold) {
  auto loose = Gold(700, DropType::Public);
  loose.set_gold(0);
  loose.mutable_item().set_item_id(BagRows::kIronSword);
  loose.mutable_item().set_item_num(1);
  Lay(loose);
  EXPECT_TRUE(things.VerifyPickUp(700)) << "while there is room";
  PackageLabelInfoRet grids;
  grids.set_init_all_grid(BagMgr::Inst().curGridCount());
  grids.set_expand_grid(0);
  server.Push(grids);
  ASSERT_TRUE(BagMgr::Inst().IsFull());
  auto piece = Gold(701, DropType::Public);
  piece.set_gold(0);
  piece.mutable_item().set_item_id(BagRows::kIronSword);
  piece.mutable_item().set_item_num(1);
  Lay(piece);
  Lay(Gold(702, DropType::Public));
  EXPECT_TRUE(things.VerifyPickUp(702));
  EXPECT_FALSE(things.VerifyPickUp(701));
  EXPECT_EQ(player.Alert(), "Your bag is full.");
}

// What is picked up flies to the bag as its icon; a refused reply leaves the drop lying.
TEST_F(ThingsInTown, APickedUpItemFliesToTheBagAsItsIcon) {
  server.Mute<PakcagePickupDropReq>();
  auto piece = Gold(701, DropType::Alone);
  piece.set_gold(0);
  piece.mutable_item().set_item_id(BagRows::kIronSword);
  piece.mutable_item().set_item_num(1);
  Lay(piece);
  StepTo(kRoad);
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{701}));

  const auto flights = [&] {
    List<std::string> icons;
    const Ref<Node> bag = player.Find("GainItem");
    if (!bag) return icons;
    for (const Ref<GainItemShowUI>& flight : bag->GetComponentsInChildren<GainItemShowUI>()) {
      icons.Add(flight->GetNode()->GetComponentInChildren<Sprite>()->SpriteName());
    }
    return icons;
  };
  PakcagePickupDropRet refused;
  refused.set_retcode(static_cast<uint32_t>(ERetCode::RET_FAIL));
  refused.drop_list() = {701};
  server.Reply(refused);
  EXPECT_TRUE(things.FindDropThings(701));
  EXPECT_TRUE(flights().IsEmpty());

  PakcagePickupDropRet reply;
  reply.drop_list() = {701};
  server.Reply(reply);
  EXPECT_FALSE(things.FindDropThings(701));
  // Once at once, and once more as the queue of gains lets it go.
  EXPECT_EQ(flights(), (List<std::string>{"equip_sword", "equip_sword"}));

  // An item that is no equipment flies as its own icon.
  constexpr int kMoonpetal = 180102002;
  auto petal = Gold(702, DropType::Alone);
  petal.set_gold(0);
  petal.mutable_item().set_item_id(kMoonpetal);
  petal.mutable_item().set_item_num(1);
  Lay(petal);
  LetTimePass(1);
  StepTo(kRoad);
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{702}));
  reply.drop_list() = {702};
  server.Reply(reply);
  EXPECT_TRUE(flights().Contains(ConfigMgr::GetItemItemCfg(kMoonpetal)->icon));
}

// Of what lies on the ground, only a prize has a mark on the minimap.
TEST_F(ThingsInTown, OnlyAPrizeLyingThereIsMarkedOnTheMinimap) {
  constexpr int kPrize = 701;
  const auto mark = [](const Ref<DropThings>& drop) {
    drop->GetMinimap()->Update(drop);
    const Ref<PlainSprite> sprite = drop->GetMinimap()->gameObject()->GetComponent<PlainSprite>();
    return sprite->IsEnabled() ? sprite->SpriteName() : "";
  };
  auto data = Gold(501, DropType::Alone);
  data.set_gold(0);
  data.mutable_item().set_item_id(7);
  const struct {
    int subType;
    const char* shown;
  } cases[] = {{kPrize, "ditu_biaos16"}, {kPrize + 1, ""}};
  for (const auto& [subType, shown] : cases) {
    ConfigMgr::Inst().ItemItem.Put({.id = 7, .name = "Pearl", .subType = subType, .dropPath = "drop/bag"});
    EXPECT_EQ(mark(Lay(data)), shown) << subType;
    ASSERT_TRUE(things.RemoveThingsByServerID(501));
  }
  EXPECT_EQ(mark(Lay(Gold(502, DropType::Alone))), "") << "gold";
}

TEST_F(ThingsInTown, ADropOfAnyQualityCanLieThereButNotOneOfNoItem) {
  // The bad drop is made from what the gold before it leaves behind.
  Lay(Gold(500, DropType::Alone));
  ASSERT_TRUE(things.RemoveThingsByServerID(500));
  auto data = Gold(501, DropType::Alone);
  data.set_gold(0);
  data.mutable_item().set_item_id(7);
  EXPECT_FALSE(Lay(data)->VerifyPickUp());
  EXPECT_TRUE(Logged("No drop 7"));

  // A precious one glows by its quality and shows its plate; the glow of the last drop does not stay on the next. Its
  // name takes the colour of its quality.
  const struct {
    int quality;
    const char* glow;
    const char* name;
  } glows[] = {{4, "Effect/UI/New/efx140003", "[b36cda]Pearl[-]"},
               {3, "", "[5f9dd4]Pearl[-]"},
               {6, "Effect/UI/New/efx140005", "[fc5858]Pearl[-]"},
               {7, "", nullptr}};
  for (const auto& [quality, glow, name] : glows) {
    ConfigMgr::Inst().ItemItem.Put({.id = 7, .name = "Pearl", .itemQuality = quality, .dropPath = "drop/bag"});
    const Ref<DropThings> drop = Lay(data);
    ASSERT_TRUE(RunUntil([&] { return bool(drop->loadGameObject()); }));
    EXPECT_EQ(drop->loadPath(), "Scene/drop/bag");
    if (name) EXPECT_EQ(drop->ThingName(), name);
    EXPECT_EQ(drop->GetTopInfo()->visible(), quality > 3) << quality;
    std::string shown;
    for (int i = 0; const Ref<DisplayObject> child = drop->GetChildAt(i); ++i) {
      if (child->loadPath().starts_with("Effect/UI/New/")) shown = child->loadPath();
    }
    EXPECT_EQ(shown, glow) << quality;
    EXPECT_TRUE(drop->VerifyPickUp()) << "outside an automatic fight, every quality is picked up";
  }

  // What a player lost lies there as a lost purse, whatever it is.
  data.set_dropCid(502);
  data.set_pk_flag(1);
  EXPECT_EQ(Lay(data)->loadPath(), "Scene/drop/drop_player");
}

// In an automatic fight only what is at least of the chosen quality is picked up; gold and a task's item always are.
TEST_F(ThingsInTown, AnAutomaticFightPicksUpOnlyWhatIsGoodEnough) {
  constexpr int kTaskItem = 3;
  SettingData::Inst().pickupItemLevel = 4;
  auto data = Gold(801, DropType::Alone);
  data.set_gold(0);
  data.mutable_item().set_item_id(7);
  ConfigMgr::Inst().ItemItem.Put({.id = 7, .name = "Pearl", .itemQuality = 3, .dropPath = "drop/bag"});
  EXPECT_TRUE(Lay(data)->VerifyPickUp()) << "outside the fight";

  FightHelper::Inst().AutoFightIntelligence(0);
  ASSERT_TRUE(FightHelper::Inst().InIntelligenceFight());
  const struct {
    int type, quality;
    bool picked;
  } items[] = {{1, 3, false}, {1, 4, true}, {1, 5, true}, {kTaskItem, 1, true}};
  for (const auto& [type, quality, picked] : items) {
    ConfigMgr::Inst().ItemItem.Put(
        {.id = 7, .name = "Pearl", .itemType = type, .itemQuality = quality, .dropPath = "drop/bag"});
    EXPECT_EQ(Lay(data)->VerifyPickUp(), picked) << type << " of quality " << quality;
  }
  EXPECT_TRUE(Lay(Gold(802, DropType::Alone))->VerifyPickUp());

  auto piece = Gold(803, DropType::Alone);
  piece.set_gold(0);
  piece.mutable_item().set_item_id(BagRows::kIronSword);
  piece.mutable_item().set_item_num(1);
  for (const auto& [quality, picked] : {std::pair{3, false}, {4, true}}) {
    ConfigMgr::GetEquipEquipCfg(BagRows::kIronSword)->quality = quality;
    EXPECT_EQ(Lay(piece)->VerifyPickUp(), picked) << "equipment of quality " << quality;
  }
  FightHelper::Inst().StopPlayerAutoFight();
}

// The button offered is the herb's kind, with a progress as long as the herb's row says.
TEST_F(ThingsInTown, TheNearerHerbIsOfferedAndNoneOutOfReach) {
  ConfigMgr::GetThingCollectCfg(kHerb)->readTime = 3500;
  const Ref<NormalThings> west = Grow(kRoad);
  const Ref<NormalThings> east = Grow(kRoad + Vec3(2, 0, 0));
  StepTo(kRoad);
  EXPECT_EQ(things.normalTempID, west->GetActorId());
  const Ptr<MainBtnTipsParam> offer = MainTipsMgr::Inst().mainBtnTipsParam();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->btnType, 570120000 + static_cast<int>(CollectSkillType::Medicinal));
  EXPECT_EQ(offer->uid, west->GetActorId());
  EXPECT_FLOAT_EQ(offer->ProgressTime(), 3.5f);
  StepTo(kRoad + Vec3(1.5f, 0, 0));
  EXPECT_EQ(things.normalTempID, east->GetActorId());
  EXPECT_EQ(MainTipsMgr::Inst().mainBtnTipsParam()->uid, east->GetActorId()) << "the west herb's offer is gone";
  StepTo(kRoad + Vec3(6, 0, 0));
  EXPECT_EQ(things.normalTempID, 0u);
  EXPECT_EQ(MainTipsMgr::Inst().btnId(), 0);
}

// A task's walk to a collectable heads for the nearest of its kind, and passes over a farther one even when that one
// has been set up anew.
TEST_F(ThingsInTown, TheWalkToACollectableHeadsForTheNearest) {
  StepTo(kRoad);
  const Ref<NormalThings> far = Grow(kRoad + Vec3(5, 0, 0));
  const Ref<NormalThings> near = Grow(kRoad + Vec3(2, 0, 0));
  RunFrames(2);
  EXPECT_EQ(things.GetNearestItemID(kHerb), near);
  near->serverRefresh = false;
  EXPECT_EQ(things.GetNearestItemID(kHerb), near) << "the nearest of all comes first";
  EXPECT_FALSE(things.GetNearestItemID(kHerb + 1));
}

// A herb chosen from afar is walked to, and the camera swings round behind the walk as behind any other.
TEST_F(ThingsInTown, AHerbChosenFromAfarIsWalkedToWithTheCameraBehind) {
  const auto looks = [](Vec3 way) { return Dot(SceneCameraMgr::Inst().camera()->GetNode()->Forward(), way) > 0.9f; };
  StepTo(kRoad);
  ASSERT_TRUE(looks(kForward));
  const Ref<NormalThings> herb = Grow(kRoad + Vec3(-25, 0, 0));
  herb->Selected(true);
  ASSERT_TRUE(moves.GetMove(hero));
  RunSeconds(3.5f);
  EXPECT_TRUE(looks(-kRight)) << "behind the player walking west";
}

// A herb is walked to only when chosen with a walk, and only while it is in sight.
TEST_F(ThingsInTown, AHerbIsWalkedToOnlyWhenAskedAndInSight) {
  StepTo(kRoad);
  const Ref<NormalThings> herb = Grow(kRoad + Vec3(-8, 0, 0));
  const struct {
    bool walk, shown, walks;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("walk {0}, shown {1}", c.walk, c.shown));
    herb->set_visible(c.shown);
    herb->Selected(c.walk);
    EXPECT_EQ(bool(moves.GetMove(hero)), c.walks);
    moves.StopMove(hero, true, true, false);
  }
  herb->set_visible(true);
}

// Objects that come into view have a player who stands still look again at where he stands. One whom the server
// has set down on the farm meanwhile sees the farm's banner then; and as that look offers no instance, a walk on the
// farm afterwards, which is no entry into it, offers none either.
TEST_F(ThingsInTown, ObjectsComingIntoViewHaveAStandingPlayerLookWhereHeIs) {
  constexpr int kMillFarm = 240100003;
  ConfigMgr::GetAreaAreaCfg(kMillFarm)->showType = 1;
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = 7299901, .groupID = 7200301, .trigEntry = Format("{0}", kMillFarm), .dupTimes = -1});
  InstanceMgr::Inst().InitArea();
  const Vec3 farm{30, hero->GetPosition().y, 41};
  ActorPosUpDate setDown;
  setDown.set_cid(world.PlayerId());
  setDown.set_currentPos(ToMessage(farm));
  setDown.set_currentDir(ToMessage(kRight));
  server.Push(setDown);
  player.Settle();
  ASSERT_FALSE(player.Sees("Mill Farm"));
  server.Mute<Duplicate_EnterReq>();

  Grow(farm + kRight * 2.f);
  RunFrames();
  EXPECT_TRUE(player.Sees("Mill Farm"));
  ASSERT_TRUE(moves.Map_Search(farm + kForward * 3.f, hero));
  ASSERT_TRUE(ComesToRest(hero));
  EXPECT_EQ(server.Unexpected<Duplicate_EnterReq>(), 0);
  EXPECT_EQ(player.Alert(), "");
}

// Of two objects that a held task wants, the nearer is offered; once its gathering has begun, the other one is.
TEST_F(ThingsInTown, TheNearerObjectThatATaskWantsIsOffered) {
  constexpr int kTaskObject = 2;
  ConfigMgr::GetThingCollectCfg(kHerb)->masterType = kTaskObject;
  HoldATaskThatWantsTheHerb();

  const Ref<NormalThings> near = Grow(kRoad + Vec3(1, 0, 0));
  const Ref<NormalThings> far = Grow(kRoad + Vec3(2.5f, 0, 0));
  StepTo(kRoad);
  RunFrames(2);
  StepTo(kRoad);
  EXPECT_EQ(things.normalTempID, near->GetActorId());
  near->serverRefresh = false;
  StepTo(kRoad);
  EXPECT_EQ(things.normalTempID, far->GetActorId());
  TaskMgr::Inst().GetDataDict(false).Clear(true);
}

// An object for tasks bears its name only while a held task wants it; the task list, when it comes, names those
// already standing.
TEST_F(ThingsInTown, AnObjectForTasksIsNamedOnceTheTaskListWantsIt) {
  constexpr int kTaskObject = 2;
  ConfigMgr::GetThingCollectCfg(kHerb)->masterType = kTaskObject;
  const Ref<NormalThings> herb = Grow(kRoad);
  EXPECT_EQ(herb->ThingName(), "");
  StepTo(kRoad);
  EXPECT_EQ(things.normalTempID, 0u) << "nor is it offered for gathering";
  HoldATaskThatWantsTheHerb();
  TaskMgr::Inst().ApplyList(GCQueryMissionListRsp{});
  EXPECT_EQ(herb->ThingName(), "Moonpetal");
  const Ptr<sp2dTopInfo> plate = herb->GetTopInfo();
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(plate->view()); }, 1));
  EXPECT_EQ(plate->view()->nameObj->GetText(), "Moonpetal") << "and its plate says so";
  TaskMgr::Inst().GetDataDict(false).Clear(true);
}

// While gathering is shut, a herb offers nothing, and the offer it had before is withdrawn at the next step.
TEST_F(ThingsInTown, WhileGatheringIsShutAHerbsOfferIsWithdrawn) {
  constexpr int kLifeSkills = 640115001;
  Grow(kRoad);
  StepTo(kRoad);
  ASSERT_EQ(MainTipsMgr::Inst().btnId(), 570120000 + static_cast<int>(CollectSkillType::Medicinal));
  GameData::Inst().unlockData.Remove(kLifeSkills);
  StepTo(kRoad + Vec3(0.5f, 0, 0));
  EXPECT_EQ(MainTipsMgr::Inst().btnId(), 0);
  GameData::Inst().unlockData.Add(kLifeSkills);
}

// A dead player is offered nothing to gather and picks nothing up; once it lives again, it is and does.
TEST_F(ThingsInTown, ADeadPlayerIsOfferedNothingToGather) {
  server.Mute<PakcagePickupDropReq>();
  hero->ToDead();
  StepTo(kRoad);
  const Ref<NormalThings> herb = Grow(kRoad + kRight);
  Lay(Gold(501, DropType::Alone));
  StepTo(kRoad);
  EXPECT_EQ(MainTipsMgr::Inst().btnId(), 0);
  EXPECT_EQ(server.Unexpected<PakcagePickupDropReq>(), 0) << "nor picks anything up";
  hero->ToReLive();
  StepTo(kRoad);
  EXPECT_EQ(things.normalTempID, herb->GetActorId());
  EXPECT_EQ(server.Expect<PakcagePickupDropReq>().dropLst(), (List<uint64_t>{501}));
}

TEST_F(ThingsInTown, GatheringEndsWhenBrokenOffOrRefused) {
  const Ref<NormalThings> herb = Grow(kRoad);
  StepTo(kRoad + kRight);
  things.MainBtnCallback({}, MainBtnState::Click);
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::COLLECT);
  EXPECT_EQ(server.Expect<CollectOperateReq>().collect_cid(), herb->serverID);
  things.MainBtnCallback({}, MainBtnState::Break);
  EXPECT_EQ(server.Expect<CollectBreakOperate>().object_cid(), herb->serverID);
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);
  LetTimePass(3);
  ASSERT_TRUE(herb);

  server.Mute<CollectOperateReq>();
  things.MainBtnCallback({}, MainBtnState::Click);
  server.Expect<CollectOperateReq>();
  server.Reply<CollectOperateRsp>(ERetCode::RET_DEPUTY_LACK_ENERGY);
  EXPECT_THAT(player.Alert(), HasSubstr("too tired"));
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);

  // A herb that takes no time is done with at a tap, and nothing is asked.
  ConfigMgr::GetThingCollectCfg(kHerb)->readTime = 0;
  LetTimePass(3);
  StepTo(kRoad + kRight);
  server.ForgetRequests();
  things.MainBtnCallback({}, MainBtnState::Click);
  EXPECT_EQ(server.Unexpected<CollectOperateReq>(), 0);
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);
}

// While the player may not act, as while a plot plays, a tap on the button gathers nothing.
TEST_F(ThingsInTown, WhileAPlotPlaysATapGathersNothing) {
  Grow(kRoad);
  StepTo(kRoad + kRight);
  PlotTimeLine::IsRun = true;
  things.MainBtnCallback({}, MainBtnState::Click);
  PlotTimeLine::IsRun = false;
  server.Settle();
  EXPECT_EQ(server.Unexpected<CollectOperateReq>(), 0);
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);
  things.MainBtnCallback({}, MainBtnState::Click);
  server.Expect<CollectOperateReq>();
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::COLLECT);
}

// A thing that a task put down, which the server does not know, is reported once its gathering is done, not before
// and not when broken off.
TEST_F(ThingsInTown, AThingOfATaskIsReportedOnceGathered) {
  const Ref<NormalThings> thing = things.CreateNormalThings(0);
  thing->SetNetDataThings(kHerb, kRoad);
  StepTo(kRoad + kRight);
  things.MainBtnCallback({}, MainBtnState::Click);
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::COLLECT);
  things.MainBtnCallback({}, MainBtnState::Break);
  server.Settle();
  EXPECT_EQ(server.Unexpected<CollectSpecialReq>(), 0);
  things.MainBtnCallback({}, MainBtnState::Click);
  things.MainBtnCallback({}, MainBtnState::Complete);
  const CollectSpecialReq done = server.Expect<CollectSpecialReq>();
  EXPECT_EQ(done.type(), 1u);
  EXPECT_EQ(done.configId(), static_cast<uint32_t>(kHerb));
}

// The player works at each kind as its trade wants, and a miner's dust rises about it while it digs.
TEST_F(ThingsInTown, EachKindOfResourceIsWorkedItsOwnWay) {
  const auto dust = [] {
    return EffectMgr::Inst().GetListUI<Effect>().Where(
        [](const Ref<Effect>& effect) { return effect->loadPath() == "Effect/Player/Common/exf110013"; });
  };
  const auto sparkles = [] {
    int count = 0;
    for (const Ref<Effect>& effect : EffectMgr::Inst().GetListUI<Effect>()) {
      if (effect->loadPath() == "Effect/Task/efx990010") ++count;
    }
    return count;
  };
  const struct {
    CollectSkillType kind;
    enumActorState work;
    int dust;
    int sparkle;  // on the resource itself, but for a fishing spot
  } kinds[] = {{CollectSkillType::Medicinal, enumActorState::COLLECT, 0, 1},
               {CollectSkillType::Mining, enumActorState::DIG, 1, 1},
               {CollectSkillType::Fishing, enumActorState::FISH, 0, 0}};
  const Row<ThingCollectConfig> row = ConfigMgr::GetThingCollectCfg(kHerb);
  for (const auto& each : kinds) {
    SCOPED_TRACE(static_cast<int>(each.kind));
    row->type = static_cast<int>(each.kind);
    const Ref<NormalThings> spot = Grow(kRoad);
    StepTo(kRoad + kRight);
    things.MainBtnCallback({}, MainBtnState::Click);
    EXPECT_EQ(hero->GetCurrentState(), each.work);
    EXPECT_EQ(dust().Count(), each.dust);
    EXPECT_EQ(sparkles(), each.sparkle);
    EXPECT_LT(GroundDistance(hero->GetPosition() + hero->GetForwad(), spot->GetPosition()), 0.2f)
        << "the player faces its work";
    server.Expect<CollectOperateReq>();

    // The server's word that the work is over stops the player and settles the dust.
    CollectNotify over;
    over.set_state(4);
    server.Push(over);
    EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);
    EXPECT_TRUE(dust().IsEmpty());
    EXPECT_EQ(sparkles(), 0);
    world.Remove(world.All(SandboxCreature::Kind::Collectable).Last());
    server.Settle();
    LetTimePass(3);
  }
}

// After one gathering the next is offered at once, as long as the resource is still there.
TEST_F(ThingsInTown, OneGatheringLeadsToTheNextWhileTheResourceLasts) {
  const Ref<NormalThings> herb = Grow(kRoad);
  StepTo(kRoad + kRight);
  things.MainBtnCallback({}, MainBtnState::Click);
  server.Expect<CollectOperateReq>();
  CollectNotify one;
  one.set_state(2);
  server.Push(one);
  EXPECT_EQ(things.normalTempID, herb->GetActorId());
  EXPECT_EQ(hero->GetCurrentState(), enumActorState::IDLE);
  constexpr int kGatherButton = 570120000 + static_cast<int>(CollectSkillType::Medicinal);
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(kGatherButton));
  // Once the server says that the resource is spent, the offer goes.
  CollectNotify over;
  over.set_state(4);
  server.Push(over);
  EXPECT_EQ(things.normalTempID, 0u);
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(kGatherButton));
}

// A herb that comes up beside the player is offered at once, and one that goes takes its offer with it.
TEST_F(ThingsInTown, AHerbThatComesUpBesideThePlayerIsOfferedAtOnce) {
  StepTo(kRoad);
  const auto herb = world.AddCollectable(kHerb, kRoad + kRight);
  Await("the herb", [&] { return bool(things.FindThingsByServerID(herb->id)); });
  const int gathering = 570120000 + static_cast<int>(CollectSkillType::Medicinal);
  EXPECT_TRUE(MainTipsMgr::Inst().IsQueued(gathering));
  world.Remove(herb);
  server.Settle();
  EXPECT_FALSE(MainTipsMgr::Inst().IsQueued(gathering));
}

// A monster whose death the server tells leaves its body to be skinned where it fell.
TEST_F(ThingsInTown, AMonsterToldDeadLeavesItsBodyToSkin) {
  ConfigMgr::GetMonsterMonsterCfg(kBoar)->skinLink = kHerb;
  ConfigMgr::GetThingCollectCfg(kHerb)->name = "Boar hide";
  const auto creature = world.AddMonster(kBoar, kRoad);
  Meet(creature);
  world.SetHealth(creature, 0);
  server.Settle();
  const Ref<NormalThings> body = things.FindThingsByServerID(creature->id);
  ASSERT_TRUE(body);
  EXPECT_LT(GroundDistance(body->GetPosition(), kRoad), 0.1f);
  // It bears the name of its row, and beside it the player is offered to skin it.
  EXPECT_EQ(body->ThingName(), "Boar hide");
  EXPECT_TRUE(body->GetTopInfo()->visible());
  StepTo(kRoad + kRight);
  EXPECT_EQ(MainTipsMgr::Inst().btnId(), 570120000 + static_cast<int>(CollectSkillType::Peeling));
  EXPECT_EQ(things.normalTempID, body->GetActorId());
}

TEST_F(ThingsInTown, ACorpseIsOneCollectableHoweverOftenItsDeathIsTold) {
  ConfigMgr::GetMonsterMonsterCfg(kBoar)->skinLink = kHerb;
  const auto creature = world.AddMonster(kBoar, kRoad);
  const Ref<Actor> boar = Meet(creature);
  things.AddMonsterItem(boar);
  const int parts = things.FindThingsByServerID(creature->id)->childCount();
  things.AddMonsterItem(boar);
  RunFrames(2);
  ASSERT_EQ(things.NormalThingsList().Count(), 1);
  int marks = 0;
  for (const Ref<Effect>& effect : EffectMgr::Inst().GetListUI<Effect>()) {
    if (effect->loadPath() == "Effect/UI/New/efx110007") ++marks;
  }
  EXPECT_EQ(marks, 1) << "the corpse is marked once";
  EXPECT_EQ(things.FindThingsByServerID(creature->id)->childCount(), parts);

  world.Remove(creature);
  server.Settle();
  EXPECT_TRUE(things.NormalThingsList().IsEmpty());
}

}  // namespace
}  // namespace kelm
