/*
 * Joins messages to the wire codec: encoding goes through WireWriter and merging through
 * WireReader, which call back into the virtual Write and Read. Unknown fields are stored only once
 * something asks to change them.
 */
#include "protocol/Message.h"

#include "base/Fault.h"
#include "protocol/Support.h"
#include "protocol/WireReader.h"
#include "protocol/WireWriter.h"

namespace ProtoBuf {

void ThrowAbsentField(const char* field) { kelm::Fail("{} is absent", field); }

std::string Message::Encode() const {
  std::string body;
  EncodeInto(body);
  return body;
}

void Message::EncodeInto(std::string& body) const { WireWriter::Encode(*this, body); }

void Message::MergeFrom(std::string_view body) { WireReader::Decode(body, *this); }

// KeepUnknown takes one field a call, hence the loop.
void Message::Read(WireReader& in) {
  while (!in.AtEnd()) in.KeepUnknown(*this, {});
}

void Message::Write(WireWriter&) const {}

std::string_view Message::unknown_fields() const { return OrEmpty(m_unknownFields); }

std::string& Message::mutable_unknown_fields() { return m_unknownFields.OrCreate(); }

}  // namespace ProtoBuf
