// Choosing a monster with a walk: the main player sets off towards a living one, and not towards a body or a
// monster that has left the view.
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/controls/SkillScopeProjector.h"
#include "config/ConfigMgr.h"
#include "config/tables/Monster.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Team.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/actors/monsters/Monster.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kBoar = 150100001;

class MonsterSelection : public InWorld {
 protected:
  MonsterSelection() {
    world.Clear();
    server.Settle();
    Await("the main screen", [] { return bool(SkillScopeProjector::Instance); });
  }

  std::pair<SandboxWorld::Creature, Ref<Monster>> Boar(Vec3 offset) {
    const auto creature = world.AddMonster(kBoar, world.PlayerPosition() + offset);
    Await("the boar", [&] {
      const auto monster = As<Monster>(ActorMgr::Inst().FindActor(creature->id, true));
      return monster && monster->GetCurrentAnimator();
    });
    return {creature, As<Monster>(ActorMgr::Inst().FindActor(creature->id, true))};
  }
  // A boar beyond the automatic fight's reach, so that choosing it always means a walk.
  std::pair<SandboxWorld::Creature, Ref<Monster>> FarBoar(float sideways) {
    return Boar({static_cast<float>(AutoFightSetMgr::Inst().fightArea()) + 4, 0, sideways});
  }

  static bool IsRouting() { return PlayerAction::Has(PlayerAction::enum_mapfind); }
  // The main screen's target panel shows it.
  bool IsTargeted(const SandboxWorld::Creature& creature) {
    const Ref<Node> panel = player.Find("Target");
    return panel && panel->IsActiveInHierarchy() && GameData::player()->CurrentSelectedActorId == creature->id;
  }

  SandboxWorld& world = SandboxWorld::Of(server);
};

TEST_F(MonsterSelection, WalksToALivingMonsterOnly) {
  const auto [living, boar] = FarBoar(0);
  boar->Selected(true);
  EXPECT_TRUE(IsRouting());
  EXPECT_EQ(MapFindCross::Inst().targetCid, living->id);
  PlayerAction::Reset(true);
  ASSERT_FALSE(IsRouting());

  world.SetHealth(living, 0);
  Await("the death", [&] { return !boar || boar->IsDead(); });
  ASSERT_TRUE(boar);
  boar->Selected(true);
  EXPECT_FALSE(IsRouting());
  // Nothing asks for the body once it has gone.
  Await("the body to go", [&] { return !boar; });
  LetTimePass(1);

  const auto [leaving, other] = FarBoar(3);
  Monster* const left = other.Get();
  world.Remove(leaving);
  Await("the boar to leave", [&] { return !other; });
  left->Selected(true);
  EXPECT_FALSE(IsRouting());
}

TEST_F(MonsterSelection, OnlyALivingMonsterBecomesTheTarget) {
  const auto [creature, boar] = Boar({3, 0, 0});
  boar->Selected(false);
  EXPECT_TRUE(IsTargeted(creature));
  EXPECT_FALSE(IsRouting());
  boar->UnSelected();
  ASSERT_FALSE(IsTargeted(creature));

  // The panel follows the target's health.
  boar->Selected(false);
  ASSERT_TRUE(IsTargeted(creature));
  const auto health = [&] {
    return player.Find("Target")->GetComponentsInChildren<ProgressBar>(Inactive::Include)[1]->Value();
  };
  const float full = health();
  world.SetHealth(creature, boar->GetProperty()->GetAttr(MonsterAttr::M_MAX_HP) / 2);
  server.Settle();
  EXPECT_LT(health(), full);

  // A target that dies is let go.
  world.SetHealth(creature, 0);
  Await("the death", [&] { return !boar || boar->IsDead(); });
  ASSERT_TRUE(boar);
  EXPECT_FALSE(IsTargeted(creature));
  boar->Selected(false);
  EXPECT_FALSE(IsTargeted(creature));
}

// A team made lets go of a monster that goes with a cart, and of no other.
TEST_F(MonsterSelection, ATeamMadeLetsGoOfAnEscortsMonsterOnly) {
  constexpr int kEscortLike = 10;
  const auto [creature, boar] = Boar({3, 0, 0});
  const Row<MonsterMonsterConfig> row = ConfigMgr::GetMonsterMonsterCfg(kBoar);
  const int parentBefore = row->parentType;
  WCCreateTeamNotify team;
  team.set_teamInfo({});
  for (const int parent : {parentBefore, kEscortLike}) {
    row->parentType = parent;
    boar->Selected(false);
    ASSERT_TRUE(IsTargeted(creature));
    UITeamMgr::Inst().ReceiveCreateTeam(team);
    EXPECT_EQ(IsTargeted(creature), parent != kEscortLike) << parent;
  }
  row->parentType = parentBefore;
}

