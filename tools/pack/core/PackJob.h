// One run of a builder: its way to its sources and its outputs. Whatever it reads through the job or loads through
// Assets is remembered, and the job runs again only when one of those files, or the builder's own folder, changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

struct PackFolders {
  std::filesystem::path project;  // The project's root.
  std::filesystem::path sources;  // sandbox/content
  std::filesystem::path output;   // build/<preset>/content

  std::filesystem::path Assets() const { return output / "assets"; }
};

class PackJob {
 public:
  PackJob(PackFolders folders, std::vector<std::string> sources);

  // Paths of sources are relative to the content folder: "Audio/click.sound".
  const std::vector<std::string>& Sources() const { return m_sources; }
  const std::string& Source() const { return m_sources.front(); }
  // The source's path with another extension: the usual name of an output.
  std::string SourceAs(std::string_view extension) const;

  // Reads a source, or a file of the system by its absolute path. Throws if there is none.
  std::string Read(const std::filesystem::path& path);
  bool Exists(const std::filesystem::path& path);
  // The sources in a folder, in order of name. Any change in the folder runs the job again.
  std::vector<std::string> FilesIn(const std::filesystem::path& folder);
  // For a builder whose output also follows from code outside its folder, such as "src/config".
  void DependOnCode(const std::filesystem::path& projectPath);

  // Writes an asset file: "Audio/click.ogg".
  void Write(const std::string& assetPath, std::string_view contents);
  void Write(const std::string& assetPath, std::span<const uint8_t> contents);

  const std::set<std::string>& Inputs() const { return m_inputs; }
  const std::set<std::string>& Outputs() const { return m_outputs; }

 private:
  PackFolders m_folders;
  std::vector<std::string> m_sources;
  std::set<std::string> m_inputs;
  std::set<std::string> m_outputs;
};

}  // namespace kelm
