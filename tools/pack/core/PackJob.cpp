/*
 * Gives a builder its files and notes each path that it asks for or writes. Inputs are full paths,
 * while outputs are relative to the assets folder. The packer takes both sets after the run to
 * decide whether the job is needed next time.
 */
#include "tools/pack/core/PackJob.h"

#include "base/Files.h"

namespace kelm {

PackJob::PackJob(PackFolders folders, std::vector<std::string> sources)
    : m_folders(std::move(folders)), m_sources(std::move(sources)) {
  for (const std::string& source : m_sources) m_inputs.insert(m_folders.sources / source);
}

std::string PackJob::SourceAs(std::string_view extension) const {
  return std::filesystem::path(Source()).replace_extension(extension);
}

std::string PackJob::Read(const std::filesystem::path& path) {
  // An absolute path replaces the sources folder in this join, so files of the system are noted
  // under their own path.
  m_inputs.insert(m_folders.sources / path);
  return Files::ReadText(m_folders.sources / path);
}

bool PackJob::Exists(const std::filesystem::path& path) {
  // Noted even if there is no such file, so that its appearance counts as a change.
  m_inputs.insert(m_folders.sources / path);
  return std::filesystem::exists(m_folders.sources / path);
}

std::vector<std::string> PackJob::FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  // Exists makes the folder itself an input, which covers files added or removed later.
  if (!Exists(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(m_folders.sources / folder)) {
    if (entry.is_regular_file()) files.push_back(folder / entry.path().filename());
  }
  // The file system lists files in no set order, and the output must not depend on it.
  std::ranges::sort(files);
  return files;
}

void PackJob::DependOnCode(const std::filesystem::path& projectPath) {
  m_inputs.insert(m_folders.project / projectPath);
}

void PackJob::Write(const std::string& assetPath, std::string_view contents) {
  // Noted even if nothing is written below, as an output that is not noted would be removed as a
  // leftover.
  m_outputs.insert(assetPath);
  // An output that comes out the same keeps its time, so that what follows from it is not made again.
  const std::filesystem::path path = m_folders.Assets() / assetPath;
  if (Files::TryReadText(path) != contents) Files::WriteAtomically(path, contents);
}

void PackJob::Write(const std::string& assetPath, std::span<const uint8_t> contents) {
  Write(assetPath, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

}  // namespace kelm
