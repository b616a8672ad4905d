#include "combat/controls/FightUI.h"

#include <gmock/gmock.h>

#include "base/Format.h"
#include "combat/ActorSkill.h"
#include "combat/AttackLib.h"
#include "combat/GameHelper.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/controls/SkillRocker.h"
#include "combat/controls/SkillTimer.h"
#include "combat/controls/SkillWarning.h"
#include "combat/skills/SkillDB.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillMgr.h"
#include "combat/targets/Targeting.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "config/tables/Skill.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/scene/Layer.h"
#include "engine/toolkit/controls/PressTween.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/instances/InstanceMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "sandbox/server/SandboxCombat.h"
#include "tests/combat/controls/SkillControlsTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Journey.h"
#include "tests/support/Near.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/states/enumPlayerStateKey.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using testing::HasSubstr;

class SkillButtons : public SkillControlsTest {
 protected:
  Ref<FightUI> Panel() { return player.Find("FightUI")->GetComponent<FightUI>(); }
  bool Shows(int slot, const char* part) { return Panel()->GetTransform(slot)->RequireChild(part)->IsActiveSelf(); }
  int NextCast() { return server.Expect<UseSkillReq>().skillId(); }

  void HoldAndPull(int slot, Vec2 pull) {
    const Ref<Node> button = Panel()->GetTransform(slot);
    MouseDownAt(ScreenPointOf(*button));
    MoveMouseTo(ScreenPointOf(*button, pull), 3);
    RunFrames(2);
  }

  static SkillCell Cell(int id, uint64_t cooldown = 0) {
    SkillCell cell;
    cell.set_skillId(id);
    cell.set_skillLev(1);
    cell.set_cd(cooldown);
    return cell;
  }
};

JOURNEY(SkillButtons, AimedSkill) {
  const Vec3 start = Hero()->GetPosition();
  const Vec3 left = -Normalized(Flat(SceneCameraMgr::Inst().camera()->GetNode()->Right()));
  HoldAndPull(2, {-100, 0});
  player.Shot("aim-lane");
  EXPECT_THAT(Flat(SkillScopeProjector::Instance->GetNode()->Position() - start), Near(left * 3.5f, 0.1f));
  const Ref<Node> second = SkillScopeProjector::Instance->GetNode()->FindInTree("Second");
  EXPECT_TRUE(second->IsActiveSelf());
  EXPECT_THAT(Flat(second->Position() - start), Near(kZero, 0.1f)) << "a lane's second mark stays at the caster";
  // The lane is as long and as wide as the charge strikes; its second mark reaches as far as the lane.
  using Shape = SkillScopeProjector::ProjectorType;
  const SkillScopeProjector& outline = *SkillScopeProjector::Instance;
  const Ref<Projector> beam = outline.GetComponent<Projector>();
  const Ref<Projector> mark = second->GetComponent<Projector>();
  EXPECT_EQ(beam->material, outline.materials[static_cast<int>(Shape::Direction)]);
  EXPECT_FLOAT_EQ(beam->orthographicSize, 3.5f);
  EXPECT_NEAR(beam->aspectRatio, 2.5f / 7, 1e-4f);
  EXPECT_FLOAT_EQ(mark->orthographicSize, 7);

  // The cancel button is red, and turns white under the finger.
  const Ref<Sprite> cancel = player.Find("FightUI/Cancel")->GetComponent<Sprite>();
  EXPECT_EQ(cancel->GetColor(), Color(1, 0, 0, 1));
  MoveMouseTo(ScreenPointOf(*player.Find("FightUI/Cancel")), 2);
  RunFrames();
  EXPECT_EQ(cancel->GetColor(), Color(1, 1, 1, 1));
  ReleaseMouse();
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);
  EXPECT_FALSE(Panel()->HaveStoredSkill());
  EXPECT_FALSE(player.Find("FightUI/Cancel"));

  // However far the finger goes, the aim ends at the skill's range.
  HoldAndPull(4, {-200, 0});
  EXPECT_THAT(Hero()->CurrentSelectedPoint, Near(start + left * 8.0f, 0.2f));
  EXPECT_TRUE(second->IsActiveSelf());
  EXPECT_THAT(Flat(second->Position() - start), Near(left * 8.0f, 0.3f)) << "the second mark is where the leap lands";
  // The reach of the leap about the player, and the circle that it shakes where it lands.
  EXPECT_EQ(beam->material, outline.materials[static_cast<int>(Shape::ScopePoint)]);
  EXPECT_FLOAT_EQ(beam->orthographicSize, 8);
  EXPECT_FLOAT_EQ(beam->aspectRatio, 1);
  EXPECT_EQ(mark->material, outline.materials[static_cast<int>(Shape::Circular)]);
  EXPECT_FLOAT_EQ(mark->orthographicSize, 3.5f);
  MoveMouseTo(ScreenPointOf(*Panel()->GetTransform(4), {-25, 0}), 2);
  RunFrames(2);
  EXPECT_THAT(Hero()->CurrentSelectedPoint, Near(start + left * 4.0f, 0.4f));
  player.Shot("aim-point");
  ReleaseMouse();
  EXPECT_EQ(NextCast(), kEarthshaker);
  EXPECT_FALSE(SkillScopeProjector::Instance->IsActiveSelf());

  RunSeconds(2.3f);
  EXPECT_GT(Dot(Hero()->GetPosition() - start, left), 2);
  EXPECT_EQ(Panel()->GetTransform(4)->RequireChild("tip")->GetComponent<TextMesh>()->GetText(), "8");
  player.Tap("Skill4");
  EXPECT_THAT(player.Alert(), HasSubstr("not ready"));
  player.Shot("skill-cooldown");
}

