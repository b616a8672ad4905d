/*
 * Checks the parts under the connection one by one: the packing of a frame's header, the buffer
 * that bytes gather in, the module of each command, how many packets a frame may handle, the text
 * forms of addresses and the gates that hold back repeated sends. Most of the tests are tables of
 * input and expected result at the edges of a range. Only the gates need the simulated engine,
 * because they open with time or with an answer.
 */
#include "engine/scene/Clock.h"
#include "net/NetX.h"
#include "net/transport/IPConvert.h"
#include "net/transport/IPv6SupportMidleware.h"
#include "net/transport/IpAddress.h"
#include "net/transport/NetBuffer.h"
#include "net/transport/NetCmdModuleMap.h"
#include "net/transport/NetHandleLinked.h"
#include "net/transport/NetPack.h"
#include "tests/support/EngineTest.h"

namespace kelm {
namespace {

TEST(NetPack, ItsFieldsLeaveOneAnotherAlone) {
  NetPack header;
  header.SetCompress();
  header.SetModule(52);
  header.SetCmd(0xFFFF);
  // The compress flag is the top bit, the module (52 is 0x34) starts at bit 16 and the command
  // fills the low 16 bits. A command of all ones shows that nothing spills into the module.
  EXPECT_EQ(header.cmdAndFlag, 0x8034'FFFFu);
  EXPECT_EQ(header.GetModule(), 52);
  header.ClearCompress();
  EXPECT_EQ(header.cmdAndFlag, 0x0034'FFFFu);
}

// A frame's length counts its header, and a frame of the largest length is still a frame.
TEST(NetPack, ALengthIsValidFromTheHeaderToTheLargestFrame) {
  const std::pair<uint32_t, bool> cases[] = {{NetPack::kSize - 1, false},
                                             {NetPack::kSize, true},
                                             {MAX_NET_PACK_LENGTH, true},
                                             {MAX_NET_PACK_LENGTH + 1, false}};
  for (const auto& [length, valid] : cases) {
    NetPack header;
    header.SetLength(length);
    EXPECT_EQ(header.HasValidLength(), valid) << length;
  }
}

TEST(NetPack, ModuleIdsAtTheEdgesOfTheirRanges) {
  // Pairs of command and module, taken on both sides of a boundary: 215 is still in module 2 while
  // 216 is back in module 1, the module that 0, 10 and 2951 get as well.
  const std::pair<int, int> cases[] = {{0, 1},     {9, 3},     {10, 1},    {215, 2},   {216, 1},   {769, 34}, {770, 17},
                                       {1120, 22}, {1121, 26}, {1500, 29}, {1501, 31}, {2950, 52}, {2951, 1}};
  for (const auto& [command, module] : cases) {
    EXPECT_EQ(static_cast<int>(NetCmdModuleMap::ToModuleId(static_cast<ClientToServerCmd>(command))), module)
        << command;
  }
}

TEST(NetBuffer, GrowsWhenNearlyFullAndSurvivesMisuse) {
  NetBuffer buffer;
  // The size is chosen for the threshold: after three bytes 128 are free and Resize leaves the
  // buffer alone, after the fourth only 127 are free and it doubles to 262.
  buffer.Init(131);
  buffer.Write("abc");
  buffer.Resize();
  EXPECT_EQ(buffer.GetSize(), 131);
  buffer.Write("d");
  buffer.Resize();
  EXPECT_EQ(buffer.GetSize(), 262);

  buffer.Read(5);
  EXPECT_TRUE(Logged("read so longer 5 than remain 4"));
  // Of 262 bytes four are in use, so 258 are free and a claim of 259 is one too many.
  buffer.Write(259);
  EXPECT_TRUE(Logged("write too much longer 259 than space 258"));
  // One never given a size cannot grow by doubling, and says so.
  NetBuffer unsized;
  unsized.Resize();
  EXPECT_TRUE(Logged("realloc length 0 short than m_nSize 0"));
  // Neither refused call above moved anything: "abcd" less the one byte read here is "bcd".
  buffer.Read(1);
  EXPECT_EQ(std::as_const(buffer).GetBuffer(), "bcd");
}

TEST(NetBudget, GrowsWithTheBacklog) {
  EXPECT_EQ(NetHandleLinked::Budget(1.0f / 60, 1023), 3);
  EXPECT_EQ(NetHandleLinked::Budget(1.0f / 60, 2048), 6);
  // With no time given the budget is still 1, so even a large backlog goes on shrinking.
  EXPECT_EQ(NetHandleLinked::Budget(0, 50'000), 1);
}

TEST(NetAddress, KeysAndTheRewriteForAnIpv6OnlyNetwork) {
  const std::pair<const char*, const char*> keys[] = {
      {"::1", "00000000000000000000000000000001"},
      {"fe80::1:2", "fe800000000000000000000000010002"},
      {"2001:DB8::", "20010DB8000000000000000000000000"},
      {"1:2:3:4:5:6:7:8", "00010002000300040005000600070008"},
      {"::ffff:1.2.3.4", "00000000000000000000ffff01020304"},
      {"1:2:3:4:5:6:255.0.0.9", "000100020003000400050006ff000009"},
      {"host", ""},
  };
  for (const auto& [address, key] : keys) EXPECT_EQ(IPConvert::buildKey(address), key);

  EXPECT_EQ(IPv6SupportMidleware::GetIPv6("10.0.0.1", true), "10.0.0.1");
  // The flag says whether the address can be used as it is. If not, the four numbers are written
  // in hex after ffff: 10.0 gives 0a00 and 0.1 gives 0001.
  EXPECT_EQ(IPv6SupportMidleware::GetIPv6("10.0.0.1", false), "0000:0000:0000:0000:0000:ffff:0a00:0001");
  EXPECT_EQ(IPv6SupportMidleware::GetIPv6("::1", false), "::1");
  EXPECT_EQ(IPConvert::ToIpv6("::FFFF:1.2.3.4"), "");
}

// An address as written parses to its family; the rewrite for an IPv6-only network must parse too.
TEST(NetAddress, AWrittenAddressParsesToItsFamily) {
  struct Case {
    const char* text;
    std::optional<std::pair<bool, const char*>> parsed;  // IPv6, and as printed
  };
  // The third row is what GetIPv6 wrote above; it parses as IPv6 and prints in its short form with
  // a dotted tail.
  const Case cases[] = {
      {"10.0.0.1", {{false, "10.0.0.1"}}},
      {"::1", {{true, "::1"}}},
      {"0000:0000:0000:0000:0000:ffff:0a00:0001", {{true, "::ffff:10.0.0.1"}}},
      {"1.2.3", std::nullopt},
      {"host", std::nullopt},
      {"1::2::3", std::nullopt},
  };
  for (const auto& [text, parsed] : cases) {
    const std::optional<IpAddress> address = IpAddress::Parse(text);
    ASSERT_EQ(address.has_value(), parsed.has_value()) << text;
    if (!address) continue;
    EXPECT_EQ(address->isV6, parsed->first) << text;
    EXPECT_EQ(address->ToString(), parsed->second) << text;
  }
}

// A name resolves to all its addresses but an IPv6 one that holds only on its own link.
TEST(NetAddress, ANameResolvesToItsAddressesLessTheLinkLocalOnes) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"127.0.0.1", {"127.0.0.1"}},
      {"::1", {"::1"}},
      {"2001:db8::7", {"2001:db8::7"}},
      {"fe80::1", {}},
  };
  for (const auto& [name, expected] : cases) {
    std::vector<std::string> found;
    for (const IpAddress& address : IpAddress::Resolve(name)) found.push_back(address.ToString());
    EXPECT_EQ(found, expected) << name;
  }
}

// Whether the network has IPv4 is judged from the device's own addresses, which the loopback would always pass.
TEST(NetAddress, TheDevicesOwnAddressesLeaveOutTheLoopback) {
  // A machine with no network may yield an empty list, and the test then passes without checking
  // anything.
  for (const IpAddress& address : IpAddress::OfThisDevice()) {
    EXPECT_FALSE(address.ToString().starts_with("127.")) << address.ToString();
    EXPECT_NE(address.ToString(), "::1");
  }
}

TEST(NetGates, OpenWithRealTimeOrWithTheAnswer) {
  SimulateEngine();
  // Game time stands still from here on, so a gate that opens later must be counting real time.
  Clock::SetTimeScale(0);
  const auto ungated = ClientToServerCmd::CLIENT_TO_LOGIC_PACKAGE_USE;
  for (const auto command : {NetX::c_rocker_move, NetX::c_mapchange, ungated}) NetX::send(command);
  EXPECT_TRUE(NetX::canSend(ungated));

  // The gate for c_rocker_move is still shut after five frames and open after the sixth.
  RunFrames(5);
  EXPECT_FALSE(NetX::canSend(NetX::c_rocker_move));
  RunFrames(1);
  EXPECT_TRUE(NetX::canSend(NetX::c_rocker_move));

  // Time alone does not open this gate, not even five seconds; it takes the answer that send_cb
  // reports.
  RunSeconds(5);
  EXPECT_FALSE(NetX::canSend(NetX::c_mapchange));
  NetX::send_cb(NetX::c_mapchange);
  EXPECT_TRUE(NetX::canSend(NetX::c_mapchange));
}

}  // namespace
}  // namespace kelm
