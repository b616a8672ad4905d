#include "sandbox/server/WorldFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/Fault.h"
#include "base/Files.h"
#include "core/Log.h"
#include "sandbox/server/Kept.h"

namespace kelm {
namespace {

constexpr uint64_t kWorld = 0;
// The server's clock, which the times of listings and cooldowns are reckoned on.
constexpr char kClockKind[] = "clock";
// Where the rows that did not read are kept, with their bytes and why.
constexpr std::string_view kAsideTable = "set_aside";

class Statement {
 public:
  Statement(sqlite3* database, const char* text) : m_database(database) {
    if (sqlite3_prepare_v2(database, text, -1, &m_statement, nullptr) != SQLITE_OK) Fail("{}", Error());
  }
  ~Statement() { sqlite3_finalize(m_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int column, uint64_t value) { sqlite3_bind_int64(m_statement, column, static_cast<int64_t>(value)); }
  void Bind(int column, const std::string& text, bool blob = false) {
    const int result =
        blob ? sqlite3_bind_blob64(m_statement, column, text.data(), text.size(), SQLITE_TRANSIENT)
             : sqlite3_bind_text64(m_statement, column, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (result != SQLITE_OK) Fail("{}", Error());
  }
  // True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(m_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail("{}", Error());
    return result == SQLITE_ROW;
  }
  uint64_t Number(int column) const { return static_cast<uint64_t>(sqlite3_column_int64(m_statement, column)); }
  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement, column)) : std::string();
  }

 private:
  std::string Error() const {
    if (sqlite3_errcode(m_database) == SQLITE_FULL) return "the world file cannot grow: the disk that holds it is full";
    return fmt::format("the world file: {}", sqlite3_errmsg(m_database));
  }

  sqlite3* m_database;
  sqlite3_stmt* m_statement = nullptr;
};

std::string ClockBytes(SandboxServer& server) {
  double now = server.Now();
  KeptArchive archive;
  archive.Raw(&now, sizeof now);
  return archive.Bytes();
}

// Whether the file is a database whose pages all read: one that is not, or is cut short, is refused whole. Any other
// failure says nothing of what the file holds, and throws.
bool IsWhole(sqlite3* database) {
  sqlite3_stmt* check = nullptr;
  int result = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr);
  if (result == SQLITE_OK) result = sqlite3_step(check);
  bool whole = false;
  if (result == SQLITE_ROW) {
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    whole = answer && std::string_view(answer) == "ok";
  }
  const std::string error = sqlite3_errmsg(database);
  sqlite3_finalize(check);
  if (result == SQLITE_ROW) return whole;
  if ((result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB) return false;
  Fail("the world file cannot be read: {}", error);
}

}  // namespace

WorldFile::FolderLock::FolderLock(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  std::filesystem::create_directories(folder);
  // Without this the file would be called damaged, since its check cannot make its side files, or be read and never
  // saved.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
    Fail("the world folder {} cannot be written: {}", folder.string(), std::strerror(errno));
  }
  // The lock is the folder's, on a file of its own: SQLite's own locks on the world file end with any handle of it
  // that is closed, and its readers would wait on them rather than be refused. Any user may take it.
  const std::string lock = path.string() + ".lock";
  m_file = open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (m_file < 0) Fail("the world folder {} cannot be locked: {}", folder.string(), std::strerror(errno));
  if (flock(m_file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(m_file);
    if (error == EWOULDBLOCK) Fail("another sandbox keeps its world in {}; only one may use a folder", folder.string());
    Fail("the world folder {} cannot be locked: {}", folder.string(), std::strerror(error));
  }
}

WorldFile::FolderLock::~FolderLock() { close(m_file); }

void WorldFile::Open(const std::filesystem::path& path) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  m_database.reset(database);
  if (opened != SQLITE_OK) Fail("cannot open the world file {}: {}", path.string(), sqlite3_errmsg(database));
  // SQLite opens a file that it may not write for reading alone, and says so only at the first save.
  if (sqlite3_db_readonly(database, "main") == 1) Fail("the world file {} cannot be written", path.string());
}

WorldFile::WorldFile(const std::filesystem::path& path, bool fresh)
    : m_folderLock(path), m_database(nullptr, sqlite3_close) {
  Open(path);
  // A damaged file is put aside, not written over, so that what it holds may still be mended by hand.
  if (!IsWhole(m_database.get())) {
    // Closed as it is: a checkpoint would write the journal into the damaged file and delete it.
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_database.reset();
    static constexpr std::string_view kCompanions[] = {"-wal", "-shm"};
    const std::filesystem::path aside = Files::SetAside(path, kCompanions);
    Log::Error("the world file {0} is damaged; it was renamed {1} and the world starts afresh", path.string(),
               aside.filename().string());
    Open(path);
  }
  // With a write-ahead log a commit is whole once written, even if the process dies straight after.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  Run("CREATE TABLE IF NOT EXISTS kept (owner INTEGER NOT NULL, kind TEXT NOT NULL, layout TEXT NOT NULL, "
      "data BLOB NOT NULL, PRIMARY KEY (owner, kind))");
  if (fresh) Run("DELETE FROM kept");
}

WorldFile::~WorldFile() = default;

void WorldFile::Run(const char* statement) {
  Statement run(m_database.get(), statement);
  while (run.Step()) {
  }
}

struct WorldFile::Unread {
  uint64_t owner;
  std::string kind;
  std::string reason;
};

