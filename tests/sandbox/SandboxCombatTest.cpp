#include "combat/skills/SkillMgr.h"
#include "config/tables/Equip.h"
#include "protocol/Attributes.h"
#include "protocol/Login.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxBout.h"
#include "sandbox/server/SandboxCombat.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using Kind = SandboxCreature::Kind;

constexpr int kWolf = 150100002;
constexpr int kStrike = 290000111;
constexpr int kBite = 290000901;
constexpr int kUnknownSkill = 290999999;
constexpr int kWarrior = 1;
constexpr uint32_t kMilitiaSword = 190101001;

constexpr int kGodEquipment = 2;

// Kills one wolf, which leaves gold, and puts into the bag whatever else it leaves.
List<uint32_t> KillAWolf(TestServer& server) {
  SandboxWorld& world = SandboxWorld::Of(server);
  const auto wolf = world.AddMonster(kWolf, world.PlayerPosition() + Vec3(2, 0, 0));
  wolf->health = 1;
  SandboxCombat::Of(server).RoleHits(kStrike, {wolf->id});
  server.Settle();
  EXPECT_EQ(wolf->health, 0u);
  List<uint32_t> items;
  int golds = 0;
  for (const auto& drop : world.All(Kind::Drop)) {
    golds += drop->gold != 0 ? 1 : 0;
    if (drop->item.item_id() != 0) {
      items.Add(drop->item.item_id());
      SandboxBag::Of(server).Gain(server, drop->item);
    }
    world.Remove(drop);
  }
  EXPECT_EQ(golds, 1);
  return items;
}

class Spoils : public InWorld {
 protected:
  List<uint32_t> KillAWolf() { return kelm::KillAWolf(server); }
};

TEST_F(Spoils, MonstersLeaveEachPieceThatTheRoleCanWearAndLacksOnce) {
  SandboxWorld::Of(server).Clear();
  SandboxBag& bag = SandboxBag::Of(server);
  const auto isSword = [](const auto& place) { return place.second.item_id() == kMilitiaSword; };
  const auto sword = std::ranges::find_if(bag.items, isSword);
  ASSERT_NE(sword, bag.items.end());
  bag.worn[1] = sword->second;
  bag.items.erase(sword);

  const auto holds = [&](uint32_t id) {
    const auto isIt = [id](const auto& place) { return place.second.item_id() == id; };
    return std::ranges::any_of(bag.items, isIt) || std::ranges::any_of(bag.worn, isIt);
  };
  List<uint32_t> lacking;
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    const auto id = static_cast<uint32_t>(row->id);
    if (row->profession == kWarrior && row->wearLevel <= 1 && row->gold != kGodEquipment && !holds(id)) {
      lacking.Add(id);
    }
  }
  ASSERT_GT(lacking.Count(), 0);
  ASSERT_FALSE(lacking.Contains(kMilitiaSword));

  List<uint32_t> spoils;
  for (int kill = 0; kill < lacking.Count(); ++kill) {
    const List<uint32_t> left = KillAWolf();
    ASSERT_EQ(left.Count(), 1) << "kill " << kill;
    spoils.Add(left[0]);
  }
  EXPECT_THAT(spoils, testing::UnorderedElementsAreArray(lacking));
  EXPECT_TRUE(KillAWolf().IsEmpty());
}

// God equipment is composed from chips and never left by a beast; an Assassin finds a better dagger than her own.
class AnAssassinsSpoils : public LoggingIn {
 protected:
  AnAssassinsSpoils() {
    Role().SetAttribute(PlayerAttr::P_PROF, 3);
    EnterWorld();
  }
};

TEST_F(AnAssassinsSpoils, TheFirstIsABetterDaggerAndNoneIsGodEquipment) {
  constexpr uint32_t kIronDagger = 190203001;
  SandboxWorld::Of(server).Clear();
  List<uint32_t> spoils;
  for (List<uint32_t> left = KillAWolf(server); !left.IsEmpty(); left = KillAWolf(server)) spoils.Add(left[0]);
  ASSERT_FALSE(spoils.IsEmpty());
  EXPECT_EQ(spoils.First(), kIronDagger);
  for (const uint32_t id : spoils) {
    const auto row = ConfigMgr::GetEquipEquipCfg(static_cast<int>(id));
    ASSERT_TRUE(row);
    EXPECT_NE(row->gold, kGodEquipment) << row->name;
  }
}

