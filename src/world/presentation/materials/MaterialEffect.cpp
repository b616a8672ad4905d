/*
 * Loads sets of materials by path and puts a whole set on its renderers at once. Each public call
 * ends in Apply, which starts the loads and shares one Gathering between their callbacks. A reset
 * counter ties each callback to the moment of its request.
 */
#include "world/presentation/materials/MaterialEffect.h"

#include "core/Log.h"
#include "engine/render/Renderer.h"
#include "resources/ResMgr.h"
#include "world/presentation/materials/MaterialStore.h"

namespace kelm {
namespace {

// The materials of one call, as they come in.
struct Gathering {
  void Take(const std::string& path, const Ptr<Material>& material) {
    if (!material) return Log::Warning("No effect {0}", path);
    materials.Add(material);
    // A failed load returns above without counting down, so one missing file leaves the whole set
    // unapplied and the renderers as they are.
    if (--missing > 0) return;
    for (const Ref<Renderer>& renderer : renderers) {
      if (renderer) renderer->SetMaterials(materials);
    }
  }

  List<Ref<Renderer>> renderers;
  List<Ptr<Material>> materials;
  int missing = 0;
};

}  // namespace

void MaterialEffect::Add(const Ref<Renderer>& renderer, const List<std::string>& paths) {
  if (renderer) Apply({renderer}, renderer->SharedMaterials(), paths);
}

void MaterialEffect::Override(const Ref<Renderer>& renderer, const List<std::string>& paths) {
  if (renderer) Apply({renderer}, {}, paths);
}

void MaterialEffect::Override(const List<Ref<Renderer>>& renderers, const List<std::string>& paths) {
  Apply(renderers, {}, paths);
}

void MaterialEffect::Reset(const Ref<MaterialStore>& store) {
  ++m_resets;
  if (store) store->RestoreBody();
}

void MaterialEffect::Apply(const List<Ref<Renderer>>& renderers, List<Ptr<Material>> kept,
                           const List<std::string>& paths) {
  const List<std::string> wanted = paths.Where([](const std::string& path) { return !path.empty(); });
  const auto gathering = New<Gathering>(renderers, std::move(kept), wanted.Count());
  // The counter is captured by value. A request made at 4 is ignored once Reset has made it 5, so
  // a late buff cannot land on a restored body.
  const auto onLoaded = [this, gathering, resets = m_resets](const std::string& path, const Any& resource) {
    if (resets == m_resets) gathering->Take(path, As<Material>(resource));
  };
  for (const std::string& path : wanted) ResMgr::Inst().Load(ABType::Material, path, {this, onLoaded});
}

}  // namespace kelm
