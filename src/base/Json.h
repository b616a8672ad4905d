// A JSON value whose objects keep the order of their members. Reading a missing member or another type throws.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "base/List.h"

namespace kelm {

class Json {
 public:
  // Null.
  Json();
  Json(bool value);
  Json(std::signed_integral auto value) : Json(Signed(value)) {}
  Json(std::unsigned_integral auto value) : Json(Unsigned(value)) {}
  Json(const char* text);
  Json(const std::string& text);

  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
  static Json Array(const List<Json>& items);
  static Json Parse(std::string_view text);
  // Null for a text that is not JSON.
  static Json TryParse(std::string_view text);

  // Compact.
  std::string Text() const;
  void Set(std::string_view name, const Json& value);

  Json operator[](std::string_view name) const;
  // Null for a missing member, also of something that is no object.
  Json Find(std::string_view name) const;

  bool IsNull() const;
  bool IsTrue() const;
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  std::string AsString() const;
  // A string as it stands, null as nothing, and anything else as JSON.
  std::string Loosely() const;
  // Empty for anything but an array.
  List<Json> Items() const;

 private:
  struct Value;

  static Json Signed(int64_t value);
  static Json Unsigned(uint64_t value);
  static Json Of(Value value);

  std::shared_ptr<const Value> m_value;
};

}  // namespace kelm
