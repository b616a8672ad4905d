#include "base/Format.h"
#include "combat/ActorSkill.h"
#include "combat/GameHelper.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/controls/SkillScopeProjector.h"
#include "combat/effects/VisionField.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillMgr.h"
#include "combat/targets/TargetLock.h"
#include "combat/targets/TargetSearch.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Skill.h"
#include "core/events/GameEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/scene/Random.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/pk/PkMode.h"
#include "features/settings/SettingData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxCombat.h"
#include "tests/combat/skills/CastTest.h"
#include "tests/support/Near.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"
#include "world/actors/RedPlayerData.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/LayerStatic.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using Targets = CastTest;
using AutoFight = CastTest;
using Actors = TargetSearch::Actors;
using enum GameHelper::RelationType;

constexpr int kBoar = 150100001;
constexpr int kWolf = 150100002;
constexpr int kStrike = 290000111;

// The rectangle by its corners: a point is inside if it is ahead of each along the edge that leaves it.
bool InRectangle(Vec3 offset, Vec3 direction, float halfWidth, float halfLength) {
  const float diagonal = std::hypot(halfWidth, halfLength);
  const float opening = std::asin(halfWidth / diagonal) * kRadToDeg;
  List<Vec3> corners;
  for (const float turn : {-opening, opening, 180 - opening, opening - 180}) {
    corners.Add(HeadingDirection(HeadingOf(direction) + turn) * diagonal);
  }
  for (int i = 0; i < 4; ++i) {
    if (Dot(offset - corners[i], corners[(i + 1) % 4] - corners[i]) < 0) return false;
  }
  return true;
}

TEST_F(Targets, ShapesAgreeWithBruteForceOnRandomCrowds) {
  constexpr auto kMonsters = enumSceneSpriteType::MONSTER;
  for (int i = 0; i < 23; ++i) world.AddMonster(kBoar, start);
  AddBoar(kZero)->ToDead();
  const Actors crowd = ActorMgr::Inst().GetActorList(kMonsters);
  crowd.First()->set_visible(false);  // Only hidden NPCs are passed over, never a hidden monster.
  const TargetSearch& search = *ActorMgr::Inst().mTargetSearch;
  const auto somewhere = [] {
    return Vec3(Random::Range(52.f, 68.f), Random::Range(0.f, 9.f), Random::Range(36.f, 52.f));
  };

  Random::Seed(7);
  int found = 0;
  for (int round = 0; round < 200; ++round) {
    for (const Ref<Actor>& actor : crowd) actor->SetPosition(somewhere());
    const Vec3 origin = somewhere();
    const Vec3 direction = somewhere() - origin;
    const float reach = Random::Range(0.f, 12.f);
    const float width = Random::Range(0.f, 8.f);
    const float angle = Random::Range(1.f, 359.f);
    const int most = Random::Range(-1, 6);

    const auto expected = [&](auto isInside) {
      const auto offset = [&](const Ref<Actor>& actor) { return Flat(actor->GetPosition() - origin); };
      Actors inside =
          crowd.Where([&](const Ref<Actor>& one) { return !one->IsDead() && isInside(offset(one), one->GetRadius()); });
      inside.Sort([&](const Ref<Actor>& a, const Ref<Actor>& b) { return Length(offset(a)) < Length(offset(b)); });
      if (most > 0) inside.Resize(std::min(most, inside.Count()));
      found += inside.Count();
      return IdsOf(inside);
    };
    const auto circle = [&](Vec3 offset, float radius) { return Length(offset) <= reach + radius; };
    const auto box = [&](Vec3 offset, float radius) {
      return InRectangle(offset, direction, width / 2 + radius, reach / 2 + radius);
    };
    const auto sector = [&](Vec3 offset, float radius) {
      return circle(offset, radius) && Angle(offset, Flat(direction)) <= std::min(angle, 360 - angle) / 2;
    };
    const auto sectorOrApex = [&](Vec3 offset, float radius) {
      return sector(offset, radius) || Length(offset) < radius;
    };

    ASSERT_EQ(IdsOf(search.Search(kMonsters, origin, reach, most)), expected(circle));
    ASSERT_EQ(IdsOf(search.Search(true, origin, -reach, most)), expected(circle));
    ASSERT_EQ(IdsOf(search.SearchRect(kMonsters, origin, direction, width, reach, most)), expected(box));
    ASSERT_EQ(IdsOf(search.SearchRect(false, origin, direction, width, reach, most)), expected(box));
    ASSERT_EQ(IdsOf(search.SearchSector(kMonsters, origin, direction, reach, angle, most)), expected(sector));
    ASSERT_EQ(IdsOf(search.SearchSector(false, origin, direction, reach, angle, most)), expected(sectorOrApex));
  }
  EXPECT_GT(found, 1000);
  EXPECT_EQ(search.SearchDead(kMonsters, start, 50, 0).Count(), 1);
}

// The edges of a sector belong to it: a half circle takes those abreast of its apex on either side.
TEST_F(Targets, AHalfCircleTakesThoseAbreastOfItsApex) {
  const Ref<Actor> left = AddBoar({-3, 0, 0});
  const Ref<Actor> right = AddBoar({3, 0, 0});
  const Ref<Actor> ahead = AddBoar({0, 0, 3});
  AddBoar({0, 0, -3});
  const TargetSearch& search = *ActorMgr::Inst().mTargetSearch;
  EXPECT_THAT(IdsOf(search.SearchSector(enumSceneSpriteType::MONSTER, start, kForward, 5, 180, 0)),
              testing::UnorderedElementsAreArray(IdsOf({left, right, ahead})));
}