// A bitten role gets its health back once nothing fights it, a little every few seconds.
TEST_F(InWorld, HealthComesBackOutOfAFight) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const auto wolf = world.AddMonster(kWolf, world.PlayerPosition() + Vec3(2, 0, 0));
  const auto full = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  SandboxCombat::Of(server).Cast(wolf, kBite, world.PlayerId());
  RunSeconds(1);
  const auto bitten = world.PlayerAttribute(PlayerAttr::P_HP);
  ASSERT_LT(bitten, full);
  world.Remove(wolf);
  RunSeconds(6);
  EXPECT_GT(GameData::playerProperty()->GetAttr(PlayerAttr::P_HP), bitten) << "the client sees it come back";
  EXPECT_TRUE(RunUntil([&] { return world.PlayerAttribute(PlayerAttr::P_HP) == full; }, 120));
}

// Whatever leaves the role short, not only a blow, starts the health and the mana coming back: a duel's round, a
// script, or a world that kept her short when the sandbox stopped and enters her so again.
class ShortOfHealth : public LoggingIn {};

TEST_F(ShortOfHealth, EnteringShortBringsTheHealthAndManaBack) {
  Role().SetAttribute(PlayerAttr::P_HP, 300);
  Role().SetAttribute(PlayerAttr::P_MP, 50);
  EnterWorld();
  ASSERT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_HP), 300u);
  const auto full = Role().Attribute(PlayerAttr::P_MAX_HP);
  const auto fullMana = Role().Attribute(PlayerAttr::P_MAX_MP);
  // A few points every few seconds: long enough for the whole of what is short to come back.
  const int seconds = static_cast<int>(std::max(full - 300, fullMana - 50));
  EXPECT_TRUE(RunUntil([&] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_HP) == full; }, seconds));
  EXPECT_TRUE(RunUntil([&] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_MP) == fullMana; }, seconds));
}

TEST_F(InWorld, HealthSetShortByAScriptComesBack) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  RunSeconds(6);  // the step that the entry began has come and gone
  const auto full = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  world.SetPlayerHealth(full - 100);
  const auto health = [] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_HP); };
  ASSERT_TRUE(RunUntil([&] { return health() == full - 100; }, 5)) << "the client is told of the loss first";
  EXPECT_TRUE(RunUntil([&] { return health() == full; }, 120));
}

// A script that lowers the mana, or raises the most health or mana, leaves the role short too: it fills up to the new
// most, out of a fight.
TEST_F(InWorld, AScriptThatLeavesTheRoleShortOfItsMostFillsItUp) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  RunSeconds(6);  // the step that the entry began has come and gone
  const auto full = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  const auto fullMana = world.PlayerAttribute(PlayerAttr::P_MAX_MP);
  world.SetPlayerAttribute(PlayerAttr::P_MAX_HP, full + 100);
  world.SetPlayerAttribute(PlayerAttr::P_MP, fullMana / 2);
  EXPECT_TRUE(RunUntil([&] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_HP) == full + 100; }, 120));
  EXPECT_TRUE(RunUntil([&] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_MP) == fullMana; }, 120));
  world.SetPlayerAttribute(PlayerAttr::P_MAX_MP, fullMana + 60);
  EXPECT_TRUE(RunUntil([&] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_MP) == fullMana + 60; }, 120));
}

// Once the health is whole again its steps stop: the server tells the client no more of it.
TEST_F(InWorld, HealthBackToFullIsToldNoMore) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const auto wolf = world.AddMonster(kWolf, world.PlayerPosition() + Vec3(2, 0, 0));
  const auto full = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  SandboxCombat::Of(server).Cast(wolf, kBite, world.PlayerId());
  RunSeconds(1);
  ASSERT_LT(world.PlayerAttribute(PlayerAttr::P_HP), full);
  world.Remove(wolf);
  ASSERT_TRUE(RunUntil([&] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_HP) == full; }, 120));
  // What the client holds stays as it is while nothing more is told.
  GameData::playerProperty()->SetAttr(PlayerAttr::P_HP, full - 1);
  RunSeconds(12);
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_HP), full - 1) << "told of the health again";
}

// A skill that costs mana takes what its row asks at the role's level, which the client sees, and the mana comes back
// out of a fight; a plain strike costs nothing.
TEST_F(InWorld, ASkillSpendsManaThatComesBackOutOfAFight) {
  constexpr int kCleave = 290000120;
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const uint32_t full = world.PlayerAttribute(PlayerAttr::P_MAX_MP);
  ASSERT_EQ(world.PlayerAttribute(PlayerAttr::P_MP), full);
  SandboxCombat& combat = SandboxCombat::Of(server);
  combat.RoleCasts(kStrike);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_MP), full);
  const auto cost = static_cast<uint32_t>(SkillMgr::Inst().GetSkillCost(kCleave, 1));
  ASSERT_GT(cost, 0u);
  combat.RoleCasts(kCleave);
  combat.RoleCasts(kCleave);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_MP), full - 2 * cost);
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->GetAttr(PlayerAttr::P_MP), full - 2 * cost) << "the client's bar follows";
  EXPECT_TRUE(RunUntil([&] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_MP) == full; }, 60));
}

