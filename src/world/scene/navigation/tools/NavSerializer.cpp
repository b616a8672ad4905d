/*
 * Writes a navigation mesh as binary, JSON, BSON or XML, and reads the XML back. Apart from the
 * binary form, each output is made by walking the serializer's record tree recursively. JSON and
 * BSON drop class names and are only written, while XML marks each element's kind with an
 * attribute, from which the reader rebuilds the tree.
 */
#include "world/scene/navigation/tools/NavSerializer.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "base/Fault.h"
#include "base/Files.h"

namespace kelm::NavSerializer {
namespace {

using Json = nlohmann::ordered_json;
// Bounds the recursion of ReadXml, which would otherwise go as deep as the file does. The root is
// at 0, so an element at 17 is refused.
constexpr int kDeepestXml = 16;

// Turns a name such as "<Size>x" into "Size", since angle brackets cannot stand in an XML
// element's name. Other names pass unchanged.
std::string PlainName(const std::string& stored) {
  return stored.starts_with('<') ? stored.substr(1, stored.find('>') - 1) : stored;
}

Json ToJson(const Nrbf::Value& value) {
  if (const auto* record = std::get_if<Nrbf::Record>(&value.content)) {
    Json object = Json::object();
    // The ordered JSON type keeps members in the record's order instead of sorting them by name.
    for (const auto& [name, member] : record->members) object[PlainName(name)] = ToJson(member);
    return object;
  }
  if (const auto* array = std::get_if<Nrbf::Array>(&value.content)) {
    Json items = Json::array();
    for (const Nrbf::Value& item : array->items) items.push_back(ToJson(item));
    return items;
  }
  if (std::holds_alternative<std::monostate>(value.content)) return nullptr;
  return std::holds_alternative<float>(value.content) ? Json(value.AsFloat()) : Json(value.AsInteger());
}

void WriteXml(const Nrbf::Value& value, pugi::xml_node element) {
  if (const auto* record = std::get_if<Nrbf::Record>(&value.content)) {
    element.append_attribute("class") = record->className.c_str();
    for (const auto& [name, member] : record->members) WriteXml(member, element.append_child(PlainName(name).c_str()));
  } else if (const auto* array = std::get_if<Nrbf::Array>(&value.content)) {
    // The reader looks only at whether this attribute is there and takes the length from the
    // children, so an item added by hand needs no new count.
    element.append_attribute("items") = array->items.size();
    for (const Nrbf::Value& item : array->items) WriteXml(item, element.append_child("item"));
  } else if (std::holds_alternative<float>(value.content)) {
    // Separate attributes for the two kinds of number let a float of 1 come back as a float. A
    // null gets no attribute at all, and that is how it is read.
    element.append_attribute("float") = value.AsFloat();
  } else if (!std::holds_alternative<std::monostate>(value.content)) {
    element.append_attribute("integer") = value.AsInteger();
  }
}

Nrbf::Value ReadXml(pugi::xml_node element, int depth) {
  if (depth > kDeepestXml) Fail("the mesh's XML is nested too deeply");
  if (const auto className = element.attribute("class")) {
    Nrbf::Record record{className.value()};
    for (const pugi::xml_node member : element) record.members.push_back({member.name(), ReadXml(member, depth + 1)});
    return {std::move(record)};
  }
  if (element.attribute("items")) {
    // The items' class or primitive type is not in the XML, so the array comes back without it.
    Nrbf::Array array;
    for (const pugi::xml_node item : element) array.items.push_back(ReadXml(item, depth + 1));
    return {std::move(array)};
  }
  if (const auto number = element.attribute("float")) return {number.as_float()};
  if (const auto number = element.attribute("integer")) return {int64_t{number.as_llong()}};
  return {};
}

}  // namespace

void SaveNavmeshToBin(const dtNavMesh& navMesh, const std::filesystem::path& filePath) {
  // Encoding is finished before the write begins, so a failure there does not touch the file.
  Files::WriteAtomically(filePath, NavMeshSerializer(navMesh).Encode());
}

void SaveNavmeshTOJsonFile(const dtNavMesh& navMesh, const std::filesystem::path& filePath) {
  Files::WriteAtomically(filePath, ToJson(NavMeshSerializer(navMesh).ToRecord()).dump(2));
}

void SaveNavmeshTOBsonFile(const dtNavMesh& navMesh, const std::filesystem::path& filePath) {
  // BSON allows only an object at the top level, which is what a record becomes.
  Files::WriteAtomically(filePath, Json::to_bson(ToJson(NavMeshSerializer(navMesh).ToRecord())));
}

std::string ToXml(const NavMeshSerializer& serializer) {
  pugi::xml_document document;
  WriteXml(serializer.ToRecord(), document.append_child("NavMeshSerializer"));
  std::ostringstream text;
  document.save(text);
  return text.str();
}

NavMeshSerializer FromXml(std::string_view xml) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
    Fail("the mesh's XML: {}", parsed.description());
  // The root element's name is not checked; its attributes decide what it is.
  return NavMeshSerializer::FromRecord(ReadXml(document.document_element(), 0));
}

}  // namespace kelm::NavSerializer