// A held button outlines its skill's area on the ground: a sector or a circle about the player, and a circle where a
// leap lands, as wide as the skill reaches.
TEST_F(SkillButtons, AHeldButtonOutlinesItsSkillsArea) {
  using Shape = SkillScopeProjector::ProjectorType;
  const Vec3 here = Hero()->GetPosition();
  const Vec3 ahead = Normalized(Flat(Hero()->GetForwad()));
  const struct {
    int slot;
    float leap;
    Shape shape;
    float size;
    float centre;  // Ahead of the player.
    bool knob;     // Only a skill that is steered shows the knob to steer it with.
  } cases[] = {{1, 0, Shape::Sector, 4.5f, 0, true},
               {3, 0, Shape::Circular, 3.5f, 0, false},
               {3, 4, Shape::Circular, 3.5f, 4, false}};
  SkillScopeProjector& outline = *SkillScopeProjector::Instance;
  for (const auto& [slot, leap, shape, size, centre, knob] : cases) {
    SkillMgr::Inst().GetSkillDB(kWhirlwind)->movedis = {leap};
    MouseDownAt(ScreenPointOf(*Panel()->GetTransform(slot)));
    RunFrames(2);
    const Ref<Projector> beam = outline.GetComponent<Projector>();
    EXPECT_TRUE(outline.IsActiveSelf()) << slot;
    EXPECT_EQ(beam->material, outline.materials[static_cast<int>(shape)]) << slot;
    EXPECT_FLOAT_EQ(beam->orthographicSize, size) << slot;
    EXPECT_THAT(Flat(outline.GetNode()->Position() - here), Near(ahead * centre, 0.1f)) << slot << " " << leap;
    // It goes along with the player.
    Hero()->SetPosition(here + kRight);
    RunFrames(2);
    EXPECT_THAT(Flat(outline.GetNode()->Position() - here), Near(ahead * centre + kRight, 0.1f)) << slot << " " << leap;
    Hero()->SetPosition(here);
    RunFrames(2);
    const auto rockers = Panel()->GetNode()->GetComponentsInChildren<SkillRocker>();
    ASSERT_EQ(rockers.Count(), 1);
    EXPECT_EQ(rockers[0]->GetNode()->Child(1)->IsActiveSelf(), knob) << slot;
    MoveMouseTo(ScreenPointOf(*player.Find("FightUI/Cancel")), 2);
    ReleaseMouse();
    EXPECT_FALSE(outline.IsActiveSelf());
  }
  // A skill aimed at a target has no area, and its button outlines none, after one that did.
  SkillMgr::Inst().GetSkillDB(kCleave)->rangetype = SkillRange::Target;
  MouseDownAt(ScreenPointOf(*Panel()->GetTransform(1)));
  RunFrames(2);
  EXPECT_FALSE(outline.IsActiveSelf());
  MoveMouseTo(ScreenPointOf(*player.Find("FightUI/Cancel")), 2);
  ReleaseMouse();
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);
}

// A cast flashes its button for a second, and the button flashes again once the skill is ready; the normal attack's
// button, which has no cooldown, does not flash.
TEST_F(SkillButtons, ACastAndTheEndOfItsCooldownFlashTheButton) {
  const auto flashes = [&](int slot) {
    return Panel()->GetTransform(slot)->RequireChild("effectPos")->ChildCount() > 0;
  };
  ASSERT_FALSE(flashes(1));
  player.Tap("Skill1");
  EXPECT_EQ(NextCast(), kCleave);
  EXPECT_TRUE(flashes(1));
  RunSeconds(1.2f);
  EXPECT_FALSE(flashes(1));
  RunSeconds(2.5f);
  EXPECT_FALSE(flashes(1)) << "3.7 s of a cooldown of 4";
  RunSeconds(0.5f);
  EXPECT_TRUE(flashes(1)) << "ready again";
  RunSeconds(1.2f);
  EXPECT_FALSE(flashes(1));

  AddBoar({0, 0, 1.5f});
  player.Tap("Attack");
  EXPECT_EQ(NextCast(), kStrike);
  EXPECT_FALSE(flashes(SkillData::NORMAL));
}

// A skill steered by the finger is cast at once, where it points, even with an enemy selected beyond its reach: a
// point, a lane and a circle about the player.
TEST_F(SkillButtons, ASteeredSkillIsCastAtOnceWhereItPoints) {
  const Ref<Actor> boar = AddBoar({0, 0, 15});
  for (const auto [slot, skill] : {std::pair{4, kEarthshaker}, {2, kCharge}, {3, kWhirlwind}}) {
    Hero()->CurrentSelectedActorId = boar->GetActorId();
    const Vec3 start = Hero()->GetPosition();
    // Pulled towards the open square: under a tree's crown the point would keep to the ground one may stand on.
    HoldAndPull(slot, {100, 0});
    const Vec3 aimed = Hero()->CurrentSelectedPoint;
    ReleaseMouse();
    RunFrames(2);
    ASSERT_EQ(server.Unexpected<UseSkillReq>(), 1) << slot;
    const UseSkillReq cast = server.Expect<UseSkillReq>();
    EXPECT_EQ(cast.skillId(), skill);
    if (slot == 4) {
      ASSERT_GT(Length(Flat(aimed - start)), 2);
      EXPECT_THAT(Flat(ToVec3(cast.targetPos())), Near(Flat(aimed), 1));
    }
    RunSeconds(2.5f);
  }
}

