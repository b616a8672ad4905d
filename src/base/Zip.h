// Compressed data: zip archives of one entry, and LZMA in its "alone" form. Broken input throws a Fault.
#pragma once

#include "base/Bytes.h"

namespace kelm {

// The entry is named "n" and has no date, so equal data gives equal archives.
std::vector<uint8_t> ZipOne(ByteSpan data);
// The first entry, whatever its name.
std::vector<uint8_t> UnzipFirst(ByteSpan archive);

// The header must state the decoded size.
std::vector<uint8_t> DecodeLzma(ByteSpan compressed);

}  // namespace kelm
