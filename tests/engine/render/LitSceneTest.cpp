/*
 * Photographs a small sunlit scene and judges lights, shadows, fog, lightmaps, projectors and
 * skinned meshes by the colours at chosen points of the world. The fixture sets up an off-screen
 * target, a camera, a sun and a wide ground. Most tests read a colour, change one thing and read
 * again, and each reading renders the scene anew. Differences are judged against margins where
 * shading decides the value, and against exact colours where an unlit material or a restored state
 * does.
 */
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/Props.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

using namespace props;

class LitScene : public testing::Test {
 protected:
  // Members are built in the order of their declaration and before this body runs, so the screen
  // exists before the camera and the ground is there to be given its layer.
  LitScene() { ground->GetNode()->SetLayer(Layer::kGround); }

  // Renders a fresh picture on each call, so it reflects every change made so far and two calls in
  // one expression cost two renders. It returns what is drawn at the point's pixel, which is
  // whatever stands in front there and not necessarily the surface at that point.
  Color Seen(Vec3 point) const {
    const glm::ivec2 pixel(camera->WorldToScreenPoint(point));
    return Graphics::Screenshot()->GetPixel(pixel.x, pixel.y);
  }

  static Ref<Projector> Decal(Vec3 centre, const Ptr<Material>& material) {
    // Thirty units above the centre and pitched by 90 degrees, the projector looks straight down
    // on it.
    const auto projector = Place<Projector>(centre + kUp * 30.0f, {90, 0, 0});
    projector->material = material;
    // Every layer but the ground's is ignored, so solids standing in the projected area stay
    // unmarked.
    projector->ignoreLayers = ~(1u << Layer::kGround);
    return projector;
  }

  OffScreen screen{640, 360};
  Ref<Camera> camera = Place<Camera>({0, 4.5f, -9}, {18, 0, 0});
  // The light falls at 45 degrees towards +x, so a thing at height 2 over x 0 throws its shadow
  // around x 2. The shadow tests take their point {2, 0, 0} from this.
  Ref<Light> sun = Place<Light>(kZero, {45, 90, 0});
  // The cube is one unit high and centred at -0.5, which puts its upper face at y 0.
  Ref<MeshRenderer> ground =
      Shape(Mesh::Cube(), Tinted(StandardShader::kLit, Color::FromRgb(0x7fa860)), {0, -0.5f, 0}, {600, 1, 600});
};

TEST_F(LitScene, SolidsCastShadowsAsTheirFlagsAllow) {
  const Vec3 behindTheBall{2, 0, 0};
  const Color sunny = Seen(behindTheBall);
  const auto ball = Shape(Mesh::Sphere(), Material::Default(), {0, 2, 0}, Vec3(2));
  EXPECT_LT(Seen(behindTheBall).g, sunny.g - 0.1f);
  // Both points lie on the ball itself: the first on the side towards the sun, the second on the
  // side turned away.
  EXPECT_GT(Seen({-0.7f, 2.4f, -0.5f}).g, Seen({0.7f, 1.7f, -0.6f}).g + 0.2f);
  ball->castShadows = false;
  EXPECT_THAT(Seen(behindTheBall), IsColor(sunny));
  // Casting is switched on again before receiving is switched off, so that the second flag alone
  // accounts for the lost shadow.
  ball->castShadows = true;
  ground->receiveShadows = false;
  EXPECT_THAT(Seen(behindTheBall), IsColor(sunny));
}

