/*
 * Checks how an actor's state turns into names, permissions and played clips, how angles turn into
 * sectors, and how equipment ids turn into model paths. The state and heading tests call static
 * functions and keep nothing between checks. The display test has to run frames before it reads
 * the animator. The appearance tests add rows to the shared config tables and then feed ids to one
 * FacadeProp, which remembers earlier calls, so the order of calls within such a test matters.
 */
#include "world/actors/ActorStatic.h"

#include "config/tables/Equip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"
#include "world/actors/ActorDirector.h"
#include "world/actors/FacadeProp.h"
#include "world/actors/StateNames.h"
#include "world/actors/states/FSMdisplay.h"

namespace kelm {
namespace {

using enum enumActorState;

TEST(ActorStatic, NamesGoBothWays) {
  EXPECT_EQ(ActorStatic::getStateStr(ATTACK_SKILL01), "attack_skill01");
  EXPECT_EQ(ActorStatic::getStateStr(BORN), "born");
  // Numbers without a name give an empty string, negative ones included, so a caller can pass an
  // unchecked number.
  for (const int unnamed : {-1, 0, 50, 100}) EXPECT_EQ(ActorStatic::getStateStr(enumActorState(unnamed)), "");
  EXPECT_EQ(ActorStatic::getState("ride_run", ""), RIDE_RUN);
  EXPECT_EQ(ActorStatic::getState("leisure02", ""), kNoState);
  // With the first name empty, the second decides. An unknown first name with an empty second, as
  // on the line before, ends in kNoState.
  EXPECT_EQ(ActorStatic::getState("", "idle"), IDLE);
  // The extended lookup accepts numbered leisure names that getState does not know, yet it answers
  // kNoState for run.
  EXPECT_EQ(ActorStatic::getStateExtend("leisure02", ""), 2);
  EXPECT_EQ(ActorStatic::getStateExtend("leisure01"), LEISURE);
  EXPECT_EQ(ActorStatic::getStateExtend("run"), kNoState);
}

TEST(ActorStatic, StatesHaveRidingAndWalkingForms) {
  // Walking backwards has no mounted form of its own and becomes the ordinary ride.
  EXPECT_EQ(ActorStatic::getRideState(WALK_BACK, true), RIDE_RUN);
  // A state already in the form asked for gives kNoState rather than itself, so the result must be
  // checked before it is entered.
  EXPECT_EQ(ActorStatic::getRideState(RIDE_ATTACKED, true), kNoState);
  EXPECT_EQ(ActorStatic::getRideState(RIDE_ATTACKED, false), ATTACK_ATTACKED);
  EXPECT_EQ(ActorStatic::getRideState(IDLE, false), kNoState);
  EXPECT_EQ(ActorStatic::getState(RIDE_LEISURE), LEISURE);
}

// What each state allows, at the edges of the ranges that the rules name.
TEST(ActorStatic, StatesAllowWalkingRidingAndPeaceAsTheirKindSays) {
  struct Case {
    // Held as a plain int so that the table can also list bare numbers such as 79 or 97.
    int state;
    bool walksOnTheMap;
    bool peaceful;
    bool keepsTheMountUnsaid;
    bool endsInIdle;
    bool mayMount;
  };
  // Neighbouring rows pin where a rule flips: ATTACK01 lets the actor walk and ATTACK02 does not,
  // ATTACK_SKILL02 does and ATTACK_SKILL03 does not, and between 96 and 97 peace ends while the
  // mount column stays true.
  const Case cases[] = {
      {static_cast<int>(IDLE), true, true, false, false, true},
      {static_cast<int>(LEISURE), true, true, false, true, true},
      {static_cast<int>(RUN), true, true, false, false, true},
      {static_cast<int>(DEAD), true, false, false, false, false},
      {static_cast<int>(COLLECT), true, true, true, false, false},
      {static_cast<int>(DIG), false, true, true, false, false},
      {static_cast<int>(FISH), true, true, true, false, false},
      {static_cast<int>(ATTACK01), true, false, false, false, false},
      {static_cast<int>(ATTACK02), false, false, false, false, false},
      {static_cast<int>(ATTACK_CHARGE), false, false, false, false, false},
      {static_cast<int>(ATTACK_SKILL), true, false, false, false, false},
      {static_cast<int>(ATTACK_SKILL02), true, false, false, false, false},
      {static_cast<int>(ATTACK_SKILL03), false, false, false, false, false},
      {static_cast<int>(ATTACK_BACK), false, false, false, false, false},
      {static_cast<int>(ATTACK_ATTACKED), true, false, false, true, false},
      {static_cast<int>(TASK), true, false, false, true, false},
      {static_cast<int>(POWER), true, true, false, true, false},
      {static_cast<int>(RIDE_IDLE), true, true, false, false, true},
      {static_cast<int>(RIDE_RUN), true, true, false, false, true},
      {static_cast<int>(RIDE_LEISURE), true, true, false, false, false},
      {79, true, false, false, false, false},
      {static_cast<int>(BEHAVIOR_Start), true, true, false, false, false},
      {81, true, true, true, false, false},
      {96, true, true, true, false, false},
      {97, true, false, true, false, false},
      {98, true, false, true, false, false},
      {static_cast<int>(BORN), true, true, false, true, false},
  };
  for (const Case& c : cases) {
    const auto state = static_cast<enumActorState>(c.state);
    // The five checks below are shared by all rows, so a failure needs the state number to show
    // which row it came from.
    SCOPED_TRACE(c.state);
    EXPECT_EQ(ActorStatic::CanMapMove(state), c.walksOnTheMap);
    EXPECT_EQ(ActorStatic::inNonAttack(state), c.peaceful);
    EXPECT_EQ(ActorStatic::noSendRide(state), c.keepsTheMountUnsaid);
    EXPECT_EQ(ActorStatic::needIdle(state), c.endsInIdle);
    EXPECT_EQ(ActorStatic::canRide(state), c.mayMount);
  }
}

TEST(ActorDirector, HeadingsFallIntoSectors) {
  // Sectors are 22.5 degrees wide and centred on their heading. 11.25 is exactly half a sector and
  // stays in 0, while 11.3 falls into 1. 350 / 22.5 is about 15.6 and gives 16, but a full 360
  // gives 0. Negative angles keep their sign: -30 / 22.5 is about -1.3, hence -1.
  const std::pair<float, int> cases[] = {{11.25f, 0}, {11.3f, 1}, {350, 16}, {360, 0}, {-30, -1}};
  for (const auto& [angle, code] : cases) EXPECT_EQ(ActorDirector::GetCode(angle), code) << angle;
  EXPECT_NEAR(ActorDirector::GetF2A(kLeft), -90, 0.001);
  EXPECT_TRUE(Approximately(ActorDirector::GetA2Forward(90), kRight));
  // Steps of 22.5 degrees divide the circle into 360 / 22.5 = 16 headings, so the last one matches
  // index 15.
  EXPECT_TRUE(Approximately(ActorDirector::initList(22.5f).Last(), ActorDirector::GetQ2I(15)));
}

TEST(StateNames, GroupsClipsByTheirNameWithoutItsNumber) {
  AnimatorController::ClipList clips;
  // attack010 has a three-digit number and x has none, so grouping cannot rely on a fixed count of
  // digits.
  for (const char* name : {"idle01", "idle02", "attack010", "x"}) clips.Add(New<AnimationClip>(name, 1, true));
  StateNames names;
  names.SetControl(AnimatorController::OfClips(clips));

  EXPECT_EQ(names.GetTypes(), (List<std::string>{"idle", "attack", "x"}));
  EXPECT_EQ(names.GetNext("idle01"), "idle02");
  // The successor here is neither the same clip nor x, which follows it in the list, but the first
  // idle clip.
  EXPECT_EQ(names.GetNext("attack010"), "idle01");
  // No clip has this name. checkPlay shortens the caller's own string to one that exists, which is
  // why a variable is passed.
  std::string tooLong = "idle011";
  EXPECT_TRUE(names.checkPlay(tooLong));
  EXPECT_EQ(tooLong, "idle01");
  EXPECT_EQ(names.GetRandom("attack"), "attack010");
  EXPECT_EQ(names.GetRandom("run"), "");
  EXPECT_TRUE(Logged("unfind animation run"));
}

using StateDisplay = EngineTest;

// A model with a controller of its own, which knows no state numbers, is shown each state by the name of its clip.
TEST_F(StateDisplay, AControllerOfItsOwnPlaysEachStateByName) {
  const Ref<Node> model = Node::Create("model");
  const Ref<Animator> animator = model->AddComponent<Animator>();
  animator->SetController(AnimatorController::Parse(R"(
    <controller>
      <clip name="idle" length="1" loop="true"><track bone="." position="0 0 0 0"/></clip>
      <clip name="run" length="1" loop="true"><track bone="." position="0 0 0 0"/></clip>
      <layer start="idle"><state name="idle"/><state name="run"/></layer>
    </controller>)",
                                                    "model"));
  const Ptr<FSMdisplay> display = New<FSMdisplay>();
  display->SetAnimatorData(animator);
  display->ChangeState(RUN, IDLE);
  RunFrames();
  EXPECT_TRUE(animator->CurrentState().IsName("run"));
  // The animator is still in run at this point, so finding idle afterwards proves a real change
  // and not a request that was ignored.
  display->ChangeState(LEISURE, IDLE);
  RunFrames();
  EXPECT_TRUE(animator->CurrentState().IsName("idle")) << "a state it has no clip for shows the default";
}

class Appearance : public EngineTest {
 protected:
  static constexpr uint32_t kWarrior = 1;
  static constexpr uint32_t kFemale = 2;
  static constexpr uint32_t kMail = 11;
  static constexpr uint32_t kGown = 12;
  static constexpr uint32_t kBlade = 13;
  static constexpr uint32_t kHorse = 290100001;

