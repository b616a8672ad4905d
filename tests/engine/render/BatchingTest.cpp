#include <functional>
#include <random>
#include <tuple>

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

// Two lone small solids of one look share a merged draw, a mirrored one keeping its front.
TEST_F(FlatStage, AMirroredSolidMergedWithAnotherKeepsItsFront) {
  const Ptr<Material> red = Tinted(StandardShader::kUnlit, kRed);
  Square(red, {25, 50, 0}, 20);
  Shape(Mesh::Quad(), red, {75, 50, 0}, {-20, 20, 1});
  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_EQ(Graphics::FrameStatistics().draws, 1);
  EXPECT_EQ(CountPixels(*shot, {15, 40, 20, 20}, kRed), 20 * 20);
  EXPECT_EQ(CountPixels(*shot, {65, 40, 20, 20}, kRed), 20 * 20);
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

// A unit square made of a strip of quads.
Ptr<Mesh> Strip(int quads) {
  std::vector<Vertex> corners;
  for (int i = 0; i < quads; ++i) {
    const float left = -0.5f + static_cast<float>(i) / quads;
    const float right = -0.5f + static_cast<float>(i + 1) / quads;
    for (const auto& [x, y] : {std::pair(left, -0.5f), {left, 0.5f}, {right, 0.5f}, {right, -0.5f}}) {
      corners.push_back({.position = {x, y, 0}, .uv = {x + 0.5f, y + 0.5f}, .color = Color32(255, 255, 255, 255)});
    }
  }
  const Ptr<Mesh> mesh = New<Mesh>();
  mesh->SetQuads(corners);
  return mesh;
}

// Small and large meshes made by turns, so that the order of their addresses puts a large one between any two
// small ones.
TEST_F(FlatStage, LoneSolidsMergeWhereverTheirMeshesLie) {
  const Ptr<Material> red = Tinted(StandardShader::kUnlit, kRed);
  for (int i = 0; i < 8; ++i) {
    Shape(Strip(1), red, {5 + i * 10, 20, 0}, {8, 8, 1});
    Shape(Strip(17), red, {5 + i * 10, 60, 0}, {8, 8, 1});
  }
  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_EQ(Graphics::FrameStatistics().draws, 1 + 8);
  EXPECT_EQ(CountPixels(*shot, shot->WholeRect(), kRed), 16 * 64);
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

// Like solids in two clip areas would be instances of one mesh, but each is cut to its own area.
TEST_F(FlatStage, LikeSolidsInTwoClipAreasAreEachCutToTheirOwn) {
  const Ptr<Material> red = Tinted(StandardShader::kUnlit, kRed);
  for (const float x : {25.0f, 75.0f}) {
    const auto area = Place<ClipArea>({x, 50, 0});
    area->rect = {-10, -10, 20, 20};
    Square(red, {x, 50, 0}, 40)->GetNode()->SetParent(area->GetNode(), Keep::World);
  }
  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_EQ(CountPixels(*shot, {15, 40, 20, 20}, kRed), 20 * 20);
  EXPECT_EQ(CountPixels(*shot, {65, 40, 20, 20}, kRed), 20 * 20);
  EXPECT_EQ(CountPixels(*shot, shot->WholeRect(), kRed), 2 * 20 * 20);
  EXPECT_EQ(Graphics::FrameStatistics().draws, 1) << "cut on the way, they share a draw";
}

// A mesh of two quads of a sprite sheet with shaded corners, once inside a clip area that cuts the first quad at
// fractions of a pixel and leaves nothing of the second, and once above, outside the area. Each quad's corners run
// up its left side first, or along its bottom.
struct ClippedSheet {
  explicit ClippedSheet(bool asQuads, bool bottomFirst = false) {
    const Ptr<Texture> sheet = New<Texture>(8, 8);
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) sheet->SetPixel(x, y, Color(0.2f + x / 10.0f, 0.2f + y / 10.0f, (x + y) % 2, 1));
    }
    sheet->SetFilter(TextureFilter::Point);
    const Ptr<Material> material = Material::Create(StandardShader::kSprite, sheet);
    std::vector<Vertex> corners;
    const Color32 low(255, 255, 255, 255);
    const Color32 high(120, 200, 160, 200);
    for (const float left : {-40.0f, 10.0f}) {
      for (const auto& [x, y, v] :
           {std::tuple(left, -40.0f, 0.0f), {left, 0.0f, 1.0f}, {left + 30, 0.0f, 1.0f}, {left + 30, -40.0f, 0.0f}}) {
        corners.push_back({.position = {x, y, 0}, .uv = {(x - left) / 30, v}, .color = v > 0 ? high : low});
      }
      if (bottomFirst) std::swap(corners[corners.size() - 3], corners[corners.size() - 1]);
    }
    const Ptr<Mesh> mesh = New<Mesh>();
    if (asQuads) {
      mesh->SetQuads(corners);
    } else {
      // The same triangles from other corners, which cutting does not follow.
      mesh->SetGeometry(corners, {1, 2, 3, 1, 3, 0, 5, 6, 7, 5, 7, 4});
    }
    area->rect = {-35.3f, -20.6f, 30.2f, 50.9f};
    Shape(mesh, material, {50, 50, 0}, {1, 1, 1})->GetNode()->SetParent(area->GetNode(), Keep::World);
    outside->SetMesh(mesh);
    outside->SetMaterial(material);
  }
  ~ClippedSheet() {
    area->GetNode()->Destroy();
    outside->GetNode()->Destroy();
  }

  Ref<ClipArea> area = Place<ClipArea>({50, 50, 0});
  Ref<MeshRenderer> outside = Place<MeshRenderer>({50, 100, 0});
};

