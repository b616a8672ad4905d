/*
 * Binds a method to a component by name, to be called later if the component is still there.
 */
#include "engine/scene/Handler.h"

#include "engine/scene/ComponentType.h"

namespace kelm {

Handler Handler::Find(const Ref<Component>& component, std::string_view name) {
  if (!component) return {};
  // Starts at the most derived class, so its handler hides a base's of the same name.
  for (const ComponentType* type = ComponentType::Of(*component); type; type = type->Base()) {
    for (const HandlerInfo& info : type->handlers) {
      if (info.name == name) return {component, &info};
    }
  }
  return {};
}

void Handler::operator()(const Any& argument) const {
  if (*this) Guarded(info->name, [&] { info->call(*target, argument); });
}

}  // namespace kelm
