/*
 * Stores definitions as written and follows their bases only when one is asked for, so a base may
 * be added after the definitions that build on it.
 */
#include "tools/pack/builders/templates/ElementLibrary.h"

#include <fmt/core.h>

namespace kelm {

void ElementLibrary::Add(const Markup& file) {
  for (Markup definition : file.children) {
    if (definition.tag != "element" || !definition.Has("tag")) definition.Refuse("is not an <element> with a tag");
    const std::string tag = definition.Take("tag");
    const auto [other, isNew] = m_definitions.emplace(tag, definition);
    if (!isNew) definition.Refuse(fmt::format("\"{}\" is defined already, at {}", tag, other->second.origin));
  }
}

Markup ElementLibrary::Definition(const std::string& tag) const {
  Markup whole = m_definitions.at(tag);
  for (size_t generations = 0; whole.Has("base"); ++generations) {
    const std::string baseTag = whole.Take("base");
    if (!Defines(baseTag)) whole.Refuse(fmt::format("has an unknown base \"{}\"", baseTag));
    // A chain longer than the number of definitions must pass through one of them twice.
    if (generations > m_definitions.size()) whole.Refuse("is its own base");
    const Markup& base = m_definitions.at(baseTag);
    // Names that are already there keep their value, so the nearer definition wins. The base's own
    // "base" comes in here too, which carries the loop on. Its parts go in front.
    whole.attributes.insert(base.attributes.begin(), base.attributes.end());
    whole.children.insert(whole.children.begin(), base.children.begin(), base.children.end());
  }
  return whole;
}

}  // namespace kelm
