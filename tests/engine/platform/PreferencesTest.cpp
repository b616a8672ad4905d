#include "engine/platform/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Device.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

std::string File() { return Application::ConfigFolder() + "/preferences.json"; }

TEST(Preferences, KeepTheirValuesAndTypesBetweenRuns) {
  const std::string servers = "id\tname\r\n1\t\"晨曦\"\n";
  Preferences::SetInt("level", INT32_MIN);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetFloat("whole", 1);
  Preferences::SetString("servers", servers);
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  const std::string deviceId = Device::Facts().uniqueId;
  EXPECT_TRUE(Preferences::Save());
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetInt("level"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("whole"), 1);
  EXPECT_EQ(Preferences::GetString("servers"), servers);
  EXPECT_EQ(Preferences::GetInt("servers", 7), 7);
  EXPECT_FALSE(Preferences::Has("gone"));
  EXPECT_EQ(Preferences::GetString("device.id"), deviceId);
  EXPECT_TRUE(File().starts_with(ScratchFolder().string()));
}

// A player who keeps the settings elsewhere through a link, or a link to a link, goes on saving them there.
TEST(Preferences, ASettingsFileThatIsALinkIsWrittenThrough) {
  const std::filesystem::path elsewhere = ScratchFolder() / "elsewhere" / "kept.json";
  const std::filesystem::path middle = ScratchFolder() / "middle.json";
  Files::WriteAtomically(elsewhere, "{}");
  std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
  std::filesystem::create_symlink("elsewhere/kept.json", middle);
  std::filesystem::create_symlink(middle, File());
  Preferences::Reload();
  Preferences::SetInt("level", 7);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_TRUE(std::filesystem::is_symlink(File()));
  EXPECT_TRUE(std::filesystem::is_symlink(middle));
  EXPECT_NE(Files::ReadText(elsewhere).find("level"), std::string::npos);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("level"), 7);
}

TEST(Preferences, DeletingThemAllIsKeptBetweenRuns) {
  Preferences::SetInt("level", 3);
  ASSERT_TRUE(Preferences::Save());
  Preferences::DeleteAll();
  EXPECT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_FALSE(Preferences::Has("level"));
}

// Deleting what is not there changes nothing, so the file is not written again.
TEST(Preferences, DeletingWhatIsNotThereLeavesTheFileAlone) {
  Preferences::SetInt("level", 3);
  ASSERT_TRUE(Preferences::Save());
  std::ofstream(File(), std::ios::app) << "\n\n";
  const std::optional<std::string> before = Files::TryReadText(File());
  Preferences::Reload();
  Preferences::Delete("absent");
  EXPECT_TRUE(Preferences::Save());
  EXPECT_EQ(Files::TryReadText(File()), before);
  EXPECT_EQ(Preferences::GetInt("level"), 3);
}

// Only a change is written: setting a value that is there already writes nothing, and a reload drops what was not
// saved. The file's two extra line ends show whether it was written again.
TEST(Preferences, OnlyAChangeIsWritten) {
  Preferences::SetInt("level", 3);
  Preferences::SetString("name", "Brannoc");
  ASSERT_TRUE(Preferences::Save());
  std::ofstream(File(), std::ios::app) << "\n\n";
  const std::optional<std::string> before = Files::TryReadText(File());
  Preferences::Reload();

  Preferences::SetInt("level", 3);
  Preferences::SetString("name", "Brannoc");
  EXPECT_TRUE(Preferences::Save());
  EXPECT_EQ(Files::TryReadText(File()), before) << "the same values";

  Preferences::SetInt("level", 4);
  Preferences::SetInt("new", 1);
  Preferences::Reload();
  EXPECT_TRUE(Preferences::Save());
  EXPECT_EQ(Files::TryReadText(File()), before) << "changes that a reload dropped";
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_FALSE(Preferences::Has("new"));

  Preferences::SetString("name", "Small purse");
  EXPECT_TRUE(Preferences::Save());
  EXPECT_NE(Files::TryReadText(File()), before);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("name"), "Small purse");
}

// A file written by hand may hold whole numbers, fractions and texts; anything else in it is passed over.
TEST(Preferences, ReadNumbersAndTextsAndPassOverTheRest) {
  std::ofstream(File()) << R"({"level": 3, "volume": 0.5, "name": "Brannoc", "muted": true, "list": [1], "none": null,)"
                        << R"( "size": 2, "size": {"wide": 1}, "mode": 1, "mode": [1]})";
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
  EXPECT_EQ(Preferences::GetFloat("level", 7), 7) << "a whole number is no fraction";
  EXPECT_EQ(Preferences::GetString("name"), "Brannoc");
  // A name given again for something that is not kept forgets what it held before.
  for (const char* key : {"muted", "list", "none", "size", "mode"}) EXPECT_FALSE(Preferences::Has(key)) << key;
}

