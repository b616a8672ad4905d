#include "engine/render/Viewpoint.h"

#include <GLES3/gl3.h>

#include "base/Fault.h"
#include "engine/render/Projector.h"
#include "engine/render/gpu/GpuFramebuffer.h"
#include "tests/engine/render/Props.h"

namespace kelm {
namespace {

using namespace props;

TEST(Camera, ScreenAndWorldPointsAgreeWithoutAScreen) {
  const auto camera = Place<Camera>({3, 8, -5}, {30, 40, 0});
  camera->viewport = {0.25f, 0, 0.5f, 0.5f};
  const Vec3 ahead = camera->GetNode()->Position() + camera->GetNode()->Rotation() * Vec3(0, 0, 20);
  const Vec3 aside = ahead + camera->GetNode()->Rotation() * Vec3(2, 1, 0);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    EXPECT_LT(Distance(camera->WorldToScreenPoint(ahead), {640, 180, 20}), 0.01f);
    const Vec3 point = camera->WorldToScreenPoint(aside);
    EXPECT_GT(point.x, 641);
    EXPECT_GT(point.y, 181);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(point), aside), 0.001f);
    const Ray ray = camera->ScreenPointToRay(Vec2(point));
    EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, aside)), aside), 0.001f);
  }
}

// A ray from the screen runs forward, also for a camera whose far clip is no farther than its near one.
TEST(Camera, ARayFromTheScreenRunsForwardWhateverTheClips) {
  const auto camera = Place<Camera>({1, 2, 3}, {0, 90, 0});
  for (const float farClip : {1000.0f, 0.3f, 0.0f}) {
    camera->farClip = farClip;
    const Ray ray = camera->ScreenPointToRay({640, 360});
    EXPECT_TRUE(Approximately(ray.direction, kRight)) << farClip;
    EXPECT_TRUE(Approximately(ray.origin, Vec3(1.3f, 2, 3))) << farClip;
  }
}

TEST(Camera, DrawsOnlyTheLayersOfItsMask) {
  const auto camera = Place<Camera>();
  camera->cullingMask = 1u | 1u << 31;
  for (const auto& [layer, drawn] : {std::pair(-1, false), {0, true}, {1, false}, {31, true}, {Layer::kCount, false}}) {
    EXPECT_EQ(camera->DrawsLayer(layer), drawn) << layer;
  }
}

// A set aspect or projection holds until it is reset, and a copy of the camera takes it too.
TEST(Camera, ASetAspectOrProjectionHoldsUntilResetAndGoesWithACopy) {
  const auto camera = Place<Camera>({0, 0, -10}, {0, 30, 0});
  const Mat4 natural = camera->Projection();
  EXPECT_FLOAT_EQ(camera->Aspect(), 16.0f / 9);
  camera->SetAspect(2);
  EXPECT_EQ(camera->Aspect(), 2);
  const Mat4 wide = camera->Projection();
  EXPECT_NE(wide, natural);
  const Mat4 own = glm::scale(Mat4(1), {0.5f, 1, 1}) * natural;
  camera->SetProjection(own);
  EXPECT_EQ(camera->Projection(), own);

  const auto copy = Place<Camera>({4, 5, 6});
  copy->CopyFrom(*camera);
  EXPECT_EQ(copy->Aspect(), 2);
  EXPECT_EQ(copy->Projection(), own);
  EXPECT_EQ(copy->View(), camera->View());

  camera->ResetProjection();
  EXPECT_EQ(camera->Projection(), wide);
  camera->ResetAspect();
  EXPECT_EQ(camera->Projection(), natural);
  for (const Rect viewport : {Rect{0.5f, 0, 0, 1}, Rect{0, 0.5f, 1, 0}}) {
    camera->viewport = viewport;
    EXPECT_EQ(camera->Aspect(), 1) << "a viewport of no area";
  }
}

TEST(Camera, FrustumPlanesPointInwardsInOrder) {
  const auto camera = Place<Camera>();
  camera->orthographic = true;
  const auto planes = camera->FrustumPlanes();
  const std::array normals{kRight, kLeft, kUp, kDown, kForward, kBack};
  for (size_t i = 0; i < planes.size(); ++i) EXPECT_TRUE(Approximately(planes[i].normal, normals[i])) << i;
  EXPECT_NEAR(planes[4].DistanceTo(kZero), -camera->nearClip, 0.001f);
}

