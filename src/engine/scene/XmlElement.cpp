/*
 * Parses XML with pugixml and hands out small elements that share one document. A typed read goes
 * through Read, which wraps the attribute's text in an AttributeReader for the field-reading code
 * to convert. Errors go through Fail, which puts in front the line found by counting newlines up
 * to the element's offset.
 */
#include "engine/scene/XmlElement.h"

#include <pugixml.hpp>
#include <sstream>

#include "base/Text.h"

namespace kelm {
namespace {

class AttributeReader : public FieldReader {
 public:
  AttributeReader(const XmlElement& element, std::string_view attribute, std::string text)
      : m_element(element), m_attribute(attribute), m_text(std::move(text)) {}

  std::string Text() const override { return m_text; }

  void ForEachItem(bool wordItems, const std::function<void(FieldReader&)>& read) override {
    // "1,2,,3" gives three items, as the empty piece is dropped. For word items a space separates
    // too, so "a b" is two.
    for (const std::string& piece : SplitAny(m_text, wordItems ? ", " : ",", EmptyPieces::Drop)) {
      AttributeReader item(m_element, m_attribute, Trim(piece));
      read(item);
    }
  }

  void ReadRecord(void*, std::span<const FieldInfo>) override { Refuse("only a template can hold a record"); }
  Object* Reference(bool (*)(const Object*), const std::type_info&) override { Refuse("there are no nodes here"); }
  Handler BoundHandler() override { Refuse("there are no handlers here"); }

  [[noreturn]] void Refuse(std::string_view reason) const override { m_element.Fail("{}: {}", m_attribute, reason); }

 private:
  // The element and the attribute's name are borrowed, so a reader must not outlive the Read call
  // that made it.
  const XmlElement& m_element;
  std::string_view m_attribute;
  std::string m_text;
};

// Compares contents as a string_view, because the name need not end in a null character. When
// nothing matches, the result is an empty attribute, which tests false and has "" as its value.
pugi::xml_attribute FindAttribute(pugi::xml_node_struct* node, std::string_view name) {
  return pugi::xml_node(node).find_attribute([&](pugi::xml_attribute attribute) { return attribute.name() == name; });
}

}  // namespace

struct XmlElement::Document {
  std::string text;
  std::string fileName;
  pugi::xml_document tree;

  std::string LocationOf(ptrdiff_t offset) const {
    const auto before = std::string_view(text).substr(0, std::max<ptrdiff_t>(offset, 0));
    return fmt::format("{}:{}", fileName, 1 + std::ranges::count(before, '\n'));
  }
};

XmlElement::XmlElement(std::shared_ptr<const Document> document, pugi::xml_node_struct* node)
    : m_document(std::move(document)), m_node(node) {}

XmlElement XmlElement::Parse(std::string text, std::string fileName) {
  const auto document = std::make_shared<Document>();
  document->text = std::move(text);
  document->fileName = std::move(fileName);
  // load_buffer parses a copy, so `text` keeps its newlines as written. Naming UTF-8 avoids a
  // conversion, so pugixml's offsets also hold in `text`.
  const auto parsed = document->tree.load_buffer(document->text.data(), document->text.size(), pugi::parse_default,
                                                 pugi::encoding_utf8);
  if (!parsed) kelm::Fail("{}: {}", document->LocationOf(parsed.offset), parsed.description());
  return {document, document->tree.document_element().internal_object()};
}

std::string_view XmlElement::Name() const { return pugi::xml_node(m_node).name(); }

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> children;
  for (const pugi::xml_node child : pugi::xml_node(m_node).children()) {
    // Text between the tags is a node as well, and is skipped here.
    if (child.type() == pugi::node_element) children.push_back({m_document, child.internal_object()});
  }
  return children;
}

std::vector<std::string> XmlElement::AttributeNames() const {
  std::vector<std::string> names;
  for (const pugi::xml_attribute attribute : pugi::xml_node(m_node).attributes()) names.emplace_back(attribute.name());
  return names;
}

bool XmlElement::Has(std::string_view attribute) const { return FindAttribute(m_node, attribute); }

void XmlElement::AllowOnly(std::string_view attributes) const {
  // The spaces around both sides make whole words match: with "width height" allowed, "wid" is
  // looked for as " wid " and refused.
  const std::string words = fmt::format(" {} ", attributes);
  for (const std::string& name : AttributeNames()) {
    if (!Contains(words, " " + name + " ")) Fail("<{}> has no attribute \"{}\"", Name(), name);
  }
}

std::string XmlElement::Location() const { return m_document->LocationOf(pugi::xml_node(m_node).offset_debug()); }

std::string XmlElement::ToXml() const {
  std::ostringstream out;
  pugi::xml_node(m_node).print(out, "", pugi::format_raw);
  return std::move(out).str();
}

void XmlElement::Read(std::string_view attribute, const std::function<void(FieldReader&)>& read) const {
  // A missing attribute would read as empty text here, which is why both forms of Get ask Has
  // first.
  AttributeReader reader(*this, attribute, FindAttribute(m_node, attribute).value());
  read(reader);
}

}  // namespace kelm