TEST_F(Targets, PlayersAreEnemiesByMapLevelAndMode) {
  const Ref<Actor> other = AddPlayer({2, 0, 0});
  Property& mine = *Me()->GetProperty();
  Property& theirs = *other->GetProperty();
  mine.set_campID(1);
  mine.SetAttr(PlayerAttr::P_LEVEL, 30);

  struct Case {
    int mapPk;
    int level;
    PkMode mode;
    int camp;
    int kills;
    GameHelper::RelationType relation;
  };
  for (const Case& test : {Case{1, 30, PkMode::Camp, 2, 0, Enemy},
                           {1, 30, PkMode::Camp, 0, 0, Friendly},
                           {0, 30, PkMode::Camp, 2, 0, Friendly},
                           {1, 19, PkMode::Kill, 2, 0, Friendly},
                           {1, 20, PkMode::Kill, 1, 0, Enemy},
                           {1, 30, PkMode::GoodAndEvil, 2, 0, Friendly},
                           {1, 30, PkMode::GoodAndEvil, 1, 5, Enemy},
                           {1, 30, PkMode::Peace, 2, 5, Friendly},
                           {1, 30, PkMode::None, 2, 0, Ignore},
                           {1, 30, PkMode::Kill, 3, 0, Ignore}}) {
    SceneMgr::Inst().mapConfig->mapPk = test.mapPk;
    mine.pkModeId = static_cast<uint32_t>(test.mode);
    theirs.SetAttr(PlayerAttr::P_LEVEL, test.level);
    theirs.set_campID(test.camp);
    theirs.pkKillingValue = test.kills;
    EXPECT_EQ(GameHelper::Relation(Me(), other), test.relation) << mine.pkModeId << " against camp " << test.camp;
    EXPECT_EQ(GameHelper::Relation(Me(), Me()), Friendly) << "whatever the mode, the player is its own friend";
  }

  // In the ring and in a duel the rival is there to be fought, in peace, below the level of player killing and on a
  // map without it; in another instance the rules above hold.
  mine.pkModeId = static_cast<uint32_t>(PkMode::Peace);
  mine.SetAttr(PlayerAttr::P_LEVEL, 5);
  theirs.SetAttr(PlayerAttr::P_LEVEL, 5);
  theirs.set_campID(1);
  const Row<MapMapConfig> field = SceneMgr::Inst().mapConfig;
  SceneMgr::Inst().mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 7400199, .mapInitScript = "DuplicateScene"});
  constexpr int kBout = 7400299;
  for (const auto& [type, relation] : {std::pair{3, Enemy}, {5, Enemy}, {1, Friendly}}) {
    ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = kBout, .duplicateType = type});
    InstanceMgr::Inst().curInstanceId = kBout;
    EXPECT_EQ(GameHelper::Relation(Me(), other), relation) << "an instance of type " << type;
  }
  InstanceMgr::Inst().curInstanceId = 0;
  SceneMgr::Inst().mapConfig = field;
}

// Monsters and NPCs go by the camps' table, from either side; an NPC that does not fight is the player's friend, and
// an actor of a camp beyond 2 is ignored.
TEST_F(Targets, MonstersAndNpcsAreJudgedByTheirCamps) {
  constexpr int kElder = 140100001;
  const Ref<Actor> boar = AddBoar({2, 0, 0});
  const Ref<Actor> elder = Arrival(world.AddNpc(kElder, start + kRight * 3.f));
  Me()->GetProperty()->set_campID(1);
  struct Case {
    Ref<Actor> me;
    Ref<Actor> other;
    int camp;  // The other's, or the monster's when it judges.
    int fights;
    GameHelper::RelationType relation;
  };
  for (const Case& test : {Case{Me(), boar, 2, 0, Enemy},
                           {Me(), boar, 1, 0, Friendly},
                           {Me(), boar, 0, 0, Enemy},
                           {Me(), boar, 3, 0, Ignore},
                           {boar, Me(), 0, 0, Enemy},
                           {boar, Me(), 1, 0, Friendly},
                           {boar, Me(), 2, 0, Enemy},
                           {Me(), elder, 2, 0, Friendly},
                           {Me(), elder, 2, 1, Enemy},
                           {Me(), elder, 1, 1, Friendly},
                           {elder, Me(), 2, 1, Enemy}}) {
    const Ref<Actor>& monster = test.me == Me() ? test.other : test.me;
    monster->GetProperty()->set_campID(test.camp);
    const auto npc = ConfigMgr::GetNpcNpcCfg(kElder);
    npc->npcCamp = test.camp;  // An NPC's camp is its row's.
    npc->npcFightType = test.fights;
    EXPECT_EQ(GameHelper::Relation(test.me, test.other), test.relation)
        << test.me->GetActorName() << " judging " << test.other->GetActorName() << " of camp " << test.camp
        << (test.fights ? ", who fights" : "");
  }
}

// A monster is struck only where its row lets it be chosen, and by an enemy unless it is fair game to everyone (a
// team's creature, here of a camp that the player neither fights nor helps).
TEST_F(Targets, AMonsterIsStruckByItsRowAndItsCamp) {
  const Ref<Actor> boar = AddBoar({2, 0, 0});
  Me()->GetProperty()->set_campID(1);
  MonsterMonsterConfig& row = *ConfigMgr::GetMonsterMonsterCfg(kBoar);
  const MonsterMonsterConfig kept = row;
  const struct {
    int camp, parentType, isNotChoose;
    bool struck;
  } cases[] = {{2, 0, 0, true},  {2, 0, 1, false}, {2, 2, 0, false},
               {1, 0, 0, false}, {3, 0, 0, false}, {3, 10, 0, true}};
  for (const auto& [camp, parentType, isNotChoose, struck] : cases) {
    boar->GetProperty()->set_campID(camp);
    row.parentType = parentType;
    row.isNotChoose = isNotChoose;
    EXPECT_EQ(GameHelper::BeatenAble(Me(), boar, false, false), struck)
        << "camp " << camp << ", kind " << parentType << ", not to be chosen " << isNotChoose;
  }
  row = kept;
}

// In a guild battle a player in the guild mode judges monsters by their guild; in any other mode, or elsewhere, by
// their camp. NPCs that do not fight are friends all the same.
TEST_F(Targets, InAGuildBattleTheGuildModeJudgesMonstersByGuild) {
  const Ref<Actor> boar = AddBoar({2, 0, 0});
  Property& mine = *Me()->GetProperty();
  mine.set_campID(1);
  mine.set_unionID(5);
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  InstanceMgr::Inst().curInstanceId = 100010;
  const struct {
    bool battle;
    PkMode mode;
    uint32_t guild, camp;
    GameHelper::RelationType relation;
  } cases[] = {{true, PkMode::Union, 5, 2, Friendly},
               {true, PkMode::Union, 6, 1, Enemy},
               {true, PkMode::Kill, 5, 2, Enemy},
               {true, PkMode::Kill, 6, 1, Friendly},
               {false, PkMode::Union, 6, 1, Friendly}};
  for (const auto& [battle, mode, guild, camp, relation] : cases) {
    const auto type = battle ? InstanceMgr::DuplicateType::GuildCombat : InstanceMgr::DuplicateType::Team;
    ConfigMgr::Inst().DuplicateDuplicate.Put({.duplicateID = 100010, .duplicateType = static_cast<int>(type)});
    mine.pkModeId = static_cast<uint32_t>(mode);
    boar->GetProperty()->set_unionID(guild);
    boar->GetProperty()->set_campID(camp);
    EXPECT_EQ(GameHelper::Relation(Me(), boar), relation)
        << (battle ? "battle" : "elsewhere") << ", mode " << static_cast<int>(mode) << ", guild " << guild;
  }
  // A neutral NPC that does not fight stays a friend there.
  constexpr int kElder = 140100001;
  const Ref<Actor> elder = Arrival(world.AddNpc(kElder, start + kRight * 3.f));
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = 100010, .duplicateType = static_cast<int>(InstanceMgr::DuplicateType::GuildCombat)});
  mine.pkModeId = static_cast<uint32_t>(PkMode::Union);
  ConfigMgr::GetNpcNpcCfg(kElder)->npcCamp = 0;
  ConfigMgr::GetNpcNpcCfg(kElder)->npcFightType = 0;
  elder->GetProperty()->set_campID(0);
  EXPECT_EQ(GameHelper::Relation(Me(), elder), Friendly);
  InstanceMgr::Inst().curInstanceId = 0;
  scene.mapConfig = town;
}

