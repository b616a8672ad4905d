// Spells out a template's short elements as the plain nodes and components that the client reads.
#pragma once

#include <functional>
#include <optional>

#include "tools/pack/builders/templates/ElementLibrary.h"
#include "tools/pack/builders/templates/Layout.h"

namespace kelm {

class Expander {
 public:
  // Gives the source of the template at an asset path, if that is one written in XML.
  using SourceFinder = std::function<std::optional<Markup>(const std::string& assetPath)>;

  Expander(const ElementLibrary& library, SourceFinder findSource);

  // A template without short elements is not part of the interface, and is not to be laid out.
  bool UsesShortElements(const Markup& element) const;
  Markup Expand(Markup root);

 private:
  // The room that an included template needs.
  struct Footprint {
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    float depth = 0;
  };

  bool IsNode(const Markup& element) const;
  Markup DefinitionOf(const Markup& element) const;
  Markup ScopeOf(const Markup& element) const;
  Footprint FootprintOf(const Markup& element);

  Wish WishOf(const Markup& element);
  std::vector<Wish> WishesOf(const std::vector<Markup>& elements);
  void Arrange(std::vector<Markup>& elements, const Layout& layout, const Rect& box);

  Markup Build(Markup element);
  std::vector<Markup> Contents(Markup element, Markup scope);
  float Stack(Markup& node, float depth = 0);

  const ElementLibrary& m_library;
  SourceFinder m_findSource;
  std::map<std::string, std::optional<Footprint>> m_footprints;  // empty while being measured
  int m_nesting = 0;
};

}  // namespace kelm
