/*
 * Maps setting levels onto global renderer switches: shader keywords, view distance, shadows,
 * screen effects, anti-aliasing and resolution. The functions are static and write straight to
 * shared state, so the last call wins. The effect and actor levels are remembered, to skip work
 * when a level comes again. Several functions end by releasing unused assets, once the switches no
 * longer need them.
 */
#include "features/settings/PerformanceSet.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Asset.h"
#include "world/presentation/EquipGlow.h"
#include "world/presentation/effects/EffectControl.h"
#include "world/presentation/glow/BloomFast.h"
#include "world/presentation/glow/GlobalLum.h"
#include "world/presentation/layerCullDistances.h"
#include "world/presentation/rendering/QuadShadowRender.h"
#include "world/presentation/scenery/water_cast.h"
#include "world/presentation/screen/RenderDepth.h"
#include "world/presentation/screen/ResolutionScale.h"
#include "world/presentation/screen/ShareRes.h"
#include "world/presentation/screen/ae_blackwhite.h"
#include "world/presentation/screen/ae_depthfield.h"
#include "world/presentation/screen/ae_motionblur.h"
#include "world/presentation/screen/ae_speia.h"
#include "world/presentation/screen/ae_vdepthfield.h"

namespace kelm {
namespace {

constexpr char kHighQuality[] = "QUALITY_HEIGH";
constexpr char kLambert[] = "ACTOR_lambert";
constexpr char kBloomStrength[] = "_bloom_strength";
constexpr int kAntiAliasingSamples = 4;
// Below this many pixels a screen is drawn as it is.
constexpr int kLargeScreenPixels = 737280;
constexpr int kEnoughMemoryMegabytes = 1536;
constexpr int kReportedMemoryMegabytes = 2;

// Stands for the engine's garbage collection: whatever nothing holds is let go.
void Collect() { Assets::ReleaseUnused(); }

float ViewScaleOf(int lvl) {
  switch (lvl) {
    case 0:
      return 0.35f;
    case 1:
      return 0.7f;
    case 2:
      return 0.8f;
    // Level 3 and any number without a case, negative ones included, get the full distance.
    default:
      return 1;
  }
}

}  // namespace

void PerformanceSet::Init() {
  QuadShadowRender::Enable(false);
  RenderDepth::init();
  ShaderValues::Global().SetKeyword(kHighQuality, true);
  EquipGlow::init();
  ShareRes::init();
  ShaderValues::Global().SetFloat(kBloomStrength, 1);
}

void PerformanceSet::SetSceneDetailLevel(int lvl) {
  layerCullDistances::SetViewDistScale(ViewScaleOf(lvl));
  // The desktop always draws the whole distance.
  if (!Application::IsMobile()) layerCullDistances::SetViewDistScale(1);
  GlobalLum::PerformanceSet_TerrainDetailLvl = lvl;
  // The keyword goes by the level on the desktop too: level 1 leaves it off there, although the
  // view scale is 1 and not 0.7.
  ShaderValues::Global().SetKeyword(kHighQuality, lvl >= 2);
}

void PerformanceSet::SetEffectLvl(int lvl) {
  if (lvl == EffLvl) return;
  EffLvl = lvl;
  EffectControl::opened = lvl > 0;
}

void PerformanceSet::SetActorDetailLevel(int lvl) {
  const bool plain = lvl == 0 || lvl == 1;
  // Set before the comparison, so the keyword follows every call, while the shadows are touched
  // only when the level changes.
  ShaderValues::Global().SetKeyword(kLambert, plain);
  if (lvl == ShadowLvl) return;
  ShadowLvl = lvl;
  // The engine's quality level 0 goes without shadows, 1 has them.
  Graphics::Quality().shadows = !plain;
  Collect();
}

void PerformanceSet::SetBloomLvl(int lvl) {
  // Level 2 turns on all five screen effects and the equipment glow but leaves bloom off, with
  // strength 0; level 1 keeps three of the effects.
  const bool bloom = lvl >= 3;
  BloomFast::msEnable = bloom;
  GlobalLum::_bloom_strength = bloom ? 1 : 0;
  ShaderValues::Global().SetFloat(kBloomStrength, static_cast<float>(GlobalLum::_bloom_strength));
  ae_blackwhite::enable = ae_speia::enable = ae_vdepthfield::enable = lvl > 0;
  const bool rich = lvl > 1;
  ae_depthfield::enable = ae_motionblur::enable = rich;
  EquipGlow::Enable(rich);
  // Levels 0 and 1 switch anti-aliasing off everywhere. A higher one sets four samples on the
  // desktop and leaves a mobile device's count as it is.
  if (!rich) {
    Graphics::Quality().antiAliasing = 0;
  } else if (!Application::IsMobile()) {
    Graphics::Quality().antiAliasing = kAntiAliasingSamples;
  }
  Collect();
}

void PerformanceSet::SetPixelQuality(int) {
  const int memory = Device::Facts().memoryMegabytes;
  // A reading below 2 counts as enough: 1 passes, 1024 fails and 1536 passes.
  const bool enoughMemory = memory < kReportedMemoryMegabytes || memory >= kEnoughMemoryMegabytes;
  // A screen of 1024 x 720 is exactly at the limit and counts as large.
  if (Screen::Width() * Screen::Height() < kLargeScreenPixels || !enoughMemory) return;
  ResolutionScale::Enable(1);
  Collect();
}

void PerformanceSet::SetWaterDetail(int waterLvl) {
  SoftSideWater::PerformanceSet_WaterDetailLvl = waterLvl;
  RenderDepth::Enable(waterLvl > 0);
  Collect();
}

// SetBloomLvl writes the same field, so a call to it afterwards can undo this one.
void PerformanceSet::AntiEnable(bool bEnable) { Graphics::Quality().antiAliasing = bEnable ? kAntiAliasingSamples : 0; }

}  // namespace kelm