// The barrow is open from the first level, so a newcomer's plain strikes fell its king before the king fells the
// newcomer.
TEST_F(InWorld, ANewcomerOutlastsTheBarrowsKing) {
  constexpr int kKing = 7200502;
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  ASSERT_EQ(world.PlayerAttribute(PlayerAttr::P_LEVEL), 1u);
  const auto king = world.AddMonster(kKing, world.PlayerPosition() + Vec3(2, 0, 0));
  for (int strike = 0; strike < 120 && king->health > 0 && world.PlayerAttribute(PlayerAttr::P_HP) > 0; ++strike) {
    SandboxCombat::Of(server).RoleHits(kStrike, {king->id});
    RunSeconds(1);
  }
  EXPECT_EQ(king->health, 0u);
  EXPECT_GT(world.PlayerAttribute(PlayerAttr::P_HP), 0u);
}

// A monster that comes for the role stops within its reach and well off its own way in: stopped on that line, as the
// camera behind her sees it, her body would hide it.
TEST_F(InWorld, AMonsterThatComesForTheRoleStopsBesideHer) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  // From the south, where the ground beside her is open: a tree's crown north of her keeps walkers out.
  const Vec3 start = world.PlayerPosition() + Vec3(0, 0, -9);
  const auto wolf = world.AddMonster(kWolf, start);
  wolf->health = 100000;
  SandboxCombat::Of(server).RoleHits(kStrike, {wolf->id});
  const uint32_t full = world.PlayerAttribute(PlayerAttr::P_HP);
  ASSERT_TRUE(RunUntil([&] { return world.PlayerAttribute(PlayerAttr::P_HP) < full; }, 10)) << "it bites";
  const Vec3 role = world.PlayerPosition();
  const Vec3 from = Flat(wolf->position - role);
  EXPECT_LE(Length(from), 2.5f);
  const float degrees = glm::degrees(std::acos(glm::dot(Normalized(from), Normalized(Flat(start - role)))));
  EXPECT_GT(degrees, 30) << "it stands beside her, not in front of her on its way in";
}

// Felled by a beast, the hero gets up out of its fight, however soon she is up: it lets her be, goes home whole, and
// neither it nor she fights on by itself.
TEST_F(InWorld, AHeroWhoFallsGetsUpOutOfTheFightThatFelledHer) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, 1000);
  const Vec3 home = world.PlayerPosition() + Vec3(0, 0, -9);
  const auto wolf = world.AddMonster(kWolf, home);
  wolf->health = wolf->maxHealth = 100000;
  world.SetPlayerHealth(10);
  const Ref<Player> me = ActorMgr::Inst().GetPlayerMain();
  SandboxCombat::Of(server).RoleHits(kStrike, {wolf->id});
  Await("the fall", [&] { return me->IsDead(); });
  player.Tap("Relive here");
  Await("up again", [&] { return !me->IsDead(); });
  RunSeconds(5);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_HP), world.PlayerAttribute(PlayerAttr::P_MAX_HP)) << "no more bites";
  EXPECT_LT(Length(Flat(wolf->position - home)), 0.5f) << "the wolf has gone home";
  EXPECT_EQ(wolf->health, wolf->maxHealth);
  EXPECT_FALSE(me->IsFightState);
  EXPECT_FALSE(me->AutoFight());
  EXPECT_EQ(me->CurrentSelectedActorId, 0u);
}

// A fall on a quest's walk ends the walk and its route, as a fall ends any way she was on; the quest's run, which the
// player chose, is kept for when she is up again.
TEST_F(InWorld, AFallOnAQuestsWalkEndsTheWalkAndKeepsTheQuestsRun) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const Ref<Player> me = ActorMgr::Inst().GetPlayerMain();
  ASSERT_TRUE(MapFindCross::Inst().StartMap(SceneMgr::Inst().m_sceneID, me->GetPosition() + Vec3(12, 0, 12),
                                            enumCallModule::None));
  PlayerAction::Start_task();
  RunFrames(3);
  ASSERT_TRUE(ActorMoveMgr::Inst().GetMove(me)) << "on her way";
  world.SetPlayerHealth(0);
  Await("the fall", [&] { return me->IsDead(); });
  RunFrames(3);
  EXPECT_FALSE(ActorMoveMgr::Inst().GetMove(me)) << "the walk";
  EXPECT_FALSE(PlayerAction::Has(PlayerAction::enum_mapfind)) << "the route";
  EXPECT_TRUE(PlayerAction::Has(PlayerAction::enum_task)) << "the quest's run";
  PlayerAction::Reset(true);
}

