// The MS-NRBF record format, as far as plain data goes: records, arrays of one dimension, texts and numbers.
#pragma once

#include <initializer_list>
#include <variant>

#include "base/Bytes.h"

namespace kelm::Nrbf {

struct Value;
struct Member;

struct Record {
  // Throws if there is no such member.
  const Value& operator[](std::string_view name) const;

  std::string className;
  std::vector<Member> members;
};

enum class Primitive : uint8_t { None = 0, Byte = 2, Int16 = 7, Int32 = 8, Int64 = 9, Single = 11 };

struct Array {
  std::string itemClass;  // Empty for texts and numbers.
  std::vector<Value> items;
  Primitive itemPrimitive = Primitive::None;
};

// The accessors throw a Fault on the wrong kind of value. A null reads as an empty text or array.
struct Value {
  int64_t AsInteger() const;
  float AsFloat() const;
  std::string AsText() const;
  const std::vector<Value>& AsItems() const;
  const Record& AsRecord(std::string_view className) const;

  std::variant<std::monostate, uint8_t, int16_t, int32_t, int64_t, float, std::string, Record, Array> content;
};

struct Member {
  std::string name;
  Value value;
};

// Throws a Fault on a broken stream, and on a record of any class but those named. What the stream shares is copied.
Value Read(ByteSpan bytes, std::initializer_list<std::string_view> classNames);

// The root is a record or an array. Records of one class must have the same members, none of them null.
std::vector<uint8_t> Write(const Value& root);

}  // namespace kelm::Nrbf
