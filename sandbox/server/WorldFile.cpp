#include "sandbox/server/WorldFile.h"

#include <sqlite3.h>

#include <string_view>
#include <system_error>

#include "base/Fault.h"
#include "core/Log.h"
#include "sandbox/server/Kept.h"

namespace kelm {
namespace {

constexpr uint64_t kWorld = 0;
// The server's clock, which the times of listings and cooldowns are reckoned on.
constexpr char kClockKind[] = "clock";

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
  std::string Error() const { return fmt::format("the world file: {}", sqlite3_errmsg(m_database)); }

  sqlite3* m_database;
  sqlite3_stmt* m_statement = nullptr;
};

std::string ClockBytes(SandboxServer& server) {
  double now = server.Now();
  KeptArchive archive;
  archive.Raw(&now, sizeof now);
  return archive.Bytes();
}

// Whether the file is a database whose pages all read: one that is not, or is cut short, is refused whole.
bool IsWhole(sqlite3* database) {
  sqlite3_stmt* check = nullptr;
  bool whole = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
               sqlite3_step(check) == SQLITE_ROW;
  if (whole) {
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    whole = answer && std::string_view(answer) == "ok";
  }
  sqlite3_finalize(check);
  return whole;
}

}  // namespace

void WorldFile::Open(const std::filesystem::path& path) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  m_database.reset(database);
  if (opened != SQLITE_OK) Fail("cannot open the world file {}: {}", path.string(), sqlite3_errmsg(database));
}

WorldFile::WorldFile(const std::filesystem::path& path, bool fresh) : m_database(nullptr, sqlite3_close) {
  std::filesystem::create_directories(path.parent_path());
  Open(path);
  // A damaged file is put aside, not written over, so that what it holds may still be mended by hand.
  if (!IsWhole(m_database.get())) {
    Log::Error("the world file {0} is damaged; it was renamed and the world starts afresh", path.string());
    m_database.reset();
    std::error_code ignored;
    for (const char* part : {"", "-wal", "-shm"}) {
      std::filesystem::rename(path.string() + part, path.string() + ".damaged" + part, ignored);
    }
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

  const auto load = [&](const Row& row, SandboxRole* role) {
    if (row.kind == kClockKind) {
      double now = 0;
      KeptArchive archive(row.bytes);
      archive.Raw(&now, sizeof now);
      server.ResumeClock(now);
      return;
    }
    const Kept::Kind* kind = nullptr;
    for (const Kept::Kind& declared : Kept::Kinds()) {
      if (declared.name == row.kind) kind = &declared;
    }
    if (!kind || kind->layout != row.layout || kind->perRole != (role != nullptr)) {
      return Log::Info("The world file's {} of {} is of another build, and starts afresh", row.kind, row.owner);
    }
    const bool loaded = Guarded(fmt::format("the world file's {} of {}", row.kind, row.owner),
                                [&] { kind->load(server, role, row.bytes); });
    if (loaded) m_written[{row.owner, row.kind}] = row.bytes;
  };
  // The accounts first, since they hold the roles that the other rows belong to.
  for (const Row& row : rows) {
    if (row.owner == kWorld) load(row, nullptr);
  }
  const List<Ptr<SandboxRole>> roles = server.State<Accounts>().AllRoles();
  for (const Row& row : rows) {
    if (row.owner == kWorld) continue;
    const Ptr<SandboxRole> role = roles.Find([&](const auto& r) { return r->info.playerId() == row.owner; });
    if (role) load(row, role.Get());
  }
  for (const Kept::Kind& kind : Kept::Kinds()) {
    if (kind.restored) Guarded(fmt::format("the world file's {}", kind.name), [&] { kind.restored(server); });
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
  } catch (...) {
    Run("ROLLBACK");
    m_written.clear();  // what the file holds is no longer known; the next save writes everything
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
