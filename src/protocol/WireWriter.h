// Writes the fields of a body for the generated message classes, in one pass.
// The common paths are inline, so that each tag becomes a constant.
#pragma once

#include <cstring>

#include "protocol/Message.h"
#include "protocol/WireType.h"

namespace ProtoBuf {

class WireWriter {
 public:
  static void Encode(const Message& message, std::string& body);

  // A negative number is widened first, and so takes ten bytes.
  void Int32(uint32_t field, int32_t value) { Int64(field, value); }
  void UInt32(uint32_t field, uint32_t value) { UInt64(field, value); }
  void Int64(uint32_t field, int64_t value) { UInt64(field, static_cast<uint64_t>(value)); }
  void UInt64(uint32_t field, uint64_t value) { m_next = PutVarint(Tag(field, WireType::Varint), value); }
  void Bool(uint32_t field, bool value) { UInt64(field, value); }

  void Float(uint32_t field, float value) {
    uint8_t* const at = Tag(field, WireType::Fixed32);
    std::memcpy(at, &value, sizeof value);
    m_next = at + sizeof value;
  }

  template <class E>
  void Enum(uint32_t field, E value) {
    if (EnumName(value).empty()) RefuseConstant(field, static_cast<int32_t>(value));
    Int32(field, static_cast<int32_t>(value));
  }

  void String(uint32_t field, const std::string& value) { Bytes(field, value); }
  void Bytes(uint32_t field, const std::string& value);
  void Embedded(uint32_t field, const Message& message);

 private:
  WireWriter(std::string& body, const Message& root);

  static uint8_t* PutVarint(uint8_t* at, uint64_t value) {
    for (; value >= kVarintMore; value >>= kVarintBits) *at++ = static_cast<uint8_t>(value | kVarintMore);
    *at = static_cast<uint8_t>(value);
    return at + 1;
  }

  // Writes a tag and returns the place behind it, where there is room for any number.
  uint8_t* Tag(uint32_t field, WireType type) { return PutVarint(Room(2 * kLongestVarint), TagOf(field, type)); }

  uint8_t* Room(size_t bytes) {
    if (static_cast<size_t>(m_end - m_next) < bytes) Grow(bytes);
    return m_next;
  }

  [[gnu::cold]] void Grow(size_t bytes);
  void Fields(const Message& message);
  void Raw(std::string_view bytes);
  uint8_t* Start() const { return reinterpret_cast<uint8_t*>(m_body.data()); }
  size_t Written() const { return m_next - Start(); }
  [[noreturn]] void RefuseConstant(uint32_t field, int32_t number) const;

  std::string& m_body;  // longer than what was written, until the end
  const Message& m_root;
  uint8_t* m_next;
  uint8_t* m_end;
};

}  // namespace ProtoBuf