// A held button casts nothing before it is let go, even where the skill cast before would: here one about the player,
// with an enemy selected beyond the held skill's reach.
TEST_F(SkillButtons, AHeldButtonCastsNothingBeforeItIsLetGo) {
  SkillMgr::Inst().GetSkillDB(kWhirlwind)->type = SkillType::SelfAndFriends;
  player.Tap("Skill3");
  EXPECT_EQ(NextCast(), kWhirlwind);
  RunSeconds(2.5f);
  const Ref<Actor> boar = AddBoar({0, 0, 10});
  Hero()->CurrentSelectedActorId = boar->GetActorId();
  MouseDownAt(ScreenPointOf(*Panel()->GetTransform(1)));
  RunSeconds(0.5f);
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);
  MoveMouseTo(ScreenPointOf(*player.Find("FightUI/Cancel")), 2);
  ReleaseMouse();
}

// The stone skill has a button of its own, with the skill's icon. It and every skill's button count the cooldown down
// in whole seconds, rounded up, over a mask that empties as it runs; while it runs the button does not press in.
TEST_F(SkillButtons, TheButtonsCountTheirCooldownsDown) {
  constexpr int kGrapple = 290000170;
  const Ref<Node> stone = player.Find("FightUI/StoneSkill");
  EXPECT_EQ(stone->GetComponent<Sprite>()->SpriteName(), "skill_grapple");
  const struct {
    const char* button;
    int skill;
    float cooldown;
  } cases[] = {{"StoneSkill", kGrapple, 14}, {"Skill1", kCleave, 4}};
  for (const auto& [name, skill, cooldown] : cases) {
    const Ref<Node> button = player.Find(Format("FightUI/{0}", name));
    const auto mask = button->RequireChild("mask")->GetComponent<sp2dFilledSprite>();
    const Ref<Node> tip = button->RequireChild("tip");
    EXPECT_FALSE(mask->IsActiveSelf()) << name;
    player.Tap(name);
    EXPECT_EQ(NextCast(), skill) << name;
    RunSeconds(1.5f);
    EXPECT_TRUE(mask->IsActiveSelf()) << name;
    EXPECT_NEAR(mask->FillAmount(), (cooldown - 1.5f) / cooldown, 0.01f) << name;
    EXPECT_TRUE(tip->IsActiveSelf()) << name;
    EXPECT_FALSE(button->GetComponent<PressTween>()->IsEnabled()) << name << " does not press in";
    EXPECT_EQ(tip->GetComponent<TextMesh>()->GetText(), ToText(static_cast<int>(cooldown) - 1)) << name;
    RunSeconds(cooldown - 2);
    EXPECT_EQ(tip->GetComponent<TextMesh>()->GetText(), "1") << name;
    RunSeconds(0.7f);
    EXPECT_FALSE(mask->IsActiveSelf()) << name;
    EXPECT_FALSE(tip->IsActiveSelf()) << name;
    EXPECT_TRUE(button->GetComponent<PressTween>()->IsEnabled()) << name;
  }
}

// A quick tap of a skill aimed at a point, with no pull, aims at the enemy that stands within its reach.
TEST_F(SkillButtons, AQuickTapAimsAtTheEnemyWithinReach) {
  const Ref<Actor> boar = AddBoar({4, 0, 2});
  Hero()->CurrentSelectedActorId = 0;
  player.Tap("Skill4");
  const UseSkillReq cast = server.Expect<UseSkillReq>();
  EXPECT_EQ(cast.skillId(), kEarthshaker);
  EXPECT_LT(Length(Flat(ToVec3(cast.targetPos()) - boar->GetPosition())), 1);

  // With nobody near, a quick tap of a leap about the player lands as far ahead as its circle reaches.
  World().Remove(World().Find(boar->GetActorId()));
  RunSeconds(2.5f);
  SkillMgr::Inst().GetSkillDB(kWhirlwind)->movedis = {4};
  const Vec3 here = Hero()->GetPosition();
  const Vec3 ahead = Normalized(Flat(Hero()->GetForwad()));
  player.Tap("Skill3");
  const UseSkillReq leap = server.Expect<UseSkillReq>();
  EXPECT_EQ(leap.skillId(), kWhirlwind);
  EXPECT_THAT(Flat(ToVec3(leap.targetPos()) - here), Near(ahead * 3.5f, 0.1f));
}

// A held button of a skill aimed at a point, with nobody near, marks the point as far ahead as the skill reaches, and
// keeps that way while the player turns under it.
TEST_F(SkillButtons, AHeldPointSkillKeepsItsMarkAheadWhileThePlayerTurns) {
  const Vec3 here = Hero()->GetPosition();
  const Vec3 ahead = Normalized(Flat(Hero()->GetForwad()));
  MouseDownAt(ScreenPointOf(*Panel()->GetTransform(4)));
  RunFrames(2);
  const Ref<Node> second = SkillScopeProjector::Instance->GetNode()->FindInTree("Second");
  ASSERT_TRUE(second->IsActiveSelf());
  EXPECT_THAT(Flat(second->Position() - here), Near(ahead * 8.0f, 0.1f));
  Hero()->LookPoint(here + kRight);
  RunFrames(2);
  ASSERT_THAT(Normalized(Flat(Hero()->GetForwad())), Near(kRight, 0.05f));
  EXPECT_THAT(Flat(second->Position() - here), Near(ahead * 8.0f, 0.1f));
  EXPECT_THAT(Flat(Hero()->CurrentSelectedPoint - here), Near(ahead * 8.0f, 0.1f));
  MoveMouseTo(ScreenPointOf(*player.Find("FightUI/Cancel")), 2);
  ReleaseMouse();
}