TEST(Camera, VisibilityFollowsFrustumMaskAndLayerDistance) {
  const auto camera = Place<Camera>();
  const auto cube = Shape(Mesh::Cube(), Material::Default(), {0, 0, 50}, kOne);
  cube->GetNode()->SetLayer(31);
  EXPECT_TRUE(cube->IsVisible());
  camera->layerCullDistances[31] = 40;
  EXPECT_FALSE(cube->IsVisible());
  cube->GetNode()->SetPosition({0, 0, 30});
  EXPECT_TRUE(cube->IsVisible());
  camera->cullingMask = 1;
  EXPECT_FALSE(cube->IsVisible());
  EXPECT_FALSE(Camera::ForLayer(31));
  camera->cullingMask = ~0u;
  cube->GetNode()->SetPosition({0, 0, -30});
  EXPECT_FALSE(cube->IsVisible());
  cube->GetNode()->SetPosition({0, 0, 30});
  ASSERT_TRUE(cube->IsVisible());
  cube->GetNode()->SetActive(false);
  EXPECT_FALSE(cube->IsVisible()) << "hidden";
  cube->GetNode()->SetActive(true);
  camera->SetEnabled(false);
  EXPECT_FALSE(cube->IsVisible()) << "with no camera";
}

// A view gives the pixels that a box may cover, all of them for a box that reaches behind the eye, and the box around
// all it can see.
TEST(Camera, AViewCoversThePixelsOfABoxAndBoundsWhatItSees) {
  const auto camera = Place<Camera>({0, 0, -10});
  camera->orthographic = true;
  camera->viewport = {0, 0, 0.5f, 0.5f};
  const Viewpoint flat(*camera);
  const Rect cover = flat.Cover({{1, 0, 5}, {2, 2, 2}});
  EXPECT_NEAR(cover.x, 320, 0.01f);
  EXPECT_NEAR(cover.width, 2 * 36, 0.01f);
  EXPECT_NEAR(cover.y, 180 - 36, 0.01f);
  EXPECT_NEAR(cover.height, 2 * 36, 0.01f);
  const Bounds volume = flat.Volume();
  EXPECT_TRUE(Approximately(volume.center, {0, 0, -10 + (camera->nearClip + camera->farClip) / 2}));
  EXPECT_TRUE(Approximately(volume.size, {10 * 16.0f / 9, 10, camera->farClip - camera->nearClip}));
  EXPECT_FLOAT_EQ(flat.DistanceTo({3, 4, 5}), 5) << "along the view";

  camera->orthographic = false;
  const Viewpoint deep(*camera);
  EXPECT_EQ(deep.Cover({{0, 0, -10}, {1, 1, 1}}), (Rect{0, 0, 640, 360})) << "around the eye";
  const Rect ahead = deep.Cover({{0, 0, 10}, {2, 2, 2}});
  EXPECT_TRUE(ahead.width > 1 && ahead.width < 100 && ahead.Center() == Vec2(320, 180));
  EXPECT_FLOAT_EQ(deep.DistanceTo({3, 4, -10}), 25) << "squared, from the eye";
}

// A projection set by hand that gives everything one depth leaves only the sides to cull by.
TEST(Camera, AProjectionOfNoDepthCullsOnlyAtTheSides) {
  const auto camera = Place<Camera>();
  camera->SetProjection(glm::scale(Mat4(1), {0.1f, 0.1f, 0}));
  const auto cube = Shape(Mesh::Cube(), Material::Default(), {0, 0, 500}, kOne);
  EXPECT_TRUE(cube->IsVisible());
  cube->GetNode()->SetPosition({0, 0, -500});
  EXPECT_TRUE(cube->IsVisible());
  cube->GetNode()->SetPosition({20, 0, 0});
  EXPECT_FALSE(cube->IsVisible());
}

// A view made from its matrices alone, as the sun's that casts the shadows, puts no limit of distance on any layer.
TEST(Camera, AViewOfMatricesAloneSeesEveryLayerToItsFarEnd) {
  const auto camera = Place<Camera>();
  const Viewpoint view(camera->View(), camera->Projection(), camera->PixelRect(), ~0u);
  for (int layer = 0; layer < Layer::kCount; ++layer) {
    EXPECT_TRUE(view.Sees({{0, 0, 50}, kOne}, layer)) << layer;
  }
}