  Appearance() {
    LoadSandboxTables();
    ConfigMgr::Inst().EquipEquip.Put({.id = kMail, .displayModelM = "mail_m", .displayModelW = "mail_w"});
    ConfigMgr::Inst().EquipEquip.Put({.id = kBlade, .displayModelM = "blade_m", .displayModelW = "blade_w"});
    // The model list has a single entry, which serves profession 1. The test of professions
    // without a model depends on that.
    ConfigMgr::Inst().EquipFashion.Put({.id = kGown, .displayModel = {{.w = "gown_w", .m = "gown_m"}}});
  }

  FacadeProp look;
};

TEST_F(Appearance, FashionCoversClothesWhichCoverTheProfessionsOwn) {
  look.SetFacade(false, kWarrior, kFemale);
  EXPECT_EQ(look.resBody, "Model/player/warrior_w");
  EXPECT_EQ(look.resWeapon, "") << "an empty weapon slot is an empty hand";
  look.SetFacade(true, kWarrior, kFemale, {.cloth = kMail, .fashion = kGown});
  EXPECT_EQ(look.resBody, "gown_w");

  // Only what has changed is looked up again, so the other sex does not show.
  look.SetFacade(true, kWarrior, 1, {.cloth = kMail, .ride = kHorse});
  // Dropping the fashion uncovers the clothes. Their id is still 11, as in the call before, so the
  // female model found then stays, although sex 1 was passed.
  EXPECT_EQ(look.resBody, "mail_w");
  EXPECT_EQ(look.resRide, "Model/mount/horse");
  EXPECT_FLOAT_EQ(look.f_ride.value, 0.6f);

  FacadeProp copy;
  copy.copyProp(look);
  // Copying brings over the ids but no paths; these stay empty until ExecFacadeWithId looks them
  // up.
  EXPECT_EQ(copy.resBody, "");
  copy.ExecFacadeWithId();
  EXPECT_EQ(copy.resBody, "mail_w");
}

// The figure offered at the role's creation wears only the profession's login clothes, whoever was shown before.
TEST_F(Appearance, TheCreationFigureDropsTheLooksOfTheRoleShownBefore) {
  look.SetFacade(false, kWarrior, kFemale, {.cloth = kMail, .weapon = kBlade, .ride = kHorse});
  // Without these two looks in place first, the empty paths checked at the end would prove
  // nothing.
  ASSERT_EQ(look.resRide, "Model/mount/horse");
  ASSERT_EQ(look.resWeapon, "blade_w");

  look.SetCharFaceLogin(kWarrior, kFemale);
  EXPECT_NE(look.resBody, "mail_w");
  EXPECT_FALSE(look.resBody.empty());
  EXPECT_EQ(look.resWeapon, "");
  EXPECT_EQ(look.resRide, "");
}

TEST_F(Appearance, AFashionWithoutAModelForTheProfessionIsLeftOut) {
  // These lie below, just past and far past the one-entry list. The last also exceeds the largest
  // signed 32-bit value, 2147483647, so a signed conversion would turn it negative.
  for (const uint32_t profession : {0u, 2u, 4'000'000'000u}) {
    // The slot starts filled to show that a failed lookup clears the old path instead of leaving
    // it.
    FacadePropItem slot{.res = "before"};
    ActorStatic::GetFashion(kGown, profession, kFemale, slot);
    EXPECT_EQ(slot.res, "");
    EXPECT_TRUE(Logged("has no model for profession"));
  }
}

TEST_F(Appearance, MissingRowsAreLoggedAndLeaveNoPaths) {
  look.SetFacade(false, 9, kFemale, {.cloth = 1, .fashion = 2, .ride = 3});
  EXPECT_EQ(look.resBody + look.resWeapon + look.resRide, "");
  // One error for each id without a row: profession 9, cloth 1, fashion 2 and ride 3. The weapon,
  // which was not given, adds none.
  EXPECT_EQ(TakeErrors().size(), 4);
}

}  // namespace
}  // namespace kelm
