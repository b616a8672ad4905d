// An XML element as a value, which remembers where it was written.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

using Attributes = std::map<std::string, std::string>;

std::vector<std::string> WordsOf(std::string_view text);
// With at most five decimals.
std::string NumberText(float number);

struct Markup {
  // Throws for text that is not XML.
  static Markup Parse(std::string_view xml, const std::string& fileName);
  // Each element is written with its origin as its `source`.
  std::string ToXml() const;

  bool Has(const std::string& name) const { return attributes.contains(name); }
  // Empty if there is no such attribute.
  std::string Get(const std::string& name) const;
  std::string Take(const std::string& name);

  // Apart by spaces. Refuses a word that is not a number.
  std::vector<float> Numbers(const std::string& name) const;
  float Number(const std::string& name, float otherwise) const;

  [[noreturn]] void Refuse(std::string_view reason) const;

  std::string tag;
  Attributes attributes;
  std::string text;
  std::vector<Markup> children;
  std::string origin;  // "file:line"
};

}  // namespace kelm