TEST_F(FlatStage, CamerasDrawByDepthIntoTheirOwnRectangles) {
  const auto inset = Place<Camera>();
  inset->CopyFrom(*camera);
  inset->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  inset->backgroundColor = kBlue;
  inset->depth = 1;
  EXPECT_THAT(At(75, 75), IsColor(kBlue));
  EXPECT_THAT(At(25, 75), IsColor(kBlack));
  inset->depth = -1;
  EXPECT_THAT(At(75, 75), IsColor(kBlack));
}

// A camera as narrow or as low as a pixel still draws; one of no width draws nothing, and tells its listeners only that
// it began; one that goes in its own listener stops there.
TEST_F(FlatStage, ACameraDrawsDownToOnePixel) {
  const auto strip = Place<Camera>();
  strip->CopyFrom(*camera);
  strip->backgroundColor = kBlue;
  strip->depth = 1;
  strip->viewport = {0.5f, 0, 0.01f, 1};
  int begun = 0;
  int ended = 0;
  strip->beforeRender += [&] { ++begun; };
  strip->afterRender += [&] { ++ended; };
  const Ptr<Texture> narrow = Graphics::Screenshot();
  EXPECT_THAT(narrow->GetPixel(50, 50), IsColor(kBlue));
  EXPECT_THAT(narrow->GetPixel(51, 50), IsColor(kBlack));
  EXPECT_EQ(std::pair(begun, ended), std::pair(1, 1));
  strip->viewport = {0, 0.5f, 1, 0.01f};
  EXPECT_THAT(At(10, 50), IsColor(kBlue));
  begun = ended = 1;
  strip->viewport = {0.5f, 0, 0, 1};
  EXPECT_THAT(At(50, 50), IsColor(kBlack));
  EXPECT_EQ(std::pair(begun, ended), std::pair(2, 1));

  strip->viewport = {0, 0, 1, 1};
  strip->beforeRender += [&] { strip->GetNode()->Destroy(); };
  EXPECT_THAT(At(50, 50), IsColor(kBlack));
  EXPECT_EQ(std::pair(begun, ended), std::pair(3, 1));
}

// A camera that clears only the depth draws over what the cameras before it drew, in front of all of it.
TEST_F(FlatStage, ACameraThatClearsTheDepthDrawsOverThoseBefore) {
  constexpr int kOver = 7;
  camera->cullingMask = ~(1u << kOver);
  camera->backgroundColor = kBlue;
  Square(Tinted(StandardShader::kUnlit, kRed), {30, 50, -50}, 20);
  const auto over = Place<Camera>();
  over->CopyFrom(*camera);
  over->depth = 1;
  over->clearFlags = ClearFlags::Depth;
  over->cullingMask = 1u << kOver;
  Square(Tinted(StandardShader::kUnlit, kGreen), {30, 50, 50}, 10)->GetNode()->SetLayer(kOver);
  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_THAT(shot->GetPixel(30, 50), IsColor(kGreen));
  EXPECT_THAT(shot->GetPixel(23, 50), IsColor(kRed));
  EXPECT_THAT(shot->GetPixel(80, 50), IsColor(kBlue));
}

// A projector marks all of its area on a surface, up to its edges.
TEST_F(FlatStage, AProjectorMarksItsAreaToTheEdges) {
  Square(Tinted(StandardShader::kUnlit, kWhite), {50, 50, 10}, 100);
  const auto projector = Place<Projector>({50, 50, -50});
  projector->material = Tinted(StandardShader::kDecal, kRed);
  projector->orthographicSize = 10;
  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_EQ(CountPixels(*shot, {40, 40, 20, 20}, kRed), 20 * 20);
  EXPECT_EQ(CountPixels(*shot, shot->WholeRect(), kRed), 20 * 20);
}

TEST_F(FlatStage, ACameraFilmsIntoATextureThatAnotherShows) {
  const auto studio = Place<Camera>({0, 0, 5000});
  studio->targetTexture = New<RenderTarget>(16, 16, RenderTarget::Options{.depthBuffer = true, .samples = 4});
  studio->clearFlags = ClearFlags::Color;
  studio->backgroundColor = kGreen;
  studio->depth = -1;
  Square(Material::Create(StandardShader::kSprite, studio->targetTexture), {50, 50, 0}, 20);
  EXPECT_THAT(At(50, 50), IsColor(kGreen));
  EXPECT_THAT(Graphics::Read(studio->targetTexture)->GetPixel(3, 3), IsColor(kGreen));
}

