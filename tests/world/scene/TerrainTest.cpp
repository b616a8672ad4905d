/*
 * Checks that two components swap a terrain tile's material for a combined one, and which textures
 * and tilings it then carries. The fixture hangs one tile with a red ground under a terrain node.
 * A test adjusts the source material, adds a component, sets its fields and only then calls
 * RunFrames, after which the results are read back. The last test uses a node with no tile and
 * expects a logged error.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Pictures.h"
#include "world/scene/terrain/CombineMapTerrainTexture.h"
#include "world/scene/terrain/TerrainTexCombine.h"

namespace kelm {
namespace {

class Terrain : public EngineTest {
 protected:
  Terrain() {
    renderer->SetMaterial(source);
    source->SetTexture("_t1", Texture::Solid(kRed)->Resampled(512, 512));
    source->SetTextureScale({12, 12}, "_t1");
  }

  Ref<Node> terrain = Node::Create("terrain");
  // Members are built in declaration order: the tile needs its parent first, and the constructor's
  // body needs both renderer and source.
  Ref<MeshRenderer> renderer = Node::Create("tile", terrain)->AddComponent<MeshRenderer>();
  Ptr<Material> source = Material::Default()->Copy();
  Ptr<Material> combined = Material::Default()->Copy();
};

TEST_F(Terrain, GroundsArePackedIntoAtlases) {
  source->SetTextureScale({0.5f, 0.25f}, "_Light_map");
  source->SetTextureOffset({0.5f, 0.75f}, "_Light_map");
  terrain->AddComponent<CombineMapTerrainTexture>()->_combinedMapMaterial = combined;
  RunFrames();
  EXPECT_EQ(renderer->SharedMaterial(), combined);
  EXPECT_EQ(combined->TextureScale("_Light_map"), Vec2(0.5f, 0.25f)) << "the map's light keeps its place";
  EXPECT_EQ(combined->TextureOffset("_Light_map"), Vec2(0.5f, 0.75f));
  // Half the tiling of 12 that the fixture set.
  EXPECT_EQ(combined->GetFloat("_tile01"), 6);
  // The 512 by 512 ground fills a quarter of the square counted here.
  EXPECT_EQ(CountPixels(*combined->GetTexture("_texture01"), {0, 0, 1024, 1024}, kRed), 512 * 512);
}

TEST_F(Terrain, MasksMoveIntoAlpha) {
  source->SetTexture("_t6", Texture::Solid({0.2f, 0.4f, 0.6f, 1}));
  source->SetTexture("_t2", Texture::Solid(kGreen));
  source->SetTextureScale({3, 3}, "_t7");
  const auto combiner = terrain->AddComponent<TerrainTexCombine>();
  combiner->_combinedMapMaterial = combined;
  combiner->resolution_limit = 4;
  RunFrames();

  const Ptr<Material> result = renderer->SharedMaterial();
  // The 512-pixel ground is held to resolution_limit, so (3, 3) below is the last pixel.
  EXPECT_EQ(result->GetTexture("_Texture01")->Width(), 4);
  // The red of _t6, 0.2, becomes the first texture's alpha, and its green, 0.4, the second's.
  EXPECT_NEAR(result->GetTexture("_Texture01")->GetPixel(3, 3).a, 0.2, 0.01);
  EXPECT_NEAR(result->GetTexture("_Texture02")->GetPixel(0, 0).a, 0.4, 0.01);
  EXPECT_THAT(result->GetTexture("_Texture04")->GetPixel(0, 0), IsColor(kBlack));
  EXPECT_EQ(result->GetFloat("_t1_tile"), 12);
  EXPECT_EQ(result->GetFloat("_t7_tile"), 3) << "the last mask's tiling too";
}

TEST_F(Terrain, WithoutAMeshThereIsOnlyAnError) {
  Node::Create("bare")->AddComponent<TerrainTexCombine>();
  RunFrames();
  EXPECT_TRUE(Logged("Get map material failure"));
}

}  // namespace
}  // namespace kelm
