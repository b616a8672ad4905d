// The sandbox program's log, kept in a file: within the client's bounds, whatever a stranger makes it write.
#include "sandbox/server/SandboxLog.h"

#include <unistd.h>

#include <cstdio>

#include "base/Files.h"
#include "net/transport/Encryption.h"
#include "net/transport/IpAddress.h"
#include "net/transport/NetPack.h"
#include "net/transport/Socket.h"
#include "tests/support/NetTest.h"

namespace kelm {
namespace {

// A frame head that claims more than a frame may hold, which the sandbox logs, with the figure, as it cuts the line.
void ClaimTooMuch(const SandboxServer& server, uint32_t length) {
  Socket line = Socket::BeginConnect(*IpAddress::Parse(SandboxServer::kHost),
                                     server.Port(NetConnectType::NET_CONNECT_LOGIN_SERVER));
  if (!RunUntil([&] { return line.IsWritable(); }) || !line.FinishConnect()) Fail("cannot connect");
  NetPack header;
  header.SetCmd(1);
  header.SetLength(length);
  std::string frame;
  header.AppendTo(frame);
  Encryption::encryption(frame);
  line.Send(frame);
  RunFrames(2);
}

// What the standard output or error is given while it lives.
class Captured {
 public:
  explicit Captured(std::FILE* stream)
      : m_stream(stream), m_number(fileno(stream)), m_file(std::tmpfile()), m_saved(dup(m_number)) {
    std::fflush(m_stream);
    dup2(fileno(m_file), m_number);
  }
  ~Captured() {
    Restore();
    std::fclose(m_file);
  }
  // What has reached the descriptor: a line still in the stream's buffer is not there, as a reader of a pipe would
  // not see it either.
  std::string Text() {
    std::string text;
    std::rewind(m_file);
    for (int c; (c = std::fgetc(m_file)) != EOF;) text += static_cast<char>(c);
    Restore();
    return text;
  }

 private:
  void Restore() {
    if (m_saved < 0) return;
    std::fflush(m_stream);
    dup2(m_saved, m_number);
    close(m_saved);
    m_saved = -1;
  }
  std::FILE* m_stream;
  int m_number;
  std::FILE* m_file;
  int m_saved;
};

TEST_F(NetTest, TheSandboxsLogFileKeepsWithinItsBoundWithOneOlderFile) {
  const std::string path = (ScratchFolder() / "sandbox.log").string();
  const std::string older = LogFile::OlderFile(path);
  Files::WriteAtomically(older, "error: of the run before\n");
  constexpr uint64_t kBound = 2048;
  constexpr int kClaims = 120;  // some 6 KB of lines, each of its own kind
  Captured standardError(stderr);
  Captured standardOutput(stdout);
  {
    const SandboxLog log(path, kBound);
    log.Say("Listening on the test's ports");
    for (int claim = 0; claim < kClaims; ++claim) ClaimTooMuch(server, MAX_NET_PACK_LENGTH + 1 + claim);
  }
  const std::string printed = standardError.Text();
  EXPECT_THAT(standardOutput.Text(), testing::HasSubstr("Listening on the test's ports\n"));
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), kClaims);
  EXPECT_THAT(errors.back(), testing::HasSubstr(std::to_string(MAX_NET_PACK_LENGTH + kClaims)));

  const std::string last = Files::ReadText(path);
  const std::string before = Files::ReadText(older);
  EXPECT_LE(last.size(), kBound);
  EXPECT_LE(before.size(), kBound);
  EXPECT_GT(before.size(), kBound - 100) << "the older file was begun before it was full";
  EXPECT_THAT(last, testing::EndsWith("error: " + errors.back() + "\n"));
  EXPECT_THAT(before, testing::Not(testing::HasSubstr("run before")));
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));
  EXPECT_THAT(printed, testing::Not(testing::HasSubstr("claims to be")));
}

// Without a file, the standard error has the lines, and the lines of the start are on the standard output alone. The
// lines held back as repeats are counted there at the end, as in a file.
TEST_F(NetTest, WithoutAFileTheSandboxsLogIsTheStandardError) {
  Captured standardError(stderr);
  Captured standardOutput(stdout);
  {
    const SandboxLog log("");
    log.Say("Listening on the test's ports");
    for (int claim = 0; claim < 3; ++claim) ClaimTooMuch(server, MAX_NET_PACK_LENGTH + 1);
  }
  // Read before the test's own look at the errors, which tells the counts too.
  const std::string printed = standardError.Text();
  EXPECT_THAT(standardOutput.Text(), testing::HasSubstr("Listening on the test's ports\n"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("claims to be")));
  EXPECT_THAT(printed, testing::HasSubstr("claims to be"));
  EXPECT_THAT(printed, testing::HasSubstr("... and 2 more like it\n"));
  EXPECT_THAT(printed, testing::Not(testing::HasSubstr("Listening")));
}

}  // namespace
}  // namespace kelm
