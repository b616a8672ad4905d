// The eight bytes in front of every body: command, module, compression flag and the length of the whole frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelm {

enum NetPackLenght : int { MAX_NET_PACK_LENGTH = 49152 };  // header included

namespace BitOP {
constexpr uint16_t MMO_HIWORD(uint32_t l) { return l >> 16; }
constexpr uint16_t MMO_LOWORD(uint32_t l) { return l & 0xFFFF; }
constexpr uint32_t MMO_MAKELONG(uint16_t l, uint16_t h) { return static_cast<uint32_t>(h) << 16 | l; }
}  // namespace BitOP

struct NetPack {
  static constexpr int kSize = 8;

  // The header at the front of `bytes`. Throws if there are too few.
  static NetPack ReadFrom(std::string_view bytes);
  void AppendTo(std::string& bytes) const;

  void SetLength(uint32_t len);
  uint32_t GetLength() const { return length; }
  // Whether a frame can be this long. If not, nothing behind it can be trusted.
  bool HasValidLength() const;

  void SetCmd(uint16_t cmd);
  uint16_t GetCmd() const;
  void SetModule(uint16_t module);
  uint16_t GetModule() const;
  void SetCompress();
  void ClearCompress();
  bool IsCompressed() const;

  uint32_t cmdAndFlag = 0;
  uint32_t length = 0;
};

}  // namespace kelm