// The sun's shadow is as dark as its strength; none falls with shadows turned off in the quality settings, from a sun
// of no strength, or within no distance.
TEST_F(LitScene, AShadowNeedsTheSettingASunWithStrengthAndADistance) {
  const auto air = Place<Environment>();
  const Vec3 behindTheBall{2, 0, 0};
  const Color sunny = Seen(behindTheBall);
  Shape(Mesh::Sphere(), Material::Default(), {0, 2, 0}, Vec3(2));
  const Color shaded = Seen(behindTheBall);
  ASSERT_LT(shaded.g, sunny.g - 0.1f);
  const float strength = sun->shadowStrength;
  sun->shadowStrength = strength / 2;
  // Half the strength must fall clearly between the full shadow and full sun, which takes a bound
  // on each side.
  EXPECT_GT(Seen(behindTheBall).g, shaded.g + 0.05f);
  EXPECT_LT(Seen(behindTheBall).g, sunny.g - 0.05f);
  sun->shadowStrength = 0;
  EXPECT_THAT(Seen(behindTheBall), IsColor(sunny));
  sun->shadowStrength = strength;
  Graphics::Quality().shadows = false;
  EXPECT_THAT(Seen(behindTheBall), IsColor(sunny));
  // This setting is reached through Graphics and not through the fixture. Left off, it would make
  // the sunny results of the distances below prove nothing.
  Graphics::Quality().shadows = true;
  for (const float distance : {0.0f, -10.0f}) {
    air->shadowDistance = distance;
    EXPECT_THAT(Seen(behindTheBall), IsColor(sunny)) << distance;
  }
  // A positive distance brings the shadow back, so it was the distance that had removed it.
  air->shadowDistance = 50;
  EXPECT_THAT(Seen(behindTheBall), IsColor(shaded, 0.02f));
}

// Lines, trails and particles neither cast a shadow nor take one, whatever their material.
TEST_F(LitScene, EffectsNeitherCastNorTakeShadows) {
  const Vec3 behindTheBall{2, 0, 0};
  const Color sunny = Seen(behindTheBall);
  const auto roof = Place<LineRenderer>();
  roof->points = {{0, 2, -1}, {0, 2, 1}};
  roof->startWidth = roof->endWidth = 2;
  roof->SetMaterial(Tinted(StandardShader::kUnlit, kRed));
  // The line must really be visible; otherwise the missing shadow below would say nothing.
  ASSERT_THAT(Seen({0, 2, 0}), IsColor(kRed));
  EXPECT_THAT(Seen(behindTheBall), IsColor(sunny));
  roof->GetNode()->Destroy();

  Shape(Mesh::Sphere(), Material::Default(), {0, 2, 0}, Vec3(2));
  // The shader shows the sunlight it receives as a grey: white is full sun, and anything darker is
  // shade.
  const Ptr<Material> sunlit = FromCode("@name Sunlit\n@fragment\nvec4 Shade() { return vec4(vec3(Sunlit()), 1.0); }");
  const auto strip = Place<LineRenderer>();
  // The strip lies where the ball's shadow falls, lifted by 0.02 to keep it clear of the ground's
  // surface.
  strip->points = {{2, 0.02f, -0.5f}, {2, 0.02f, 0.5f}};
  strip->SetMaterial(sunlit);
  EXPECT_THAT(Seen({2, 0.02f, 0}), IsColor(kWhite));
  const auto tile = Shape(Mesh::Quad(), sunlit, {2, 0.02f, 0}, Vec3(0.5f));
  tile->GetNode()->SetRotation(FromEuler(90, 0, 0));
  EXPECT_LT(Seen({2, 0.02f, 0}).r, 0.8f) << "the same material on a mesh is shaded";
}

// A slot left without a material draws nothing of its part, and the parts that have one still cast their shadow.
TEST_F(LitScene, AnEmptyMaterialSlotLeavesTheRestCastingItsShadow) {
  const Vec3 behindTheBall{2, 0, 0};
  const Color sunny = Seen(behindTheBall);
  const Mesh& sphere = *Mesh::Sphere();
  const auto indexCount = static_cast<uint32_t>(sphere.Indices().size());
  const Ptr<Mesh> twoParts = New<Mesh>();
  // Both parts cover all the indices, so the second alone is a whole sphere. With the first slot
  // empty, a full shadow is still due.
  twoParts->SetGeometry({sphere.Vertices().begin(), sphere.Vertices().end()},
                        {sphere.Indices().begin(), sphere.Indices().end()}, {{0, indexCount}, {0, indexCount}});
  const auto ball = Shape(twoParts, Material::Default(), {0, 2, 0}, Vec3(2));
  ball->SetMaterials({{}, Material::Default()});
  EXPECT_LT(Seen(behindTheBall).g, sunny.g - 0.1f);
}

