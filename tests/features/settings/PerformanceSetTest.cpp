/*
 * Checks what each performance level changes in the engine and the world: view distance, shader
 * keywords, effects, shadows, anti-aliasing, bloom, water and resolution. A test sets the platform
 * or the device facts, calls a setter of PerformanceSet and reads back the global state it wrote.
 * That state outlives the call, and some setters act only on a change of level, so the order of
 * calls within a test matters.
 */
#include "features/settings/PerformanceSet.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Resources.h"
#include "world/presentation/effects/EffectControl.h"
#include "world/presentation/glow/BloomFast.h"
#include "world/presentation/glow/GlobalLum.h"
#include "world/presentation/layerCullDistances.h"
#include "world/presentation/scenery/water_cast.h"
#include "world/presentation/screen/RenderDepth.h"
#include "world/presentation/screen/ResolutionScale.h"
#include "world/presentation/screen/ae_depthfield.h"
#include "world/presentation/screen/ae_speia.h"

namespace kelm {
namespace {

bool KeywordOn(const char* keyword) { return ShaderValues::Global().IsKeywordOn(keyword); }

class Levels : public EngineTest {};

TEST_F(Levels, SceneDetailScalesTheViewOnlyOnAPhone) {
  struct Case {
    PlatformKind platform;
    int level;
    float scale;
    bool highQuality;
  };
  // The first entry names Case because the list's element type is deduced from it. Level 7 gets
  // the full distance on a phone and is passed on to the terrain as 7, not cut down. On the
  // desktop level 0 still loses the quality keyword; just the distance is spared.
  for (const Case& c : {Case{PlatformKind::Android, 0, 0.35f, false},
                        {PlatformKind::Android, 2, 0.8f, true},
                        {PlatformKind::Android, 7, 1, true},
                        {PlatformKind::Desktop, 0, 1, false}}) {
    Application::SetPlatform(c.platform);
    PerformanceSet::SetSceneDetailLevel(c.level);
    EXPECT_EQ(layerCullDistances::GetViewDistScale(), c.scale) << c.level;
    EXPECT_EQ(KeywordOn("QUALITY_HEIGH"), c.highQuality) << c.level;
    EXPECT_EQ(GlobalLum::PerformanceSet_TerrainDetailLvl, c.level);
  }
}

TEST_F(Levels, EffectsAndActorsChangeOnlyWhenTheirLevelDoes) {
  PerformanceSet::SetEffectLvl(0);
  EXPECT_FALSE(EffectControl::opened);
  EffectControl::opened = true;
  PerformanceSet::SetEffectLvl(0);
  EXPECT_TRUE(EffectControl::opened);  // The same level again changes nothing.

  // Turned on by hand, so that level 2 leaving the shadows alone differs visibly from level 1
  // switching them off.
  Graphics::Quality().shadows = true;
  PerformanceSet::SetActorDetailLevel(2);  // As at start-up: only the keyword.
  EXPECT_FALSE(KeywordOn("ACTOR_lambert"));
  EXPECT_TRUE(Graphics::Quality().shadows);
  PerformanceSet::SetActorDetailLevel(1);
  EXPECT_TRUE(KeywordOn("ACTOR_lambert"));
  EXPECT_FALSE(Graphics::Quality().shadows);
}

TEST_F(Levels, SceneQualityKeepsAPhonesAntiAliasing) {
  Application::SetPlatform(PlatformKind::Android);
  // Level 2 leaves this value as it is on a phone, while level 1 below still drops it to 0.
  Graphics::Quality().antiAliasing = 2;
  PerformanceSet::SetBloomLvl(2);
  EXPECT_EQ(Graphics::Quality().antiAliasing, 2);
  EXPECT_TRUE(ae_depthfield::enable);
  EXPECT_FALSE(BloomFast::msEnable);
  PerformanceSet::SetBloomLvl(1);
  EXPECT_EQ(Graphics::Quality().antiAliasing, 0);
  EXPECT_FALSE(ae_depthfield::enable);
  EXPECT_TRUE(ae_speia::enable);

  Application::SetPlatform(PlatformKind::Desktop);
  PerformanceSet::SetBloomLvl(3);
  EXPECT_EQ(Graphics::Quality().antiAliasing, 4);
  EXPECT_TRUE(BloomFast::msEnable);
  EXPECT_EQ(ShaderValues::Global().GetFloat("_bloom_strength"), 1);
  PerformanceSet::SetBloomLvl(0);
  EXPECT_FALSE(ae_speia::enable);
  EXPECT_EQ(ShaderValues::Global().GetFloat("_bloom_strength"), 0);

  // The water's edges blend with the depth drawn behind the scene camera, from the first level up.
  const Ref<Node> view = Node::Create("View");
  view->AddComponent<Camera>();
  Node::Create("Depth", view)->AddComponent<RenderDepth>();
  // Lets the camera and the depth component start before the water levels are set.
  RunFrames();
  // Out of order, so that the keyword goes on, off and on again and each step has to change it.
  for (const int water : {2, 0, 1}) {
    PerformanceSet::SetWaterDetail(water);
    EXPECT_EQ(SoftSideWater::PerformanceSet_WaterDetailLvl, water);
    EXPECT_EQ(KeywordOn("WATER_EDGEBLEND_ON"), water > 0) << water;
  }
}

TEST_F(Levels, PixelQualityGivesALargeScreenWithMemoryItsFullResolutionAtAnyLevel) {
  struct Case {
    int width;
    int height;
    int memoryMegabytes;
    int level;
    int divisor;
  };
  StartResources();
  // Full resolution needs both a large screen and enough memory: 1024 x 720 = 737,280 pixels pass,
  // 1023 x 720 = 736,560 do not. Memory passes from 1536 up, and 0 or 1 counts as not reported and
  // passes too.
  for (const Case& c : {Case{1280, 720, 3072, 0, 1},
                        {1280, 720, 3072, 3, 1},
                        {1280, 720, 0, 1, 1},  // Memory not reported.
                        {1280, 720, 1, 1, 1},
                        {1280, 720, 2, 1, 2},  // Reported, and little.
                        {1280, 720, 1535, 1, 2},
                        {1280, 720, 1536, 1, 1},
                        {1024, 720, 3072, 1, 1},  // Large from exactly 737,280 pixels.
                        {1023, 720, 3072, 1, 2},
                        {960, 540, 3072, 1, 2},
                        {1280, 720, 1024, 1, 2}}) {
    // Set afresh for each case, so that the divisor of the case before does not carry over.
    ResolutionScale::Enable(2);
    Screen::Resize(c.width, c.height);
    DeviceFacts facts = Device::Facts();
    facts.memoryMegabytes = c.memoryMegabytes;
    Device::Pretend(facts);
    PerformanceSet::SetPixelQuality(c.level);
    EXPECT_EQ(ResolutionScale::Divisor(), c.divisor) << c.width << "x" << c.height << ", " << c.memoryMegabytes;
  }
}

}  // namespace
}  // namespace kelm