// With a target beyond its reach, a held point skill marks its reach on the way to the target, whether it leaps there
// or not.
TEST_F(SkillButtons, AHeldPointSkillMarksItsReachTowardsATargetBeyondIt) {
  const Ref<Actor> boar = AddBoar({6, 0, 15});
  Hero()->CurrentSelectedActorId = boar->GetActorId();
  const Vec3 here = Hero()->GetPosition();
  const Vec3 towards = Normalized(Flat(boar->GetPosition() - here));
  for (const float leap : {8.f, 0.f}) {
    SkillMgr::Inst().GetSkillDB(kEarthshaker)->movedis = {leap};
    MouseDownAt(ScreenPointOf(*Panel()->GetTransform(4)));
    RunFrames(2);
    EXPECT_THAT(Flat(Hero()->CurrentSelectedPoint - here), Near(towards * 8.0f, 0.1f)) << leap;
    MoveMouseTo(ScreenPointOf(*player.Find("FightUI/Cancel")), 2);
    ReleaseMouse();
  }
}

// The plague's counts, put away on leaving, leave the main screen's roll shown.
TEST_F(SkillButtons, ThePlaguesCountsPutAwayLeaveTheRollShown) {
  SceneMgr& scene = SceneMgr::Inst();
  const auto town = scene.mapConfig;
  scene.mapConfig = ConfigMgr::Inst().MapMap.Put({.mapId = 100010, .mapInitScript = "DuplicateScene"});
  InstanceMgr::Inst().curInstanceId = 100010;
  ConfigMgr::Inst().DuplicateDuplicate.Put(
      {.duplicateID = 100010, .duplicateType = static_cast<int>(InstanceMgr::DuplicateType::Plague)});
  ASSERT_TRUE(player.Find("Roll"));
  player.Open(WinID::DuplicateMain);
  ASSERT_TRUE(player.Find("PlagueCount"));
  player.Close(WinID::DuplicateMain);
  scene.mapConfig = town;
  player.Open(WinID::Main);
  EXPECT_TRUE(player.Find("Roll"));
}

TEST_F(SkillButtons, KeysManaAndStunsDecideWhatIsCast) {
  SetAttribute(PlayerAttr::P_MP, 0);
  player.Tap("Skill1");
  EXPECT_THAT(player.Alert(), HasSubstr("mana"));
  EXPECT_TRUE(player.Find("Skill1/icon")->GetComponent<Sprite>()->IsGrey());
  ConfigMgr::GetSkillSkillCfg(kCleave)->cost = 2;
  RunFrames(2);
  EXPECT_FALSE(player.Find("Skill1/icon")->GetComponent<Sprite>()->IsGrey()) << "a cost that is not mana";
  ConfigMgr::GetSkillSkillCfg(kCleave)->cost = 1;
  SetAttribute(PlayerAttr::P_MP, 8);
  RunFrames(2);
  EXPECT_FALSE(player.Find("Skill1/icon")->GetComponent<Sprite>()->IsGrey()) << "exactly the 8 mana that it costs";
  SetAttribute(PlayerAttr::P_MP, 200);

  constexpr int kStunned = 300000001;
  SandboxCombat::Of(server).GiveBuff(World().PlayerId(), kStunned, 1);
  server.Settle();
  player.Press(Key{'o'});
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);

  // What was pressed too early is cast when the player is free again.
  Hero()->IsFightState = true;
  RunSeconds(1.2f);
  player.Press(Key{'o'});
  EXPECT_EQ(NextCast(), kCleave);
  RunSeconds(1);
  player.Press(Key{'o'});
  EXPECT_TRUE(player.Sees("That skill is not ready yet.")) << "a key says so too";
  player.Press(Key{'l'});
  EXPECT_EQ(NextCast(), kWhirlwind);
  EXPECT_TRUE(RunUntil([&] { return !Panel()->HaveStoredSkill(); }));
}

// A cast breaks a timed action that the player had begun from the main screen's prompt.
TEST_F(SkillButtons, ACastBreaksATimedAction) {
  std::vector<MainBtnState> heard;
  const auto mining = New<MainBtnTipsParam>();
  mining->btnType = MainBtnType::Mining;
  mining->callback = [&](const Any&, MainBtnState state) { heard.push_back(state); };
  MainTipsMgr::Inst().Show(mining);
  player.Tap("Prompt");
  ASSERT_EQ(MainTipsMgr::Inst().showStatus(), 2);
  player.Tap("Skill1");
  EXPECT_EQ(NextCast(), kCleave);
  EXPECT_EQ(MainTipsMgr::Inst().showStatus(), 0);
  EXPECT_THAT(heard, testing::ElementsAre(MainBtnState::Click, MainBtnState::Break));
}

// A skill tapped while another holds the player is remembered, and cast by itself once the player, in combat, is free
// again; it is not cast a second time.
TEST_F(SkillButtons, ASkillTappedDuringAnotherIsCastOnceThatEnds) {
  Hero()->IsFightState = true;
  player.Tap("Skill1");
  EXPECT_EQ(NextCast(), kCleave);
  RunSeconds(0.1f);
  player.Tap("Skill2");
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << "while it cleaves";
  ASSERT_TRUE(RunUntil([&] { return server.Unexpected<UseSkillReq>() > 0; }, 3));
  EXPECT_EQ(NextCast(), kCharge);
  RunSeconds(7);
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);
}

// In the normal attacks on a selected enemy, a skill tapped during another comes next, before the next normal attack.
TEST_F(SkillButtons, InTheNormalAttacksASkillTappedDuringAnotherComesFirst) {
  const Ref<Actor> boar = AddBoar({0, 0, 1.5f});
  Hero()->IsFightState = true;
  Hero()->CurrentSelectedActorId = boar->GetActorId();
  FightHelper::Inst().AutoFightNormal();
  ASSERT_TRUE(FightHelper::Inst().InAutoFightNormal());
  player.Tap("Skill1");
  int cast = 0;
  for (int tries = 0; tries < 4 && cast != kCleave; ++tries) cast = NextCast();
  ASSERT_EQ(cast, kCleave);
  RunSeconds(0.1f);
  player.Tap("Skill2");
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << "while it cleaves";
  ASSERT_TRUE(RunUntil([&] { return server.Unexpected<UseSkillReq>() > 0; }, 3));
  EXPECT_EQ(NextCast(), kCharge);
}

