// The base of everything that cameras draw. It is drawn while it is enabled on an active node.
#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace kelm {

class Camera;

// Material i draws part i of the mesh; materials beyond the last part draw that part again.
// Blended draws go by queue, then sorting order, then from far to near, then in order of creation.
class Renderer : public Component {
 public:
  // The materials as they are, which other renderers may be using too.
  Ptr<Material> SharedMaterial() const;
  const List<Ptr<Material>>& SharedMaterials() const { return m_materials; }
  // Copies that only this renderer uses, made on the first call.
  Ptr<Material> OwnMaterial();
  const List<Ptr<Material>>& OwnMaterials();
  // Replaces the first material, and keeps any others.
  void SetMaterial(Ptr<Material> material);
  void SetMaterials(List<Ptr<Material>> materials);

  virtual Bounds WorldBounds() const = 0;
  // Whether some enabled camera has it in view. Needs no screen.
  bool IsVisible() const;

  // For the drawing code: what to draw for `camera`, or nothing. Called only when the bounds are in view.
  struct Geometry {
    Mesh* mesh = nullptr;
    Mat4 toWorld{1};
    std::span<const Mat4> bones;  // of a skinned mesh: each from the mesh's space to the world
  };
  virtual Geometry GeometryFor(const Camera& camera) = 0;

  int sortingOrder = 0;
  bool castShadows = true;
  bool receiveShadows = true;
  int lightmapIndex = -1;  // into Environment::lightmaps
  Vec4 lightmapScaleOffset{1, 1, 0, 0};

 protected:
  // A subclass that overrides these must call them.
  void OnShown() override;
  void OnHidden() override;

  List<Ptr<Material>> m_materials;

 private:
  void MakeOwn(int index);

  std::vector<Ptr<Material>> m_ownCopies;
  Roster<Renderer> m_listing;
};

}  // namespace kelm