void WorldFile::Load(SandboxServer& server) {
  struct Row {
    uint64_t owner;
    std::string kind;
    std::string layout;
    std::string bytes;
  };
  List<Row> rows;
  Statement read(m_database.get(), "SELECT owner, kind, layout, data FROM kept");
  while (read.Step()) rows.Add({read.Number(0), read.Text(1), read.Text(2), read.Text(3)});

  // A row that would be written over at the next save, since its state starts afresh, is put aside first.
  std::vector<Unread> unread;
  const auto load = [&](const Row& row, SandboxRole* role) {
    const Kept::Kind* kind = nullptr;
    for (const Kept::Kind& declared : Kept::Kinds()) {
      if (declared.name == row.kind) kind = &declared;
    }
    const bool clock = row.kind == kClockKind;
    if (!kind && !clock) return;  // of a state that this build does not keep, which no save writes over
    if (kind && (kind->layout != row.layout || kind->perRole != (role != nullptr))) {
      Log::Info("The world file's {} of {} is of another build, and starts afresh", row.kind, row.owner);
      unread.push_back({row.owner, row.kind, "of another build"});
      return;
    }
    try {
      if (clock) {
        double now = 0;
        KeptArchive archive(row.bytes);
        archive.Raw(&now, sizeof now);
        server.ResumeClock(now);
        return;
      }
      kind->load(server, role, row.bytes);
      m_written[{row.owner, row.kind}] = row.bytes;
    } catch (const std::exception& error) {
      Log::Error(
          "the world file's {0} of {1} does not read ({2}); its bytes are kept in the file's table {3}, and it "
          "starts afresh",
          row.kind, row.owner, error.what(), kAsideTable);
      unread.push_back({row.owner, row.kind, error.what()});
    }
  };
  // The accounts first, since they hold the roles that the other rows belong to.
  for (const Row& row : rows) {
    if (row.owner == kWorld) load(row, nullptr);
  }
  const List<Ptr<SandboxRole>> roles = server.State<Accounts>().AllRoles();
  size_t orphans = 0;
  for (const Row& row : rows) {
    if (row.owner == kWorld) continue;
    const Ptr<SandboxRole> role = roles.Find([&](const auto& r) { return r->info.playerId() == row.owner; });
    if (role) {
      load(row, role.Get());
    } else {
      // A role that no account holds, as when the accounts did not read: its id may be given again.
      unread.push_back({row.owner, row.kind, "of a role that no account holds"});
      ++orphans;
    }
  }
  if (orphans > 0) {
    Log::Error("the world file's rows of roles that no account holds ({0}) are kept in its table {1}", orphans,
               kAsideTable);
  }
  SetAside(unread);
  for (const Kept::Kind& kind : Kept::Kinds()) {
    if (kind.restored) Guarded(fmt::format("the world file's {}", kind.name), [&] { kind.restored(server); });
  }
}

// Moves the rows into the table of rows put aside, where no save writes, in one step.
void WorldFile::SetAside(const std::vector<Unread>& rows) {
  if (rows.empty()) return;
  Run("BEGIN");
  try {
    Run("CREATE TABLE IF NOT EXISTS set_aside (owner INTEGER NOT NULL, kind TEXT NOT NULL, layout TEXT NOT NULL, "
        "data BLOB NOT NULL, reason TEXT NOT NULL)");
    for (const Unread& row : rows) {
      Statement copy(m_database.get(),
                     "INSERT INTO set_aside (owner, kind, layout, data, reason) "
                     "SELECT owner, kind, layout, data, ? FROM kept WHERE owner = ? AND kind = ?");
      copy.Bind(1, row.reason);
      copy.Bind(2, row.owner);
      copy.Bind(3, row.kind);
      copy.Step();
      Statement remove(m_database.get(), "DELETE FROM kept WHERE owner = ? AND kind = ?");
      remove.Bind(1, row.owner);
      remove.Bind(2, row.kind);
      remove.Step();
    }
    Run("COMMIT");
  } catch (...) {
    Run("ROLLBACK");
    throw;
  }
}

void WorldFile::Save(SandboxServer& server) {
  struct Change {
    uint64_t owner;
    std::string kind;
    std::string layout;
    std::string bytes;
  };
  List<Change> changes;
  const auto consider = [&](uint64_t owner, const Kept::Kind& kind, SandboxRole* role) {
    std::optional<std::string> bytes = kind.save(server, role);
    if (!bytes) return;
    const auto written = m_written.find({owner, kind.name});
    if (written != m_written.end() && written->second == *bytes) return;
    changes.Add({owner, kind.name, kind.layout, *std::move(bytes)});
  };
  const List<Ptr<SandboxRole>> roles = server.State<Accounts>().AllRoles();
  for (const Kept::Kind& kind : Kept::Kinds()) {
    if (!kind.perRole) {
      consider(kWorld, kind, nullptr);
      continue;
    }
    for (const Ptr<SandboxRole>& role : roles) consider(role->info.playerId(), kind, role.Get());
  }
  if (changes.IsEmpty()) return;

  Run("BEGIN");
  try {
    for (const Change& change : changes) Write(change.owner, change.kind, change.layout, change.bytes);
    Write(kWorld, kClockKind, "", ClockBytes(server));
    Run("COMMIT");
    m_keeps = true;
  } catch (...) {
    m_keeps = false;
    m_written.clear();  // what the file holds is no longer known; the next save writes everything
    // A full disk ends the transaction by itself; the failure is the one to tell.
    if (sqlite3_get_autocommit(m_database.get()) == 0)
      sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void WorldFile::Write(uint64_t owner, const std::string& kind, const std::string& layout, const std::string& bytes) {
  Statement write(m_database.get(), "INSERT OR REPLACE INTO kept (owner, kind, layout, data) VALUES (?, ?, ?, ?)");
  write.Bind(1, owner);
  write.Bind(2, kind);
  write.Bind(3, layout);
  write.Bind(4, bytes, true);
  write.Step();
  m_written[{owner, kind}] = bytes;
}

}  // namespace kelm