// What a clip area holds is cut before it is drawn, so that it joins the draw of what lies outside the area; the
// picture is that of a scissor, edges rounded to whole pixels. (The scissor of a multisampled target shades its edge
// pixels by half here, where the cut does not.)
TEST_F(FlatStage, QuadsInAClipAreaAreCutAndJoinTheDrawOfTheirLook) {
  const Ptr<Texture> scissored = [] {
    const ClippedSheet sheet(false);
    Ptr<Texture> shot = Graphics::Screenshot();
    EXPECT_EQ(Graphics::FrameStatistics().draws, 2);
    return shot;
  }();
  for (const bool bottomFirst : {false, true}) {
    SCOPED_TRACE(bottomFirst ? "bottom first" : "left side first");
    const ClippedSheet sheet(true, bottomFirst);
    const Ptr<Texture> cut = Graphics::Screenshot();
    EXPECT_EQ(Graphics::FrameStatistics().draws, 1);
    EXPECT_EQ(Graphics::FrameStatistics().triangles, 2 + 4)
        << "of the quads in the area, only what is left of the first";
    EXPECT_EQ(CountChanges(*scissored, *cut, {15, 29, 30, 51}), 0);
    EXPECT_EQ(CountChanges(*scissored, *cut, {0, 55, 100, 45}), 0);
    EXPECT_EQ(CountPixels(*cut, {15, 29, 25, 21}, kBlack, 0.01f), 0);
    EXPECT_EQ(CountPixels(*cut, {10, 10, 5, 40}, kBlack, 0.01f), 5 * 40);
    EXPECT_EQ(CountPixels(*cut, {15, 10, 25, 19}, kBlack, 0.01f), 25 * 19);
    EXPECT_EQ(CountPixels(*cut, {60, 10, 30, 40}, kBlack, 0.01f), 30 * 40);
    EXPECT_EQ(CountPixels(*cut, {10, 60, 80, 40}, kBlack, 0.01f), 20 * 40) << "the quads outside the area are whole";
  }
}