// Another camp's cart is struck only where players may fight.
TEST_F(Targets, AnotherCampsCartIsStruckOnlyWherePlayersMayFight) {
  constexpr int kWagon = 480900002;
  const Ref<Actor> wagon = Arrival(world.AddMonster(kWagon, start + kRight * 3.f));
  ASSERT_EQ(wagon->GetEnumActorType(), enumSceneSpriteType::ESCORTActor);
  Me()->GetProperty()->set_campID(1);
  wagon->GetProperty()->set_campID(2);
  const bool pk = ActorMgr::Pk;
  for (const bool fights : {false, true}) {
    ActorMgr::Pk = fights;
    EXPECT_EQ(GameHelper::BeatenAble(Me(), wagon, false, false), fights) << fights;
  }
  ActorMgr::Pk = pk;
}

// Where players may fight, a mate is a friend in every mode, and a red name an enemy in every mode.
TEST_F(Targets, AMateIsAFriendAndARedNameAnEnemyInEveryMode) {
  const Ref<Actor> mate = AddPlayer({2, 0, 0});
  const Ref<Actor> red = AddPlayer({-2, 0, 0});
  SceneMgr::Inst().mapConfig->mapPk = 1;
  for (const Ref<Actor>& one : {Me(), mate, red}) one->GetProperty()->SetAttr(PlayerAttr::P_LEVEL, 30);
  const auto member = New<InstanceCharInfoItem>();
  member->cid = mate->GetActorId();
  UITeamMgr::Inst().TeamInfoLib()->AddItem(member);
  RedPlayerInfo name;
  name.set_cid(red->GetActorId());
  GameData::Inst().m_redPlayerData->Update(name);
  for (const PkMode mode : {PkMode::Kill, PkMode::Peace, PkMode::None}) {
    Me()->GetProperty()->pkModeId = static_cast<uint32_t>(mode);
    EXPECT_EQ(GameHelper::Relation(Me(), mate), Friendly) << static_cast<int>(mode);
    EXPECT_EQ(GameHelper::Relation(Me(), red), Enemy) << static_cast<int>(mode);
  }
  EXPECT_EQ(GameHelper::Relation(mate, red), Friendly) << "only the player judges players";
}

TEST_F(Targets, ADashEndsAtANearTargetAndOtherwiseRunsItsLength) {
  const Ref<Actor> boar = AddBoar(kZero);
  const Ptr<SkillDB> dash = New<SkillDB>(kStrike);
  dash->rangetype = SkillRange::SelfCircle;
  dash->movedis = {8};
  for (const auto [distance, length, approaches] :
       {std::tuple{5.f, 5.f, false}, {6.5f, 8.f, false}, {7.f, 8.f, true}}) {
    boar->SetPosition(Me()->GetPosition() + kRight * distance);
    GameHelper::CalculateSkillPointAndDirection(Me(), boar, 6, 6, dash, false);
    EXPECT_NEAR(Me()->CurrentSelectedPoint.x - start.x, length, 0.01);
    EXPECT_EQ(Me()->Approach, approaches);
  }
}

// While a skill is aimed, the aim stays on the selected actor only if it suits the skill, and otherwise goes to the
// nearest that does: a skill for friends never to an enemy nor to the caster, an attack never to a friend.
TEST_F(Targets, TheAimStaysOnTheSelectedActorOnlyIfItSuitsTheSkill) {
  const Ref<Actor> friendly = AddPlayer({-1, 0, 2});
  const Ref<Actor> boar = AddBoar({1, 0, 2});
  const Ref<Actor> fallenFriend = AddPlayer({-2, 0, 1});
  const Ref<Actor> fallenBoar = AddBoar({2, 0, 1});
  const Ref<Actor> unseenFallen = AddPlayer({-3, 0, 1});
  fallenFriend->ToDead();
  fallenBoar->ToDead();
  unseenFallen->ToDead();
  unseenFallen->ToInvisible();
  const auto mate = New<InstanceCharInfoItem>();
  mate->cid = friendly->GetActorId();
  UITeamMgr::Inst().TeamInfoLib()->AddItem(mate);
  const Ptr<SkillDB> skill = New<SkillDB>(kStrike);
  const struct {
    int type;
    Ref<Actor> selected;
    Ref<Actor> aimed;
  } cases[] = {
      {1, boar, boar},
      {1, friendly, boar},
      {SkillType::Friends, friendly, friendly},
      {SkillType::Friends, boar, friendly},
      {SkillType::Friends, Me(), friendly},
      {SkillType::FriendsDeadOrAlive, boar, friendly},
      {SkillType::FriendsDeadOrAlive, Me(), friendly},
      {SkillType::SelfAndFriends, friendly, friendly},
      {SkillType::SelfAndFriends, boar, friendly},
      {SkillType::DeadFriends, fallenFriend, fallenFriend},
      {SkillType::DeadFriends, friendly, fallenFriend},
      {SkillType::DeadFriends, unseenFallen, fallenFriend},
      {SkillType::DeadEnemies, fallenBoar, fallenBoar},
      {SkillType::Team, Me(), Me()},
      {SkillType::Team, boar, friendly},
  };
  for (const auto& [type, selected, aimed] : cases) {
    skill->type = type;
    Me()->CurrentSelectedActorId = selected->GetActorId();
    GameHelper::SkillCommonCalculate(Me(), skill, false);
    EXPECT_LT(Length(Flat(Me()->CurrentSelectedPoint - aimed->GetPosition())), 0.05f)
        << type << " with " << selected->GetActorName() << " selected";
  }
}

// A skill for the fallen finds a fallen friend within its reach, also one that the camera does not see.
TEST_F(Targets, ASkillForTheFallenFindsAFallenFriendOutOfSight) {
  const Ref<Actor> fallen = AddPlayer({0, 0, -15});
  fallen->ToDead();
  RunFrames(2);
  const Ptr<SkillDB> skill = New<SkillDB>(kStrike);
  skill->type = SkillType::DeadFriends;
  EXPECT_EQ(GameHelper::AutoLockRightSkillTarget(Me(), skill, 20, false), fallen);
}

// A skill for the team goes to a mate within its reach, and to the caster when none is.
TEST_F(Targets, ATeamSkillGoesToAMateWithinReach) {
  const Ref<Actor> mate = AddPlayer({2, 0, 0});
  for (const uint64_t id : {Me()->GetActorId(), mate->GetActorId()}) {
    const auto member = New<InstanceCharInfoItem>();
    member->cid = id;
    UITeamMgr::Inst().TeamInfoLib()->AddItem(member);
  }
  const Ptr<SkillDB> skill = New<SkillDB>(kStrike);
  skill->type = SkillType::Team;
  // A mate is within reach while the reach and the mate's girth more than cover the way there.
  const float edge = 2 - mate->GetRadius();
  const struct {
    float reach;
    Ref<Actor> target;
  } cases[] = {{5, mate}, {edge + 0.01f, mate}, {edge, Me()}, {1, Me()}};
  for (const auto& [reach, target] : cases) {
    EXPECT_EQ(GameHelper::AutoLockRightSkillTarget(Me(), skill, reach, false), target) << reach;
  }
}