TEST_F(LitScene, LightsReachOnlyTheLayersOfTheirMask) {
  const Color sunny = Seen(kZero);
  // A mask of 1 holds layer 0 alone, and the ground is on another layer, so the sun no longer
  // reaches it.
  sun->cullingMask = 1;
  const Color shaded = Seen(kZero);
  EXPECT_LT(shaded.g, sunny.g - 0.1f);

  const auto lamp = Place<Light>(kUp);
  lamp->type = LightType::Point;
  lamp->color = kRed;
  EXPECT_GT(Seen(kZero).r, shaded.r + 0.1f);
  lamp->cullingMask = 1;
  EXPECT_THAT(Seen(kZero), IsColor(shaded));
}

// With no sun at all a stand-in lights the scene from over the camera's shoulder; where suns are, a layer that none
// of them reaches gets no sunlight.
TEST_F(LitScene, WithoutASunAStandInLights) {
  sun->cullingMask = 1;
  const Color shaded = Seen(kZero);
  sun->GetNode()->Destroy();
  EXPECT_GT(Seen(kZero).g, shaded.g + 0.1f);
}

// Small lit solids of one look are merged into one draw, and light as they would each alone, however they are turned.
TEST_F(LitScene, MergedSolidsLightAsTheyWouldAlone) {
  // With the ground hidden, the cubes are the only solids left in the picture and in the count of
  // draws.
  ground->GetNode()->SetActive(false);
  const Ptr<Material> stone = Tinted(StandardShader::kLit, kWhite);
  std::vector<Ref<MeshRenderer>> cubes;
  for (int i = 0; i < 3; ++i) {
    const Ptr<Mesh> own = New<Mesh>();  // so that they are not instances of one mesh
    own->SetQuads(Mesh::Cube()->Vertices());
    cubes.push_back(Shape(own, stone, {i * 2.0f - 2, 1, 0}, kOne));
    cubes.back()->GetNode()->SetRotation(FromEuler(30.0f * i, 50.0f * i, 0));
  }
  const Ptr<Texture> merged = Graphics::Screenshot();
  // The count has to be read before the next screenshot, which replaces it with its own.
  const int mergedDraws = Graphics::FrameStatistics().draws;
  // Asking for its own material gives each cube a copy, so they no longer share one look and are
  // drawn apart.
  for (const auto& cube : cubes) cube->OwnMaterial();
  EXPECT_EQ(CountChanges(*merged, *Graphics::Screenshot(), merged->WholeRect()), 0);
  // Three cubes in one draw become three draws, two more than before, which is just enough to pass
  // this bound.
  EXPECT_GT(Graphics::FrameStatistics().draws, mergedDraws + 1) << "merged, they shared a draw";
}

// A surface is lit by four lamps at most: those nearest the camera, whichever were made first.
TEST_F(LitScene, TheLampsNearestTheCameraAreTheOnesThatLight) {
  sun->cullingMask = 1;
  const Color shaded = Seen(kZero);
  // These four are made first and could fill every place, but they lie about a hundred units off.
  // The red lamp made fifth must still get in.
  for (const float x : {100, 101, 102, 103}) {
    const auto far = Place<Light>({x, 1, 100});
    far->type = LightType::Point;
    far->color = kBlue;
  }
  const auto near = Place<Light>(kUp);
  near->type = LightType::Point;
  near->color = kRed;
  EXPECT_GT(Seen(kZero).r, shaded.r + 0.1f);
}

