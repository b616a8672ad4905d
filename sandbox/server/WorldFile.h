// The file in which the sandbox keeps its world between runs: an SQLite database with one row for each kept state
// (`Kept.h`), of the world or of a role. Each save writes what changed since the last one in a single transaction,
// so a kill at any moment loses at most the change that was being written, and never spoils the file. A file that is
// damaged all the same is renamed with ".damaged" after its name (or ".damaged.2" and on, beside the copies put aside
// before), and the world starts afresh; a row that does not read is moved into the file's `set_aside` table with its
// bytes, so that the save that follows cannot write over it. One sandbox at a time keeps its world in a folder, and a
// file or folder that cannot be written is refused at the start, so that no play goes unkept.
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
#include <vector>

struct sqlite3;

namespace kelm {

class SandboxServer;

class WorldFile {
 public:
  static constexpr char kName[] = "world.sqlite";

  // Opens the file, making it if need be; `fresh` forgets what it holds. Throws, saying why, if it cannot, if another
  // sandbox keeps its world there, or if the file or its folder cannot be written.
  WorldFile(const std::filesystem::path& path, bool fresh);
  ~WorldFile();

  // Replaces the server's kept states with the file's. A state that no longer fits is left to start afresh.
  void Load(SandboxServer& server);
  // Throws, saying why, if the changes could not be written; the file then holds what the last save left.
  void Save(SandboxServer& server);
  // Whether the last save wrote what it had to; false from a failed save until one holds again.
  bool Keeps() const { return m_keeps; }

 private:
  struct Unread;

  // Keeps other sandboxes out of the folder for as long as it lives.
  class FolderLock {
   public:
    explicit FolderLock(const std::filesystem::path& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

   private:
    int m_file;
  };

  void Open(const std::filesystem::path& path);
  void Run(const char* statement);
  void Write(uint64_t owner, const std::string& kind, const std::string& layout, const std::string& bytes);
  void SetAside(const std::vector<Unread>& rows);

  FolderLock m_folderLock;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
  // What the file holds, by owner (0 for the world, else a role's id) and kind.
  std::map<std::pair<uint64_t, std::string>, std::string> m_written;
  bool m_keeps = true;
};

}  // namespace kelm
