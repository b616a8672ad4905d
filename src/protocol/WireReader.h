// Reads the fields of a body for the generated message classes. Anything malformed throws WireError.
// The common paths are inline: a call for every tag and value would cost more than the decoding itself.
#pragma once

#include <bit>
#include <cstring>

#include "protocol/Message.h"
#include "protocol/WireType.h"

namespace ProtoBuf {

static_assert(std::endian::native == std::endian::little, "floats are copied to and from the wire as they are");

class WireReader {
 public:
  static void Decode(std::string_view body, Message& message);

  // A message asks for each of its fields in turn, which is the order that they nearly always come in, and goes round
  // again while there is more. When this says yes, the field's value must be read next.
  bool Has(uint32_t field, WireType type) {
    const uint32_t tag = TagOf(field, type);
    const uint8_t* const at = m_next;
    if (tag < kVarintMore) {
      if (at == m_end || at[0] != tag) return false;
      m_next = at + 1;
    } else {
      if (m_end - at < 2 || at[0] != static_cast<uint8_t>(tag | kVarintMore)) return false;
      if (at[1] != tag >> kVarintBits) return false;
      m_next = at + 2;
    }
    return true;
  }

  bool AtEnd() const { return m_next == m_end; }
  const uint8_t* Position() const { return m_next; }

  int32_t Int32() { return static_cast<int32_t>(UInt64()); }
  uint32_t UInt32() { return static_cast<uint32_t>(UInt64()); }
  int64_t Int64() { return static_cast<int64_t>(UInt64()); }
  uint64_t UInt64() { return Varint(); }
  bool Bool() { return UInt64() != 0; }

  float Float() {
    float value;
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
  }

  template <class E>
  E Enum() {
    const int32_t number = Int32();
    if (EnumName(static_cast<E>(number)).empty()) RefuseConstant(number);
    return static_cast<E>(number);
  }

  // Always valid UTF-8: what is not becomes U+FFFD.
  std::string String();
  std::string Bytes();
  void Embedded(Message& message);

  template <class Integer>
  void Packed(kelm::List<Integer>& list);

  template <class T>
  void Element(uint32_t field, kelm::List<T>& list) {
    if (list.IsEmpty()) list.Reserve(CountRun(field));
    Embedded(list.Emplace());
  }

  // For a round in which no field answered. If the next one is among `known` after all, its tag is malformed.
  void KeepUnknown(Message& message, std::initializer_list<uint32_t> known);

 private:
  WireReader(std::string_view body, const Message& root);

  uint64_t Varint() {
    const uint8_t* const at = m_next;
    if (at != m_end && at[0] < kVarintMore) [[likely]] {
      m_next = at + 1;
      return at[0];
    }
    return LongVarint();
  }

  const uint8_t* Take(uint64_t bytes) {
    if (bytes > static_cast<uint64_t>(m_end - m_next)) Refuse("truncated value");
    m_next += bytes;
    return m_next - bytes;
  }

  uint64_t LongVarint();
  std::string_view Delimited();
  template <class Work>
  void WithinDelimited(Work work);
  int CountRun(uint32_t field) const;
  [[noreturn]] void RefuseConstant(int32_t number) const;
  [[noreturn]] void Refuse(const char* reason) const;

  const uint8_t* m_start;
  const uint8_t* m_next;
  const uint8_t* m_end;  // of the innermost message
  const Message& m_root;
};

}  // namespace ProtoBuf
