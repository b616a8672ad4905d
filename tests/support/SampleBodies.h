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

}  // namespace kelm