// A lamp of no range lights nothing, and leaves its place among the four to the next nearest.
TEST_F(LitScene, ALampOfNoRangeLeavesItsPlaceToTheNext) {
  sun->cullingMask = 1;
  for (const float x : {-1.0f, -0.5f, 0.5f, 1.0f}) {
    const auto lamp = Place<Light>({x, 1, 0});
    lamp->type = LightType::Point;
    lamp->color = kRed;
  }
  const Color four = Seen(kZero);
  // At about 5 units from the camera against nearly 10 for the red ones, this lamp would come
  // first if it were counted, and a red one would drop out and change the colour.
  const auto none = Place<Light>({0, 1, -5});
  none->type = LightType::Point;
  none->color = kBlue;
  none->range = 0;
  EXPECT_THAT(Seen(kZero), IsColor(four));
}

TEST_F(LitScene, FogHidesTheDistanceInEveryMode) {
  const auto air = Place<Environment>();
  air->fogColor = kRed;
  air->fogDensity = 0.02f;
  for (const FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
    air->fogMode = mode;
    // This point is some 209 units from the camera. By the usual exponential formula a density of
    // 0.02 leaves about 1.5 percent of the ground's colour, within the tolerance of 0.05.
    EXPECT_THAT(Seen({0, 0, 200}), IsColor(kRed, 0.05f));
    EXPECT_GT(Seen({0, 0, -3}).g, 0.5f);
  }
  // The current settings can be written to and belong to the environment placed above. With fog
  // off, near and far ground look alike.
  Environment::Current().fog = false;
  EXPECT_THAT(Seen({0, 0, 200}), IsColor(Seen({0, 0, -3})));
}

// The newest environment that is shown is the one in force; hidden, it gives way to the one before.
TEST_F(LitScene, TheNewestEnvironmentShownHolds) {
  const auto older = Place<Environment>();
  older->fogColor = kRed;
  older->fogDensity = 0.02f;
  const auto newer = Place<Environment>();
  newer->fogColor = kBlue;
  newer->fogDensity = 0.02f;
  EXPECT_THAT(Seen({0, 0, 200}), IsColor(kBlue, 0.05f));
  newer->GetNode()->SetActive(false);
  EXPECT_THAT(Seen({0, 0, 200}), IsColor(kRed, 0.05f));
  older->GetNode()->SetActive(false);
  // With both hidden, the settings in force have the fog colour of freshly made ones.
  EXPECT_EQ(Environment::Current().fogColor, EnvironmentSettings().fogColor);
}

TEST_F(LitScene, ALightmapTakesThePlaceOfSunAndSky) {
  Environment::Current().lightmaps.Add(Texture::Solid({0.5f, 0, 0}));
  ground->lightmapIndex = 0;
  // The ground's own colour has green and blue in it, so zeros there show that neither sun nor sky
  // adds anything.
  EXPECT_THAT(Seen(kZero), IsColor({0.5f, 0, 0}));
}

// A renderer reads the part of the lightmap that its scale and offset pick; one that names no lightmap there is lit
// as usual.
TEST_F(LitScene, ALightmapIsReadWhereTheRendererSaysIfItIsThere) {
  const Color sunlit = Seen(kZero);
  const Ptr<Texture> halves = New<Texture>(2, 1);
  halves->SetPixel(0, 0, {0.5f, 0, 0});
  halves->SetPixel(1, 0, {0, 0, 0.5f});
  // Without point filtering the two texels would blend, and neither half would read as a pure
  // colour.
  halves->SetFilter(TextureFilter::Point);
  Environment::Current().lightmaps.Add(halves);
  ground->lightmapIndex = 0;
  // The first two numbers scale and the last two shift. A u from 0 to 1 becomes 0 to 0.5, the red
  // texel; with the shift of 0.5 below it becomes 0.5 to 1, the blue one.
  ground->lightmapScaleOffset = {0.5f, 1, 0, 0};
  EXPECT_THAT(Seen(kZero), IsColor({0.5f, 0, 0}));
  ground->lightmapScaleOffset = {0.5f, 1, 0.5f, 0};
  EXPECT_LT(Seen(kZero).r, 0.05f);
  EXPECT_GT(Seen(kZero).b, 0.2f);
  ground->lightmapIndex = 1;
  EXPECT_THAT(Seen(kZero), IsColor(sunlit)) << "there is no second lightmap";
}