// A cast on several takes the enemies about its target whether the camera sees them or not.
TEST_F(Targets, ACastOnSeveralTakesThoseAboutItsTargetOutOfSightToo) {
  const Ref<Actor> chosen = AddBoar({0, 0, -2});
  const Ref<Actor> other = AddBoar({1, 0, -2});
  ActorSkill& skills = *Me()->GetActorSkill();
  skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
  skills.CurrentSkill->GetSkillDB()->targetmaxnum = 2;
  skills.CurrentSkill->GetSkillDB()->rangetypevalues = {3};
  skills.CurrentSkillIndex = 2;
  skills.RegisterSkillCD(2, 5);
  // The camera looks up at the sky, away from both.
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  camera->GetNode()->LookAt(camera->GetNode()->Position() + kUp * 10.f, kForward);
  const Vec3 seen = camera->WorldToViewportPoint(other->GetPosition());
  ASSERT_FALSE(seen.z > 0 && seen.x >= 0 && seen.x < 1 && seen.y >= 0 && seen.y < 1);
  Me()->CurrentSelectedActorId = chosen->GetActorId();
  EXPECT_TRUE(skills.DoSkill());
  EXPECT_THAT(server.Expect<UseSkillReq>().targetCids(),
              testing::ElementsAre(chosen->GetActorId(), other->GetActorId()));
}

// A cast on those about a point goes only where there are enemies: with none there it asks nothing and neither cools
// down nor takes the player off his horse.
TEST_F(Targets, ACastAboutAPointWithNobodyThereIsNoCast) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  ActorSkill& skills = *Me()->GetActorSkill();
  skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
  SkillDB& row = *skills.CurrentSkill->GetSkillDB();
  row.rangetype = SkillRange::PointActors;
  row.rangetypevalues = {2};
  row.targetmaxnum = 3;
  skills.CurrentSkillIndex = 2;
  skills.RegisterSkillCD(2, 5);

  Me()->CurrentSelectedPoint = Me()->GetPosition() + Vec3(0, 0, -6);
  EXPECT_FALSE(skills.DoSkill());
  server.Settle();
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);
  EXPECT_FALSE(skills.IsSkillInCD(2));

  Me()->CurrentSelectedPoint = boar->GetPosition() + Vec3(1, 0, 0);
  EXPECT_TRUE(skills.DoSkill());
  EXPECT_THAT(server.Expect<UseSkillReq>().targetCids(), testing::Contains(boar->GetActorId()));
  EXPECT_TRUE(skills.IsSkillInCD(2));
  Finish(skills.CurrentSkill);
}

TEST_F(Targets, ACastOnSeveralGoesRoundThoseThatThereAre) {
  const uint64_t chosen = AddBoar({0, 0, 2})->GetActorId();
  const uint64_t other = AddBoar({1, 0, 2})->GetActorId();
  ActorSkill& skills = *Me()->GetActorSkill();
  skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
  skills.CurrentSkill->GetSkillDB()->targetmaxnum = 3;
  skills.CurrentSkill->GetSkillDB()->rangetypevalues = {3};
  skills.CurrentSkillIndex = 2;
  skills.RegisterSkillCD(2, 5);

  EXPECT_FALSE(skills.DoSkill());
  EXPECT_EQ(player.Alert(), "Choose a target first.");
  EXPECT_FALSE(skills.IsSkillInCD(2));

  Me()->CurrentSelectedActorId = chosen;
  EXPECT_TRUE(skills.DoSkill());
  EXPECT_THAT(server.Expect<UseSkillReq>().targetCids(), testing::ElementsAre(chosen, other, chosen));
  EXPECT_TRUE(skills.IsSkillInCD(2));

  // A skill that helps names only the one chosen, however many it may take, and never an enemy near it.
  const uint64_t friendly = AddPlayer({-1, 0, 2})->GetActorId();
  for (const int helps : {SkillType::SelfAndFriends, SkillType::Friends}) {
    skills.ClearAllSkillCD();
    skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
    skills.CurrentSkill->GetSkillDB()->type = helps;
    skills.CurrentSkill->GetSkillDB()->targetmaxnum = 3;
    skills.CurrentSkill->GetSkillDB()->rangetypevalues = {3};
    Me()->CurrentSelectedActorId = friendly;
    EXPECT_TRUE(skills.DoSkill()) << helps;
    EXPECT_THAT(server.Expect<UseSkillReq>().targetCids(), testing::ElementsAre(friendly, friendly, friendly)) << helps;
    Finish(skills.CurrentSkill);
  }
  skills.ClearAllSkillCD();
  EXPECT_FALSE(skills.IsSkillInCD(2));
  // A cooldown started in the same moment ends too.
  skills.SetSkillInCD(2);
  ASSERT_TRUE(skills.IsSkillInCD(2));
  skills.ClearAllSkillCD();
  EXPECT_FALSE(skills.IsSkillInCD(2));
}

// The ring under the selected actor is red under an enemy and green under a friend, and keeps under it as it goes.
TEST_F(Targets, TheRingIsRedUnderAnEnemyAndGreenUnderAFriend) {
  const Ref<Actor> boar = AddBoar({0, 0, 3});
  const Ref<Actor> friendly = AddPlayer({2, 0, 0});
  // Under a monster the ring pulses as wide as the monster, between seven tenths of it and the whole.
  const float width = 2 * boar->GetRadius();
  for (const auto& [actor, red] : {std::pair{boar, true}, {friendly, false}, {boar, true}}) {
    actor->SelectedEvent();
    RunFrames(2);
    ASSERT_TRUE(TargetLock::Instance && TargetLock::Instance->IsActiveSelf()) << actor->GetActorName();
    EXPECT_EQ(TargetLock::Instance->Red->IsActiveSelf(), red) << actor->GetActorName();
    EXPECT_EQ(TargetLock::Instance->Green->IsActiveSelf(), !red) << actor->GetActorName();
    EXPECT_THAT(Flat(TargetLock::Instance->GetNode()->Position()), Near(Flat(actor->GetPosition()), 0.05f));
    if (actor == boar) {
      EXPECT_GT(TargetLock::Instance->Projects.Last()->orthographicSize, 0.99f * width) << "it begins at its widest";
    }
  }
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    const float size = TargetLock::Instance->Projects.Last()->orthographicSize;
    ASSERT_GE(size, 0.7f * width) << frame;
    ASSERT_LE(size, 1.001f * width) << frame;
  }
  boar->SetPosition(start + kRight * 4.f);
  RunFrames(2);
  EXPECT_THAT(Flat(TargetLock::Instance->GetNode()->Position()), Near(Flat(start + kRight * 4.f), 0.05f));
  boar->UnSelectedEvent();
  RunFrames(2);
  EXPECT_FALSE(TargetLock::Instance->IsActiveSelf());
  boar->SelectedEvent();
  RunFrames(2);
  EXPECT_TRUE(TargetLock::Instance->IsActiveSelf()) << "the same one again";
}