// A dead or rolling player casts nothing; a stunned one casts only a skill that breaks free.
TEST_F(SkillButtons, OnlyASkillThatBreaksFreeIsCastUnderAStun) {
  Hero()->ToDead();
  FightHelper::Inst().RelAtk(1);  // The relive window covers the buttons.
  Hero()->ToReLive();
  RunFrames(2);
  ASSERT_TRUE(Hero()->TryRoll());
  player.Tap("Skill2");
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << "dead, then rolling";
  RunSeconds(1);

  // A stun that lands while the button is held stops the cast when it is let go.
  constexpr int kStunned = 300000001;
  MouseDownAt(ScreenPointOf(*Panel()->GetTransform(3)));
  RunFrames(2);
  SandboxCombat::Of(server).GiveBuff(World().PlayerId(), kStunned, 3);
  server.Settle();
  ReleaseMouse();
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << "stunned while held";
  player.Tap("Skill3");
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0) << "stunned";
  ConfigMgr::GetSkillSkillCfg(kWhirlwind)->processTypes = 23;
  player.Tap("Skill3");
  EXPECT_EQ(NextCast(), kWhirlwind);
}

// The stone skill's key, with no stone skill, says that there is none.
// The stone key casts the stone skill, and without one says so; another key of an empty place does nothing.
TEST_F(SkillButtons, TheStoneKeyWithoutAStoneSkillSaysSo) {
  constexpr int kGrapple = 290000170;
  AddBoar({0, 0, 3});
  player.Press(Key{'p'});
  EXPECT_EQ(NextCast(), kGrapple);
  EXPECT_EQ(player.Alert(), "");
  // The hook's blow starts the normal attacks.
  RunSeconds(3);
  Hero()->set_AutoFight(false);
  RunSeconds(1);
  for (int left = server.Unexpected<UseSkillReq>(); left > 0; --left) server.Expect<UseSkillReq>();

  GameData::Inst().m_playerSkillData->ReplaceAllSkills({Cell(kCleave)});
  RunFrames();
  player.Press(Key{'l'});
  EXPECT_EQ(player.Alert(), "");
  player.Press(Key{'p'});
  EXPECT_EQ(player.Alert(), "You have no stone skill.");
  EXPECT_EQ(server.Unexpected<UseSkillReq>(), 0);
}

TEST_F(SkillButtons, TheAttackRepeatsWhileHeldAndTargetsGoRound) {
  const Ref<Actor> near = AddBoar({1.5f, 0, 0});
  const Ref<Actor> far = AddBoar({0, 0, 3});
  RunSeconds(0.5f);
  for (const Ref<Actor>& expected : {near, far, near}) {
    EXPECT_EQ(Panel()->SearchOneActor(10, true), expected);
    Hero()->CurrentSelectedActorId = expected->GetActorId();
  }
  player.Hold("Attack", 2.5f);
  EXPECT_EQ(NextCast(), kStrike);
  // The normal attack goes on in its three steps, each a skill of its own.
  std::vector<int> steps;
  for (int left = server.Unexpected<SyncSkillTargetList>(); left > 0; --left) {
    steps.push_back(static_cast<int>(server.Expect<SyncSkillTargetList>().skillId()));
  }
  ASSERT_GE(steps.size(), 3u);
  steps.resize(3);
  EXPECT_THAT(steps, testing::ElementsAre(kStrike, kStrike + 1, kStrike + 2));
}

// The roll carries the player ahead, and its button's mask counts its cooldown of 8 s down; meanwhile it does not roll.
// The next-target button goes round the enemies in view, nearest first.
TEST_F(SkillButtons, TheRollWaitsOutItsCooldownAndTheNextTargetGoesRound) {
  const Ref<Actor> near = AddBoar({1.5f, 0, 0});
  const Ref<Actor> far = AddBoar({0, 0, 3});
  // Within reach, but off the side of the screen.
  const Vec3 right = Normalized(Flat(SceneCameraMgr::Inst().camera()->GetNode()->Right()));
  const Ref<Actor> unseen = AddBoar(right * 20.f);
  RunSeconds(0.5f);
  ASSERT_GT(SceneCameraMgr::Inst().camera()->WorldToViewportPoint(unseen->GetPosition()).x, 1);
  ASSERT_LT(Length(Flat(unseen->GetPosition() - Hero()->GetPosition())), AutoFightSetMgr::Inst().fightArea());
  for (const Ref<Actor>& expected : {near, far, near}) {
    player.Tap("NextTarget");
    EXPECT_EQ(Hero()->CurrentSelectedActorId, expected->GetActorId());
  }

  const auto rolls = [&] {
    const Vec3 before = Hero()->GetPosition();
    Hero()->LookPoint(before - Hero()->GetForwad());  // Away from where the last roll went.
    player.Tap("Roll");
    RunSeconds(1);
    return Length(Flat(Hero()->GetPosition() - before)) > 1;
  };
  const auto mask = player.Find("Roll")->Child(0)->GetComponent<sp2dFilledSprite>();
  EXPECT_FALSE(mask->IsActiveSelf()) << "before any roll";
  EXPECT_TRUE(rolls());
  EXPECT_TRUE(mask->IsActiveSelf());
  EXPECT_NEAR(mask->FillAmount(), 7.f / 8, 0.02f);
  RunSeconds(5);
  EXPECT_FALSE(rolls()) << "7 s after the roll";
  RunSeconds(0.8f);
  EXPECT_TRUE(mask->IsActiveSelf());
  RunSeconds(0.3f);
  EXPECT_FALSE(mask->IsActiveSelf());
  EXPECT_TRUE(rolls());

  // A follower does not roll, and is told why.
  RunSeconds(8.5f);
  GameData::playerProperty()->stateKey.add(enumPlayerStateKey::Follow);
  EXPECT_FALSE(rolls());
  EXPECT_EQ(player.Alert(), "You are following your leader.");
  GameData::playerProperty()->stateKey.remove(enumPlayerStateKey::Follow);
}

