/*
 * Settles how renderers are drawn as soon as their components are created or started: a shift in
 * sorting order, or a light map and its place in it. For assign_lightmapIndex, Build gathers the
 * nodes beforehand and creation works from that list alone.
 */
#include "world/presentation/scenery/RenderHints.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"
#include "world/presentation/scenery/TerShaderSelector.h"

namespace kelm {

COMPONENT(OffsetRenderDepth, Component, FIELDS(offset));
COMPONENT(ManualBatch, Component, OPTIONAL(Objects));
COMPONENT(LightMapDataStore, Component, FIELDS(scaleOffset, idx));
COMPONENT(assign_lightmapIndex, Component, FIELDS(Index), OPTIONAL(mObjs), HANDLERS(Build));

void OffsetRenderDepth::OnStarted() {
  // Adds to each order, so renderers keep their order among themselves: with an offset of 5, 1 and
  // 3 become 6 and 8.
  for (const Ref<Renderer>& renderer : GetNode()->GetComponentsInChildren<Renderer>()) renderer->sortingOrder += offset;
}

void LightMapDataStore::OnCreated() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  // A negative index counts as having no light map.
  if (!renderer || renderer->lightmapIndex >= 0) return;
  renderer->lightmapScaleOffset = scaleOffset;
  renderer->lightmapIndex = idx;
}

void assign_lightmapIndex::OnCreated() {
  symLightmap();
  TerShaderSelector::checkShader(GetNode());
}

void assign_lightmapIndex::symLightmap() const {
  for (const Ref<Node>& node : mObjs) {
    if (const Ref<Renderer> renderer = node ? node->GetComponent<Renderer>() : nullptr) renderer->lightmapIndex = Index;
  }
}

void assign_lightmapIndex::Build() {
  mObjs.Clear();
  for (const Ref<Renderer>& renderer : GetNode()->GetComponentsInChildren<Renderer>()) mObjs.Add(renderer->GetNode());
  symLightmap();
}

}  // namespace kelm
