#include "sandbox/server/WorldFile.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "base/Files.h"
#include "sandbox/server/Kept.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"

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

// A world file that is no database, or one cut short or scrawled on, is put aside whole and the world starts afresh in
// a new one.
TEST(WorldFile, ADamagedFileIsPutAsideAndTheWorldStartsAfresh) {
  const std::filesystem::path folder = ScratchFolder();
  const std::filesystem::path garbage = folder / "garbage.sqlite";
  Files::WriteAtomically(garbage, std::string(5000, 'x'));
  const std::filesystem::path cut = folder / "cut.sqlite";
  MakeDatabase(cut, 400);
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  // Whole in length, but with a page of its table written over: its check answers with what is wrong.
  const std::filesystem::path scrawled = folder / "scrawled.sqlite";
  MakeDatabase(scrawled, 400);
  std::string bytes = Files::ReadText(scrawled);
  bytes.replace(5 * 4096 + 100, 300, std::string(300, 'x'));
  Files::WriteAtomically(scrawled, bytes);

  for (const auto& path : {garbage, cut, scrawled}) {
    SCOPED_TRACE(path.filename().string());
    const std::string before = Files::ReadText(path);
    EXPECT_NO_THROW(WorldFile(path, false));
    EXPECT_TRUE(Logged("is damaged; it was renamed and the world starts afresh"));
    EXPECT_EQ(Files::ReadText(path.string() + ".damaged"), before) << "what it held is kept as it was";
    // The new file is whole: it opens again without a word.
    EXPECT_NO_THROW(WorldFile(path, false));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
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

}  // namespace
}  // namespace kelm
