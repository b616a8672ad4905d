// A component's method, bound by name: what `click="Sort"` in a template becomes.
#pragma once

#include <string_view>

#include "base/Any.h"

namespace kelm {

class Component;

struct HandlerInfo {
  std::string_view name;
  void (*call)(Component& target, const Any& argument);
};

struct Handler {
  // Empty if the component's class has registered no handler of that name.
  static Handler Find(const Ref<Component>& component, std::string_view name);

  explicit operator bool() const { return info && target; }
  // Runs inside the guard. A widget passes itself; the method may take that, or nothing. Does nothing when empty.
  void operator()(const Any& argument = {}) const;

  Ref<Component> target;
  const HandlerInfo* info = nullptr;
};

}  // namespace kelm