// A projector shows only in the cameras that draw its layer, and needs a material; of two, the one of the later
// queue lies on top, and of one queue the later made.
TEST_F(LitScene, ProjectorsShowOnTheirLayerInTheOrderOfTheirQueues) {
  const Color grass = Seen(kZero);
  const auto red = Decal(kZero, Tinted(StandardShader::kDecal, kRed));
  const auto blue = Decal(kZero, Tinted(StandardShader::kDecal, kBlue));
  EXPECT_THAT(Seen(kZero), IsColor(kBlue));
  // Red was made first and lay underneath; one queue later than blue, it comes out on top.
  red->material->SetQueue(blue->material->Queue() + 1);
  EXPECT_THAT(Seen(kZero), IsColor(kRed));
  constexpr int kHidden = 30;
  red->GetNode()->SetLayer(kHidden);
  camera->cullingMask = ~(1u << kHidden);
  EXPECT_THAT(Seen(kZero), IsColor(kBlue));
  blue->material = nullptr;
  EXPECT_THAT(Seen(kZero), IsColor(grass));
}

TEST_F(LitScene, AProjectorMarksOnlyItsOwnAreaOfTheGround) {
  // The cube stands inside the projected area but not on the ground's layer, so its top must stay
  // blue.
  Shape(Mesh::Cube(), Tinted(StandardShader::kUnlit, kBlue), {0, 0, 0}, Vec3(0.6f));
  const Color grass = Seen({0, 0, -1.3f});
  Decal(kZero, Tinted(StandardShader::kDecal, kRed))->aspectRatio = 3;
  // The mark reaches past 2.7 but not 3.3 along x, and past 0.8 but not 1.3 along z, which fits a
  // half height of 1 widened three times.
  EXPECT_THAT(Seen({2.7f, 0, -0.8f}), IsColor(kRed));
  EXPECT_THAT(Seen({0, 0, -1.3f}), IsColor(grass));
  EXPECT_THAT(Seen({3.3f, 0, 0}), IsColor(grass));
  EXPECT_THAT(Seen({0, 0.3f, 0}), IsColor(kBlue));
}

TEST_F(LitScene, ASkinnedMeshAndItsBoundsFollowTheBones) {
  const auto mesh = New<Mesh>();
  mesh->SetQuads(Mesh::Cube()->Vertices());
  std::vector<VertexSkin> skin;
  // The comparison gives 0 or 1 as the bone's index: lower corners follow the first bone, upper
  // corners the second.
  for (const Vertex& vertex : mesh->Vertices()) skin.push_back({.bones = {vertex.position.y > 0}});
  mesh->SetSkin(skin, {Mat4(1), Mat4(1)});
  const Ref<Node> top = Node::Create("top");
  const Color grass = Seen({0, 0.5f, 0});
  const auto figure = Place<SkinnedMeshRenderer>();
  EXPECT_THAT(Seen({0, 0.5f, 0}), IsColor(grass)) << "without a mesh it draws nothing";
  figure->SetMesh(mesh);
  figure->SetBones({figure->GetNode(), top});
  figure->SetMaterial(Tinted(StandardShader::kUnlit, kRed));

  EXPECT_THAT(Seen({0, 3, 0}), testing::Not(IsColor(kRed)));
  top->SetPosition({0, 3, 0});
  EXPECT_THAT(Seen({0, 3, 0}), IsColor(kRed));
  // The lower corners stay at -0.5 and the upper ones rise from 0.5 to 3.5, so the box is 4 high
  // around 1.5.
  EXPECT_EQ(figure->WorldBounds(), (Bounds{{0, 1.5f, 0}, {1, 4, 1}}));
}

