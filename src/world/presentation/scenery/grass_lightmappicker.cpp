/*
 * Build casts a ray down through each tuft and stores the light map index and spot of the ground
 * it meets; Apply copies the stored values to the renderers, both after building and on creation.
 */
#include "world/presentation/scenery/grass_lightmappicker.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"

namespace kelm {

using GrassLight = grass_lightmappicker::PresetLightDate;
RECORD(GrassLight, FIELDS(ren, Index, ScaleAndOffset));
COMPONENT(grass_lightmappicker, Component, FIELDS(RayUpOffset, Layermask, AddLightMapDate), HANDLERS(Build));

// The scale is this small so that a whole tuft reads almost a single point of the map.
constexpr float kSpotSize = 0.001f;

void grass_lightmappicker::Build() {
  AddLightMapDate.Clear();
  for (const Ref<Renderer>& tuft : GetNode()->GetComponentsInChildren<Renderer>()) {
    const Ray down{tuft->GetNode()->Position() + kUp * RayUpOffset, kDown};
    // With an offset of 0.1 the ray covers 0.1 above to 0.1 below the tuft's root.
    const auto hit = Physics::Raycast(down, 2 * RayUpOffset, Layermask);
    const Ref<Renderer> ground = hit ? hit->node->GetComponent<Renderer>() : nullptr;
    if (ground) AddLightMapDate.Add({tuft, ground->lightmapIndex, {kSpotSize, kSpotSize, hit->lightmapUv}});
  }
  Apply();
}

void grass_lightmappicker::OnCreated() { Apply(); }

void grass_lightmappicker::Apply() const {
  for (const PresetLightDate& light : AddLightMapDate) {
    if (!light.ren) continue;
    light.ren->lightmapIndex = light.Index;
    light.ren->lightmapScaleOffset = light.ScaleAndOffset;
  }
}

}  // namespace kelm