// A monster that shows what it sees casts its field on the ground about it: a sector of its angle, or else a circle,
// as far as it sees, and none once it is dead.
TEST_F(Targets, AWatchfulMonsterShowsItsFieldOfView) {
  MonsterMonsterConfig& row = *ConfigMgr::GetMonsterMonsterCfg(kBoar);
  row.isViewVisible = 1;
  const SkillScopeProjector& scope = *SkillScopeProjector::Instance;
  for (const auto& [type, view, material] : {std::tuple{2, "6000,120", scope.VisionFieldMats[1]},
                                             {2, "4000,100", scope.VisionFieldMats[2]},
                                             {1, "5000", scope.materials[3]}}) {
    row.viewType = type;
    row.view = view;
    const Ref<Actor> boar = AddBoar({0, 0, 4});
    RunFrames(2);
    ASSERT_TRUE(boar->VField) << view;
    const Ref<Node> shown = boar->VField->GetNode();
    const Ref<Projector> beam = shown->GetComponent<Projector>();
    EXPECT_EQ(beam->material, material) << view;
    EXPECT_FLOAT_EQ(beam->orthographicSize, std::stoi(view) / 1000.f);
    EXPECT_TRUE(beam->IsEnabled());
    EXPECT_EQ(shown->GetLayer(), LayerStatic::layerActor) << "among the figures, which a close view leaves out";
    EXPECT_THAT(Flat(shown->Position()), Near(Flat(boar->GetPosition()), 0.05f));
    boar->LookPoint(boar->GetPosition() + kRight);
    RunFrames();
    EXPECT_THAT(Flat(shown->Up()), Near(kRight, 0.05f)) << "it looks where the boar looks";
    const Ref<ISkill> strike = CastAt(kSamples, boar, {Me()});
    RunFrames(2);
    EXPECT_FALSE(beam->IsEnabled()) << "while it fights";
    Finish(strike);
    boar->ToDead();
    RunFrames(2);
    EXPECT_FALSE(shown->IsActiveSelf()) << view;
    Remove(boar);
    RunFrames(2);
  }
}

// A cast on a selected target beyond the skill's reach sends nothing and leaves the skill ready.
TEST_F(Targets, ACastOnATargetBeyondReachSendsNothing) {
  const Ref<Actor> boar = AddBoar({0, 0, 8});
  ActorSkill& skills = *Me()->GetActorSkill();
  skills.CurrentSkillIndex = 2;
  skills.RegisterSkillCD(2, 5);
  Me()->CurrentSelectedActorId = boar->GetActorId();
  for (const auto [reach, casts] : {std::pair{6.f, false}, {8.f, true}}) {
    skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
    skills.CurrentSkill->GetSkillDB()->scope = reach;
    EXPECT_EQ(skills.DoSkill(), casts) << reach;
    EXPECT_EQ(server.Unexpected<UseSkillReq>(), casts ? 1 : 0) << reach;
    EXPECT_EQ(skills.IsSkillInCD(2), casts) << reach;
    server.ForgetRequests();
    Finish(skills.CurrentSkill);
  }
}

// A walk towards a target ends when the target goes: the skill is not turned on another enemy that stands near.
TEST_F(Targets, AnApproachEndsWithItsTarget) {
  const Ref<Actor> far = AddBoar({0, 0, 9});
  const uint64_t near = AddBoar({1, 0, 1})->GetActorId();
  ActorSkill& skills = *Me()->GetActorSkill();
  skills.CurrentSkillIndex = 0;
  skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
  skills.CurrentSkill->GetSkillDB()->attackMinDistance = 3;
  const auto approach = [&](uint64_t target) {
    Me()->CurrentSelectedActorId = target;
    Me()->AllowApproach = true;
    Me()->Approach = true;
    RunFrames(3);
  };
  approach(far->GetActorId());
  Remove(far);
  RunFrames(3);
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);

  approach(near);
  EXPECT_EQ(server.Expect<UseSkillReq>().skillId(), kStrike) << "a target in reach is struck";
}

TEST_F(AutoFight, TheRotationSkipsWhatCoolsDownOrCostsMoreManaThanThereIs) {
  ActorSkill& skills = *Me()->GetActorSkill();
  for (int slot = 0; slot <= skills.MaxSkillIndex; ++slot) skills.RegisterSkillCD(slot, 5);
  skills.SetSkillInCD(3);
  // Slots 2, 4 and 5 cost mana, which the player has not got.
  const auto dear = GameData::Inst().m_playerSkillData->GetSkillCellDataByIndex(5);
  ASSERT_GT(SkillMgr::Inst().GetSkillCost(dear->skillId, dear->skillLevel), 0);
  GameData::playerProperty()->SetAttr(PlayerAttr::P_MP, 0);
  FightHelper::Inst().AutoFightIntelligence(0);
  const auto rotation = [] {
    List<int> slots;
    for (int i = 0; i < 6; ++i) slots.Add(GameHelper::GetFreeSkillIndex(Me()));
    return slots;
  };
  EXPECT_THAT(rotation(), testing::Each(0));
  GameData::playerProperty()->SetAttr(PlayerAttr::P_MP, 1000);
  EXPECT_THAT(rotation(), testing::ElementsAre(2, 4, 5, 0, 2, 4));
  // A skill that costs something other than mana is cast without any.
  const auto cheap = GameData::Inst().m_playerSkillData->GetSkillCellDataByIndex(4);
  ConfigMgr::GetSkillSkillCfg(cheap->skillId)->cost = 2;
  GameData::playerProperty()->SetAttr(PlayerAttr::P_MP, 0);
  EXPECT_THAT(rotation(), testing::ElementsAre(0, 4, 0, 4, 0, 4));
}

// The first rotation after an entry opens with the normal attack, though that still cools from the last blow.
TEST_F(AutoFight, TheFirstRotationOpensWithTheNormalAttack) {
  ActorSkill& skills = *Me()->GetActorSkill();
  for (int slot = 0; slot <= skills.MaxSkillIndex; ++slot) skills.RegisterSkillCD(slot, 5);
  skills.SetSkillInCD(0);
  skills.SetSkillInCD(3);
  GameData::playerProperty()->SetAttr(PlayerAttr::P_MP, 1000);
  FightHelper::Inst().AutoFightIntelligence(0);
  List<int> slots;
  for (int i = 0; i < 6; ++i) slots.Add(GameHelper::GetFreeSkillIndex(Me()));
  EXPECT_THAT(slots, testing::ElementsAre(0, 2, 4, 5, 0, 2));
}