TEST_F(LitScene, ATemplateDescribesRenderersThatItsCopiesKeep) {
  // The template names a mesh and a material by path, so the assets must be mounted before it is
  // used.
  MountSandboxAssets();
  const Ptr<Template> prop = Template::Parse(R"(
    <node at="0 1 0">
      <MeshRenderer mesh="Shapes/Sphere" materials="Materials/Lit" castShadows="false"/>
      <Light type="Point" range="4"/>
      <ParticleSystem shape="Ring" burst="6" emissionRate="0" sizeOverLife="0 1, 1 0"/>
    </node>)",
                                             "prop.xml");
  const Color grass = Seen(kUp);
  const Ref<Node> copy = prop->Instantiate();
  RunFrames(2);
  EXPECT_THAT(Seen(kUp), testing::Not(IsColor(grass)));
  EXPECT_FALSE(copy->GetComponent<MeshRenderer>()->castShadows);
  // With an emission rate of zero, the burst alone accounts for the six particles.
  EXPECT_EQ(copy->GetComponent<ParticleSystem>()->ParticleCount(), 6);
  copy->Destroy();
  EXPECT_THAT(Seen(kUp), IsColor(grass));
}

TEST_F(LitScene, TheSandboxShadersDrawUnderTheDefaultSky) {
  MountSandboxAssets();
  screen.Resize({1280, 720});
  sun->GetNode()->SetRotation(FromEuler(48, 55, 0));
  const Ptr<Material> stone = Tinted(StandardShader::kLit, Color::FromRgb(0xd8cdb8));
  // The remainder picks x -7 or 7 and the whole quotient steps z by 12 from 2 to 62, which makes
  // two rows of six pillars.
  for (int i = 0; i < 12; ++i) Shape(Mesh::Cube(), stone, {i % 2 * 14 - 7, 2, i / 2 * 12 + 2}, {1.2f, 4, 1.2f});
  Shape(Mesh::Sphere(), Tinted(StandardShader::kLit, Color::FromRgb(0xd9694f)), {0, 0.9f, 0}, Vec3(1.8f));
  const auto sparks = Place<ParticleSystem>({-4, 0, 0});
  sparks->startColor = kYellow;
  sparks->emissionRate = 60;
  sparks->startSpeed = 3;
  // Sixty steps of a sixtieth run the system for one second before the first picture, so the
  // sparks are not what sets the two pictures apart.
  for (int frame = 0; frame < 60; ++frame) sparks->Simulate(1.0f / 60);
  const Ptr<Texture> plain = Graphics::Screenshot();

  const auto ring = Decal(kZero, Assets::Load<Material>("Materials/Ring"));
  ring->orthographicSize = 1.8f;
  Shape(Mesh::Cube(), Assets::Load<Material>("Materials/Water"), {4, 0.3f, 0}, {3, 0.02f, 4});
  camera->makesDepthTexture = true;
  ShaderValues::Global().SetKeyword("WATER_EDGEBLEND_ON", true);
  const Ptr<Texture> shot = Photograph("lit-scene");
  EXPECT_EQ(CountPixels(*shot, {1200, 0, 80, 300}, shot->GetPixel(1200, 0), 0.01f), 80 * 300) << "open ground is even";
  // The first area lies around the ring in the middle, the second around the water to its right.
  // Neither was there in the plain picture.
  EXPECT_GT(CountChanges(*plain, *shot, {500, 200, 280, 150}), 2000);
  EXPECT_GT(CountChanges(*plain, *shot, {800, 150, 300, 200}), 10000);
  // Rows count from the bottom, so 560 is nearer the horizon than 719 at the top edge.
  EXPECT_GT(shot->GetPixel(640, 560).r, shot->GetPixel(640, 719).r + 0.1f) << "the sky pales towards the horizon";
}

}  // namespace
}  // namespace kelm
