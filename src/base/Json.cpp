/*
 * Wraps the ordered tree of nlohmann::json, which stays out of the header. Copying a Json shares
 * one const Value, and Set points its own Json at an altered copy, so other holders see no change.
 * Values other than a plain null are built through Of. Find and Items copy subtrees out, so a
 * result never refers into its source.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

#include "base/Fault.h"

namespace kelm {

using Tree = nlohmann::ordered_json;

struct Json::Value {
  Tree tree;
};

// Points at a null tree, not at nothing, because the readers dereference m_value unchecked.
Json::Json() : m_value(std::make_shared<Value>()) {}
Json::Json(bool value) : Json(Of({Tree(value)})) {}
Json::Json(const char* text) : Json(Of({Tree(text)})) {}
Json::Json(const std::string& text) : Json(Of({Tree(text)})) {}
Json Json::Signed(int64_t value) { return Of({Tree(value)}); }
Json Json::Unsigned(uint64_t value) { return Of({Tree(value)}); }

Json Json::Of(Value value) {
  Json json;
  json.m_value = std::make_shared<Value>(std::move(value));
  return json;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Tree object = Tree::object();
  // A name given twice keeps its first place and takes the last value.
  for (const auto& [name, value] : members) object[std::string(name)] = value.m_value->tree;
  return Of({std::move(object)});
}

Json Json::Array(const List<Json>& items) {
  Tree array = Tree::array();
  for (const Json& item : items) array.push_back(item.m_value->tree);
  return Of({std::move(array)});
}

// The library's own complaint would quote the text, which may hold a secret.
Json Json::Parse(std::string_view text) {
  const Json json = TryParse(text);
  if (json.IsNull()) Fail("the text is not JSON");
  return json;
}

Json Json::TryParse(std::string_view text) {
  // Copying and writing recurse, so a deeper text is refused; the parser itself keeps its own stack.
  constexpr int kDeepest = 64;
  bool tooDeep = false;
  const auto isShallow = [&tooDeep](int depth, Tree::parse_event_t, Tree&) {
    // The outermost value has depth 0, so 64 nested empty arrays pass, while a number inside the
    // innermost is at depth 64 and is refused. The flag is needed because a refused inner value is
    // merely left out of the tree.
    if (depth >= kDeepest) tooDeep = true;
    return !tooDeep;
  };
  Tree tree = Tree::parse(text, isShallow, false);
  return tree.is_discarded() || tooDeep ? Json() : Of({std::move(tree)});
}

// Bytes that are not UTF-8 come out as the replacement character; the library's default would
// throw.
std::string Json::Text() const { return m_value->tree.dump(-1, ' ', false, Tree::error_handler_t::replace); }

void Json::Set(std::string_view name, const Json& value) {
  // If the tree is neither an object nor null, the next line throws and this Json stays unchanged.
  // A null becomes an object.
  Value changed = *m_value;
  changed.tree[std::string(name)] = value.m_value->tree;
  *this = Of(std::move(changed));
}

Json Json::operator[](std::string_view name) const {
  if (!m_value->tree.contains(std::string(name))) Fail("there is no member \"{}\"", name);
  return Find(name);
}

Json Json::Find(std::string_view name) const {
  const auto member = m_value->tree.find(std::string(name));
  return member == m_value->tree.end() ? Json() : Of({*member});
}

bool Json::IsNull() const { return m_value->tree.is_null(); }

bool Json::IsTrue() const { return m_value->tree.is_boolean() && AsBool(); }

bool Json::AsBool() const { return m_value->tree.get<bool>(); }

double Json::AsNumber() const {
  if (!m_value->tree.is_number()) Fail("expected a number but found {}", m_value->tree.type_name());
  return m_value->tree.get<double>();
}

int64_t Json::AsInteger() const {
  // 3.0 is parsed as a floating-point number and refused here, though AsNumber accepts both 3 and
  // 3.0.
  if (!m_value->tree.is_number_integer()) Fail("expected an integer but found {}", m_value->tree.type_name());
  return m_value->tree.get<int64_t>();
}

std::string Json::AsString() const { return m_value->tree.get<std::string>(); }

std::string Json::Loosely() const { return m_value->tree.is_string() ? AsString() : IsNull() ? "" : Text(); }

List<Json> Json::Items() const {
  List<Json> items;
  if (!m_value->tree.is_array()) return items;
  for (const Tree& item : m_value->tree) items.Add(Of({item}));
  return items;
}

}  // namespace kelm
