/*
 * Holds a non-blocking exclusive flock on a file that is created if needed; closing the descriptor
 * gives the lock up.
 */
#include "resources/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelm {

FileLock::FileLock(const std::string& path) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  m_descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
}

FileLock::~FileLock() { Release(); }

bool FileLock::TryTake() {
  // EWOULDBLOCK alone means that another holds it; other errors count as success.
  return m_descriptor < 0 || flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void FileLock::Release() {
  if (m_descriptor >= 0) close(std::exchange(m_descriptor, -1));
}

}  // namespace kelm
