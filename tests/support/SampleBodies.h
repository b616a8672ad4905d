// Well-formed bodies with seeded random values, for any message of the schema. libprotobuf writes them, so they owe
// nothing to our codec.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace kelm {

// libprotobuf's own dynamic message for one of ours ("CreaturesCreateData::Player"), empty.
std::unique_ptr<google::protobuf::Message> NewReferenceMessage(std::string_view typeName);

// Seed 0 sets every field; other seeds leave some optional ones out. No optional field is written at its default.
std::string SampleBody(std::string_view typeName, uint32_t seed);

// A body that is well-formed on the wire but absurd in its values: limits of every width, NaN and infinities, texts
// of thousands of letters or with placeholders, enumerations outside their range, a list of a thousand entries, and
// embedded messages left out at random. At most `maxSize` bytes, or else empty.
std::string ExtremeBody(std::string_view typeName, uint32_t seed, size_t maxSize);

}  // namespace kelm
