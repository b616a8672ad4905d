#include "sandbox/server/WorldFile.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "base/Files.h"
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

// A world file that is no database, or one cut short, is put aside whole and the world starts afresh in a new one.
TEST(WorldFile, ADamagedFileIsPutAsideAndTheWorldStartsAfresh) {
  const std::filesystem::path folder = ScratchFolder();
  const std::filesystem::path garbage = folder / "garbage.sqlite";
  Files::WriteAtomically(garbage, std::string(5000, 'x'));
  const std::filesystem::path cut = folder / "cut.sqlite";
  MakeDatabase(cut, 400);
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);

  for (const auto& path : {garbage, cut}) {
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

}  // namespace
}  // namespace kelm
