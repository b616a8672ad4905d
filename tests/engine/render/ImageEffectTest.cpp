/*
 * Stacks image effects on cameras, renders a small flat stage and checks the pixels that come out.
 * One effect component blits its source to its destination through a chosen pass of a material,
 * and a helper attaches it to a camera's node with a shader whose passes each do something easy to
 * recognise. The tests rest on simple arithmetic over pure colours, so a wrong order, a lost
 * backdrop or a cleared depth shows as a different colour. The last test leaves cameras aside and
 * checks how temporary targets are reused.
 */
#include "engine/render/ImageEffect.h"

#include "engine/scene/Registration.h"
#include "tests/engine/render/Props.h"

namespace kelm {

class ShadeEffect : public ImageEffect {
 public:
  void OnRenderImage(const Ptr<RenderTarget>& source, const Ptr<RenderTarget>& destination) override {
    Graphics::Blit(source, destination, material, pass);
  }

  Ptr<Material> material;
  int pass = 0;
};

COMPONENT(ShadeEffect, ImageEffect);

namespace {

using namespace props;

// These are indices into the shader text below, in the order of its @pass blocks, so both must
// change together. kMissing is 4, one past the last pass, and the failing test looks for that
// number in the log.
enum Pass { kSwapRedAndGreen, kHalveRed, kAddBackdrop, kShowDepth, kMissing };

Ref<ShadeEffect> AddEffect(const Ref<Camera>& camera, Pass pass) {
  const auto effect = camera->GetNode()->AddComponent<ShadeEffect>();
  effect->pass = pass;
  effect->material = FromCode(R"(@name Effects
@texture _MainTex
@common
uniform sampler2D _BackdropTex;
uniform highp sampler2D _CameraDepthTexture;
vec4 Source() { return texture(_MainTex, v_uv); }
@pass
@fragment
vec4 Shade() { return Source().grba; }
@pass
@fragment
vec4 Shade() { return Source() * vec4(0.5, 1.0, 1.0, 1.0); }
@pass
@fragment
vec4 Shade() { return Source() + texture(_BackdropTex, v_uv); }
@pass
@fragment
vec4 Shade() { return vec4(EyeDepth(texture(_CameraDepthTexture, v_uv).r) / 200.0); }
)");
  return effect;
}

TEST_F(FlatStage, EnabledEffectsRunInTheOrderAddedWithinTheViewport) {
  camera->viewport = {0.5f, 0, 0.5f, 1};
  // The viewport is the right half, so stage x 50 lands on pixel 75 and the square covers pixels
  // 65 to 85. Swapping before halving leaves full green; the other order would give a green of
  // 0.5.
  Square(Tinted(StandardShader::kUnlit, kRed), {50, 75, 0}, 20);
  const auto swap = AddEffect(camera, kSwapRedAndGreen);
  AddEffect(camera, kHalveRed);
  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_EQ(CountPixels(*shot, {65, 65, 20, 20}, kGreen), 400);
  EXPECT_EQ(CountPixels(*shot, shot->WholeRect(), kGreen), 400);
  swap->SetEnabled(false);
  EXPECT_THAT(At(75, 75), IsColor({0.5f, 0, 0}));
}

TEST_F(FlatStage, AnEffectThatFailsIsSkipped) {
  camera->backgroundColor = kRed;
  // The failing effect comes first, so the green below also proves that the picture reached the
  // next effect unharmed.
  AddEffect(camera, kMissing);
  AddEffect(camera, kSwapRedAndGreen);
  EXPECT_THAT(At(50, 50), IsColor(kGreen));
  EXPECT_TRUE(Logged("has no pass 4"));
}

TEST_F(FlatStage, AGlowCameraKeepsTheDepthAndGetsTheSceneBack) {
  constexpr int kGlowLayer = 22;
  Square(Tinted(StandardShader::kUnlit, kRed), {50, 50, 0}, 60)->GetNode()->SetLayer(kGlowLayer);
  // This square lies nearer the eye than the red one. If the glow camera lost the depth, its blue
  // would show here too and the pixel would be cyan.
  Square(Tinted(StandardShader::kUnlit, kGreen), {30, 50, -1}, 10);
  const auto glow = Place<Camera>();
  glow->CopyFrom(*camera);
  glow->depth = 1;
  glow->cullingMask = 1 << kGlowLayer;
  glow->clearFlags = ClearFlags::Nothing;
  glow->replacementShader = FromCode("@name Glow\n@fragment\nvec4 Shade() { return vec4(0, 0, 1, 1); }")->GetShader();
  glow->beforeRender += [] { Graphics::Clear(kBlack, false); };
  AddEffect(glow, kAddBackdrop);
  EXPECT_THAT(At(60, 50), IsColor({1, 0, 1}));
  EXPECT_THAT(At(30, 50), IsColor(kGreen));
}

// A camera that draws over those before it, whether it clears their depth or nothing, gets their picture back as a
// backdrop for its effects.
TEST_F(FlatStage, ACameraDrawingOverTheOthersGetsTheirPictureAsABackdrop) {
  Square(Tinted(StandardShader::kUnlit, kRed), {25, 50, 0}, 20);
  for (const ClearFlags flags : {ClearFlags::Depth, ClearFlags::Nothing}) {
    const auto over = Place<Camera>();
    over->CopyFrom(*camera);
    over->depth = 1;
    over->clearFlags = flags;
    // With nothing of its own to draw, whatever this camera shows must come from the backdrop.
    over->cullingMask = 0;
    over->beforeRender += [] { Graphics::Clear(kBlack, false); };
    AddEffect(over, kAddBackdrop);
    EXPECT_THAT(At(25, 50), IsColor(kRed)) << int(flags);
    EXPECT_THAT(At(75, 50), IsColor(kBlack)) << int(flags);
    over->GetNode()->Destroy();
  }
}

TEST_F(FlatStage, EffectsReadTheDistanceOfSolidsFromTheDepthTexture) {
  camera->orthographic = false;
  camera->makesDepthTexture = true;
  Square(Material::Default(), {50, 50, 0}, 20);
  Square(Tinted(StandardShader::kSprite, kRed), {50, 50, -50}, 20);
  AddEffect(camera, kShowDepth);
  // The eye is 100 from the square, and 100 / 200 gives grey. The sprite halfway there would give
  // 0.25 if it wrote depth.
  EXPECT_THAT(At(50, 50), IsColor(kGrey));
  EXPECT_THAT(At(5, 5), IsColor(kWhite));
}

TEST_F(FlatStage, ListenersDrawIntoTheCamerasTarget) {
  camera->clearFlags = ClearFlags::Nothing;
  camera->beforeRender += [] { Graphics::Blit(Texture::Solid(kBlue), nullptr); };
  camera->afterRender += [] {
    const Mat4 place = Compose({50, 50, 0}, kNoRotation, Vec3(10));
    Graphics::DrawMeshNow(Mesh::Quad(), place, Tinted("Unlit", kRed));
    EXPECT_THROW(Graphics::DrawMeshNow(Mesh::Quad(), place, Tinted("Unlit", kBlue), 1), Fault) << "no such pass";
  };
  EXPECT_THAT(At(5, 5), IsColor(kBlue));
  EXPECT_THAT(At(50, 50), IsColor(kRed));
  EXPECT_THROW(Graphics::Clear(kBlack, true), Fault);
}

TEST(RenderTarget, ATemporaryOneIsReusedOnlyWhenLetGo) {
  Ptr<RenderTarget> first = RenderTarget::Temporary(8, 8);
  // A plain address does not hold the target, so it can be compared after the target is let go.
  const RenderTarget* address = first.Get();
  EXPECT_NE(RenderTarget::Temporary(8, 8), first);
  first = nullptr;
  for (const auto& [width, height] : {std::pair(8, 4), {4, 8}}) {
    const Ptr<RenderTarget> other = RenderTarget::Temporary(width, height);
    EXPECT_EQ(other->WholeRect(), (Rect{0, 0, float(width), float(height)}));
  }
  EXPECT_TRUE(RenderTarget::Temporary(8, 8, {.depthBuffer = true})->GetOptions().depthBuffer);
  EXPECT_EQ(RenderTarget::Temporary(8, 8), address);
  EXPECT_EQ(RenderTarget::Temporary(0, 0)->Width(), 1);
}

}  // namespace
}  // namespace kelm
