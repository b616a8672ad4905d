// The definitions of the short elements: each one's parameters with their defaults, and the parts that it stands for.
#pragma once

#include "tools/pack/builders/templates/Markup.h"

namespace kelm {

class ElementLibrary {
 public:
  // Takes in an <elements> file.
  void Add(const Markup& file);

  bool Defines(const std::string& tag) const { return m_definitions.contains(tag); }
  // With what it inherits from its base.
  Markup Definition(const std::string& tag) const;

 private:
  std::map<std::string, Markup> m_definitions;
};

}  // namespace kelm
