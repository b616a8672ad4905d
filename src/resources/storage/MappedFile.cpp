/*
 * Opens, measures and maps a regular file in the constructor, and unmaps it in the destructor.
 */
#include "resources/storage/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Fault.h"

namespace kelm {

MappedFile::MappedFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) Fail("cannot read {}", path);
  struct stat status{};
  const bool sized = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
  m_size = sized ? static_cast<size_t>(status.st_size) : 0;
  // An empty file cannot be mapped, and needs no mapping.
  void* start = sized && m_size > 0 ? mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, file, 0) : nullptr;
  // A mapping outlives its descriptor, so this closes before the check that may throw. An empty
  // file passes that check with a null start, which the destructor skips.
  close(file);
  if (!sized || start == MAP_FAILED) Fail("cannot read {}", path);
  m_start = start;
}

MappedFile::~MappedFile() {
  if (m_start) munmap(m_start, m_size);
}

}  // namespace kelm