// The attack with nobody selected goes for an enemy within the skill's search distance of 20, and walks up to it.
TEST_F(SkillButtons, TheAttackWithNobodySelectedSeeksAnEnemyWithinItsSearch) {
  for (const auto [distance, found] : {std::pair{22.f, false}, {12.f, true}}) {
    const Ref<Actor> boar = AddBoar({0, 0, distance});
    Hero()->CurrentSelectedActorId = 0;
    player.Tap("Attack");
    RunFrames(3);
    EXPECT_EQ(Hero()->CurrentSelectedActorId, found ? boar->GetActorId() : 0u) << distance;
    if (found) EXPECT_EQ(server.Expect<UseSkillReq>().skillId(), kStrike) << "once it has walked up";
    World().Remove(World().Find(boar->GetActorId()));
    RunFrames(2);
  }
}

// An attack on an enemy out of reach walks up to it and ends at its body's edge plus the attack's reach: the hero
// stands outside its body, and the blow lands.
TEST_F(SkillButtons, AnAttackFromAfarEndsOutsideTheTargetsBodyAndLands) {
  const Ref<Actor> boar = AddBoar({0, 0, 12});
  const SandboxWorld::Creature creature = World().Find(boar->GetActorId());
  Hero()->CurrentSelectedActorId = boar->GetActorId();
  player.Tap("Attack");
  const UseSkillReq cast = server.Expect<UseSkillReq>();
  EXPECT_EQ(cast.skillId(), kStrike);
  const float apart = Length(Flat(boar->GetPosition() - Hero()->GetPosition()));
  EXPECT_GT(apart, boar->GetRadius() + Hero()->GetRadius()) << "outside the boar's body";
  EXPECT_LE(apart, boar->GetRadius() + SkillMgr::Inst().GetSkillDB(kStrike)->scope) << "within the attack's reach";
  EXPECT_THAT(server.Expect<SyncSkillTargetList>().targetCids(), testing::ElementsAre(boar->GetActorId()));
  EXPECT_TRUE(RunUntil([&] { return creature->health < creature->maxHealth; }, 3)) << "the blow lands";
}

// Every attack's approach ends within its reach: its row sets how near it walks, a little inside what it reaches.
TEST_F(SkillButtons, EveryAttackWalksUpToWithinItsReach) {
  int attacks = 0;
  for (const auto& row : ConfigMgr::Inst().SkillSkill.configs()) {
    const Ptr<SkillDB> skill = SkillMgr::Inst().GetSkillDB(row->skillID);
    if (!GameHelper::IsAttackType(skill->type)) continue;
    ++attacks;
    EXPECT_GT(skill->attackMinDistance, 0) << row->skillID << " " << row->name;
    EXPECT_LT(skill->attackMinDistance, GameHelper::AttackDistance(*skill)) << row->skillID << " " << row->name;
  }
  EXPECT_GT(attacks, 30);
}

TEST_F(SkillButtons, FollowTheListAndUnlockWithAFlyingIcon) {
  ConfigMgr::GetSkillSkillCfg(kCharge)->minLevel = "2";
  ConfigMgr::GetSkillSkillCfg(kWhirlwind)->skillType = 9;
  SkillData& skills = *GameData::Inst().m_playerSkillData;
  skills.ReplaceAllSkills({Cell(kCleave, 2999), Cell(kCharge), Cell(kWhirlwind)});
  EXPECT_TRUE(Logged("has no slot"));
  RunFrames();
  EXPECT_FALSE(player.Find("Attack"));
  EXPECT_NEAR(player.Find("Skill1/mask")->GetComponent<sp2dFilledSprite>()->FillAmount(), 0.5f, 0.03f);
  EXPECT_TRUE(Shows(2, "lock"));
  EXPECT_TRUE(Shows(3, "lock"));

  SetAttribute(PlayerAttr::P_LEVEL, 2);
  CreaturesLevUp levelUp;
  levelUp.mutable_character().skills().Add(Cell(kCharge));
  server.Push(levelUp);
  // The icon shows after a second, flies and flashes, and the button opens 3.4 s after the level.
  RunSeconds(0.9f);
  EXPECT_FALSE(Shows(2, "moveIcon"));
  RunSeconds(0.3f);
  EXPECT_TRUE(Shows(2, "moveIcon"));
  EXPECT_EQ(Panel()->GetTransform(2)->RequireChild("moveIcon")->GetComponent<Sprite>()->SpriteName(), "skill_charge");
  RunSeconds(2.1f);
  EXPECT_TRUE(Shows(2, "lock"));
  // It has flown onto its button, which flashes.
  const Ref<Node> button = Panel()->GetTransform(2);
  EXPECT_THAT(Vec2(button->RequireChild("moveIcon")->Position()), Near(Vec2(button->RequireChild("icon")->Position())));
  EXPECT_GT(button->RequireChild("effectPos")->ChildCount(), 0);
  RunSeconds(0.2f);
  EXPECT_FALSE(Shows(2, "lock"));
  EXPECT_FALSE(Shows(2, "moveIcon"));
  EXPECT_FALSE(Hero()->GetActorSkill()->IsSkillInCD(1)) << "the rebuild began the old cooldown again";
}

