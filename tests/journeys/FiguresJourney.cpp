// What a figure looks like through all that can happen to it.
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/FigureTest.h"
#include "tests/support/Pictures.h"
#include "world/actors/Property.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/materials/SEIce.h"
#include "world/presentation/model/ActorRes.h"
#include "world/presentation/model/EquipEffect.h"

namespace kelm {
namespace {

// Figures and effects are checked by their pictures: one of the bare glade is taken first, and
// later ones are compared with it or searched for pixels of a telling colour. The first test takes
// two figures, the main player's on the left and another on the right, through one state after
// another, each starting from what the last one left. The second plays eight effects in a grid and
// checks that they show and then vanish.
const Rect kLeftHalf{0, 0, 320, 430};
// The halves meet at x = 320 of the 640 wide screen, and rows from 430 up are left out of both.
const Rect kRightHalf{320, 0, 320, 430};

template <class Test>
int CountWhere(const Texture& picture, const Rect& area, Test test) {
  // Each passing pixel adds 1, and the area's far edges are excluded: {150, 180, 100, 80} looks at
  // 100 * 80 = 8000 pixels.
  int count = 0;
  for (int y = area.y; y < area.Max().y; ++y) {
    for (int x = area.x; x < area.Max().x; ++x) count += test(picture.GetPixel(x, y));
  }
  return count;
}

bool IsWhite(Color color) { return color.r > 0.75f && color.g > 0.75f && color.b > 0.75f; }
bool IsRed(Color color) { return color.r > 0.7f && color.g < 0.4f; }
// Blue must lead red by more than 0.1, so plain white does not count as ice.
bool IsIcy(Color color) { return color.b > 0.6f && color.b > color.r + 0.1f; }

TEST(Journey, LooksOfAFigure) {
  // Makes the fixture's helpers callable from a plain TEST. TestBody is there only because gtest
  // leaves it pure virtual, and as gtest does not run this object, SetUp and TearDown are not
  // called on it.
  struct Studio : FigureTest {
    void TestBody() override {}
    using FigureTest::BuildGlade, FigureTest::Dress, FigureTest::Show;
  } studio;
  OffScreen screen(640, 480);
  studio.BuildGlade({0, 3.4f, -6.5f});
  const Ptr<Texture> empty = Photograph("figures-none");

  const Ref<TestFigure> own = studio.Dress("assassin", 3, "dagger", {-1.2f, 0, 0});
  const Ref<TestFigure> other = studio.Dress("assassin", 3, "dagger", {1.4f, 0, 0});
  // Being the main player's figure decides what follows: its flash is red where the other's is
  // white, it stays visible to its player when invisible, and its outline shows through walls.
  own->isMain = true;
  own->GetProperty()->res_eft_cloth = other->GetProperty()->res_eft_cloth = EquipEffect::getEfxCloth(3);
  other->GetProperty()->res_eft_weapon = EquipEffect::getEfxWeapon(3, 3);
  studio.Show(own);
  studio.Show(other);
  const Ptr<Texture> dressed = Photograph("figures-dressed");
  EXPECT_GT(CountChanges(*empty, *dressed, kLeftHalf), 6000);
  EXPECT_GT(CountChanges(*empty, *dressed, kRightHalf), 6000);

  // The two share a model, but not its materials.
  other->GetRes()->Flash();
  const Ptr<Texture> oneHit = Photograph("figures-flash-other");
  EXPECT_GT(CountWhere(*oneHit, kRightHalf, IsWhite), 5000);
  EXPECT_EQ(CountChanges(*dressed, *oneHit, kLeftHalf), 0);
  own->GetRes()->Flash();
  EXPECT_GT(CountWhere(*Photograph("figures-flash"), kLeftHalf, IsRed), 4000);
  RunSeconds(0.5f);
  const Ptr<Texture> faded = Photograph("figures-faded");
  EXPECT_LT(CountWhere(*faded, kRightHalf, IsWhite) + CountWhere(*faded, kLeftHalf, IsRed), 1500);

  // Still frozen after 1 second and thawed after 2 more, which makes up the 3 given here. The
  // animator is off for as long as the ice holds.
  SEIce::Add(other->gameObject(), 3);
  RunSeconds(1);
  EXPECT_GT(CountWhere(*Photograph("figures-frozen"), kRightHalf, IsIcy), 4000);
  EXPECT_FALSE(other->GetAnimator()->IsEnabled());
  RunSeconds(2);
  EXPECT_LT(CountWhere(*Photograph("figures-thawed"), kRightHalf, IsIcy), 1000);
  EXPECT_TRUE(other->GetAnimator()->IsEnabled());

  own->ToInvisible();
  other->ToInvisible();
  const Ptr<Texture> unseen = Photograph("figures-invisible");
  EXPECT_EQ(CountChanges(*empty, *unseen, kRightHalf), 0) << "no weapon, effect or shadow gives it away";
  EXPECT_GT(CountChanges(*empty, *unseen, kLeftHalf), 4000);
  other->BreakInvisible();
  EXPECT_GT(CountChanges(*empty, *Photograph("figures-revealed"), kRightHalf), 4000);
  own->ToVisible();
  other->ToVisible();

  other->GetProperty()->resRide = "Model/mount/horse";
  // Shown again so that the figure takes up the mount just set in its property.
  studio.Show(other);
  EXPECT_EQ(other->GetCurrentState(), enumActorState::RIDE_IDLE);
  EXPECT_GT(CountChanges(*empty, *Photograph("figures-mounted"), kRightHalf), 20000);

  const Ref<MeshRenderer> wall = Node::Create("Wall")->AddComponent<MeshRenderer>();
  // At z = -2 the wall stands between the camera at -6.5 and the figures at 0. Its blue of 0.1
  // passes isWall, so the right area must be wall in all its 8000 pixels, while the left must lose
  // more than 1500 to the outline.
  wall->GetNode()->SetLocal({0, 1, -2}, kNoRotation, {6, 2.4f, 0.1f});
  wall->SetMesh(Mesh::Cube());
  wall->SetMaterial(Material::Create(StandardShader::kUnlit));
  wall->SharedMaterial()->SetColor("_Color", {0.2f, 0.15f, 0.1f, 1});
  const Ptr<Texture> hidden = Photograph("figures-behind-a-wall");
  const auto isWall = [](Color color) { return color.b < 0.15f; };
  EXPECT_LT(CountWhere(*hidden, {150, 180, 100, 80}, isWall), 6500) << "the main player's outline shows through";
  EXPECT_EQ(CountWhere(*hidden, {420, 180, 100, 80}, isWall), 8000);
}

TEST_F(FigureTest, TheCommonEffectsAreSeenAndLeaveNothing) {
  OffScreen screen;
  BuildGlade({0, 13, -16});
  const Ptr<Texture> empty = Photograph("effects-none");
  const List<std::string> names = {"Hit", "Slash", "Blast", "Frost", "Heal", "LevelUp", "Fireball", "Aura"};
  const auto playAll = [&] {
    for (int index = 0; index < names.Count(); ++index) {
      // Four columns from -6.6 to 6.6 in two rows, with the comparison giving a height of 1 or 0.
      // Fireball, index 6, lands at (2.2, 1, -3).
      const Vec3 place(index % 4 * 4.4f - 6.6f, names[index] == "Hit" || names[index] == "Fireball",
                       index < 4 ? 4 : -3);
      EffectMgr::Inst().CreateEffect("Effect/Common/" + names[index], place, 2);
    }
  };
  // The first round only runs out; the pictures are of the second, when each effect has been
  // played before.
  playAll();
  RunSeconds(3);

  playAll();
  RunFrames(5);
  const Ptr<Texture> early = Photograph("effects-early");
  for (int index = 0; index < names.Count(); ++index) {
    // Each effect has a 320 by 360 cell of its own, the farther row in the upper half, so a
    // missing one is named.
    EXPECT_GT(CountChanges(*empty, *early, Rect(index % 4 * 320, index < 4 ? 360 : 0, 320, 360)), 200) << names[index];
  }
  RunFrames(10);
  Photograph("effects-late");
  RunSeconds(2);
  // The bare picture dates from before both rounds, so a single pixel left by either fails.
  EXPECT_EQ(CountChanges(*empty, *Photograph("effects-over"), {0, 0, 1280, 720}), 0);
}

}  // namespace
}  // namespace kelm