// One that may not be chosen is still walked to, when the walk is asked for.
TEST_F(MonsterSelection, OneThatMayNotBeChosenIsStillWalkedTo) {
  const auto [creature, boar] = FarBoar(0);
  ConfigMgr::GetMonsterMonsterCfg(kBoar)->isNotChoose = 1;
  boar->Selected(false);
  EXPECT_FALSE(IsRouting());
  boar->Selected(true);
  EXPECT_TRUE(IsRouting());
  EXPECT_TRUE(GameData::player()->IsMove()) << "the walk sets out at once";
  EXPECT_EQ(MapFindCross::Inst().targetCid, creature->id);
}

// A click in the scene chooses a living monster; one that may not be chosen it passes, and a press let go while the
// right button turns the camera is no click.
TEST_F(MonsterSelection, AClickChoosesALivingMonsterThatMayBeChosen) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  const auto [creature, boar] = Boar(Normalized(Flat(camera->GetNode()->Forward())) * 6.0f);
  const auto click = [&, boar = boar] {
    constexpr Vec2 kScreenCentre{640, 360};
    const Vec3 body = boar->GetPosition() + kUp * boar->colliderSize.y / 2.f;
    player.TapAt(Vec2(camera->WorldToScreenPoint(body)) - kScreenCentre);
  };
  ConfigMgr::GetMonsterMonsterCfg(kBoar)->isNotChoose = 1;
  click();
  EXPECT_FALSE(IsTargeted(creature));
  PlayerAction::Reset(true);
  LetTimePass(1);

  ConfigMgr::GetMonsterMonsterCfg(kBoar)->isNotChoose = 0;
  const Vec3 body = boar->GetPosition() + kUp * boar->colliderSize.y / 2.f;
  MouseDownAt(Vec2(camera->WorldToScreenPoint(body)));
  RunFrames();
  Input::Post(MouseButtonEvent{MouseButton::Right, true});
  RunFrames();
  ReleaseMouse();
  RunFrames();
  Input::Post(MouseButtonEvent{MouseButton::Right, false});
  RunFrames();
  EXPECT_FALSE(IsTargeted(creature));

  click();
  EXPECT_TRUE(IsTargeted(creature));
  PlayerAction::Reset(true);
}

// A monster chosen within the automatic fight's reach is not walked to but attacked at once.
TEST_F(MonsterSelection, OneChosenWithinReachIsAttacked) {
  const auto [creature, boar] = Boar({3, 0, 0});
  boar->Selected(true);
  EXPECT_FALSE(IsRouting());
  EXPECT_TRUE(IsTargeted(creature));
  server.Expect<UseSkillReq>();
}

// On a phone a tap of a finger chooses a monster, as a click does.
TEST_F(MonsterSelection, OnAPhoneATapChoosesAMonster) {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  const auto [creature, boar] = Boar(Normalized(Flat(camera->GetNode()->Forward())) * 6.0f);
  const Vec2 body(camera->WorldToScreenPoint(boar->GetPosition() + kUp * boar->colliderSize.y / 2.f));
  Application::SetPlatform(PlatformKind::Ios);
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::Post(TouchEvent{1, phase, body});
    RunFrames(2);
  }
  const bool targeted = IsTargeted(creature);
  Application::SetPlatform(PlatformKind::Desktop);
  EXPECT_TRUE(targeted);
}

// The boar stays behind on its map: on the next one the walk has nothing to go to, and ends without a word.
TEST_F(MonsterSelection, AWalkToAMonsterEndsWhenThePlayerIsTakenToAnotherMap) {
  constexpr int kField = 100002;
  const auto [creature, boar] = FarBoar(0);
  boar->Selected(true);
  ASSERT_TRUE(IsRouting());
  world.Transfer(kField, {36, 0, 61});
  Await("the field", [] { return SceneMgr::Inst().m_sceneID == kField && IsInWorld(); });
  LetTimePass(2);
  EXPECT_FALSE(IsRouting());
}

}  // namespace
}  // namespace kelm
