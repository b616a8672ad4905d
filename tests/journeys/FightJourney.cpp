// A young warrior's first fights in the field, played with the mouse.
#include "combat/buffs/BuffMgr.h"
#include "combat/skills/ISkill.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillMgr.h"
#include "combat/targets/TargetLock.h"
#include "combat/windows/PlayerSkillInfoUI.h"
#include "engine/render/Camera.h"
#include "protocol/Attributes.h"
#include "sandbox/server/SandboxCombat.h"
#include "tests/combat/ShownNumbers.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Resources.h"
#include "ui/framework/InterfaceRoot.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// A level-10 warrior goes through five scenes in a single login. The player's moves are taps,
// clicks and drags; the checks look at the requests that reach the sandbox server and at what the
// client then holds and shows. Creatures are placed on the server, and the steps wait until the
// client has an actor for them. The scenes share one world and one role, so their order counts:
// LeapAtAWolf leaves its wolf in a field, and SitOutAStun waits for that wolf's death.
constexpr int kField = 100002;
constexpr int kBoar = 150100001;
constexpr int kWolf = 150100002;
constexpr int kStrike = 290000111;
constexpr int kCleave = 290000120;
constexpr int kEarthshaker = 290000150;
constexpr int kFireball = 290000220;
constexpr int kStunned = 300000001;
constexpr Vec3 kClearing{36, 0, 61};

class InTheField : public LoggingIn {
 protected:
  // The role's map, place and attributes are set before EnterWorld, so that it enters with them.
  // The world is cleared before any scene adds its own creatures, and the wait gives the first tap
  // a button to hit.
  InTheField() {
    Role().info.set_mapId(kField);
    Role().info.set_posX(kClearing.x);
    Role().info.set_posZ(kClearing.z);
    Role().SetAttribute(PlayerAttr::P_LEVEL, 10);
    Role().SetAttribute(PlayerAttr::P_GOLD, 500);
    EnterWorld();
    world.Clear();
    Await("the skill buttons", [&] { return player.CanTap("Attack"); });
  }

  static Ref<Player> Me() { return ActorMgr::Inst().GetPlayerMain(); }

  // As the camera looks.
  static Vec3 Ahead(float forward, float right) {
    const Ref<Node> eye = SceneCameraMgr::Inst().camera()->GetNode();
    // Only the forward direction is flattened and normalized, so that a camera looking down does
    // not shorten the distance or sink the point. A negative right means left: Ahead(3, -4) lies 3
    // forward and 4 to the left, 5 from the player.
    return Me()->GetPosition() + Normalized(Flat(eye->Forward())) * forward + eye->Right() * right;
  }

  Ref<Actor> Meet(const SandboxWorld::Creature& creature) {
    // Looked up anew on each try, because the creature is on the server before the client has an
    // actor for it. An actor still without an animator does not end the wait.
    const auto find = [&] { return ActorMgr::Inst().FindActor(creature->id); };
    Await("a creature", [&] { return find() && find()->GetAnimator(); });
    return find();
  }

  static void Click(const Ref<Actor>& actor) {
    // Half the collider's height above the actor's position, so that the click lands on the body
    // and not at its foot.
    const Vec3 middle = actor->GetPosition() + kUp * actor->colliderSize.y / 2.f;
    TapAt(Vec2(SceneCameraMgr::Inst().camera()->WorldToScreenPoint(middle)));
  }

  void PhotographNumbers(std::string_view name) {
    // A number left from an earlier blow also ends this wait, so call it soon after the blow that
    // is meant.
    Await("a number", [] { return !ShownNumbers().IsEmpty(); });
    RunSeconds(0.15f);
    player.Shot(name);
  }

  void KillABoar();
  void LeapAtAWolf();
  void SitOutAStun();
  void WatchAMagician();
  void UpgradeCleave();

  SandboxWorld& world = SandboxWorld::Of(server);
  SandboxCombat& combat = SandboxCombat::Of(server);
  Ref<Actor> wolf;
};

void InTheField::KillABoar() {
  const Ref<Actor> boar = Meet(world.AddMonster(kBoar, Ahead(6, 2)));
  const uint64_t boarId = boar->GetActorId();
  Click(boar);
  Await("the ring", [] { return TargetLock::Instance && TargetLock::Instance->IsShown(); });
  EXPECT_EQ(Me()->CurrentSelectedActorId, boarId);
  EXPECT_TRUE(TargetLock::Instance->Red->IsActiveSelf());
  player.Shot("fight-1-selected");

  // The cast waits for the end of the walk, and the report for the blow.
  player.Tap("Attack");
  const UseSkillReq cast = server.Expect<UseSkillReq>();
  EXPECT_EQ(cast.skillId(), kStrike);
  EXPECT_THAT(cast.targetCids(), ElementsAre(boarId));
  // The boar was placed about 6.3 away (6 forward, 2 to the right), so a gap under 3.2 shows that
  // the cast was not sent from the starting place.
  EXPECT_LT(Length(Flat(ToVec3(cast.currentPos()) - boar->GetPosition())), 3.2f);
  EXPECT_EQ(server.Unexpected<SyncSkillTargetList>(), 0);
  EXPECT_THAT(server.Expect<SyncSkillTargetList>().targetCids(), ElementsAre(boarId));
  PhotographNumbers("fight-2-hit");
  EXPECT_THAT(ShownNumbers(), testing::Contains("18"));

  // One tap is enough: the blows go on until the boar is dead.
  Await("the boar's death", [&] { return boar->IsDead(); });
  EXPECT_LT(GameData::playerProperty()->GetAttr(PlayerAttr::P_HP),
            GameData::playerProperty()->GetAttr(PlayerAttr::P_MAX_HP))
      << "the boar struck back";
  Await("the drop", [] { return !ThingsResourceMgr::Inst().DropThingsList().IsEmpty(); });
  PhotographNumbers("fight-3-killed");
  // The next scene counts casts, so the automatic blows have to be over before it begins.
  Await("the end of the fight", [] { return Me()->CanSkill() && !Me()->AutoFight() && !Me()->IsFightState; });
}

