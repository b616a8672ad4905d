// The low three bits of a field's tag, which say how its value is laid out.
#pragma once

#include <cstdint>

namespace ProtoBuf {

enum class WireType : uint32_t { Varint = 0, Delimited = 2, Fixed32 = 5 };

inline constexpr int kWireTypeBits = 3;

constexpr uint32_t TagOf(uint32_t field, WireType type) { return field << kWireTypeBits | static_cast<uint32_t>(type); }

// A varint holds seven bits a byte, low ones first; the top bit says that more follow.
inline constexpr uint8_t kVarintMore = 0x80;
inline constexpr int kVarintBits = 7;
inline constexpr int kLongestVarint = 10;

}  // namespace ProtoBuf
