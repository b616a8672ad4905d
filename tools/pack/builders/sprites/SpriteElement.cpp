/*
 * Turns XML into a tree of elements that keep their attributes as text, and reads typed values
 * from that text on demand. The readers build on one another: Text refuses a missing or blank
 * value, Words splits it, Numbers and Colors convert the words, and Number, Pair and Edges check
 * how many there are. Failures go through Refuse, which adds the place where the element was
 * written. InStyle merges a style into an element that uses it, so that later code sees plain
 * layers.
 */
#include "tools/pack/builders/sprites/SpriteElement.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Fault.h"
#include "base/Text.h"
#include "engine/toolkit/Theme.h"

namespace kelm {
namespace {

std::string OriginAt(ptrdiff_t offset, std::string_view xml, const std::string& fileName) {
  return fmt::format("{}:{}", fileName, 1 + std::ranges::count(xml.substr(0, offset), '\n'));
}

SpriteElement Convert(const pugi::xml_node& node, std::string_view xml, const std::string& fileName) {
  SpriteElement element;
  element.tag = node.name();
  element.origin = OriginAt(node.offset_debug(), xml, fileName);
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : node.children()) element.children.push_back(Convert(child, xml, fileName));
  return element;
}

}  // namespace

SpriteElement SpriteElement::Parse(std::string_view xml, const std::string& fileName) {
  pugi::xml_document document;
  // load_buffer parses a copy, which leaves `xml` intact for counting lines. Its default options
  // drop comments, so these don't turn up as children in Convert.
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) Fail("{}: {}", OriginAt(result.offset, xml, fileName), result.description());
  return Convert(document.document_element(), xml, fileName);
}

void SpriteElement::Refuse(std::string_view reason) const { Fail("{}: <{}> {}", origin, tag, reason); }

void SpriteElement::Allow(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, value] : attributes) {
    if (std::ranges::find(names, name) == names.end()) Refuse(fmt::format("has no attribute \"{}\"", name));
  }
}

// The reference points into this element's own map, so it must not outlive the element.
const std::string& SpriteElement::Text(const std::string& name) const {
  const auto found = attributes.find(name);
  if (found == attributes.end() || IsBlank(found->second)) Refuse(fmt::format("needs \"{}\"", name));
  return found->second;
}

// Text has already refused a blank value, so there is at least one piece. Pair and Edges rely on
// this when they take front() and back().
std::vector<std::string> SpriteElement::Words(const std::string& name) const {
  return Split(Text(name), ' ', EmptyPieces::Drop);
}

std::vector<float> SpriteElement::Numbers(const std::string& name) const {
  std::vector<float> numbers;
  for (const std::string& word : Words(name)) {
    const auto number = ParseFloat(word);
    if (!number) Refuse(fmt::format("\"{}\" is not a number", word));
    numbers.push_back(*number);
  }
  return numbers;
}

std::vector<Color> SpriteElement::Colors(const std::string& name) const {
  std::vector<Color> colors;
  for (const std::string& word : Words(name)) {
    const auto color = Theme::ParseColor(word);
    if (!color) Refuse(fmt::format("\"{}\" is not a colour", word));
    colors.push_back(*color);
  }
  return colors;
}

float SpriteElement::Number(const std::string& name, float otherwise) const {
  // The default stands in only for an absent attribute; one that is present but blank is still
  // refused.
  if (!Has(name)) return otherwise;
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() != 1) Refuse(fmt::format("\"{}\" takes one number", name));
  return numbers.front();
}

Vec2 SpriteElement::Pair(const std::string& name) const {
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() > 2) Refuse(fmt::format("\"{}\" takes one or two numbers", name));
  return {numbers.front(), numbers.back()};
}

Insets SpriteElement::Edges(const std::string& name) const {
  if (!Has(name)) return {};
  const std::vector<float> numbers = Numbers(name);
  // "4 2" gives left 4, top 2, right 4 and bottom 2, and "4" gives 4 on each side. Three numbers
  // fall through to the refusal.
  if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
  if (numbers.size() > 2) Refuse(fmt::format("\"{}\" takes one, two or four numbers", name));
  return {numbers.front(), numbers.back(), numbers.front(), numbers.back()};
}

SpriteElement SpriteElement::InStyle(const SpriteElement& style) const {
  SpriteElement result = *this;
  // Insert keeps the keys that are already there, so the element's own values win and the style
  // supplies the rest as defaults. That includes the style's "name", which is why SpellOut asks
  // for the element's own name first.
  result.attributes.insert(style.attributes.begin(), style.attributes.end());
  result.children = style.children;
  for (SpriteElement& layer : result.children) {
    // Complaints about a style's layer name the place that uses the style, since the values filled
    // in come from there.
    layer.origin = origin;
    for (auto& [key, text] : layer.attributes) {
      // Backwards, so that "$color2" is filled in before "$color".
      for (auto parameter = result.attributes.rbegin(); parameter != result.attributes.rend(); ++parameter) {
        // Works on the text as replaced so far, so a value may itself hold "$name", but only a
        // name that sorts before its own is still filled in.
        text = ReplaceAll(text, "$" + parameter->first, parameter->second);
      }
    }
  }
  // The element's own layers come last and are painted over the style's. They are added after the
  // loop, so a "$name" in them is not filled in.
  result.children.insert(result.children.end(), children.begin(), children.end());
  return result;
}

}  // namespace kelm