// A task's fight lets go of a target of another kind, even one that an earlier task fought; arriving where the fight
// was sends the next blow.
TEST_F(AutoFight, ATaskFightDropsAStrangerAndAnArrivalStrikes) {
  const Ref<Actor> boar = AddBoar({0, 0, 2});
  FightHelper::Inst().AutoFightMission(kBoar);
  FightHelper::Inst().StopPlayerAutoFight();
  Me()->CurrentSelectedActorId = boar->GetActorId();
  FightHelper::Inst().AutoFightMission(kWolf);
  EXPECT_EQ(Me()->CurrentSelectedActorId, 0u);
  RunSeconds(1);
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << "the boar is not of the task's kind";
  FightHelper::Inst().StopPlayerAutoFight();
  RunFrames(2);
  server.ForgetRequests();

  Me()->CurrentSelectedActorId = boar->GetActorId();
  Me()->Approach = true;
  Me()->GetActorSkill()->CurrentSkillIndex = 0;
  Me()->GetActorSkill()->CurrentSkill = SkillMgr::Inst().CreateSkillPtr(kStrike);
  GameEvent::Inst().DispatchEvent(enumGameEvent::ArrivedFightPosition, Me()->GetActorId());
  EXPECT_FALSE(Me()->Approach);
  EXPECT_THAT(server.Expect<UseSkillReq>().targetCids(), testing::ElementsAre(boar->GetActorId()));
}

// In combat a skill of process type 8 is of no use, so the attack moves on to the next free slot; with none, the
// step ends without a cast. Out of combat the same attack strikes.
TEST_F(AutoFight, AStepEndsWhenNoSkillIsOfUseInCombat) {
  const uint64_t boar = AddBoar({0, 0, 2})->GetActorId();
  Me()->CurrentSelectedActorId = boar;
  Me()->IsFightState = true;
  SkillMgr::Inst().GetSkillDB(kStrike)->processtype = 8;
  GameHelper::AutoAttack(Me(), 0);
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);

  Me()->IsFightState = false;
  GameHelper::AutoAttack(Me(), 0);
  const UseSkillReq strike = server.Expect<UseSkillReq>();
  EXPECT_EQ(strike.skillId(), kStrike);
  EXPECT_THAT(strike.targetCids(), testing::ElementsAre(boar));
}

// Stunned, frozen, paralysed, silenced or confused, the player's own fight strikes no blow until the effect ends.
TEST_F(AutoFight, NoBlowIsStruckUnderAnEffectThatForbidsIt) {
  Me()->CurrentSelectedActorId = AddBoar({0, 0, 2})->GetActorId();
  FightHelper::Inst().AutoFightIntelligence(0);
  for (const int effect : {BuffMgr::dizzy, BuffMgr::frozen, BuffMgr::paralysis, BuffMgr::silent, BuffMgr::chaos}) {
    const int bit = effect - 1;
    Me()->BBUFF[bit / 64] |= uint64_t{1} << (bit % 64);
    RunSeconds(1);
    EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << effect;
    Me()->BBUFF = {};
  }
  RunSeconds(1);
  EXPECT_GT(server.Unexpected<UseSkillReq>(), 0);
}

// Death ends the fight, but for the player's own fight when the settings say to fight on after revival: then the
// player walks back to where the fight began.
TEST_F(AutoFight, DeathEndsTheFightUnlessThePlayerChoseToFightOn) {
  FightHelper& fight = FightHelper::Inst();
  struct Case {
    bool intelligent;
    bool fightOn;
    bool goesOn;
  };
  for (const Case& test : {Case{false, true, false}, {true, false, false}, {true, true, true}}) {
    SCOPED_TRACE(testing::Message() << test.intelligent << test.fightOn);
    SettingData::Inst().reliveToAutoFight = test.fightOn;
    Me()->CurrentSelectedActorId = AddBoar({0, 0, 20})->GetActorId();
    test.intelligent ? fight.AutoFightIntelligence(kWolf) : fight.AutoFightNormal();
    Me()->ToDead();
    EXPECT_EQ(Me()->AutoFight(), test.goesOn);
    EXPECT_EQ(fight.ReliveToAutoFight, test.goesOn);
    const Vec3 revival = start + kRight * 8.f;
    Me()->SetPositionMapAuto(revival.x, revival.y, revival.z, true);
    Me()->ToReLive();
    RunSeconds(4);
    EXPECT_LT(Length(Flat(Me()->GetPosition() - (test.goesOn ? start : revival))), 1) << "where the player stands";
    fight.StopPlayerAutoFight();
    world.Clear();
    PutBack(Me());
    RunFrames(2);
  }
}

// Unless the player chose to fight first, a drop within the fight area is fetched before the next blow.
TEST_F(AutoFight, ADropGoesFirstUnlessThePlayerChoseToFightFirst) {
  const Ref<Actor> boar = AddBoar({0, 0, 2});
  world.DropGold(25, start + kRight * 6.f);
  // Beyond the fight area of 25 paces, this one stays where it lies.
  world.DropGold(25, start + kLeft * 30.f);
  Await("the drop", [] { return !ThingsResourceMgr::Inst().DropThingsList().IsEmpty(); });
  SettingData::Inst().pickupPriority = 1;
  FightHelper::Inst().AutoFightIntelligence(0);
  Me()->CurrentSelectedActorId = boar->GetActorId();
  RunSeconds(1);
  EXPECT_LT(Length(Flat(Me()->GetPosition() - start)), 0.5f);

  SettingData::Inst().pickupPriority = 0;
  RunSeconds(1);
  EXPECT_GT(Me()->GetPosition().x - start.x, 1);
  Me()->CurrentSelectedActorId = 0;
  world.Remove(world.Find(boar->GetActorId()));
  Await("the near drop to be picked up", [] { return ThingsResourceMgr::Inst().DropThingsList().Count() == 1; });
  RunSeconds(3);
  EXPECT_GT(Me()->GetPosition().x, start.x - 1) << "the far drop was fetched";
}

// The player's own fight walks to no drop below the quality that its settings want.
TEST_F(AutoFight, ADropBelowTheWantedQualityStaysWhereItLies) {
  SettingData::Inst().pickupItemLevel = 4;
  ConfigMgr::Inst().ItemItem.Put({.id = 7, .name = "Pearl", .itemQuality = 3, .dropPath = "drop/bag"});
  ItemProtoInfo pearl;
  pearl.set_item_id(7);
  pearl.set_item_num(1);
  world.DropItem(pearl, start + kRight * 6.f);
  Await("the drop", [] { return !ThingsResourceMgr::Inst().DropThingsList().IsEmpty(); });
  FightHelper::Inst().AutoFightIntelligence(0);
  RunSeconds(2);
  EXPECT_LT(Length(Flat(Me()->GetPosition() - start)), 0.5f);
  FightHelper::Inst().StopPlayerAutoFight();
}

// The gains of the player's own fight are kept in the role's settings as they come, each when it changes.
TEST_F(AutoFight, TheFightsGainsAreKeptInTheRolesSettings) {
  AutoFightSetMgr& log = AutoFightSetMgr::Inst();
  const SettingData& settings = SettingData::Inst();
  log.StartAutoFight();
  log.CountExpAndGold(30, 250);
  EXPECT_EQ(settings.totalExp.get(), ToText(log.fightedExp));
  EXPECT_EQ(settings.totalMoney.get(), ToText(log.fightedMoney));
  const std::string money = settings.totalMoney.get();
  log.CountExpAndGold(5, 0);
  EXPECT_EQ(settings.totalExp.get(), ToText(log.fightedExp));
  EXPECT_EQ(settings.totalMoney.get(), money);
  log.CountExpAndGold(0, 40);
  EXPECT_EQ(settings.totalMoney.get(), ToText(log.fightedMoney));
  log.StopAutoFight();
}

