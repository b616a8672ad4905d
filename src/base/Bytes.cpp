#include "base/Bytes.h"

#include "base/Fault.h"

namespace kelm {
namespace {

constexpr uint8_t kMoreFollows = 0x80;
constexpr int kBitsPerGroup = 7;

}  // namespace

ByteSpan ByteReader::ReadBytes(size_t count) {
  if (count > Remaining()) Fail("{} bytes wanted at offset {}, but only {} remain", count, m_position, Remaining());
  const ByteSpan bytes = m_bytes.subspan(m_position, count);
  m_position += count;
  return bytes;
}

int ByteReader::ReadLength() {
  uint64_t length = 0;
  for (int shift = 0; shift < 32; shift += kBitsPerGroup) {
    const auto group = Read<uint8_t>();
    length |= static_cast<uint64_t>(group & ~kMoreFollows) << shift;
    if (length > INT32_MAX) break;
    if (!(group & kMoreFollows)) return static_cast<int>(length);
  }
  Fail("the length before offset {} is too large", m_position);
}

std::string_view ByteReader::ReadText() { return AsText(ReadBytes(ReadLength())); }

int ByteReader::ReadCount(size_t itemSize) {
  const auto count = Read<int32_t>();
  if (count < 0 || count * itemSize > Remaining()) Fail("{} items cannot fit in {} bytes", count, Remaining());
  return count;
}

void ByteWriter::WriteBytes(ByteSpan bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

void ByteWriter::WriteLength(size_t length) {
  for (; length >= kMoreFollows; length >>= kBitsPerGroup) m_bytes.push_back(length | kMoreFollows);
  m_bytes.push_back(length);
}

void ByteWriter::WriteText(std::string_view text) {
  WriteLength(text.size());
  WriteBytes(AsBytes(text));
}

}  // namespace kelm