// The server adds a skill to its button, takes one away, and replaces the whole list.
TEST_F(SkillButtons, TheServerAddsRemovesAndReplacesSkills) {
  GameData::Inst().m_playerSkillData->ReplaceAllSkills({Cell(kCleave)});
  RunFrames();
  ASSERT_TRUE(Shows(2, "lock"));
  SkillAddRsp added;
  added.mutable_skillinfo() = Cell(kCharge);
  server.Push(added);
  EXPECT_FALSE(Shows(2, "lock"));
  EXPECT_EQ(Panel()->GetTransform(2)->RequireChild("icon")->GetComponent<Sprite>()->SpriteName(), "skill_charge");

  SkillDeleteRsp removed;
  removed.mutable_skillinfo() = Cell(kCleave);
  server.Push(removed);
  EXPECT_TRUE(Shows(1, "lock"));
  EXPECT_FALSE(Shows(2, "lock"));

  BuffReplaceAllSkills replaced;
  replaced.newSkill() = {Cell(kWhirlwind)};
  server.Push(replaced);
  EXPECT_TRUE(Shows(2, "lock"));
  EXPECT_FALSE(Shows(3, "lock"));

  // A skill of no type has no button, and takes none.
  constexpr int kUntyped = 299'100'100;
  ConfigMgr::Inst().SkillSkill.Put({.skillID = kUntyped});
  added.mutable_skillinfo() = Cell(kUntyped);
  server.Push(added);
  EXPECT_FALSE(Shows(3, "lock"));
  EXPECT_TRUE(GameData::Inst().m_playerSkillData->GetSkillCellDataByIndex(SkillData::UNSHOWN));
}

// A skill that the list did not hold before flies in to its button as well.
TEST_F(SkillButtons, ASkillNewToTheListFliesInToo) {
  ConfigMgr::GetSkillSkillCfg(kCharge)->minLevel = "2";
  GameData::Inst().m_playerSkillData->ReplaceAllSkills({Cell(kCleave)});
  RunFrames();
  SetAttribute(PlayerAttr::P_LEVEL, 2);
  CreaturesLevUp levelUp;
  levelUp.mutable_character().skills().Add(Cell(kCharge));
  server.Push(levelUp);
  RunSeconds(1.2f);
  EXPECT_TRUE(Shows(2, "moveIcon"));
  EXPECT_EQ(Panel()->GetTransform(2)->RequireChild("moveIcon")->GetComponent<Sprite>()->SpriteName(), "skill_charge");
  RunSeconds(2.3f);
  EXPECT_FALSE(Shows(2, "lock"));
  EXPECT_FALSE(Shows(2, "moveIcon"));
}

// A normal attack or a stone skill that a level opens has its button at once, with no icon to fly in.
TEST_F(SkillButtons, TheAttackAndTheStoneSkillOpenAtOnce) {
  constexpr int kGrapple = 290000170;
  GameData::Inst().m_playerSkillData->ReplaceAllSkills({Cell(kCleave)});
  RunFrames();
  ASSERT_FALSE(player.Find("FightUI/Attack"));
  ASSERT_FALSE(player.Find("FightUI/StoneSkill"));
  CreaturesLevUp levelUp;
  levelUp.mutable_character().skills().Add(Cell(kStrike));
  levelUp.mutable_character().skills().Add(Cell(kGrapple));
  server.Push(levelUp);
  RunFrames(2);
  EXPECT_TRUE(player.Find("FightUI/Attack"));
  EXPECT_TRUE(player.Find("FightUI/StoneSkill"));
}

// A panel hidden while an icon flies in ends the flight: shown again, the button is open and no icon flies.
TEST_F(SkillButtons, AFlightCutShortByHidingThePanelOpensTheButtonAtOnce) {
  ConfigMgr::GetSkillSkillCfg(kCharge)->minLevel = "2";
  GameData::Inst().m_playerSkillData->ReplaceAllSkills({Cell(kCleave), Cell(kCharge)});
  RunFrames();
  ASSERT_TRUE(Shows(2, "lock"));
  SetAttribute(PlayerAttr::P_LEVEL, 2);
  CreaturesLevUp levelUp;
  levelUp.mutable_character().skills().Add(Cell(kCharge));
  server.Push(levelUp);
  RunSeconds(1.2f);
  ASSERT_TRUE(Shows(2, "moveIcon"));
  const Ref<Node> panel = Panel()->GetNode();
  panel->SetActive(false);
  RunFrames();
  panel->SetActive(true);
  RunFrames();
  EXPECT_FALSE(Shows(2, "lock"));
  EXPECT_FALSE(Shows(2, "moveIcon"));
  RunSeconds(3);
  EXPECT_FALSE(Shows(2, "lock"));
}

TEST_F(SkillButtons, ADestroyedPanelTakesOnlyItsOwnHooksAlong) {
  const Ref<FightUI> first = Panel();
  FightHelper& hooks = FightHelper::Inst();
  hooks.ShowSkillTip("Charging", 1);
  const Ref<Node> second = first->GetNode()->Instantiate(first->Parent());
  first->SetEnabled(false);
  hooks.ShowStateTip("In combat", 0.5f);
  EXPECT_TRUE(player.Sees("In combat"));
  RunSeconds(1.2f);
  EXPECT_FALSE(player.Sees("In combat"));
  second->Destroy();
  EXPECT_FALSE(hooks.ShowSkillTip || hooks.ShowStateTip || hooks.RelAtk || hooks.ShowBJump || hooks.HideBJump);
}

