#include "sandbox/server/WorldFile.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "base/Files.h"
#include "sandbox/server/Kept.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"
#include "tests/support/Namespaces.h"

namespace kelm {
namespace {

// A database of the given size in rows, as a world file of some history would be.
void MakeDatabase(const std::filesystem::path& path, int rows) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  std::string script = "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); BEGIN;";
  for (int row = 0; row < rows; ++row) {
    script += "INSERT INTO notes (text) VALUES ('" + std::string(200, static_cast<char>('a' + row % 26)) + "');";
  }
  script += "COMMIT;";
  EXPECT_EQ(sqlite3_exec(database, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

// What the database keeps beside a damaged file goes aside with it, so that nothing of it is read into the new world.
TEST(WorldFile, ADamagedFilesJournalGoesAsideWithIt) {
  const std::filesystem::path folder = ScratchFolder();
  const std::filesystem::path world = folder / WorldFile::kName;
  Files::WriteAtomically(world, std::string(5000, 'x'));
  const std::string journal(3000, 'j');
  Files::WriteAtomically(folder / "world.sqlite-wal", journal);
  // A journal left from an earlier copy keeps its name taken, though the copy itself has gone.
  Files::WriteAtomically(folder / "world.sqlite.damaged-wal", "earlier");
  EXPECT_NO_THROW(WorldFile(world, false));
  EXPECT_TRUE(Logged("is damaged; it was renamed world.sqlite.damaged.2 and the world starts afresh"));
  EXPECT_EQ(Files::ReadText(folder / "world.sqlite.damaged.2-wal"), journal);
  EXPECT_EQ(Files::ReadText(folder / "world.sqlite.damaged-wal"), "earlier");
  EXPECT_NO_THROW(WorldFile(world, false));
  EXPECT_NE(Files::TryReadText(folder / "world.sqlite-wal"), journal) << "the new world has a journal of its own";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A world file that is no database, or one cut short or scrawled on, is put aside whole and the world starts afresh in
// a new one; one damaged later is put aside beside it, never over it.
TEST(WorldFile, ADamagedFileIsPutAsideAndTheWorldStartsAfresh) {
  const std::filesystem::path folder = ScratchFolder();
  const std::filesystem::path world = folder / WorldFile::kName;
  std::vector<std::string> damaged;
  // No database at all.
  damaged.push_back(std::string(5000, 'x'));
  // Cut short.
  MakeDatabase(world, 400);
  damaged.push_back(Files::ReadText(world));
  damaged.back().resize(damaged.back().size() / 2);
  // Whole in length, but with a page of its table written over: its check answers with what is wrong.
  damaged.push_back(Files::ReadText(world));
  damaged.back().replace(5 * 4096 + 100, 300, std::string(300, 'x'));
  std::filesystem::remove(world);

  for (size_t copy = 1; copy <= damaged.size(); ++copy) {
    SCOPED_TRACE(copy);
    Files::WriteAtomically(world, damaged[copy - 1]);
    const std::string aside = "world.sqlite.damaged" + (copy == 1 ? "" : "." + std::to_string(copy));
    EXPECT_NO_THROW(WorldFile(world, false));
    EXPECT_TRUE(Logged("is damaged; it was renamed " + aside + " and the world starts afresh"));
    // The new file is whole: it opens again without a word.
    EXPECT_NO_THROW(WorldFile(world, false));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  for (size_t copy = 1; copy <= damaged.size(); ++copy) {
    const std::string aside = "world.sqlite.damaged" + (copy == 1 ? "" : "." + std::to_string(copy));
    EXPECT_EQ(Files::ReadText(folder / aside), damaged[copy - 1]) << "what it held is kept as it was";
  }
}

// The two states of a busy world that every save writes together: a ledger of the saves, with a large page that each
// save rewrites whole, and a mirror that holds the ledger's count.
struct BusyLedger {
  uint64_t saves = 0;
  std::string page;
};
KEEP_WORLD_STATE(BusyLedger, &BusyLedger::saves, &BusyLedger::page);
struct BusyMirror {
  uint64_t saves = 0;
};
KEEP_WORLD_STATE(BusyMirror, &BusyMirror::saves);

std::string PageOf(uint64_t saves) { return std::string(200'000, static_cast<char>('a' + saves % 26)); }

// A busy server in the folder: it changes its world and saves it, as it does after each answer, and writes the count
// of each save made to `said`, until it is killed.
[[noreturn]] void RunBusyServer(const std::filesystem::path& folder, int said) {
  SandboxServer server;
  WorldFile file(folder / WorldFile::kName, false);
  file.Load(server);
  for (;;) {
    BusyLedger& ledger = server.State<BusyLedger>();
    ++ledger.saves;
    ledger.page = PageOf(ledger.saves);
    server.State<BusyMirror>().saves = ledger.saves;
    file.Save(server);
    const uint64_t saves = ledger.saves;
    if (write(said, &saves, sizeof saves) != sizeof saves) _exit(1);
  }
}

// A data folder named for the first time need not exist: the file makes it, and a server started there later finds
// what was saved.
TEST(WorldFile, MakesItsFolderAndKeepsWhatWasSaved) {
  const std::filesystem::path folder = ScratchFolder() / "first" / "run";
  {
    SandboxServer server;
    WorldFile file(folder / WorldFile::kName, false);
    server.State<BusyLedger>().saves = 7;
    file.Save(server);
  }
  SandboxServer reopened;
  WorldFile(folder / WorldFile::kName, false).Load(reopened);
  EXPECT_EQ(reopened.State<BusyLedger>().saves, 7u);
}

int Threads() {
  int threads = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++threads;
  return threads;
}

// A server killed at any moment of a busy session, a hundred times over, leaves a file that opens without a word and
// holds every save it announced, each whole: the ledger and its mirror agree, and the page is that of the count.
TEST(WorldFile, SurvivesAServerKilledAtAnyMoment) {
  ASSERT_EQ(Threads(), 1) << "the server is forked, which only a process of one thread may do safely";
  const std::filesystem::path folder = ScratchFolder();
  std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
  uint64_t announced = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const pid_t server = fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
      close(said[0]);
      RunBusyServer(folder, said[1]);
    }
    close(said[1]);

    // It is killed after a few saves of its own, at a moment chosen at random within the next one.
    const uint64_t until = announced + std::uniform_int_distribution<uint64_t>(1, 8)(random);
    uint64_t count = 0;
    while (announced < until && read(said[0], &count, sizeof count) == sizeof count) announced = count;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 2000)(random)));
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    while (read(said[0], &count, sizeof count) == sizeof count) announced = count;  // what it said before it died
    close(said[0]);
    ASSERT_GE(announced, until) << "the server stopped by itself";

    SandboxServer reopened;
    WorldFile(folder / WorldFile::kName, false).Load(reopened);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    ASSERT_FALSE(std::filesystem::exists(folder / (std::string(WorldFile::kName) + ".damaged")));
    const BusyLedger& ledger = reopened.State<BusyLedger>();
    ASSERT_GE(ledger.saves, announced);
    ASSERT_LE(ledger.saves, announced + 1) << "at most the save under way when it was killed";
    ASSERT_EQ(reopened.State<BusyMirror>().saves, ledger.saves);
    ASSERT_EQ(ledger.page, PageOf(ledger.saves));
    announced = ledger.saves;
  }
}

// What a role keeps of its own, beside the accounts that hold the role.
struct RolePurse {
  uint64_t coins = 0;
};
KEEP_ROLE_STATE(RolePurse, &RolePurse::coins);

// The bytes of the file's rows, by owner and kind, in its table of kept rows or of those put aside.
std::map<std::pair<uint64_t, std::string>, std::string> RowsOf(const std::filesystem::path& path, const char* table) {
  std::map<std::pair<uint64_t, std::string>, std::string> rows;
  sqlite3* database = nullptr;
  sqlite3_open(path.c_str(), &database);
  sqlite3_stmt* read = nullptr;
  if (sqlite3_prepare_v2(database, fmt::format("SELECT owner, kind, data FROM {}", table).c_str(), -1, &read,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(read) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(read, 2));
      rows[{sqlite3_column_int64(read, 0), reinterpret_cast<const char*>(sqlite3_column_text(read, 1))}] =
          std::string(bytes, sqlite3_column_bytes(read, 2));
    }
  }
  sqlite3_finalize(read);
  sqlite3_close(database);
  return rows;
}

// A row that does not read starts afresh, but its bytes are kept apart in the file, where the saves that follow do not
// write over them. When that row is the accounts', the rows of their roles are kept apart too, since a new role may
// be given the id of an old one.
TEST(WorldFile, ARowThatDoesNotReadIsKeptApartAndNotWrittenOver) {
  const std::filesystem::path path = ScratchFolder() / WorldFile::kName;
  uint64_t roleId = 0;
  {
    SandboxServer server;
    WorldFile file(path, false);
    Accounts& accounts = server.State<Accounts>();
    const Ptr<SandboxRole> role = accounts.AddRole(*accounts.Named("ada"), "Ada", 1, 1);
    roleId = role->info.playerId();
    role->State<RolePurse>().coins = 40;
    accounts.AddRole(*accounts.Named("ada"), "Adela", 1, 1)->State<RolePurse>().coins = 60;
    server.State<BusyMirror>().saves = 3;
    file.Save(server);
  }
  const auto before = RowsOf(path, "kept");
  ASSERT_TRUE(before.contains({roleId, "RolePurse"}));
  sqlite3* database = nullptr;
  sqlite3_open(path.c_str(), &database);
  ASSERT_EQ(
      sqlite3_exec(database, "UPDATE kept SET data = x'0102030405' WHERE kind = 'Accounts'", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(database);

  {
    SandboxServer server;
    WorldFile file(path, false);
    file.Load(server);
    EXPECT_TRUE(
        Logged("the world file's Accounts of 0 does not read (the kept bytes end early); its bytes are kept in "
               "the file's table set_aside, and it starts afresh"));
    EXPECT_TRUE(Logged("the world file's rows of roles that no account holds (2) are kept in its table set_aside"));
    EXPECT_EQ(server.State<BusyMirror>().saves, 3u) << "the rows that read are read";
    // A new account's role, which takes the old role's id, and its purse are saved.
    Accounts& accounts = server.State<Accounts>();
    const Ptr<SandboxRole> role = accounts.AddRole(*accounts.Named("bea"), "Bea", 1, 1);
    EXPECT_EQ(role->info.playerId(), roleId);
    role->State<RolePurse>().coins = 7;
    file.Save(server);
  }
  const auto aside = RowsOf(path, "set_aside");
  EXPECT_EQ(aside.size(), 3u);
  EXPECT_EQ(aside.at({roleId + 1, "RolePurse"}), before.at({roleId + 1, "RolePurse"}));
  EXPECT_EQ(aside.at({0, "Accounts"}), "\x01\x02\x03\x04\x05");
  EXPECT_EQ(aside.at({roleId, "RolePurse"}), before.at({roleId, "RolePurse"}));
  EXPECT_NE(RowsOf(path, "kept").at({roleId, "RolePurse"}), before.at({roleId, "RolePurse"}));

  // Once apart, they are not read again, and nothing more is said of them.
  SandboxServer reopened;
  WorldFile(path, false).Load(reopened);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(reopened.State<Accounts>().AllRoles().size(), 1);
  EXPECT_EQ(RowsOf(path, "set_aside").size(), 3u);
  EXPECT_FALSE(RowsOf(path, "kept").contains({roleId + 1, "RolePurse"})) << "the role that no account holds";
}

// One sandbox at a time keeps its world in a folder: another is refused while the first has the file open.
TEST(WorldFile, OneSandboxAtATimeKeepsItsWorldInAFolder) {
  const std::filesystem::path path = ScratchFolder() / WorldFile::kName;
  {
    const WorldFile first(path, false);
    try {
      const WorldFile second(path, false);
      ADD_FAILURE() << "a second sandbox opened the world";
    } catch (const Fault& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr("another sandbox keeps its world in "));
    }
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged"));
  }
  EXPECT_NO_THROW(WorldFile(path, false)) << "once the first has closed it";
}

// A world that cannot be written is refused at the start, saying so, and left as it was: in a folder mounted for
// reading only, a file that the sandbox's user may only read, or a folder whose lock that user may not take.
TEST(WorldFile, AWorldThatCannotBeWrittenIsRefusedAndLeftAsItWas) {
  const std::filesystem::path folder = ScratchFolder() / "world";
  const std::filesystem::path path = folder / WorldFile::kName;
  {
    SandboxServer server;
    WorldFile file(path, false);
    server.State<BusyMirror>().saves = 5;
    file.Save(server);
  }
  const auto refused = [&](const char* why) {
    try {
      WorldFile file(path, false);
      return false;
    } catch (const std::exception& refusal) {
      return std::string_view(refusal.what()).find(why) != std::string_view::npos;
    }
  };
  const int mounted = InNamespacesOfItsOwn(CLONE_NEWNS, [&] {
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return kCannotIsolate;
    }
    return refused("cannot be written: Read-only file system") ? 0 : 3;
  });
  if (mounted == kCannotIsolate) {
    ADD_FAILURE() << "this machine gives no mounts of one's own";
  } else {
    EXPECT_EQ(mounted, 0) << "3: not refused for its folder";
  }

  // A user whose folder it is, but not the file, may only read the file.
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) {
    std::filesystem::permissions(ScratchFolder(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    const auto asNobody = [&](const char* why) {
      const pid_t child = fork();
      if (child == 0) {
        const bool becameNobody = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
        _exit(!becameNobody ? kCannotIsolate : refused(why) ? 0 : 3);
      }
      int status = 0;
      waitpid(child, &status, 0);
      return WEXITSTATUS(status);
    };
    EXPECT_EQ(asNobody("world.sqlite cannot be written"), 0) << "3: not refused for its file";
    // Nor may it take a lock that another user keeps to themselves.
    std::filesystem::permissions(path.string() + ".lock", std::filesystem::perms::owner_read);
    EXPECT_EQ(asNobody("cannot be locked: Permission denied"), 0) << "3: not refused for its lock";
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged")) << "it is not taken for damaged";
  SandboxServer reopened;
  WorldFile(path, false).Load(reopened);
  EXPECT_EQ(reopened.State<BusyMirror>().saves, 5u);
}

}  // namespace
}  // namespace kelm