// A beast lets the role that it felled be, even if she is up again before its next turn, as a relive at once puts
// her: it goes home and heals.
TEST_F(InWorld, ABeastLeavesTheRoleItFelledThoughSheIsUpAtOnce) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const Vec3 home = world.PlayerPosition() + Vec3(0, 0, -9);
  const auto wolf = world.AddMonster(kWolf, home);
  wolf->health = wolf->maxHealth = 100000;
  world.SetPlayerHealth(10);
  SandboxCombat::Of(server).RoleHits(kStrike, {wolf->id});
  Await("the fall", [] { return ActorMgr::Inst().GetPlayerMain()->IsDead(); });
  // A blow of hers that was on its way when she fell reaches the server before she is up.
  server.Settle();
  const uint32_t full = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  world.SetPlayerHealth(full);
  RunSeconds(4);
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_HP), full) << "no more bites";
  EXPECT_LT(Length(Flat(wolf->position - home)), 0.5f) << "the wolf has gone home";
  EXPECT_EQ(wolf->health, wolf->maxHealth);
}

// The sandbox takes a blow of the role's only while she stands and only of a skill it knows: one that reaches it
// after her fall strikes nobody, as does one of a skill that no row describes.
TEST_F(InWorld, OnlyAStandingRolesBlowOfAKnownSkillStrikes) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const auto wolf = world.AddMonster(kWolf, world.PlayerPosition() + Vec3(2, 0, 0));
  const auto other = world.AddMonster(kWolf, world.PlayerPosition() + Vec3(-2, 0, 0));
  for (const auto& beast : {wolf, other}) beast->health = beast->maxHealth = 100000;
  SandboxCombat& combat = SandboxCombat::Of(server);
  combat.RoleHits(kUnknownSkill, {wolf->id});
  server.Settle();
  EXPECT_EQ(wolf->health, wolf->maxHealth) << "a skill that no row describes";
  combat.RoleHits(kStrike, {wolf->id});
  server.Settle();
  EXPECT_LT(wolf->health, wolf->maxHealth) << "her blow while she stands";
  world.SetPlayerHealth(0);
  Await("the fall", [] { return ActorMgr::Inst().GetPlayerMain()->IsDead(); });
  combat.RoleHits(kStrike, {other->id});
  server.Settle();
  EXPECT_EQ(other->health, other->maxHealth) << "a blow that comes after her fall";
}

// A duel's rounds run on the sandbox's own clock: one whose player is gone from the line still comes to its end,
// and the role walks out whole.
TEST_F(InWorld, ABoutEndsThoughThePlayerLeavesTheLineInTheMiddle) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const auto full = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  const auto rival = world.AddPlayer("Bram", kWarrior, 1, world.PlayerPosition() + Vec3(2, 0, 0));
  std::optional<bool> won;
  SandboxBout::Start(server, rival->id, 1, SandboxBout::End::Yield, [&won](bool result) { won = result; });
  ASSERT_TRUE(RunUntil([&] { return world.PlayerAttribute(PlayerAttr::P_HP) < full; }));
  ASSERT_FALSE(won);

  NotifyLogoutGame kick;
  kick.set_flag(LOGOUT_FLAG::LOGOUT_FLAG_REPLACE);
  server.Peer()->Send(kick);
  server.Peer()->Close();
  EXPECT_TRUE(RunUntil([&] { return won.has_value(); }, SandboxBout::kRounds * SandboxBout::kRoundSeconds));
  EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_HP), full);
}

