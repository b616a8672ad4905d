/*
 * Parses XML text into a tree of elements that hold their own strings, so the pugixml document can
 * go when Parse returns. The typed readers build on one another: Text fetches an attribute, Words
 * splits it, and Numbers and Colors convert the words. Refuse prefixes the origin that Convert
 * stored, so an element can complain long after parsing.
 */
#include "tools/pack/core/SourceElement.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Fault.h"
#include "base/Text.h"

namespace kelm {
namespace {

std::string OriginAt(ptrdiff_t offset, std::string_view xml, const std::string& fileName) {
  return fmt::format("{}:{}", fileName, 1 + std::ranges::count(xml.substr(0, offset), '\n'));
}

SourceElement Convert(const pugi::xml_node& node, std::string_view xml, const std::string& fileName) {
  SourceElement element;
  element.tag = node.name();
  element.origin = OriginAt(node.offset_debug(), xml, fileName);
  // Assignment lets the last of several attributes with the same name win.
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : node.children()) element.children.push_back(Convert(child, xml, fileName));
  return element;
}

}  // namespace

SourceElement SourceElement::Parse(std::string_view xml, const std::string& fileName) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) Fail("{}: {}", OriginAt(result.offset, xml, fileName), result.description());
  return Convert(document.document_element(), xml, fileName);
}

void SourceElement::Refuse(std::string_view reason) const { Fail("{}: <{}> {}", origin, tag, reason); }

void SourceElement::Allow(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, value] : attributes) {
    if (std::ranges::find(names, name) == names.end()) Refuse(fmt::format("has no attribute \"{}\"", name));
  }
}

// A blank value is refused like a missing one, so Words finds at least one word and Pair may call
// front(). The reference stays valid while the attribute is in the map.
const std::string& SourceElement::Text(const std::string& name) const {
  const auto found = attributes.find(name);
  if (found == attributes.end() || IsBlank(found->second)) Refuse(fmt::format("needs \"{}\"", name));
  return found->second;
}

std::vector<std::string> SourceElement::Words(const std::string& name) const {
  return Split(Text(name), ' ', EmptyPieces::Drop);
}

std::vector<float> SourceElement::Numbers(const std::string& name) const {
  std::vector<float> numbers;
  for (const std::string& word : Words(name)) {
    const auto number = ParseFloat(word);
    if (!number) Refuse(fmt::format("\"{}\" is not a number", word));
    numbers.push_back(*number);
  }
  return numbers;
}

std::vector<Color> SourceElement::Colors(const std::string& name) const {
  std::vector<Color> colors;
  for (const std::string& word : Words(name)) {
    const auto color = Color::FromHex(word);
    if (!color) Refuse(fmt::format("\"{}\" is not a colour", word));
    colors.push_back(*color);
  }
  return colors;
}

// The default stands in for a missing attribute only; one that is present but blank is refused by
// Text.
float SourceElement::Number(const std::string& name, float otherwise) const {
  if (!Has(name)) return otherwise;
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() != 1) Refuse(fmt::format("\"{}\" takes one number", name));
  return numbers.front();
}

// "2" gives {2, 2}, as front and back are then the same number; "2 3" gives {2, 3}.
Vec2 SourceElement::Pair(const std::string& name) const {
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() > 2) Refuse(fmt::format("\"{}\" takes one or two numbers", name));
  return {numbers.front(), numbers.back()};
}

}  // namespace kelm