// The fight's helper ends without a failure, and forgets the buffs that keep a rider off his mount.
TEST_F(AutoFight, TheHelperEndsCleanly) {
  constexpr int kStun = 4;  // one of the effects that the table's constant lists
  FightHelper& helper = FightHelper::Inst();
  ASSERT_TRUE(helper.BuffTypeIsNotRide(kStun));
  EXPECT_TRUE(helper.UnInit());
  EXPECT_FALSE(helper.BuffTypeIsNotRide(kStun));
  EXPECT_TRUE(helper.Init());
  EXPECT_TRUE(helper.BuffTypeIsNotRide(kStun));
}

// During the player's own fight a change of the bag sells the equipment that the settings call poor, in one request.
// The log's gold reads as words: each amount apart from its unit, silver shown beside gold.
TEST_F(AutoFight, TheLogsMoneyReadsAmountByUnit) {
  EXPECT_EQ(AutoFightSetMgr::GetMoneyString(10236), "1 gold 2 silver 36 copper");
  EXPECT_EQ(AutoFightSetMgr::GetMoneyString(20000), "2 gold 0 silver");
  EXPECT_EQ(AutoFightSetMgr::GetMoneyString(36), "36 copper");
  EXPECT_EQ(AutoFightSetMgr::GetMoneyString(0), "0");
}

TEST_F(AutoFight, TheIntelligentFightSellsPoorEquipment) {
  constexpr uint32_t kSword = 190201001;  // Of quality 3.
  SettingData::Inst().sellEquipQuality = 3;
  ItemProtoInfo sword;
  sword.set_item_id(kSword);
  sword.set_item_num(1);
  SandboxBag::Of(server).Gain(server, sword);
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageSellReq>(), 0) << "no fight, no sale";
  const Ptr<BagItem> piece = BagMgr::Inst().GetBagItemFromID(kSword, ItemBindType::All);
  ASSERT_TRUE(piece);

  FightHelper::Inst().AutoFightIntelligence(0);
  LetTimePass(3);
  // Early in a second of the server's clock, so that the sale falls within it.
  const GameData& clock = GameData::Inst();
  const auto early = [&](uint32_t second) { return clock.CurTime() == second && clock.CurMilliTime() % 1000 < 300; };
  ASSERT_TRUE(RunUntil([&] { return early(clock.CurTime()); }, 2));
  const uint32_t soldAt = clock.CurTime();
  SandboxBag::Of(server).Gain(server, sword);
  const PackageSellReq sale = server.Expect<PackageSellReq>();
  List<uint32_t> sold;
  for (const auto& one : sale.sell()) sold.Add(static_cast<uint32_t>(one.index()));
  List<uint32_t> poor;
  for (const Ptr<BagItem>& item : *BagMgr::Inst().EquipLibrary()) {
    if (item->Quality() <= 3) poor.Add(static_cast<uint32_t>(item->gid));
  }
  EXPECT_TRUE(sold.Contains(static_cast<uint32_t>(piece->gid)));
  EXPECT_THAT(sold, testing::UnorderedElementsAreArray(poor));
  // The log counts the pieces and what the shop pays for them.
  int price = 0;
  for (const Ptr<BagItem>& item : *BagMgr::Inst().EquipLibrary()) {
    if (item->Quality() <= 3) price += ConfigMgr::GetEquipEquipCfg(item->id())->sellPrice;
  }
  ASSERT_GT(price, 0);
  const auto line = AutoFightSetMgr::Inst().infos.Find(
      [](const auto& one) { return one->content.find("Sold equipment") != std::string::npos; });
  ASSERT_TRUE(line);
  EXPECT_THAT(line->content, testing::AllOf(testing::HasSubstr(Format("{0}[-] pieces", poor.Count())),
                                            testing::HasSubstr(AutoFightSetMgr::GetMoneyString(price))));
  // Sales are two whole seconds of the server's clock apart at least.
  SandboxBag::Of(server).Gain(server, sword);
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageSellReq>(), 0) << "within two seconds";
  ASSERT_TRUE(RunUntil([&] { return early(soldAt + 2); }, 4));
  SandboxBag::Of(server).Gain(server, sword);
  server.Settle();
  EXPECT_EQ(server.Unexpected<PackageSellReq>(), 1);
}

// Only the player's own fight keeps a log: a death in it is written there with its killer, one in a normal fight is
// not.
TEST_F(AutoFight, OnlyThePlayersOwnFightLogsADeath) {
  FightHelper& fight = FightHelper::Inst();
  AutoFightSetMgr& log = AutoFightSetMgr::Inst();
  const auto deaths = [&] {
    return log.infos
        .Where([](const auto& line) { return line->content.find("Killed by the player Brann") != std::string::npos; })
        .Count();
  };
  fight.AutoFightNormal();
  log.logDeathInfo("Brann", 0, false, {});
  EXPECT_EQ(deaths(), 0);
  fight.StopPlayerAutoFight();
  fight.AutoFightIntelligence(0);
  log.logDeathInfo("Brann", 0, false, {});
  EXPECT_EQ(deaths(), 1);
  fight.StopPlayerAutoFight();
}

// A death in the player's own fight is logged by its killer, a player, an NPC or a monster, with what it cost; worded
// as going back when the player will return to the fight.
TEST_F(AutoFight, TheLogWordsADeathByItsKillerAndItsLosses) {
  constexpr int kElder = 140100001;
  constexpr int kSword = 190201001;
  AutoFightSetMgr& log = AutoFightSetMgr::Inst();
  stDropInfo lost;
  lost.set_itemid(kSword);
  lost.set_itemnum(2);
  const struct {
    const char* killer;
    int configId;
    bool charm;
    bool away;
    const char* line;
  } cases[] = {
      {"Brann", kBoar, false, false, "Killed by the player Brann"},
      {"", kElder, false, false, "Struck down by ElderRowan"},
      {"", kBoar, false, false, "Killed by Wild Boar"},
      {"", 7, false, false, "Killed."},
      {"", kBoar, false, true, "Killed by Wild Boar; going back."},
      {"Brann", 0, false, true, "Killed by the player Brann; going back."},
      {"", kElder, false, true, "Struck down by ElderRowan; going back."},
      {"", kBoar, true, false, "Killed by Wild Boar (A charm kept your belongings safe)"},
      {"", kBoar, false, false, "Killed by Wild Boar (lost Iron Sword ×2)"},
  };
  log.StartAutoFight();
  for (const auto& [killer, configId, charm, away, line] : cases) {
    SettingData::Inst().reliveToAutoFight = true;
    const Vec3 there = start + (away ? kRight * 30.f : kZero);
    Me()->SetPositionMapAuto(there.x, there.y, there.z, true);
    log.logDeathInfo(killer, configId, charm,
                     charm || std::string_view(line).find("lost") == std::string::npos ? List<stDropInfo>{}
                                                                                       : List<stDropInfo>{lost});
    EXPECT_EQ(log.infos.First()->content, Format("[fc5858]{0}[-]", line)) << "in the colour of death";
    EXPECT_EQ(log.infos.First()->time, Format("[fc5858]{0}[-]", GameData::Inst().CurDateTime().ToString("HH:mm:ss")));
  }
}

