/*
 * Feeds reply frames to the client's network layer cut up, run together, at their size limit and
 * damaged. One handler decodes each notice and adds its text to a shared list, which the steps
 * compare with what they sent. All steps use the same connection, so each must empty the list and
 * undo its faults before the next. The last check shows that the connection outlived them all.
 */
#include <random>

#include "net/transport/NetSession.h"
#include "protocol/Login.h"
#include "tests/support/NetTest.h"

namespace kelm {
namespace {

using testing::ElementsAreArray;

// Its one text can be of any length.
using Notice = QavoStartPlayNotice;

// A reply stream, in every shape that TCP may give it, arrives whole and in order.
class WireJourney : public NetTest {
 public:
  void TestBody() override {
    // The text is recorded before "boom" fails the handler, so that text is heard although its
    // handling ends in an error.
    net.Handlers().RegistNetPackHandle(Notice::kReply, [this](std::string_view body, NetSession&) {
      heard.push_back(Decode<Notice>(body).notice());
      if (heard.back() == "boom") Fail("the handler tripped");
    });
    SandboxPeer& line = Connect();
    CutAtEveryByte(line);
    OneByteAtATime(line);
    RunTogether(line);
    AtTheLimit(line);
    BadFramesCostOnlyThemselves(line);
    EXPECT_TRUE(net.CanSendToLogic());
  }

 private:
  static std::string Frame(const std::string& text) {
    Notice notice;
    notice.set_notice(text);
    return SandboxPeer::MakeFrame(Notice::kReply, notice.Encode());
  }

  // The generator keeps its default seed, so each run gets the same text, with characters from the
  // space to 'y'. Such varied text hardly compresses, which AtTheLimit needs to fill a frame
  // exactly.
  static std::string Noise(size_t size) {
    std::mt19937 random;
    std::string text(size, ' ');
    for (char& letter : text) letter = static_cast<char>(' ' + random() % 90);
    return text;
  }

  // Builds the header by hand, so that the block can be flagged as compressed without being valid.
  // The length counts the header as well as the block.
  static std::string FlaggedCompressed(std::string_view block) {
    NetPack header;
    header.SetCmd(static_cast<uint16_t>(Notice::kReply));
    header.SetCompress();
    header.SetLength(NetPack::kSize + block.size());
    std::string frame;
    header.AppendTo(frame);
    return frame.append(block);
  }

  // Lets the traffic settle, then hands over the texts and leaves the list empty for the next
  // check.
  std::vector<std::string> Heard() {
    server.Settle();
    return std::exchange(heard, {});
  }

  void CutAtEveryByte(SandboxPeer& line) {
    // The middle frame must be compressed, so that some cuts fall inside a compressed body.
    ASSERT_TRUE(NetPack::ReadFrom(Frame(texts[1])).IsCompressed());
    const std::string stream = Frame(texts[0]) + Frame(texts[1]) + Frame(texts[2]);
    for (size_t cut = 1; cut < stream.size(); ++cut) {
      line.SendRaw(stream.substr(0, cut));
      RunFrames(2);
      // Each comparison adds one for a frame that is complete before the cut. "first" makes 15
      // bytes, so a cut at 14 expects nothing and a cut at 15 expects one text. The third frame is
      // never complete here, as the cut stays short of the stream's end.
      ASSERT_EQ(heard.size(), (cut >= Frame(texts[0]).size()) + (cut >= stream.size() - Frame(texts[2]).size()));
      line.SendRaw(stream.substr(cut));
      ASSERT_THAT(Heard(), ElementsAreArray(texts)) << "cut at " << cut;
    }
  }

  void OneByteAtATime(SandboxPeer& line) {
    line.faults.bytesPerPump = 1;
    for (const std::string& text : texts) line.SendRaw(Frame(text));
    EXPECT_THAT(Heard(), ElementsAreArray(texts));
    // The next step counts frames per poll, which the slow line would spoil.
    line.faults = {};
  }

  // 200 frames of 13 bytes. At 30 polls a second: 12 a poll above 2 KiB of backlog, 9 above 1 KiB, then 5 or 6.
  void RunTogether(SandboxPeer& line) {
    std::vector<std::string> burst;
    for (int i = 100; i < 300; ++i) line.SendRaw(Frame(burst.emplace_back(std::to_string(i))));
    RunFrames();
    EXPECT_EQ(heard.size(), 12u);
    RunFrames(4);
    // The first four polls find 2,600, 2,444, 2,288 and 2,132 bytes waiting and take 12 frames
    // each. The fifth finds 1,976, which is under 2 KiB, and takes 9, so 57 in all.
    EXPECT_EQ(heard.size(), 4 * 12 + 9u);
    EXPECT_EQ(Heard(), burst);
  }

  void AtTheLimit(SandboxPeer& line) {
    // In the protobuf format this is one tag byte and a three-byte length, which holds for texts
    // of 16,384 to 2,097,151 bytes.
    constexpr size_t kFieldOverhead = 4;
    const std::string fillsAFrame = Noise(MAX_NET_PACK_LENGTH - NetPack::kSize - kFieldOverhead);
    // This text fills the limit only once unpacked, since a run of one letter travels compressed.
    const std::string fillsTheDecompressor(MAX_NET_PACK_LENGTH - kFieldOverhead, 'z');
    ASSERT_EQ(Frame(fillsAFrame).size(), size_t{MAX_NET_PACK_LENGTH});

    const std::vector<std::string> large = {fillsAFrame, fillsAFrame, "small", fillsTheDecompressor, fillsAFrame};
    for (const std::string& text : large) line.SendRaw(Frame(text));
    EXPECT_TRUE(Heard() == large);
  }

  void BadFramesCostOnlyThemselves(SandboxPeer& line) {
    // The explicit lengths keep the zero bytes, at which a plain C string would end.
    std::string tooBig("\0z", 2);
    for (int i = 0; i < 200; ++i) tooBig.append("\xe0\xff\0", 3);  // 264 more of the last byte

    const std::pair<std::string, const char*> cases[] = {
        {Frame("boom"), "command:1901 Error:the handler tripped"},
        {SandboxPeer::MakeFrame(Notice::kReply, "\x0a\x09short"), "truncated value"},
        {SandboxPeer::MakeFrame(Notice::kReply, std::string(40'000, '\x7b')), "malformed unknown field"},
        {SandboxPeer::MakeFrame(ServerToClientCmd::CENTER_TO_CLIENT_PAY_OPEN, ""), "command:28 out off range"},
        {FlaggedCompressed(tooBig), "command:1901 decompress error"},
        {FlaggedCompressed(""), "command:1901 decompress error"},
    };
    for (const auto& [frame, error] : cases) {
      // Both frames go out in one piece, so "next" is heard only if the reader skips exactly the
      // bad frame's bytes.
      line.SendRaw(frame + Frame("next"));
      EXPECT_THAT(Heard(), testing::Contains("next")) << error;
      EXPECT_TRUE(Logged(error));
    }
  }

  const std::vector<std::string> texts = {"first", std::string(600, 'x'), ""};
  std::vector<std::string> heard;
};

// Calling the body directly bypasses GoogleTest's SetUp and TearDown for this object, so its
// preparation has to come from constructors.
TEST(Journey, Wire) { WireJourney().TestBody(); }

}  // namespace
}  // namespace kelm
