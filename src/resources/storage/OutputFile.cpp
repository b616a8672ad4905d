/*
 * Writes straight to a descriptor that is open from constructor to destructor, and turns system
 * errors into WriteError.
 */
#include "resources/storage/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace kelm {

OutputFile::OutputFile(std::string path, Mode mode) : m_path(std::move(path)) {
  // Removing the name instead of truncating leaves the old contents to those who still have them
  // open or mapped. O_EXCL then insists on a new file.
  if (mode == Mode::Replace) unlink(m_path.c_str());
  m_descriptor =
      open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Replace ? O_EXCL : O_APPEND), 0666);
  if (m_descriptor < 0) ThrowLastError();
}

OutputFile::~OutputFile() { close(m_descriptor); }

void OutputFile::Write(ByteSpan bytes) {
  // A write may take only part of the bytes, or be interrupted by a signal; the loop goes on with
  // the rest.
  while (!bytes.empty()) {
    const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) ThrowLastError();
    if (written > 0) bytes = bytes.subspan(written);
  }
}

void OutputFile::ThrowLastError() const {
  const std::string reason = std::generic_category().message(errno);
  throw WriteError("cannot write " + m_path + ": " + reason);
}

}  // namespace kelm
