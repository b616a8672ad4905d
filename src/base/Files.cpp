/*
 * Reads whole files into one buffer, and replaces or renames files without leaving a half-written
 * one under the final name. The reads share one template that gives nothing on failure, and the
 * throwing ones turn that into a Fault. A write goes to a draft beside the target, which is
 * renamed over it once its bytes are on disk. The counter that numbers the drafts is the one state
 * that calls share.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

#include "base/Fault.h"

namespace kelm::Files {
namespace {

namespace fs = std::filesystem;

template <class Content>
std::optional<Content> TryReadAs(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  // Round brackets matter here: braces would ask for a list of two elements. If the file shrinks
  // after its size was taken, the read comes up short and counts as a failure.
  Content content(size, 0);
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) return std::nullopt;
  return content;
}

template <class Content>
Content ReadAs(const fs::path& path) {
  auto content = TryReadAs<Content>(path);
  if (!content) Fail("cannot read {}", path.string());
  // Without the move the whole buffer would be copied, since `*content` is not a plain local
  // variable.
  return std::move(*content);
}

// One write may take only part of the content, so the loop drops what was taken and goes on. An
// interrupted call is simply tried again.
bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::vector<uint8_t> Read(const fs::path& path) { return ReadAs<std::vector<uint8_t>>(path); }
std::string ReadText(const fs::path& path) { return ReadAs<std::string>(path); }
std::optional<std::string> TryReadText(const fs::path& path) { return TryReadAs<std::string>(path); }

void WriteAtomically(const fs::path& path, std::span<const uint8_t> content) {
  WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

void WriteAtomically(const fs::path& path, std::string_view content) {
  static std::atomic<int> drafts = 0;
  std::error_code ignored;
  // An error here is left to the open below, which then fails and gives the reason.
  fs::create_directories(path.parent_path(), ignored);
  // The process id keeps drafts of several processes apart, and the counter those of several
  // threads. The draft shares the target's folder because a rename cannot cross file systems.
  const std::string draft = path.string() + "." + std::to_string(getpid()) + "-" + std::to_string(++drafts) + ".tmp";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  // The order matters: renaming before the sync could leave the new name on a file whose bytes
  // never reached the disk.
  const bool replaced =
      file >= 0 && WriteAll(file, content) && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
  // Kept at once, since close and unlink may overwrite errno before the message is made.
  const int error = errno;
  if (file >= 0) close(file);
  if (replaced) return;
  unlink(draft.c_str());
  Fail("cannot write {}: {}", path.string(), std::strerror(error));
}

fs::path SetAside(const fs::path& path, std::span<const std::string_view> companions) {
  const auto exists = [](const std::string& name) {
    std::error_code error;
    // Looks at a link itself, so a link that points nowhere still takes its name.
    return fs::exists(fs::symlink_status(name, error));
  };
  const auto taken = [&](const std::string& name) {
    return exists(name) || std::ranges::any_of(companions, [&](std::string_view companion) {
             return exists(name + std::string(companion));
           });
  };
  for (int copy = 1;; ++copy) {
    const std::string name = path.string() + ".damaged" + (copy == 1 ? "" : "." + std::to_string(copy));
    if (taken(name)) continue;
    // Never over a copy that appeared meanwhile.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno == EEXIST) continue;
      Fail("cannot rename {}: {}", path.string(), std::strerror(errno));
    }
    for (const std::string_view companion : companions) {
      const std::string from = path.string() + std::string(companion);
      const std::string to = name + std::string(companion);
      // A companion that does not exist is passed over. The file itself has moved by now, so its
      // new name is settled.
      if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0 && errno != ENOENT) {
        Fail("cannot rename {}: {}", from, std::strerror(errno));
      }
    }
    return name;
  }
}

}  // namespace kelm::Files
