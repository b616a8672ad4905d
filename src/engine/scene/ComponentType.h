// What the engine knows of a registered component class.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

namespace kelm {

struct ComponentType {
  // These give null for a class that is not registered.
  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Of(const Component& component);
  static std::vector<const ComponentType*> All();
  static void Register(ComponentType type);

  // Null if the base is Component itself.
  const ComponentType* Base() const;
  bool DerivesFrom(const std::type_info& ancestor) const;

  std::string_view name;
  const std::type_info* type;
  const std::type_info* baseType;
  Ref<Component> (*addTo)(Node&);  // Null for an abstract class.
  bool (*describes)(const Component*);
  std::vector<FieldInfo> fields;  // Its own, not its base's.
  std::vector<HandlerInfo> handlers;
};

}  // namespace kelm
