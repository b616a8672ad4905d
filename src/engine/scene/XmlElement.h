// An element of a description written in XML, whose values read as a template's do. Every error names file and line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

namespace pugi {
struct xml_node_struct;
}

namespace kelm {

class XmlElement {
 public:
  // The root element. It and those below it keep the document alive.
  static XmlElement Parse(std::string text, std::string fileName);

  std::string_view Name() const;
  std::vector<XmlElement> Children() const;
  std::vector<std::string> AttributeNames() const;
  bool Has(std::string_view attribute) const;
  // Refuses any attribute that is not one of these words.
  void AllowOnly(std::string_view attributes) const;

  // Lists are written with commas between their items.
  template <class T>
  T Get(std::string_view attribute, T fallback) const {
    if (Has(attribute)) Read(attribute, [&](FieldReader& reader) { ReadField(reader, fallback); });
    return fallback;
  }
  template <class T>
  T Get(std::string_view attribute) const {
    if (!Has(attribute)) Fail("<{}> needs \"{}\"", Name(), attribute);
    return Get(attribute, T());
  }

  // "file:line"
  std::string Location() const;
  std::string ToXml() const;

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    kelm::Fail("{}: {}", Location(), fmt::vformat(format, fmt::make_format_args(args...)));
  }

 private:
  struct Document;

  XmlElement(std::shared_ptr<const Document> document, pugi::xml_node_struct* node);
  void Read(std::string_view attribute, const std::function<void(FieldReader&)>& read) const;

  std::shared_ptr<const Document> m_document;
  pugi::xml_node_struct* m_node;
};

}  // namespace kelm
