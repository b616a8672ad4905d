// Reading and writing little-endian binary data. Reading past the end throws a Fault.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kelm {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

template <class T>
concept StoredNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// Walks over bytes that it does not own.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : m_bytes(bytes) {}

  template <StoredNumber T>
  T Read() {
    T value;
    std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
    return value;
  }
  ByteSpan ReadBytes(size_t count);
  // A length of up to 31 bits, seven to a byte, the lowest first.
  int ReadLength();
  // A length, then that many bytes.
  std::string_view ReadText();
  // A 32-bit number of items of at least `itemSize` bytes each. Throws if the rest is too short to hold them.
  int ReadCount(size_t itemSize = 1);

  size_t Position() const { return m_position; }
  size_t Remaining() const { return m_bytes.size() - m_position; }
  bool AtEnd() const { return Remaining() == 0; }

 private:
  ByteSpan m_bytes;
  size_t m_position = 0;
};

// Builds what a ByteReader reads.
class ByteWriter {
 public:
  // The type is always spelled out, so that a format never depends on the type of an expression.
  template <StoredNumber T>
  void Write(std::type_identity_t<T> value) {
    WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }
  void WriteBytes(ByteSpan bytes);
  void WriteLength(size_t length);
  void WriteText(std::string_view text);

  size_t Size() const { return m_bytes.size(); }
  ByteSpan View() const { return m_bytes; }
  std::vector<uint8_t> Take() { return std::move(m_bytes); }

 private:
  std::vector<uint8_t> m_bytes;
};

}  // namespace kelm