// The server's word that the player is in combat shows in its colour for 2 s, counted again from a repeat; its word
// that the combat is over shows as well, and the player's list of attackers is forgotten.
TEST_F(SkillButtons, EnteringAndLeavingCombatShowForTwoSeconds) {
  const auto shows = [&](const char* text) { return testing::Value(player.Texts(), testing::Contains(text)); };
  CreatureUpdateState state;
  state.set_isFightState(CreatureUpdateState::enState::en_Yes);
  server.Push(state);
  EXPECT_TRUE(Hero()->IsFightState);
  EXPECT_TRUE(shows("In combat")) << "its colour is a tag, not text";
  RunSeconds(1);
  server.Push(state);
  RunSeconds(1.8f);
  EXPECT_TRUE(shows("In combat"));
  RunSeconds(0.3f);
  EXPECT_FALSE(shows("In combat"));

  const uint64_t boar = AddBoar({0, 0, 3})->GetActorId();
  Hero()->attackList->Add(boar);
  state.set_isFightState(CreatureUpdateState::enState::en_Not);
  server.Push(state);
  EXPECT_FALSE(Hero()->IsFightState);
  EXPECT_TRUE(shows("Out of combat"));
  EXPECT_FALSE(Hero()->attackList->IsContain(boar));
}

TEST_F(SkillButtons, WarningsTakeTheShapeOfTheSkill) {
  const struct {
    int rangeType;
    List<float> values;
    Vec3 centre;
    float size;
    int material;
    float aspect;
    float leap = 0;
  } cases[] = {
      {12, {10, 4}, {0, 0, 5}, 6.5f, 1, 0.4f}, {4, {3, 100}, {0, 0, 0}, 4.5f, 8, 1},
      {13, {3, 240}, {0, 0, 0}, 4.5f, 11, 1},  {13, {3, 90}, {0, 0, 0}, 4.5f, 0, 1},
      {13, {3, 180}, {0, 0, 0}, 4.5f, 10, 1},  {51, {}, {0, 0, 2}, 4.5f, 3, 1},
      {52, {}, {0, 0, 2}, 4.5f, 3, 1},         {22, {4, 3, 160}, {0, 0, 4}, 4.5f, 9, 1},
      {6, {2, 4}, {0, 0, 2}, 3.5f, 1, 0.5f},   {33, {4, 2}, {0, 0, 2}, 2.5f, 1, 2},
      {5, {3}, {0, 0, 0}, 4.5f, 3, 1},         {14, {3}, {0, 0, 0}, 4.5f, 3, 1},
      {14, {3}, {0, 0, 2}, 4.5f, 3, 1, 4},
  };
  const Ptr<SkillDB> skill = SkillMgr::Inst().GetSkillDB(kCleave);
  skill->preptime = 0.1f;
  const Vec3 here = Hero()->GetPosition();
  // The player faces the target, which the marks face as well.
  Hero()->LookPoint(here + Vec3(0, 0, 1));
  for (const auto& test : cases) {
    skill->rangetype = test.rangeType;
    skill->rangetypevalues = test.values;
    skill->movedis = {test.leap};
    const Ref<Node> mark = Node::Create("Warning");
    mark->AddComponent<SkillWarning>()->Init(Hero(), here + Vec3(0, 0, 2), kCleave, 3);
    EXPECT_THAT(Flat(mark->Position() - here), Near(test.centre)) << test.rangeType;
    EXPECT_FLOAT_EQ(mark->GetComponent<Projector>()->orthographicSize, test.size) << test.rangeType;
    EXPECT_FLOAT_EQ(mark->GetComponent<Projector>()->aspectRatio, test.aspect) << test.rangeType;
    EXPECT_THAT(Flat(mark->Up()), Near(Vec3(0, 0, 1), 0.01f)) << test.rangeType;
    EXPECT_EQ(mark->GetComponent<Projector>()->material, SkillScopeProjector::Instance->RedProjMats[test.material]);
    EXPECT_EQ(mark->GetComponent<Projector>()->ignoreLayers, ~Layer::Mask(Layer::kGround)) << "red on the ground only";
    RunSeconds(0.2f);
    EXPECT_FALSE(mark);
  }
  // A lane runs towards its target whichever way the caster faces; a target at the caster's feet takes the facing.
  skill->rangetype = SkillRange::Lane;
  skill->rangetypevalues = {10, 4};
  Hero()->LookPoint(here + kRight);
  for (const auto& [target, along] : {std::pair{here + Vec3(0, 0, 2), Vec3(0, 0, 1)}, {here, kRight}}) {
    const Ref<Node> mark = Node::Create("Warning");
    mark->AddComponent<SkillWarning>()->Init(Hero(), target, kCleave, 3);
    EXPECT_THAT(Flat(mark->Position() - here), Near(along * 5.f, 0.01f));
    EXPECT_THAT(Flat(mark->Up()), Near(along, 0.01f));
    RunSeconds(0.2f);
  }
}

using SkillTimers = InterfaceTest;

TEST_F(SkillTimers, ResumePartWayAndFinishOnce) {
  const auto fill = Node::Create("Fill")->AddComponent<sp2dFilledSprite>();
  const auto timer = Node::Create("Timer")->AddComponent<SkillTimer>();
  int finished = 0;
  timer->FinishCallback = [&] { ++finished; };
  timer->SetFillSprite(fill);
  timer->SetDurationTime(1);
  timer->SetWorking(true, 0.3f);
  timer->Execute();
  EXPECT_NEAR(fill->FillAmount(), 0.7f, 1e-3f);
  RunSeconds(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fill->IsActiveSelf());
}

}  // namespace
}  // namespace kelm
