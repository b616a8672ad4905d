#include "core/Log.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "base/Files.h"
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

TEST(ErrorReporterTest, SendsEachNewErrorOnceInAscii) {
  Endpoint endpoint;
  const ErrorReporter reporter(endpoint.Name());
  Log::Error("数据 wrong");
  Log::Error("数据 wrong");
  WriteLog(LogLevel::Warning, "no report");
  GlobalSettings::LoginAccount = "ada";
  LogError("from below");

  EXPECT_EQ(endpoint.Receive(), "127.0.0.1: ?? wrong");
  EXPECT_EQ(endpoint.Receive(), "ada: from below");
  EXPECT_THROW(ErrorReporter("no port"), Fault);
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

}  // namespace
}  // namespace kelm
