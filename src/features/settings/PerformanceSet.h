// Turns the graphic detail levels of the settings into switches of the renderer. Levels run from 0, the lowest, to 3.
#pragma once

namespace kelm {

class PerformanceSet {
 public:
  // The renderer's defaults, once at start-up before the modules.
  static void Init();

  // View distance and terrain detail.
  static void SetSceneDetailLevel(int lvl);
  // Whether other actors' effects show.
  static void SetEffectLvl(int lvl);
  // Actors' shading and the engine's quality level.
  static void SetActorDetailLevel(int lvl);
  // Screen effects, bloom, equipment glow and anti-aliasing.
  static void SetBloomLvl(int lvl);
  // Full resolution on a large screen with memory enough; the level itself is not consulted.
  static void SetPixelQuality(int lvl);
  static void SetWaterDetail(int waterLvl);
  static void AntiEnable(bool bEnable);

  // The levels last applied. A first call with 2 changes neither switch.
  static inline int ShadowLvl = 2;
  static inline int EffLvl = 2;
};

}  // namespace kelm