// A quad of no area, as a space in a text, draws nothing and leaves the rest of its mesh to be cut; so does a quad that
// only touches the area's edge.
TEST_F(FlatStage, QuadsOfNoAreaOrOnlyTouchingTheAreaLeaveTheRestToBeCut) {
  std::vector<Vertex> corners;
  const auto addQuad = [&](float left, float bottom, float width, float height) {
    for (const auto& [x, y] : {std::pair(0.0f, 0.0f), {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}) {
      corners.push_back(
          {.position = {left + x * width, bottom + y * height, 0}, .uv = {x, y}, .color = {255, 255, 255, 255}});
    }
  };
  addQuad(-20, -20, 40, 40);
  addQuad(15, -5, 0, 10);
  addQuad(10, -5, 10, 10);
  addQuad(-5, 10, 10, 10);
  const Ptr<Mesh> mesh = New<Mesh>();
  mesh->SetQuads(corners);
  const Ptr<Material> material = Tinted(StandardShader::kSprite, kWhite);
  const auto area = Place<ClipArea>({50, 50, 0});
  area->rect = {-10, -10, 20, 20};
  Shape(mesh, material, {50, 50, 0}, {1, 1, 1})->GetNode()->SetParent(area->GetNode(), Keep::World);
  Square(material, {50, 90, 0}, 10);
  const Ptr<Texture> shot = Graphics::Screenshot();
  EXPECT_EQ(Graphics::FrameStatistics().draws, 1);
  EXPECT_EQ(Graphics::FrameStatistics().triangles, 2 + 2);
  EXPECT_EQ(CountPixels(*shot, {40, 40, 20, 20}, kWhite), 20 * 20);
  EXPECT_EQ(CountPixels(*shot, {0, 0, 100, 80}, kWhite), 20 * 20);
}

// Quads that a cut would not draw as a scissor does (turned, sheared or out of shape on the screen, shaded or mapped
// unevenly, seen in perspective) keep the scissor, and with it a draw of their own.
TEST_F(FlatStage, QuadsThatCannotBeCutExactlyKeepTheirScissor) {
  struct Case {
    const char* name;
    float turn;
    float shear;  // how far the right side stands above the left
    bool perspective;
    std::function<void(Vertex&)> warp = [](Vertex&) {};  // of the far corner
  };
  const auto shade = [](Color32 color) { return [=](Vertex& corner) { corner.color = color; }; };
  const Case cases[] = {
      {"turned", 30, 0, false},
      {"sheared", 0, 10, false},
      {"in perspective", 0, 0, true},
      {"out of shape", 0, 0, false, [](Vertex& corner) { corner.position.y += 10; }},
      {"mapped unevenly", 0, 0, false, [](Vertex& corner) { corner.uv.y = 0.5f; }},
      {"lightmapped unevenly", 0, 0, false, [](Vertex& corner) { corner.lightmapUv.x = 0.5f; }},
      {"turned unevenly", 0, 0, false, [](Vertex& corner) { corner.normal = kUp; }},
      {"shaded unevenly in red", 0, 0, false, shade(Color32(0, 255, 255, 255))},
      {"shaded unevenly in green", 0, 0, false, shade(Color32(255, 0, 255, 255))},
      {"shaded unevenly in blue", 0, 0, false, shade(Color32(255, 255, 0, 255))},
      {"faded unevenly", 0, 0, false, shade(Color32(255, 255, 255, 128))},
  };
  const Color32 white(255, 255, 255, 255);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    camera->orthographic = !test.perspective;
    std::vector<Vertex> corners;
    for (const auto& [x, y] : {std::pair(-20.0f, -20.0f), {-20.0f, 20.0f}, {20.0f, 20.0f}, {20.0f, -20.0f}}) {
      corners.push_back({.position = {x, x > 0 ? y + test.shear : y, 0},
                         .uv = {x > 0 ? 1 : 0, y > 0 ? 1 : 0},
                         .color = white,
                         .normal = kBack,
                         .lightmapUv = {x > 0 ? 1 : 0, y > 0 ? 1 : 0}});
    }
    test.warp(corners[2]);
    const Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetQuads(corners);
    const Ptr<Material> material = Tinted(StandardShader::kSprite, kWhite);
    const auto area = Place<ClipArea>({50, 50, 0});
    area->rect = {-10, -10, 20, 20};
    const auto inside = Shape(mesh, material, {50, 50, 0}, {1, 1, 1});
    inside->GetNode()->SetRotation(FromEuler({0, 0, test.turn}));
    inside->GetNode()->SetParent(area->GetNode(), Keep::World);
    const auto outside = Square(material, {50, 90, 0}, 10);

    const Ptr<Texture> shot = Graphics::Screenshot();
    EXPECT_EQ(Graphics::FrameStatistics().draws, 2);
    EXPECT_EQ(CountPixels(*shot, {0, 0, 100, 36}, kBlack, 0.01f), 100 * 36) << "nothing passes the area's edge";
    EXPECT_EQ(CountPixels(*shot, {45, 45, 10, 10}, kBlack, 0.01f), 0);
    area->GetNode()->Destroy();
    outside->GetNode()->Destroy();
  }
}

// Seen from behind, a quad shows only with a material that draws both sides, as sprites do.
TEST_F(FlatStage, OnlyAMaterialThatDrawsBothSidesShowsAQuadFromBehind) {
  const Ref<MeshRenderer> solid = Square(Tinted(StandardShader::kUnlit, kRed), {25, 50, 0}, 20);
  const Ref<MeshRenderer> sprite = Square(Tinted(StandardShader::kSprite, kGreen), {75, 50, 0}, 20);
  EXPECT_THAT(At(25, 50), IsColor(kRed));
  for (const auto& quad : {solid, sprite}) quad->GetNode()->SetRotation(FromEuler({0, 180, 0}));
  EXPECT_THAT(At(25, 50), IsColor(kBlack));
  EXPECT_THAT(At(75, 50), IsColor(kGreen));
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
