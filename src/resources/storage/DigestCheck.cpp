#include "resources/storage/DigestCheck.h"

#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "base/Digest.h"

namespace kelm {
namespace {

std::mutex sealsMutex;
std::unordered_set<std::string> seals;  // Of the files found sound in this run.

// What tells this file from another under the same name. A path that is an address has no time.
std::string SealOf(const std::string& path, const std::string& md5, size_t size) {
  std::error_code noTime;
  const auto time = std::filesystem::last_write_time(path, noTime);
  return fmt::format("{}\n{}\n{}\n{}", path, md5, size, noTime ? 0 : time.time_since_epoch().count());
}

}  // namespace

void DigestCheck::Require(const std::string& path, ByteSpan bytes, const std::string& md5) {
  const std::string seal = SealOf(path, md5, bytes.size());
  {
    const std::lock_guard lock(sealsMutex);
    if (seals.contains(seal)) return;
  }
  if (Md5(bytes) != md5) throw DamagedBundle("its bytes are not those that the version list names");
  const std::lock_guard lock(sealsMutex);
  seals.insert(seal);
}

void DigestCheck::Vouch(const std::string& path, const std::string& md5) {
  std::error_code noSize;
  const auto size = std::filesystem::file_size(path, noSize);
  if (noSize) return;
  const std::string seal = SealOf(path, md5, size);
  const std::lock_guard lock(sealsMutex);
  seals.insert(seal);
}

}  // namespace kelm