// Back at the fight after a death away from it, the log says so, once; a fight stopped meanwhile does not.
TEST_F(AutoFight, TheLogNotesTheReturnAfterADeathAway) {
  AutoFightSetMgr& log = AutoFightSetMgr::Inst();
  SettingData::Inst().reliveToAutoFight = true;
  const auto arrive = [] { GameEvent::Inst().DispatchEvent(enumGameEvent::ArrivedFightPosition, Me()->GetActorId()); };
  for (const bool stopped : {false, true}) {
    PutBack(Me());
    log.StartAutoFight();
    const Vec3 away = start + kRight * 30.f;
    Me()->SetPositionMapAuto(away.x, away.y, away.z, true);
    log.logDeathInfo("", kBoar, false, {});
    if (stopped) log.StopAutoFight();
    const int lines = log.infos.Count();
    arrive();
    arrive();
    EXPECT_EQ(log.infos.Count(), lines + (stopped ? 0 : 1)) << stopped;
    if (!stopped) EXPECT_THAT(log.infos.First()->content, testing::HasSubstr("Came back from"));
    log.StopAutoFight();
  }
}

// The player's own fight, stopped by leaving, by a lost connection or by logging in again, logs why with its sums.
TEST_F(AutoFight, TheLogSaysWhyTheFightStopped) {
  AutoFightSetMgr& log = AutoFightSetMgr::Inst();
  const struct {
    void (AutoFightSetMgr::*stop)();
    const char* line;
  } cases[] = {{&AutoFightSetMgr::logQuitGame, "Left the game after"},
               {&AutoFightSetMgr::logLostConnect, "Lost the connection after"},
               {&AutoFightSetMgr::logReloginGame, "Logged out after"},
               {&AutoFightSetMgr::Interrupt, "Stopped after"}};
  for (const auto& [stop, line] : cases) {
    log.StartAutoFight();
    ASSERT_TRUE(FightHelper::Inst().InIntelligenceFight());
    EXPECT_THAT(log.infos.First()->content, testing::HasSubstr("Began to fight in"));
    EXPECT_EQ(log.infos.First()->time, GameData::Inst().CurDateTime().ToString("HH:mm:ss")) << "stamped with the time";
    log.CountExpAndGold(30, 250);
    (log.*stop)();
    EXPECT_FALSE(Me()->AutoFight()) << line;
    EXPECT_THAT(log.infos.First()->content, testing::AllOf(testing::HasSubstr(line), testing::HasSubstr("30"),
                                                           testing::HasSubstr("2 silver 50 copper")));
    const int lines = log.infos.Count();
    (log.*stop)();
    EXPECT_EQ(log.infos.Count(), lines) << "no fight, no line";
  }
  // The kept log, which the window shows after a login, begins again with each fight.
  log.StartAutoFight();
  SettingData::Inst().ReadAutoFightDeathInfo();
  ASSERT_EQ(log.infos.Count(), 1);
  EXPECT_THAT(log.infos.First()->content, testing::HasSubstr("Began to fight in"));
  log.StopAutoFight();
}

// The fight area holds in every mode but the task's: a target that leads the player beyond it is let go rather than
// chased. A normal fight has the widest area, 60 paces from where it began.
TEST_F(AutoFight, ANormalFightDoesNotChaseBeyondTheFightArea) {
  const Ref<Actor> boar = AddBoar({0, 0, 10});
  Me()->CurrentSelectedActorId = boar->GetActorId();
  FightHelper::Inst().AutoFightNormal();
  const Vec3 chased = start + kForward * 55.f;
  Me()->SetPositionMapAuto(chased.x, chased.y, chased.z, true);
  boar->SetPosition(chased + kForward * 8.f);
  RunSeconds(2);
  EXPECT_FALSE(Me()->AutoFight());
  EXPECT_EQ(Me()->CurrentSelectedActorId, 0u);
  EXPECT_LT(Length(Flat(Me()->GetPosition() - chased)), 0.5f);
}

// A map change keeps only the fight that the player switched on, and not where the new map's type ends it.
TEST_F(AutoFight, AMapChangeKeepsOnlyTheIntelligentFight) {
  constexpr int kTown = 100001;
  constexpr int kField = 100002;
  FightHelper& fight = FightHelper::Inst();
  const auto goTo = [&](int map) {
    world.Transfer(map, start);
    Await("the map", [&] { return SceneMgr::Inst().m_sceneID == map && IsInWorld(); });
  };
  fight.AutoFightIntelligence(0);
  goTo(kField);
  EXPECT_TRUE(fight.InIntelligenceFight());
  // Its time fought goes on counting on the new map, a second at a time.
  RunSeconds(0.5f);
  const int fought = AutoFightSetMgr::Inst().fightedTime;
  RunSeconds(2);
  EXPECT_EQ(AutoFightSetMgr::Inst().fightedTime, fought + 2);

  // One switched on in a dungeon ends as the player leaves it.
  constexpr int kBarrow = 7200101;
  goTo(kBarrow);
  fight.AutoFightIntelligence(0);
  goTo(kField);
  EXPECT_FALSE(fight.InIntelligenceFight()) << "left the dungeon";

  fight.AutoFightIntelligence(0);
  ConfigMgr::GetMapMapCfg(kTown)->mapType = 8;
  goTo(kTown);
  EXPECT_FALSE(Me()->AutoFight());

  fight.AutoFightNormal();
  goTo(kField);
  EXPECT_FALSE(Me()->AutoFight());
}

TEST_F(InWorld, AutoFightKillsItsKindAndFetchesTheGold) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const Vec3 here = world.PlayerPosition();
  const auto wolf = world.AddMonster(kWolf, here + Vec3(2, 0, 0));
  const auto boar = world.AddMonster(kBoar, here + Vec3(0, 0, -7));
  server.Settle();
  const uint32_t purse = world.PlayerAttribute(PlayerAttr::P_GOLD);

  FightHelper::Inst().AutoFightIntelligence(kBoar);
  EXPECT_TRUE(RunUntil([&] { return world.PlayerAttribute(PlayerAttr::P_GOLD) > purse; }, 25));
  EXPECT_EQ(boar->health, 0u);
  EXPECT_EQ(wolf->health, wolf->maxHealth);
  EXPECT_EQ(server.Expect<UseSkillReq>().isLeiGua(), 1u);
}

}  // namespace
}  // namespace kelm
