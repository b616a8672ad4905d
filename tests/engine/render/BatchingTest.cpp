#include <random>

#include "engine/render/ClipArea.h"
#include "tests/engine/render/Props.h"

namespace kelm {
namespace {

using namespace props;

int Draws() {
  Graphics::DrawFrame();
  return Graphics::FrameStatistics().draws;
}

TEST_F(FlatStage, TouchingCellsWithInterleavedDepthsTakeOneDrawForEachMaterial) {
  const std::array layers{Tinted(StandardShader::kSprite, kRed), Tinted(StandardShader::kSprite, kGreen),
                          Tinted(StandardShader::kSprite, kBlue)};
  float z = 0;
  for (int cell = 0; cell < 100; ++cell) {
    for (int layer = 0; layer < 3; ++layer) {
      Square(layers[layer], {5 + cell % 10 * 10, 5 + cell / 10 * 10, z -= 0.1f}, 10 - layer * 4);
    }
  }
  EXPECT_EQ(Draws(), 3);
  EXPECT_THAT(At(35, 75), IsColor(kBlue));
  EXPECT_THAT(At(37, 75), IsColor(kGreen));
  EXPECT_THAT(At(39, 75), IsColor(kRed));
}

TEST_F(FlatStage, MergingNeverChangesThePicture) {
  std::vector<Ptr<Material>> materials;
  for (const Color color : {kRed, kGreen, kBlue}) {
    materials.push_back(Tinted(StandardShader::kSprite, color.WithAlpha(0.7f)));
  }
  std::mt19937 random(7);
  std::vector<Ref<MeshRenderer>> squares;
  for (int i = 0; i < 300; ++i) {
    const Vec3 centre{random() % 100, random() % 100, random() % 20};
    squares.push_back(Square(materials[random() % 3], centre, 2 + random() % 5 * 2));
  }
  const Ptr<Texture> merged = Graphics::Screenshot();
  EXPECT_LT(Graphics::FrameStatistics().draws, 100);

  for (const auto& square : squares) square->OwnMaterial();
  EXPECT_EQ(CountChanges(*merged, *Graphics::Screenshot(), merged->WholeRect()), 0);
  EXPECT_EQ(Graphics::FrameStatistics().draws, 300);
}

TEST_F(FlatStage, BlendedDrawsGoByQueueThenSortingOrderThenDepthThenAge) {
  const auto red = Square(Tinted(StandardShader::kSprite, kRed), {50, 50, 0}, 20);
  const auto green = Square(Tinted(StandardShader::kSprite, kGreen), {50, 50, 0}, 20);
  EXPECT_THAT(At(50, 50), IsColor(kGreen));
  red->GetNode()->SetPosition({50, 50, -0.001f});
  EXPECT_THAT(At(50, 50), IsColor(kRed));
  green->sortingOrder = 1;
  EXPECT_THAT(At(50, 50), IsColor(kGreen));
  red->SharedMaterial()->SetQueue(RenderQueue::kOverlay);
  EXPECT_THAT(At(50, 50), IsColor(kRed));
  red->GetNode()->SetActive(false);
  EXPECT_THAT(At(50, 50), IsColor(kGreen));
}

TEST_F(FlatStage, LikeSolidsAreInstancedAndMirroredOnesKeepTheirFront) {
  const Ptr<Material> red = Tinted(StandardShader::kUnlit, kRed);
  for (int i = 0; i < 90; ++i) Square(red, {5 + i % 10 * 10, 5 + i / 10 * 10, 0}, 8);
  Shape(Mesh::Quad(), red, {50, 95, 0}, {-8, 8, 1});
  Square(red, {500, 50, 0}, 8);
  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_EQ(CountPixels(*shot, shot->WholeRect(), kRed), 91 * 64);
  EXPECT_EQ(Graphics::FrameStatistics().draws, 3);
  EXPECT_EQ(Graphics::FrameStatistics().triangles, 91 * 2);
}

// Lone solids of one look are merged when they are small, as masks and quads are; a large one keeps its own draw.
TEST_F(FlatStage, SmallLoneSolidsOfOneMaterialShareADraw) {
  const Ptr<Material> red = Tinted(StandardShader::kUnlit, kRed);
  std::vector<Ref<MeshRenderer>> shapes{Square(red, {20, 20, 0}, 10),
                                        Shape(Mesh::Cube(), red, {50, 20, 0}, {10, 10, 1}),
                                        Shape(Mesh::Sphere(), red, {80, 20, 0}, {10, 10, 1})};
  ASSERT_GT(Mesh::Sphere()->Vertices().size(), 64u);
  const Ptr<Texture> merged = Graphics::Screenshot();
  EXPECT_EQ(Graphics::FrameStatistics().draws, 2);

  for (const auto& shape : shapes) shape->OwnMaterial();
  EXPECT_EQ(CountChanges(*merged, *Graphics::Screenshot(), merged->WholeRect()), 0);
  EXPECT_EQ(Graphics::FrameStatistics().draws, 3);
}

TEST_F(FlatStage, ClipAreasCutTheirSubtreeAndIntersect) {
  const Ptr<Material> red = Tinted(StandardShader::kSprite, kRed);
  const auto outer = Place<ClipArea>({50, 50, 0});
  outer->rect = {-20, -20, 40, 40};
  const auto inner = Place<ClipArea>({50, 50, 0});
  inner->rect = {0, -10, 100, 100};
  inner->GetNode()->SetParent(outer->GetNode(), Keep::World);
  const auto content = Square(red, {50, 50, 0}, 100);
  content->GetNode()->SetParent(inner->GetNode(), Keep::World);
  Square(red, {5, 5, 0}, 10);

  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_EQ(CountPixels(*shot, {50, 40, 20, 30}, kRed), 20 * 30);
  EXPECT_EQ(CountPixels(*shot, shot->WholeRect(), kRed), 20 * 30 + 100);
  EXPECT_FALSE(ClipArea::Hides(*content->GetNode(), {60, 60, 0}));
  EXPECT_TRUE(ClipArea::Hides(*content->GetNode(), {80, 60, 0}));
  EXPECT_TRUE(ClipArea::Hides(*content->GetNode(), {40, 60, 0}));
}

TEST_F(FlatStage, ADepthMaskHidesOnlyWhatIsBehindIt) {
  Square(Tinted(StandardShader::kUnlit, kRed), {50, 50, 0}, 100);
  Square(Material::Create(StandardShader::kDepthMask), {50, 50, -1}, 50);
  Square(Tinted(StandardShader::kSprite, kGreen), {50, 50, -2}, 10);
  EXPECT_THAT(At(10, 50), IsColor(kRed));
  EXPECT_THAT(At(30, 50), IsColor(kBlack));
  EXPECT_THAT(At(50, 50), IsColor(kGreen));
}

}  // namespace
}  // namespace kelm
