/*
 * Holds the registered component classes, found by name or by C++ type. Register fills both maps;
 * the one by type points into the entries of the one by name, which std::map never moves. Base and
 * DerivesFrom climb from class to base through the lookup by type.
 */
#include "engine/scene/ComponentType.h"

#include <typeindex>

namespace kelm {
namespace {

struct Registry {
  std::map<std::string_view, ComponentType> byName;
  std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& Types() {
  // Made on first use and never destroyed, so it serves static initialisers and destructors in
  // whatever order they run.
  static auto& registry = *new Registry;
  return registry;
}

const ComponentType* Find(const std::type_info& type) {
  const auto found = Types().byType.find(type);
  return found == Types().byType.end() ? nullptr : found->second;
}

}  // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) { return Find(typeid(component)); }

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> all;
  for (const auto& [_, type] : Types().byName) all.push_back(&type);
  return all;
}

void ComponentType::Register(ComponentType type) {
  const auto [place, isNew] = Types().byName.try_emplace(type.name, std::move(type));
  if (!isNew) Fail("two components are registered as {}", place->first);
  Types().byType[*place->second.type] = &place->second;
}

const ComponentType* ComponentType::Base() const {
  if (*baseType == typeid(Component)) return nullptr;
  // Looked up here and not in Register, as a base may be registered after the classes derived from
  // it.
  const ComponentType* base = Find(*baseType);
  if (!base) Fail("{}, the base of {}, is not registered with COMPONENT", TypeName(*baseType), name);
  return base;
}

bool ComponentType::DerivesFrom(const std::type_info& ancestor) const {
  // The two types at hand are compared first, so a direct base that matches need not be
  // registered.
  return *type == ancestor || *baseType == ancestor || (Base() && Base()->DerivesFrom(ancestor));
}

}  // namespace kelm
