// A deep copy in the making: which new node or component stands for which old one.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace kelm {

class TreeCopy {
 public:
  // The copy is a root of the inert scene, so none of its hooks has run.
  static Node& Make(const Node& original);

  // An object outside the copied tree stands for itself.
  Object* CounterpartOf(Object* original) const;

 private:
  Node& CopyStructure(const Node& original, Node* parent);

  std::unordered_map<const Object*, Object*> m_counterparts;
  std::vector<std::pair<const Component*, Component*>> m_components;
};

}  // namespace kelm
