#include "core/Log.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "base/Files.h"
#include "base/LogRepeats.h"
#include "core/ErrorReporter.h"
#include "core/GlobalSettings.h"
#include "core/LogFile.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

using testing::ElementsAre;

class Endpoint {
 public:
  Endpoint() {
    m_address.sin_family = AF_INET;
    m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof m_address;
    EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&m_address), size), 0);
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&m_address), &size);
  }
  ~Endpoint() { close(m_socket); }

  std::string Name() const { return Format("127.0.0.1:{0}", ntohs(m_address.sin_port)); }

  std::string Receive() {
    pollfd waiting{m_socket, POLLIN, 0};
    char buffer[256];
    if (poll(&waiting, 1, 30'000) != 1) return "nothing";
    return std::string(buffer, recv(m_socket, buffer, sizeof buffer, 0));
  }

  // Counts what has come in so far, without waiting.
  int Drain() {
    char buffer[256];
    int count = 0;
    while (recv(m_socket, buffer, sizeof buffer, MSG_DONTWAIT) >= 0) ++count;
    return count;
  }

  // Counts what comes in before a mark that the endpoint sends itself now.
  int CountBeforeMark() {
    sendto(m_socket, "mark", 4, 0, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address);
    int count = 0;
    for (std::string got = Receive(); got != "mark" && got != "nothing"; got = Receive()) ++count;
    return count;
  }

 private:
  int m_socket = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in m_address{};
};

TEST(LogTest, WritesOnlyErrorsAsShippedAndNeverThrows) {
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Log::Warning("silent");
  Log::Assert(true, "silent");
  Log::Error("as it stands {0}");
  Log::Error("row {0:D2}", 7);
  Log::Error("too few {0} {1}", 7);
  GlobalSettings::logLevel = 2;
  Log::Warning("warned");
  Log::Info("silent");
  EXPECT_THAT(lines, ElementsAre("as it stands {0}", "row 07", "too few {0} {1} 7", "warned"));
  EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST(LogTest, CountsARunOfLikeLinesInsteadOfWritingThem) {
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // One line for each element of a hostile list: only the numbers change, and the first few tell enough.
  for (int slot = 0; slot < 4313; ++slot) Log::Error("the slot table lacks slot {0} of group {1}", slot, slot / 8);
  // A pattern of nothing but its arguments leaves the kind to the text, as does a line of no pattern.
  Log::Exception(Fault("no row 7"));
  Log::Exception(Fault("no row 8"));
  Log::Exception(Fault("no row 8"));
  LogError("from below");
  LogError("from below");
  LogError("from below, again");
  FlushLog();
  // Once flushed, a line like the last one comes in full.
  LogError("from below, again");
  FlushLog();
  // Nor is an empty line taken for the rest of a run that the flush ended.
  LogError("");
  FlushLog();
  EXPECT_THAT(lines, ElementsAre("the slot table lacks slot 0 of group 0", "the slot table lacks slot 1 of group 0",
                                 "the slot table lacks slot 2 of group 0", "... and 4,310 more like it",
                                 "Fault: no row 7", "Fault: no row 8", "... and 1 more like it", "from below",
                                 "... and 1 more like it", "from below, again", "from below, again", ""));
  TakeErrors();
}

// A flood of a few errors in turn (one bad frame that two layers each complain of) is counted too, kind by kind. A
// count that does not follow its own line names the line it is like; a kind that has fallen out of the last few is
// written in full again.
TEST(LogTest, ARunOfAFewLinesInTurnIsCounted) {
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (int frame = 0; frame < 1000; ++frame) {
    Log::Error("command:{0} out of range {1}", 65000, 2500);
    Log::Error("handle net pack command:{0} out off range", 65000);
    if (frame % 100 == 0) Log::Error("row {0} is missing", frame);
  }
  LogError("the gate is shut");
  LogError("the door is shut");
  Log::Error("command:{0} out of range {1}", 65000, 2500);
  FlushLog();
  const std::string a = "command:65000 out of range 2500";
  const std::string b = "handle net pack command:65000 out off range";
  const auto countOf = [](int count, const std::string& line) {
    return Format("... and {0} more like \"{1}\"", count, line);
  };
  EXPECT_THAT(lines, ElementsAre(a, b, "row 0 is missing", countOf(100, a), countOf(100, b), "row 100 is missing",
                                 countOf(100, a), countOf(100, b), "row 200 is missing", "... and 7 more like it",
                                 countOf(799, a), countOf(799, b), "the gate is shut", "the door is shut", a));
  for (const std::string& line : lines) EXPECT_EQ(IsRepeatCount(line), line.starts_with("...")) << line;

  // Information that a developer asked for tells a story line by line: only a line like the one just before is counted.
  lines.clear();
  GlobalSettings::logLevel = 3;
  for (int time = 0; time < 3; ++time) {
    Log::Info("the gate {0} opens", 7);
    Log::Info("the gate {0} shuts", 7);
    Log::Info("the gate {0} shuts", 7);
  }
  FlushLog();
  const std::string opens = "the gate 7 opens";
  const std::string shuts = "the gate 7 shuts";
  const std::string counted = "... and 1 more like it";
  EXPECT_THAT(lines, ElementsAre(opens, shuts, counted, opens, shuts, counted, opens, shuts, counted));
  EXPECT_FALSE(IsRepeatCount("... and 3 more like \""));
  EXPECT_FALSE(IsRepeatCount("... and many more like it"));
  EXPECT_FALSE(IsRepeatCount("... and  more like it")) << "a count names its number";
  EXPECT_FALSE(IsRepeatCount("... and 12")) << "and what there is more of";
  TakeErrors();
}

// A run counted by its own thread still ends, with its count, when another thread writes a line; and a pattern made
// at run time is known by its words, not by where it lies.
TEST(LogTest, ARunEndsAtAnotherThreadsLineAndAMadePatternIsKnownByItsWords) {
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (int slot = 0; slot < 10; ++slot) Log::Error("slot {0} is shut", slot);
  Log::Error("bolt {0} is shut", 0);
  // A pattern in memory that may be written is compared by its words too.
  static char bell[] = "bell {0} rang";
  for (int time = 0; time < 4; ++time) Log::Error(bell, time);
  std::memcpy(bell, "horn", 4);
  Log::Error(bell, 4);
  std::thread([] { Log::Error("another thread's line {0}", 1); }).join();
  Log::Error("slot {0} is shut", 10);
  std::string pattern = "door {0} is shut";
  for (int door = 0; door < 5; ++door) Log::Error(pattern, door);
  pattern.replace(0, 4, "gate");
  Log::Error(pattern, 5);
  // Cut short where it lies, a pattern is another kind, though its words begin alike.
  std::string barred = "hatch {0} is shut and barred";
  for (int hatch = 0; hatch < 5; ++hatch) Log::Error(barred, hatch);
  barred.resize(barred.find(" and"));
  Log::Error(barred, 5);
  FlushLog();
  EXPECT_THAT(lines, ElementsAre("slot 0 is shut", "slot 1 is shut", "slot 2 is shut", "... and 7 more like it",
                                 "bolt 0 is shut", "bell 0 rang", "bell 1 rang", "bell 2 rang",
                                 "... and 1 more like it", "horn 4 rang", "another thread's line 1", "slot 10 is shut",
                                 "door 0 is shut", "door 1 is shut", "door 2 is shut", "... and 2 more like it",
                                 "gate 5 is shut", "hatch 0 is shut and barred", "hatch 1 is shut and barred",
                                 "hatch 2 is shut and barred", "... and 2 more like it", "hatch 5 is shut"));
  TakeErrors();
}

// A run is of one level: the same pattern at another level is a line of another kind, and a line of a level that is
// not written is not counted either.
TEST(LogTest, ARunHoldsOnlyWrittenLinesOfItsLevel) {
  static constexpr std::string_view kStuck = "gate {0} is stuck";
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  GlobalSettings::logLevel = 2;
  for (int gate = 0; gate < 5; ++gate) Log::Warning(kStuck, gate);
  GlobalSettings::logLevel = 1;
  for (int gate = 5; gate < 9; ++gate) Log::Warning(kStuck, gate);
  GlobalSettings::logLevel = 2;
  Log::Warning(kStuck, 9);
  Log::Error(kStuck, 10);
  Log::Error(kStuck, 11);
  FlushLog();
  EXPECT_THAT(lines, ElementsAre("gate 0 is stuck", "gate 1 is stuck", "gate 2 is stuck", "... and 3 more like it",
                                 "gate 10 is stuck", "gate 11 is stuck"));
  TakeErrors();
}

// A pattern is a kind of line as soon as one letter stands outside its braces, from the first of the alphabet to the
// last in either case; a pattern of nothing but its arguments and signs leaves the kind to each line's text, also when
// the arguments' formats have letters.
TEST(LogTest, APatternWithALetterOfItsOwnIsAKind) {
  for (const std::string_view pattern :
       {"a {0}{1}", "z {0}{1}", "A {0}{1}", "Z {0}{1}", "{0}: {1}", "{0:D2}: {1:N0}"}) {
    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (int i = 0; i < 5; ++i) Log::Error(pattern, i, i);
    FlushLog();
    const bool kind = pattern.front() != '{';
    EXPECT_EQ(lines.size(), kind ? 4u : 5u) << pattern;
    EXPECT_EQ(lines.back(), kind ? "... and 2 more like it" : Format(pattern, 4, 4)) << pattern;
    TakeErrors();
  }
}

// What the standard error gets while `work` runs.
template <class Work>
std::string StandardErrorOf(Work&& work) {
  const auto path = ScratchFolder() / "stderr.txt";
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  FILE* file = std::fopen(path.c_str(), "w");
  dup2(fileno(file), STDERR_FILENO);
  work();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(file);
  return Files::ReadText(path);
}

// The log is printed on the standard error as it is written, the count of a run included.
TEST(LogTest, PrintsEachLineOnTheStandardError) {
  const std::string printed = StandardErrorOf([] {
    for (int i = 0; i < 5; ++i) Log::Error("seat {0} is gone", i);
    FlushLog();
  });
  TakeErrors();
  EXPECT_EQ(printed,
            "error: seat 0 is gone\nerror: seat 1 is gone\nerror: seat 2 is gone\nerror: ... and 2 more like it\n");
}

// A sink that complains while it is given a line is not given its own complaint, which the standard error still gets.
TEST(LogTest, ASinksOwnComplaintGoesToTheStandardErrorOnly) {
  std::vector<std::string> heard;
  const LogSink sink([&](LogLevel, std::string_view line) {
    heard.emplace_back(line);
    Log::Error("the sink could not keep {0}", line);
  });
  const std::string printed = StandardErrorOf([] {
    Log::Error("gate {0} is shut", 1);
    FlushLog();
  });
  EXPECT_THAT(heard, ElementsAre("gate 1 is shut"));
  EXPECT_EQ(printed, "error: gate 1 is shut\nerror: the sink could not keep gate 1 is shut\n");
  TakeErrors();
}

// Another thread that goes on with the run of this one adds to its count: no line of either is lost.
// Once a run is under way, the thread that writes it counts its next like lines without the log's lock, so that a
// flood costs a comparison a line; a line of another level is not taken for the run.
TEST(LogTest, ARunUnderWayIsCountedWithoutTheLock) {
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  static constexpr std::string_view kShut = "door {0} is shut";
  for (int door = 0; door < 5; ++door) Log::Error(kShut, door);
  EXPECT_TRUE(CountLogRepeatQuickly(LogLevel::Error, kShut));
  EXPECT_FALSE(CountLogRepeatQuickly(LogLevel::Warning, kShut));
  FlushLog();
  EXPECT_THAT(lines, ElementsAre("door 0 is shut", "door 1 is shut", "door 2 is shut", "... and 3 more like it"));
  TakeErrors();
}

TEST(LogTest, TwoThreadsCountIntoOneRun) {
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  const auto shut = [](int slot) { Log::Error("slot {0} is shut", slot); };
  for (int slot = 0; slot < 10; ++slot) shut(slot);
  std::thread([&] {
    for (int slot = 10; slot < 20; ++slot) shut(slot);
  }).join();
  shut(20);
  FlushLog();
  EXPECT_THAT(lines, ElementsAre("slot 0 is shut", "slot 1 is shut", "slot 2 is shut", "... and 18 more like it"));
  TakeErrors();
}

TEST(ErrorReporterTest, SendsEachNewErrorOnceInAscii) {
  Endpoint endpoint;
  const ErrorReporter reporter(endpoint.Name());
  Log::Error("数据 wrong");
  Log::Error("数据 wrong");
  WriteLog(LogLevel::Warning, "no report");
  GlobalSettings::LoginAccount = "ada";
  LogError("from below");
  // Only the count itself is no new error, not a line that happens to begin or end as it does.
  LogError("... and the gate is shut");
  LogError("two more like it");

  EXPECT_EQ(endpoint.Receive(), "127.0.0.1: ?? wrong");
  EXPECT_EQ(endpoint.Receive(), "ada: from below");
  EXPECT_EQ(endpoint.Receive(), "ada: ... and the gate is shut");
  EXPECT_EQ(endpoint.Receive(), "ada: two more like it");
  EXPECT_THROW(ErrorReporter("no port"), Fault);
  TakeErrors();
}

TEST(ErrorReporterTest, KeepsNoSocketOnceGoneNorOneThatCouldNotConnect) {
  const auto open = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  const Endpoint endpoint;
  const auto before = open();
  {
    const ErrorReporter reporter(endpoint.Name());
  }
  EXPECT_EQ(open(), before);
  // A broadcast address takes no connection from a socket that has not asked for broadcasts.
  EXPECT_THROW(ErrorReporter("255.255.255.255:9"), Fault);
  EXPECT_EQ(open(), before);
}

// An error that carries a changing number is new every time: only the first ten thousand go out.
TEST(ErrorReporterTest, StopsAfterTenThousandDifferentErrors) {
  Endpoint endpoint;
  const ErrorReporter reporter(endpoint.Name());
  int received = 0;
  for (int row = 0; row <= 10'000; ++row) {
    WriteLog(LogLevel::Error, fmt::format("no row {}", row));
    received += endpoint.Drain();
  }
  received += endpoint.CountBeforeMark();
  EXPECT_EQ(received, 10'000);
  TakeErrors();
}

TEST(LogFileTest, KeepsTheLinesOfThisRunOnly) {
  const auto path = ScratchFolder() / "kelm.log";
  Files::WriteAtomically(path, "error: of the run before\n");
  {
    const LogFile file(path.string());
    Log::Error("no row {0}", 7);
    Log::Info("not written as shipped");
  }
  Log::Error("after the file has closed");
  EXPECT_EQ(Files::ReadText(path), "error: no row 7\n");

  const LogFile nowhere((ScratchFolder() / "missing" / "kelm.log").string());
  EXPECT_TRUE(Logged("the log cannot be kept"));
  TakeErrors();
}

TEST(LogFileTest, StaysWithinItsCapKeepingOneOlderFile) {
  const std::string path = (ScratchFolder() / "kelm.log").string();
  const std::string older = LogFile::OlderFile(path);
  Files::WriteAtomically(older, "error: of the run before\n");
  constexpr uint64_t kCap = 4096;
  {
    const LogFile file(path, kCap);
    EXPECT_FALSE(std::filesystem::exists(older));
    // Lines of their own kinds, so that none is held back as a repeat.
    for (int i = 0; i < 2000; ++i) {
      LogError("place {} is taken", i);
      LogError("group {} is full", i);
    }
    // Ends in a run of like lines, whose count the file gets as it closes.
    for (int i = 0; i < 50; ++i) Log::Error("slot {0} is empty", i);
  }
  TakeErrors();
  const std::string last = Files::ReadText(path);
  const std::string before = Files::ReadText(older);
  EXPECT_LE(last.size(), kCap);
  EXPECT_LE(before.size(), kCap);
  EXPECT_GT(before.size(), kCap - 64) << "the older file was cut before it was full";
  EXPECT_THAT(last, testing::EndsWith("error: group 1999 is full\nerror: slot 0 is empty\nerror: slot 1 is empty\n"
                                      "error: slot 2 is empty\nerror: ... and 47 more like it\n"));
  EXPECT_THAT(before, testing::StartsWith("error: place "));
  EXPECT_THAT(before, testing::Not(testing::HasSubstr("run before")));
}

TEST(LogFileTest, AFileFillsUpToItsCapAndALongerLineStillGoesIn) {
  const std::string path = (ScratchFolder() / "kelm.log").string();
  // 13 and 14 bytes: to the byte, or a first line that alone is over the cap.
  for (const auto& [cap, lines, kept] :
       {std::tuple{27, 2, "error: first\nerror: second\n"}, std::tuple{10, 1, "error: first\n"}}) {
    {
      const LogFile file(path, cap);
      Log::Error("first");
      if (lines > 1) Log::Error("second");
    }
    TakeErrors();
    EXPECT_EQ(Files::ReadText(path), kept) << cap;
    EXPECT_FALSE(std::filesystem::exists(LogFile::OlderFile(path))) << cap;
  }
}

}  // namespace
}  // namespace kelm
