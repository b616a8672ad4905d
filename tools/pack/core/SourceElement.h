// An element of an XML source. It reads typed attributes, and its complaints name the file and the line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"

namespace kelm {

struct SourceElement {
  // Throws for text that is not XML.
  static SourceElement Parse(std::string_view xml, const std::string& fileName);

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
  Vec2 Pair(const std::string& name) const;  // one number stands for both

  std::string tag;
  std::map<std::string, std::string> attributes;
  std::vector<SourceElement> children;
  std::string origin;  // "file:line"
};

}  // namespace kelm
