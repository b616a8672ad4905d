/*
 * Decodes a body by moving m_next towards m_end, the end of the innermost message. Decode hands
 * the reader to the message's Read, which asks for fields and takes their values; embedded
 * messages come back through Embedded with a narrowed end. Each failure goes through Refuse, which
 * names the root message.
 */
#include "protocol/WireReader.h"

#include <fmt/core.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <utf8.h>

#include <algorithm>
#include <utility>

namespace ProtoBuf {
namespace {

bool IsAscii(std::string_view text) {
  uint8_t bits = 0;
  for (const char byte : text) bits |= byte;
  return bits < 0x80;
}

}  // namespace

WireReader::WireReader(std::string_view body, const Message& root)
    : m_start(reinterpret_cast<const uint8_t*>(body.data())),
      m_next(m_start),
      m_end(m_start + body.size()),
      m_root(root) {}

void WireReader::Decode(std::string_view body, Message& message) {
  WireReader reader(body, message);
  message.Read(reader);
}

// Takes numbers of several bytes, and the case of no bytes left. The bytes AC 02 give 0x2C + (2 <<
// 7) = 300. m_next moves only on success, so an error reports where the number began.
uint64_t WireReader::LongVarint() {
  const ptrdiff_t left = m_end - m_next;
  uint64_t value = 0;
#pragma unroll
  for (int i = 0; i < kLongestVarint; ++i) {
    if (i == left) break;
    const uint64_t byte = m_next[i];
    value |= (byte & ~kVarintMore) << (kVarintBits * i);
    if (byte < kVarintMore) {
      m_next += i + 1;
      return value;
    }
  }
  Refuse("truncated or endless number");
}

inline std::string_view WireReader::Delimited() {
  const uint64_t length = Varint();
  return {reinterpret_cast<const char*>(Take(length)), length};
}

template <class Work>
void WireReader::WithinDelimited(Work work) {
  // Delimited checks the length against the outer end and steps over the block. Its end then
  // becomes m_end, and m_next goes back to its start, so nothing in the block can read past it.
  const size_t length = Delimited().size();
  const uint8_t* const outerEnd = std::exchange(m_end, m_next);
  m_next -= length;
  work();
  m_end = outerEnd;
}

std::string WireReader::String() {
  const std::string_view text = Delimited();
  return IsAscii(text) ? std::string(text) : utf8::replace_invalid(text);
}

std::string WireReader::Bytes() { return std::string(Delimited()); }

// No message of the schema contains itself, so the schema bounds this recursion.
void WireReader::Embedded(Message& message) {
  WithinDelimited([&] { message.Read(*this); });
}

// No number can run past m_end, so the loop meets it exactly. The template is defined in this
// source, so a new element type needs its own instantiation below.
template <class Integer>
void WireReader::Packed(kelm::List<Integer>& list) {
  WithinDelimited([&] {
    while (m_next != m_end) list.Add(static_cast<Integer>(Varint()));
  });
}

template void WireReader::Packed(kelm::List<int32_t>&);
template void WireReader::Packed(kelm::List<uint32_t>&);
template void WireReader::Packed(kelm::List<int64_t>&);
template void WireReader::Packed(kelm::List<uint64_t>&);

// How many embedded messages of this field stand in a row, the current one included.
int WireReader::CountRun(uint32_t field) const {
  // The copy moves ahead while this reader stays put. Has already took the first tag, so the loop
  // starts with a length.
  WireReader ahead = *this;
  int count = 0;
  do {
    ahead.Delimited();
    ++count;
  } while (ahead.Has(field, WireType::Delimited));
  return count;
}

void WireReader::KeepUnknown(Message& message, std::initializer_list<uint32_t> known) {
  google::protobuf::io::CodedInputStream rest(m_next, static_cast<int>(m_end - m_next));
  const uint32_t tag = rest.ReadTag();
  // Without this check, a known field with another wire type would be stored as unknown and its
  // value silently missed.
  if (std::ranges::count(known, tag >> kWireTypeBits) > 0) Refuse("wrong wire type");
  // This also refuses field number 0, and groups nested deeper than the stream's recursion limit.
  if (!google::protobuf::internal::WireFormatLite::SkipField(&rest, tag)) Refuse("malformed unknown field");

  // The stream began at the tag, so its position is the length of tag and value together.
  const size_t length = rest.CurrentPosition();
  message.mutable_unknown_fields().append(reinterpret_cast<const char*>(Take(length)), length);
}

void WireReader::RefuseConstant(int32_t number) const {
  Refuse(fmt::format("{} is not a constant of the enumeration", number).c_str());
}

void WireReader::Refuse(const char* reason) const {
  throw WireError(fmt::format("cannot decode {}: {} at byte {}", m_root.TypeName(), reason, m_next - m_start));
}

}  // namespace ProtoBuf
