// The file in which the sandbox keeps its world between runs: an SQLite database with one row for each kept state
// (`Kept.h`), of the world or of a role. Each save writes what changed since the last one in a single transaction,
// so a kill at any moment loses at most the change that was being written, and never spoils the file. A file that is
// damaged all the same is renamed with ".damaged" after its name, and the world starts afresh.
//
//   WorldFile file(folder / WorldFile::kName);
//   file.Load(server);   // before the first request
//   file.Save(server);   // after each answer; SandboxServer::KeepIn does both
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct sqlite3;

namespace kelm {

class SandboxServer;

class WorldFile {
 public:
  static constexpr char kName[] = "world.sqlite";

  // Opens the file, making it if need be; `fresh` forgets what it holds. Throws if it cannot.
  WorldFile(const std::filesystem::path& path, bool fresh);
  ~WorldFile();

  // Replaces the server's kept states with the file's. A state that no longer fits is left to start afresh.
  void Load(SandboxServer& server);
  void Save(SandboxServer& server);

 private:
  void Open(const std::filesystem::path& path);
  void Run(const char* statement);
  void Write(uint64_t owner, const std::string& kind, const std::string& layout, const std::string& bytes);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
  // What the file holds, by owner (0 for the world, else a role's id) and kind.
  std::map<std::pair<uint64_t, std::string>, std::string> m_written;
};

}  // namespace kelm
