/*
 * Converts between XML text and a tree of Markup values, and reads words and numbers from their
 * attributes. Parse lets pugixml read the text, then copies the elements into values that no
 * longer need the document, each with its file and line. ToXml builds a new document from such a
 * tree. Faults found in an element go through Refuse, which puts that origin in front.
 */
#include "tools/pack/builders/templates/Markup.h"

#include <pugixml.hpp>
#include <sstream>

#include "base/Fault.h"
#include "base/Text.h"

namespace kelm {
namespace {

// Keeps only a view of the text and a reference to the file name, so both must outlive it.
class Parser {
 public:
  Parser(std::string_view xml, const std::string& fileName) : m_xml(xml), m_fileName(fileName) {}

  Markup Convert(pugi::xml_node node) {
    // The element's own origin is taken before its children are converted, which gives OriginAt
    // its offsets in document order.
    Markup markup{.tag = node.name(), .text = node.text().get(), .origin = OriginAt(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      markup.attributes[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) markup.children.push_back(Convert(child));
    }
    return markup;
  }

  // Offsets are asked for in rising order.
  std::string OriginAt(size_t offset) {
    // Counts only the line breaks since the last call. A smaller offset would wrap the unsigned
    // subtraction and count on to the end of the text.
    m_line += std::ranges::count(m_xml.substr(m_counted, offset - m_counted), '\n');
    m_counted = offset;
    return fmt::format("{}:{}", m_fileName, m_line);
  }

 private:
  std::string_view m_xml;
  const std::string& m_fileName;
  size_t m_counted = 0;
  size_t m_line = 1;
};

void Write(const Markup& markup, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(markup.tag.c_str());
  for (const auto& [name, value] : markup.attributes) node.append_attribute(name.c_str()) = value.c_str();
  // Left out if it equals what the parent has written. Below a parent that left it out, it is
  // written again.
  if (markup.origin != parent.attribute("source").value()) node.append_attribute("source") = markup.origin.c_str();
  // Set before the children are added, so the text comes first.
  if (!markup.text.empty()) node.text() = markup.text.c_str();
  for (const Markup& child : markup.children) Write(child, node);
}

}  // namespace

std::vector<std::string> WordsOf(std::string_view text) { return SplitAny(text, " \t\r\n", EmptyPieces::Drop); }

// Rounding as a double hides the float's error, and 1 / 3 gives 0.33333. Adding 0.0 turns a
// negative zero into a plain one, so no "-0" is written.
std::string NumberText(float number) { return fmt::format("{}", std::round(double{number} * 1e5) / 1e5 + 0.0); }

Markup Markup::Parse(std::string_view xml, const std::string& fileName) {
  Parser parser(xml, fileName);
  pugi::xml_document document;
  const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) Fail("{}: {}", parser.OriginAt(parsed.offset), parsed.description());
  return parser.Convert(document.document_element());
}

std::string Markup::ToXml() const {
  pugi::xml_document document;
  Write(*this, document);
  std::ostringstream xml;
  document.save(xml, " ", pugi::format_indent | pugi::format_no_declaration);
  return xml.str();
}

std::string Markup::Get(const std::string& name) const { return Has(name) ? attributes.at(name) : ""; }

std::string Markup::Take(const std::string& name) {
  const std::string value = Get(name);
  attributes.erase(name);
  return value;
}

// Empty for an attribute that is missing or blank.
std::vector<float> Markup::Numbers(const std::string& name) const {
  std::vector<float> numbers;
  for (const std::string& word : WordsOf(Get(name))) {
    const std::optional<float> number = ParseFloat(word);
    if (!number) Refuse(fmt::format("{}: \"{}\" is not a number", name, word));
    numbers.push_back(*number);
  }
  return numbers;
}

// Every word must be a number though only the first is used: "4 x" is refused.
float Markup::Number(const std::string& name, float otherwise) const {
  const std::vector<float> numbers = Numbers(name);
  return numbers.empty() ? otherwise : numbers.front();
}

void Markup::Refuse(std::string_view reason) const { Fail("{}: <{}> {}", origin, tag, reason); }

}  // namespace kelm
