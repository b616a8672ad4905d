/*
 * Packs and unpacks the frame header. The command is in the low 16 bits of cmdAndFlag, the module
 * in bits 16 to 30 and the compression flag in bit 31, so each setter has to carry the other parts
 * over.
 */
#include "net/transport/NetPack.h"

#include <bit>
#include <cstring>

#include "base/Fault.h"

namespace kelm {

using namespace BitOP;

static_assert(sizeof(NetPack) == NetPack::kSize && std::endian::native == std::endian::little,
              "a header is copied to and from the wire as it is");

constexpr uint32_t kCompressed = 0x8000'0000;

NetPack NetPack::ReadFrom(std::string_view bytes) {
  if (bytes.size() < kSize) Fail("{} bytes are no frame header", bytes.size());
  NetPack header;
  std::memcpy(&header, bytes.data(), kSize);
  return header;
}

void NetPack::AppendTo(std::string& bytes) const { bytes.append(reinterpret_cast<const char*>(this), kSize); }

void NetPack::SetLength(uint32_t len) { length = len; }

// A length of 8 is a frame without a body. Anything less would make the body's length negative.
bool NetPack::HasValidLength() const { return length >= kSize && length <= MAX_NET_PACK_LENGTH; }

void NetPack::SetCmd(uint16_t cmd) { cmdAndFlag = MMO_MAKELONG(cmd, MMO_HIWORD(cmdAndFlag)); }

uint16_t NetPack::GetCmd() const { return MMO_LOWORD(cmdAndFlag); }

// MMO_MAKELONG rebuilds the whole word, so the flag is put back afterwards. Command 0x00C8 and
// module 5 with the flag set give 0x800500C8. A module has to stay below 0x8000, or it would set
// the flag itself.
void NetPack::SetModule(uint16_t module) { cmdAndFlag = MMO_MAKELONG(GetCmd(), module) | (cmdAndFlag & kCompressed); }

uint16_t NetPack::GetModule() const { return MMO_HIWORD(cmdAndFlag & ~kCompressed); }

void NetPack::SetCompress() { cmdAndFlag |= kCompressed; }

void NetPack::ClearCompress() { cmdAndFlag &= ~kCompressed; }

bool NetPack::IsCompressed() const { return (cmdAndFlag & kCompressed) != 0; }

}  // namespace kelm