// In the arena a loser lies fallen on the ring until she walks out. One whose player is gone from the line by then is
// made whole where she lies, and kept on her feet: the next entry brings her in standing, not dead with her health.
TEST_F(InWorld, AFallenRoleWhosePlayerHasGoneIsKeptStandingAndWhole) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Clear();
  const SandboxRole& role = server.State<Accounts>().Playing();
  const auto full = world.PlayerAttribute(PlayerAttr::P_MAX_HP);
  const auto rival = world.AddPlayer("Bram", kWarrior, 1, world.PlayerPosition() + Vec3(2, 0, 0));
  std::optional<bool> won;
  SandboxBout::Start(server, rival->id, 1000000, SandboxBout::End::Fall, [&won](bool result) { won = result; });
  ASSERT_TRUE(RunUntil([&] { return won.has_value(); }, SandboxBout::kRounds * SandboxBout::kRoundSeconds + 5));
  ASSERT_EQ(world.PlayerAttribute(PlayerAttr::P_HP), 0u);
  EXPECT_EQ(role.info.curstate(), static_cast<uint32_t>(CreatureState::State_dead));

  NotifyLogoutGame kick;
  kick.set_flag(LOGOUT_FLAG::LOGOUT_FLAG_REPLACE);
  server.Peer()->Send(kick);
  server.Peer()->Close();
  EXPECT_TRUE(RunUntil([&] { return world.PlayerAttribute(PlayerAttr::P_HP) == full; }, 5));
  EXPECT_EQ(role.info.curstate(), static_cast<uint32_t>(CreatureState::State_normal));
}

// Against a far stronger rival the role loses either way: in the arena she falls, struck to 0 and dead until she
// walks out; in a duel she yields at 1 health and stays on her feet.
TEST_F(InWorld, ALostBoutEndsInAFallInTheArenaAndInAYieldInADuel) {
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const auto [end, lowest] : {std::pair{SandboxBout::End::Fall, 0u}, std::pair{SandboxBout::End::Yield, 1u}}) {
    world.Clear();
    world.SetPlayerHealth(world.PlayerAttribute(PlayerAttr::P_MAX_HP));
    const auto rival = world.AddPlayer("Bram", kWarrior, 1, world.PlayerPosition() + Vec3(2, 0, 0));
    std::optional<bool> won;
    SandboxBout::Start(server, rival->id, 1000000, end, [&won](bool result) { won = result; });
    ASSERT_TRUE(RunUntil([&] { return won.has_value(); }, SandboxBout::kRounds * SandboxBout::kRoundSeconds + 5));
    EXPECT_FALSE(*won);
    EXPECT_EQ(world.PlayerAttribute(PlayerAttr::P_HP), lowest);
    EXPECT_EQ(GameData::player()->IsDead(), lowest == 0);
  }
}

// To the client a bout is a fight for as long as it lasts: when it ends, or when its rival is gone with the role's
// leaving, the client is told that the fight is over.
TEST_F(InWorld, ABoutIsAFightUntilItEndsOrItsRivalIsGone) {
  SandboxWorld& world = SandboxWorld::Of(server);
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "the rival is gone" : "fought to its end");
    const auto rival = world.AddPlayer("Bram", kWarrior, 1, world.PlayerPosition() + Vec3(2, 0, 0));
    std::optional<bool> won;
    SandboxBout::Start(server, rival->id, 1, SandboxBout::End::Yield, [&won](bool result) { won = result; });
    ASSERT_TRUE(RunUntil([] { return GameData::player()->IsFightState; }, 2));
    if (leaves) world.Remove(rival);
    EXPECT_TRUE(RunUntil([] { return !GameData::player()->IsFightState; },
                         SandboxBout::kRounds * SandboxBout::kRoundSeconds + 5));
    EXPECT_EQ(won.has_value(), !leaves);
    if (!leaves) world.Remove(rival);
  }
}

// The sandbox follows the role along a path of several legs: at each moment she is as far along it as her speed has
// taken her, on whichever leg that is, and at its end once she has come so far.
TEST_F(InWorld, TheSandboxFollowsAWalkAlongEachLegOfItsPath) {
  SandboxWorld& world = SandboxWorld::Of(server);
  world.SetPlayerAttribute(PlayerAttr::P_MSPEED, 2000);  // two metres a second
  const Vec3 start = world.PlayerPosition();
  world.PlayerWalks({start, start + Vec3(4, 0, 0), start + Vec3(4, 0, 4), start + Vec3(0, 0, 4)});
  const struct {
    double seconds;
    Vec3 at;
  } steps[] = {{1, {2, 0, 0}}, {2, {4, 0, 2}}, {2, {2, 0, 4}}, {4, {0, 0, 4}}};
  for (const auto& step : steps) {
    server.Transmit(step.seconds);
    const Vec3 at = world.PlayerPosition() - start;
    EXPECT_NEAR(at.x, step.at.x, 1e-3f) << server.Now();
    EXPECT_NEAR(at.z, step.at.z, 1e-3f) << server.Now();
  }
}

}  // namespace
}  // namespace kelm