// The window shows the frame just drawn, smoothed or not.
TEST_F(FlatStage, TheWindowShowsTheFrameJustDrawn) {
  const auto square = Square(Tinted(StandardShader::kUnlit, kRed), {50, 50, 0}, 20);
  for (const int samples : {4, 0}) {
    Graphics::Quality().antiAliasing = samples;
    for (const Color color : {kRed, kGreen}) {
      square->SharedMaterial()->SetColor("_Color", color);
      Graphics::DrawFrame();
      std::array<uint8_t, 4> seen{};
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
      glReadPixels(50, 50, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, seen.data());
      EXPECT_THAT(Color::FromBytes(seen[0], seen[1], seen[2], seen[3]), IsColor(color)) << samples << " samples";
    }
  }
}

// A target gives its frames back to the device when it goes, the one it draws into with smoothing too.
TEST_F(FlatStage, ATargetThatGoesLeavesNoFrameBehind) {
  for (const int samples : {0, 4}) {
    auto target = New<RenderTarget>(16, 16, RenderTarget::Options{.depthBuffer = true, .samples = samples});
    target->Framebuffer().BindForDrawing();
    GLint drawnInto = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);
    ASSERT_NE(drawnInto, 0);
    GLint depth = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &depth);
    GLint color = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &color);
    ASSERT_TRUE(glIsRenderbuffer(depth));
    if (samples > 0) ASSERT_TRUE(glIsRenderbuffer(color)) << "with smoothing the colour is drawn into a buffer";
    target = nullptr;
    EXPECT_FALSE(glIsFramebuffer(drawnInto)) << samples << " samples";
    EXPECT_FALSE(glIsRenderbuffer(depth)) << samples << " samples";
    if (samples > 0) EXPECT_FALSE(glIsRenderbuffer(color)) << samples << " samples";
  }
}

// A target first shown as a picture is made in the middle of a draw, which goes on into the camera's target.
TEST_F(FlatStage, ATargetMadeWhileDrawingLeavesTheDrawWhereItWas) {
  Square(Material::Create(StandardShader::kSprite, New<RenderTarget>(16, 16)), {25, 50, 0}, 20);
  const auto later = Square(Tinted(StandardShader::kSprite, kGreen), {75, 50, 0}, 20);
  later->sortingOrder = 1;
  EXPECT_THAT(At(75, 50), IsColor(kGreen));
}

// A target that nothing has drawn into yet reads clear, not what the window shows.
TEST_F(FlatStage, ATargetNotDrawnIntoYetReadsClear) {
  Square(Tinted(StandardShader::kUnlit, kWhite), {50, 50, 0}, 200);
  Graphics::DrawFrame();
  ASSERT_THAT(At(5, 5), IsColor(kWhite));
  const auto target = New<RenderTarget>(16, 16);
  EXPECT_THAT(Graphics::Read(target)->GetPixel(8, 8), IsColor(kClear));
}

// A new target starts clear, its depth too, so that a camera that clears nothing draws into it as into a cleared one.
TEST_F(FlatStage, ANewTargetStartsClearItsDepthToo) {
  const auto studio = Place<Camera>({0, 0, 5000});
  studio->clearFlags = ClearFlags::Nothing;
  studio->depth = -1;
  Square(Tinted(StandardShader::kUnlit, kRed), {0, 0, 5010}, 40);
  for (const int samples : {0, 4}) {
    studio->targetTexture = New<RenderTarget>(16, 16, RenderTarget::Options{.depthBuffer = true, .samples = samples});
    Graphics::DrawFrame();
    EXPECT_THAT(Graphics::Read(studio->targetTexture)->GetPixel(8, 8), IsColor(kRed)) << samples << " samples";
  }
}