void InTheField::LeapAtAWolf() {
  // Back in the middle of the clearing, so that the leap passes clear of the oak beside it, whose crown stops walkers
  // and leaps.
  world.CorrectPlayer(kClearing);
  // Ahead reads the client's position and camera, so both get time to follow the correction before
  // the wolf is placed.
  server.Settle();
  RunSeconds(1);
  wolf = Meet(world.AddMonster(kWolf, Ahead(7, 0)));
  // Kept from before the leap, since the wolf may have moved by the time the target point is
  // compared.
  const Vec3 prey = wolf->GetPosition();
  server.ForgetRequests();

  const uint32_t mana = GameData::playerProperty()->GetAttr(PlayerAttr::P_MP);
  const Vec2 button = ScreenPointOf(*player.Find("Skill4"));
  MouseDownAt(button);
  // The drag aims and the release casts: while the button is held no request may go out. The
  // target must then lie within 3.5 of the wolf's place, which a leap on the spot would miss, the
  // wolf being 7 ahead.
  MoveMouseTo(button + Vec2(0, 90), 20);
  player.Shot("fight-4-aiming");
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);
  ReleaseMouse();

  const UseSkillReq cast = server.Expect<UseSkillReq>();
  EXPECT_EQ(cast.skillId(), kEarthshaker);
  Await("the mana that the leap costs",
        [mana] { return GameData::playerProperty()->GetAttr(PlayerAttr::P_MP) < mana; });
  EXPECT_LT(Length(Flat(ToVec3(cast.targetPos()) - prey)), 3.5f);
  Await("the wolf's stun", [&] { return wolf->HasBuffEffect(BuffMgr::dizzy); });
  PhotographNumbers("fight-5-leap");
}

void InTheField::SitOutAStun() {
  combat.GiveBuff(world.PlayerId(), kStunned, 2.5f);
  // CanSkill is awaited as well, so that the tap below is refused because of the stun and not
  // because an earlier skill is still running.
  Await("the stun", [] { return Me()->HasBuffEffect(BuffMgr::dizzy) && Me()->CanSkill(); });
  // Settling first brings in casts still on their way, so that they are forgotten too and cannot
  // be taken for one made while stunned.
  server.Settle();
  server.ForgetRequests();
  player.Tap("Skill1");
  player.Shot("fight-6-stunned");
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);

  Await("the stun's end", [] { return !Me()->HasBuffEffect(BuffMgr::dizzy); });
  player.Tap("Skill1");
  // A normal attack may get in first.
  if (server.Expect<UseSkillReq>().skillId() != kCleave) EXPECT_EQ(server.Expect<UseSkillReq>().skillId(), kCleave);
  Await("the wolf's death", [&] { return wolf->IsDead(); });
}

void InTheField::WatchAMagician() {
  const auto magician = world.AddPlayer("Brenna", 2, 2, Ahead(3, -4));
  const auto boar = world.AddMonster(kBoar, Ahead(5, 3));
  // The client must know both caster and victim before the server casts, as the checks look at the
  // client's side of the fight.
  Meet(magician);
  const Ref<Actor> victim = Meet(boar);
  combat.Cast(magician, kFireball, boar->id);
  Await("her cast", [&] { return bool(SkillMgr::Inst().FindSkillPtr(magician->id, kFireball)); });
  RunSeconds(0.7f);
  player.Shot("fight-7-another-player");
  // The client's health for the boar is held against the server's maximum, so the damage must have
  // reached the client.
  EXPECT_LT(victim->GetProperty()->GetAttr(MonsterAttr::M_HP), boar->maxHealth);
}

void InTheField::UpgradeCleave() {
  const Ref<Node> panel = As<Node>(LoadAndWait("UI/Prefab/Bag/SkillPanel"));
  // The panel is loaded by itself and not through a window, so its depth and its data are set by
  // hand here.
  panel->SetPosition({0, 0, InterfaceDepth::kPopups});
  panel->GetComponent<PlayerSkillInfoUI>()->InitData();
  player.Tap("Cleave").Tap("upBackground");
  EXPECT_EQ(server.Expect<LevUpSkillReq>().skillId(), kCleave);
  server.Settle();
  EXPECT_EQ(GameData::Inst().m_playerSkillData->GetSkillCellDataBySkillId(kCleave)->skillLevel, 2);
  player.Shot("fight-8-upgraded");
}

JOURNEY(InTheField, Fight) {
  KillABoar();
  LeapAtAWolf();
  SitOutAStun();
  WatchAMagician();
  UpgradeCleave();
}

}  // namespace
}  // namespace kelm
