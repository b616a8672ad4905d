// An element of a sprite description. It reads typed attributes, and its complaints name the file and the line.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/toolkit/sprites/SpriteCollection.h"

namespace kelm {

struct SpriteElement {
  // Throws for text that is not XML.
  static SpriteElement Parse(std::string_view xml, const std::string& fileName);

  [[noreturn]] void Refuse(std::string_view reason) const;
  // Refuses any attribute but these, which catches misspellings.
  void Allow(std::initializer_list<std::string_view> names) const;

  bool Has(const std::string& name) const { return attributes.contains(name); }
  // These refuse a missing attribute, unless they are given a default.
  const std::string& Text(const std::string& name) const;
  std::vector<std::string> Words(const std::string& name) const;
  std::vector<float> Numbers(const std::string& name) const;
  std::vector<Color> Colors(const std::string& name) const;
  float Number(const std::string& name, float otherwise) const;
  Vec2 Pair(const std::string& name) const;     // one number stands for both
  Insets Edges(const std::string& name) const;  // "all", "sides ends" or "left top right bottom"; zero if missing

  // This use of a style, spelled out: the style's layers with each "$name" filled in, and then its own.
  SpriteElement InStyle(const SpriteElement& style) const;

  std::string tag;
  std::map<std::string, std::string> attributes;
  std::vector<SpriteElement> children;
  std::string origin;  // "file:line"
};

}  // namespace kelm