// A failed save says so, and the change stays to be saved when the file can be written again.
TEST(Preferences, ASaveThatFailsIsReportedAndTriedAgain) {
  std::filesystem::create_directory(File());
  Preferences::SetInt("level", 3);
  EXPECT_FALSE(Preferences::Save());
  EXPECT_TRUE(Logged("Cannot save the settings"));
  std::filesystem::remove(File());
  EXPECT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST(Preferences, AKillInMidWriteLosesNothingStoredBefore) {
  Preferences::SetString("account", "first");
  Preferences::Save();
  const auto saveAndDieHalfway = [] {
    const rlimit smallFiles{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &smallFiles);
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    Preferences::SetString("account", std::string(10'000, 'x'));
    Preferences::Save();
  };
  EXPECT_EXIT(saveAndDieHalfway(), testing::KilledBySignal(SIGKILL), "");
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("account"), "first");
}

// A file cut short, or one that holds something other than named settings, is put aside; one damaged later does not
// take the place of the copy put aside before.
TEST(Preferences, ADamagedFileIsPutAsideBesideTheOnesBefore) {
  const std::vector<std::string> texts = {R"({"level": 3, "na)", "[3, 4]", "3", R"([{"level": 3}])",
                                          R"({"level": 3} {"level": 4})"};
  for (const std::string& text : texts) {
    std::ofstream(File()) << text;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level", 1), 1) << text;
    EXPECT_TRUE(Logged("preferences.json is damaged; it was renamed preferences.json.damaged")) << text;
  }
  EXPECT_EQ(Files::TryReadText(File() + ".damaged"), texts[0]);
  for (size_t copy = 2; copy <= texts.size(); ++copy) {
    EXPECT_EQ(Files::TryReadText(File() + ".damaged." + std::to_string(copy)), texts[copy - 1]);
  }
}

// How much more memory, in megabytes, `work` holds at its most than the test held before it, run in a process of its
// own.
template <class Work>
int PeakMegabytesOf(Work&& work) {
  const auto status = [](std::string_view field) {
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with(field)) return std::stoll(line.substr(field.size())) / 1024;
    }
    return 0LL;
  };
  const pid_t child = fork();
  if (child == 0) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from what is held now
    const long long before = status("VmRSS:");
    work();
    _exit(static_cast<int>(std::clamp(status("VmHWM:") - before, 0LL, 255LL)));
  }
  int result = 0;
  waitpid(child, &result, 0);
  return WIFEXITED(result) ? WEXITSTATUS(result) : 255;
}

// Nesting costs little of its own: a file of 16 MB that opens arrays and never closes them is read in a few times its
// size, and put aside.
TEST(Preferences, ADeeplyNestedFileCostsMemoryInProportion) {
  constexpr size_t kSize = 16 << 20;
  Files::WriteAtomically(File(), std::string(kSize, '['));
  // Read as a tree, it took eighty times its size.
  EXPECT_LT(PeakMegabytesOf([] { Preferences::Has("level"); }), 10 * (kSize >> 20));
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(std::filesystem::file_size(File() + ".damaged"), kSize);
}

TEST(Credentials, WithoutAKeyringASecretLastsForTheRunOnly) {
  EXPECT_EQ(Credentials::Load("password"), std::nullopt);
  EXPECT_FALSE(Credentials::Store("password", "hunter2"));
  EXPECT_EQ(Credentials::Load("password"), "hunter2");
  Credentials::Erase("password");
  EXPECT_EQ(Credentials::Load("password"), std::nullopt);
}

// A program in the background may be ended without a word, so going there saves the settings.
TEST(Application, GoingIntoTheBackgroundSavesTheSettings) {
  Application::SetPaused(true);
  Preferences::SetInt("level", 3);
  Application::SetPaused(false);
  Preferences::Reload();
  EXPECT_FALSE(Preferences::Has("level")) << "coming back saves nothing";
  Preferences::SetInt("level", 3);
  Application::SetPaused(true);
  EXPECT_TRUE(Application::IsPaused());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
}

// Read as the program starts, before the tests' own start keeps every test away from the user's things.
const bool isolatedFromTheStart = Application::IsIsolated();

TEST(Application, ARunIsTheUsersOwnUntilItIsIsolated) {
  EXPECT_FALSE(isolatedFromTheStart);
  EXPECT_TRUE(Application::IsIsolated());
}

}  // namespace
}  // namespace kelm
