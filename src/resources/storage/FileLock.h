// A lock between processes. The system lets go of it when its holder ends, however that happens.
#pragma once

#include <string>

namespace kelm {

class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // False only while another holds it: where no lock file can be made, there is nothing to protect either.
  bool TryTake();
  void Release();

 private:
  int m_descriptor;
};

}  // namespace kelm
