// The materials that buffs and ghost images put on an actor. They are applied once all of them have loaded.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ref.h"

namespace kelm {

class Material;
class MaterialStore;
class Renderer;

class MaterialEffect : public Object {
 public:
  // Empty paths are skipped. Add draws the materials over those that the renderer has; Override, in their place.
  void Add(const Ref<Renderer>& renderer, const List<std::string>& paths);
  void Override(const Ref<Renderer>& renderer, const List<std::string>& paths);
  void Override(const List<Ref<Renderer>>& renderers, const List<std::string>& paths);
  // Gives the body its own materials back, and drops those that are still loading.
  void Reset(const Ref<MaterialStore>& store);

 private:
  void Apply(const List<Ref<Renderer>>& renderers, List<Ptr<Material>> kept, const List<std::string>& paths);

  int m_resets = 0;
};

}  // namespace kelm
