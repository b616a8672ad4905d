// The sky, the light that comes from it, and the fog of a scene.
#pragma once

#include "base/Color.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace kelm {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The defaults are a clear day. Fog and shadows are left out of orthographic cameras, which film the interface.
struct EnvironmentSettings {
  Color zenithColor = Color::FromRgb(0x4f8fd9);
  Color horizonColor = Color::FromRgb(0xd3e6f2);
  Color skyLight{0.56f, 0.61f, 0.7f};
  Color groundLight{0.45f, 0.42f, 0.38f};
  bool fog = true;
  FogMode fogMode = FogMode::Linear;
  Color fogColor = Color::FromRgb(0xd3e6f2);
  float fogStart = 30;
  float fogEnd = 160;
  float fogDensity = 0.01f;
  float shadowDistance = 50;
  List<Ptr<Texture>> lightmaps;  // mid-grey is full light
};

class Environment : public Component, public EnvironmentSettings {
 public:
  // Those of the newest Environment that is switched on, or else a set that belongs to no scene.
  static EnvironmentSettings& Current();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Roster<Environment> m_listing;
};

}  // namespace kelm
