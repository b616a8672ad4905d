// A file that is written piece by piece, with no buffer of its own: what has been written survives the process.
#pragma once

#include <string>

#include "base/Bytes.h"

namespace kelm {

// Thrown when a file cannot be created or written, so that a full disk can be told from a broken network.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OutputFile {
 public:
  enum class Mode { Replace, Append };

  OutputFile(std::string path, Mode mode);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(ByteSpan bytes);

 private:
  [[noreturn]] void ThrowLastError() const;

  std::string m_path;
  int m_descriptor;
};

}  // namespace kelm
