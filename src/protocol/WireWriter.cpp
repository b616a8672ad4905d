/*
 * Encodes a message into a string that is kept longer than its contents, with m_next marking how
 * far writing got. Encode uses the string's old size as first room and cuts it to length at the
 * end. Growing may move the buffer, so places that must outlast it are kept as offsets.
 */
#include "protocol/WireWriter.h"

#include <fmt/core.h>

namespace ProtoBuf {

constexpr size_t kLeastGrowth = 128;

WireWriter::WireWriter(std::string& body, const Message& root)
    : m_body(body), m_root(root), m_next(Start()), m_end(Start() + body.size()) {}

void WireWriter::Encode(const Message& message, std::string& body) {
  WireWriter writer(body, message);
  writer.Fields(message);
  body.resize(writer.Written());
}

void WireWriter::Bytes(uint32_t field, const std::string& value) {
  m_next = PutVarint(Tag(field, WireType::Delimited), value.size());
  Raw(value);
}

// Rather than measure every message first, leave one byte for its length and move the few that need more.
void WireWriter::Embedded(uint32_t field, const Message& message) {
  m_next = Tag(field, WireType::Delimited) + 1;
  const size_t contentAt = Written();
  Fields(message);

  const size_t length = Written() - contentAt;
  if (length >= kVarintMore) {
    uint8_t spelled[kLongestVarint];
    // A length of 300 takes two bytes, so extra is 1 and the content moves up by one.
    const size_t extra = PutVarint(spelled, length) - spelled - 1;
    // Room comes before the move, since it may replace the buffer.
    m_next = Room(extra) + extra;
    std::memmove(Start() + contentAt + extra, Start() + contentAt, length);
  }
  PutVarint(Start() + contentAt - 1, length);
}

inline void WireWriter::Fields(const Message& message) {
  message.Write(*this);
  if (message.m_unknownFields.IsSet()) Raw(message.m_unknownFields.Value());
}

inline void WireWriter::Raw(std::string_view bytes) {
  std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
  m_next += bytes.size();
}

void WireWriter::Grow(size_t bytes) {
  const size_t written = Written();
  // Doubling what is written keeps copying rare: 100 bytes written and 20 wanted give 348.
  m_body.resize(2 * written + bytes + kLeastGrowth);
  m_next = Start() + written;
  m_end = Start() + m_body.size();
}

void WireWriter::RefuseConstant(uint32_t field, int32_t number) const {
  throw WireError(fmt::format("cannot encode {}: {} is not a constant of the enumeration (field {})", m_root.TypeName(),
                              number, field));
}

}  // namespace ProtoBuf
