#include <cstdlib>

#include "protocol/Catalog.h"
#include "tests/fuzz/FuzzTarget.h"

// Two bytes choose the message class; the rest is its body. Whatever decodes must encode to a fixed point.
FUZZ_TARGET(Decoder) {
  if (input.size() < 2) return;
  const auto types = AllMessageTypes();
  const MessageType& type = types[(uint8_t(input[0]) | uint8_t(input[1]) << 8) % types.size()];

  std::string body;
  try {
    const auto message = type.Create();
    message->MergeFrom(input.substr(2));
    body = message->Encode();
  } catch (const WireError&) {
    return;
  }
  const auto again = type.Create();
  again->MergeFrom(body);
  if (again->Encode() != body) std::abort();
}
