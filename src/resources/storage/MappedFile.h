// A file seen read-only in memory for as long as this lives. Its pages are read when first touched and never copied,
// so a file that is replaced meanwhile (by a new file under its name) keeps the contents it had.
#pragma once

#include <string>

#include "base/Bytes.h"

namespace kelm {

class MappedFile {
 public:
  // Throws a Fault naming the file if it cannot be opened or mapped.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  ByteSpan Bytes() const { return {static_cast<const uint8_t*>(m_start), m_size}; }

 private:
  void* m_start = nullptr;
  size_t m_size = 0;
};

}  // namespace kelm