// Without a depth buffer, what is drawn later covers what came before, however far behind it lies.
TEST_F(FlatStage, OnlyATargetWithADepthBufferHidesWhatLiesBehind) {
  const auto studio = Place<Camera>({0, 0, 5000});
  studio->clearFlags = ClearFlags::Color;
  studio->depth = -1;
  const Ptr<Material> later = Tinted(StandardShader::kUnlit, kGreen);
  later->SetQueue(RenderQueue::kOpaque + 1);
  Square(Tinted(StandardShader::kUnlit, kRed), {0, 0, 5010}, 40);
  Square(later, {0, 0, 5020}, 80);
  for (const bool depthBuffer : {true, false}) {
    studio->targetTexture = New<RenderTarget>(16, 16, RenderTarget::Options{.depthBuffer = depthBuffer});
    Graphics::DrawFrame();
    EXPECT_THAT(Graphics::Read(studio->targetTexture)->GetPixel(8, 8), IsColor(depthBuffer ? kRed : kGreen));
  }
}

TEST_F(FlatStage, ThePictureFollowsTheScreenSizeAndAntiAliasing) {
  Square(Tinted(StandardShader::kUnlit, kWhite), {50, 50, 0}, 50)->GetNode()->SetRotation(FromEuler(0, 0, 20));
  screen.Resize({160, 120});
  const auto smoothPixels = [] {
    const Ptr<Texture> shot = Graphics::Screenshot();
    EXPECT_EQ(shot->WholeRect(), (Rect{0, 0, 160, 120}));
    return CountPixels(*shot, shot->WholeRect(), kGrey, 0.3f);
  };
  EXPECT_GT(smoothPixels(), 50);
  Graphics::Quality().antiAliasing = 2;
  EXPECT_GT(smoothPixels(), 50) << "the least that smooths";
  Graphics::Quality().antiAliasing = 0;
  EXPECT_EQ(smoothPixels(), 0);
  for (const glm::ivec2& size : {glm::ivec2(160, 90), glm::ivec2(200, 90)}) {
    screen.Resize(size);
    EXPECT_EQ(Graphics::Screenshot()->WholeRect(), (Rect{0, 0, float(size.x), float(size.y)})) << "one side changed";
  }
}

// A screenshot of some pixels holds those of them that lie on the screen, from its lower left corner.
TEST_F(FlatStage, AScreenshotOfSomePixelsKeepsThoseOnTheScreen) {
  Square(Tinted(StandardShader::kUnlit, kRed), {95, 95, 0}, 10);
  Square(Tinted(StandardShader::kUnlit, kGreen), {0.5f, 0.5f, 0}, 1);
  const Ptr<Texture> corner = Graphics::Screenshot({87, 85, 30, 30});
  EXPECT_EQ(corner->WholeRect(), (Rect{0, 0, 13, 15}));
  EXPECT_EQ(CountPixels(*corner, corner->WholeRect(), kRed), 10 * 10);
  EXPECT_EQ(CountPixels(*corner, {3, 5, 10, 10}, kRed), 10 * 10);
  const Ptr<Texture> dot = Graphics::Screenshot({0, 0, 1, 1});
  EXPECT_EQ(dot->WholeRect(), (Rect{0, 0, 1, 1}));
  EXPECT_THAT(dot->GetPixel(0, 0), IsColor(kGreen));
  for (const Rect outside : {Rect{100, 0, 5, 5}, Rect{-5, 50, 5, 5}, Rect{20, 20, 0.5f, 10}}) {
    EXPECT_THAT([&] { Graphics::Screenshot(outside); },
                testing::ThrowsMessage<Fault>(testing::HasSubstr("lies outside the picture")));
  }
}

TEST(Camera, DrawsTheSameInAWindowOpenedLater) {
  Place<Camera>();
  Square(Material::Create(StandardShader::kSprite, Texture::Solid(kRed)), {0, 0, 5}, 2);
  Shape(Mesh::Cube(), Tinted(StandardShader::kUnlit, kGreen), {0, 0, 3}, Vec3(0.3f));
  for (int window = 0; window < 2; ++window) {
    const OffScreen screen(100, 100);
    EXPECT_THAT(Graphics::Screenshot()->GetPixel(50, 50), IsColor(kGreen));
    EXPECT_THAT(Graphics::Screenshot()->GetPixel(62, 50), IsColor(kRed));
  }
  EXPECT_THAT(Graphics::Screenshot()->GetPixel(50, 50), IsColor(kBlack));
}

}  // namespace
}  // namespace kelm
