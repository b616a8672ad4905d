/*
 * Holds a renderer's materials and keeps it on the roster while shown. Slots share their materials
 * until OwnMaterial or OwnMaterials, through MakeOwn, puts a private copy in place, which
 * m_ownCopies remembers.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Renderer, Component,
          FIELDS(m_materials, sortingOrder, castShadows, receiveShadows, lightmapIndex, lightmapScaleOffset));

Ptr<Material> Renderer::SharedMaterial() const { return m_materials.IsEmpty() ? nullptr : m_materials[0]; }

Ptr<Material> Renderer::OwnMaterial() {
  if (!m_materials.IsEmpty()) MakeOwn(0);
  return SharedMaterial();
}

const List<Ptr<Material>>& Renderer::OwnMaterials() {
  // Slots are copied one by one, so a material that sits in two slots becomes two separate copies.
  for (int i = 0; i < m_materials.Count(); ++i) MakeOwn(i);
  return m_materials;
}

void Renderer::SetMaterial(Ptr<Material> material) {
  // Replaces the first slot alone and leaves the others; with no slots it makes one.
  if (m_materials.IsEmpty()) {
    m_materials.Add(std::move(material));
  } else {
    m_materials[0] = std::move(material);
  }
}

void Renderer::SetMaterials(List<Ptr<Material>> materials) { m_materials = std::move(materials); }

bool Renderer::IsVisible() const {
  if (!m_listing.IsListed()) return false;
  const Bounds bounds = WorldBounds();
  for (const Ref<Camera>& camera : Camera::All()) {
    if (Viewpoint(*camera).Sees(bounds, OwnNode().GetLayer())) return true;
  }
  return false;
}

void Renderer::OnShown() { m_listing.Join(this); }

void Renderer::OnHidden() { m_listing.Leave(); }

// A copy stays this renderer's own while it is swapped out, so that putting it back does not copy it again.
void Renderer::MakeOwn(int index) {
  const Ptr<Material> material = m_materials[index];
  // An empty slot stays empty, and a copy made earlier is kept, so asking again gives the same
  // material.
  if (!material || std::ranges::find(m_ownCopies, material) != m_ownCopies.end()) return;
  // A copy in a slot has two holders, the slot and this list. One held by the list alone can no
  // longer be put back by anyone, so it is dropped.
  std::erase_if(m_ownCopies, [](const Ptr<Material>& copy) { return copy.IsOnlyHolder(); });
  m_materials[index] = m_ownCopies.emplace_back(material->Copy());
}

}  // namespace kelm
