#include <ogg/ogg.h>

#include <numeric>

#include "engine/video/TheoraStream.h"
#include "tests/fuzz/FuzzTarget.h"

namespace kelm {
namespace {

// Without right checksums, nothing that the fuzzer changes would get past the container.
void MendChecksums(std::vector<uint8_t>& file) {
  constexpr size_t kFixedHeader = 27;  // its last byte counts the segment lengths that follow
  for (size_t at = 0; at + kFixedHeader <= file.size();) {
    const size_t body = at + kFixedHeader + file[at + kFixedHeader - 1];
    if (body > file.size()) return;
    const size_t end = std::accumulate(file.begin() + at + kFixedHeader, file.begin() + body, body);
    if (end > file.size()) return;
    ogg_page page{file.data() + at, static_cast<long>(body - at), file.data() + body, static_cast<long>(end - body)};
    ogg_page_checksum_set(&page);
    at = end;
  }
}

}  // namespace

FUZZ_TARGET(Video) {
  std::vector<uint8_t> file(input.begin(), input.end());
  MendChecksums(file);
  if (const auto stream = TheoraStream::Open(file)) {
    for (const int frame : {2, 0, 1}) stream->Frame(frame);
  }
}

}  // namespace kelm
