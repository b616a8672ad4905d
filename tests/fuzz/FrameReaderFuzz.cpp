/*
 * Sends the input through a real socket pair to the network reader in pieces, then polls on while
 * a whole frame is still buffered. A poll that neither consumes that frame nor closes the session
 * would repeat without end, so a stuck reader shows up as a hang.
 */
#include <sys/socket.h>

#include <cstdlib>

#include "net/GameNetWork.h"
#include "net/transport/Encryption.h"
#include "net/transport/NetPack.h"
#include "net/transport/NetSession.h"
#include "protocol/World.h"
#include "tests/fuzz/FuzzTarget.h"

namespace kelm {
namespace {

GameNetWork& Dispatcher() {
  GameNetWork& net = GameNetWork::Inst();
  // The dispatcher is shared by the whole process, so its handler is registered once, on the first
  // input.
  static const bool ready = [&] {
    net.Handlers().Init(static_cast<int>(ServerToClientCmd::LOGIC_TO_CLIENT_PROTOCOL_COUNT));
    return net.Handlers().RegistNetPackHandle(
        CreaturesCreateData::kReply, [](std::string_view body, NetSession&) { Decode<CreaturesCreateData>(body); });
  }();
  if (!ready) std::abort();
  return net;
}

// The size test comes first because the length is read out of the header.
bool StartsWithAFrame(std::string_view bytes) {
  return bytes.size() >= NetPack::kSize && NetPack::ReadFrom(bytes).GetLength() <= bytes.size();
}

// The first byte says in what pieces the rest arrives. Every poll must consume a frame, wait for more, or close.
FUZZ_TARGET(FrameReader) {
  int ends[2];
  if (input.empty() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) != 0) return;
  Socket server(ends[0]);
  NetModule module;
  NetHandleLinked reader(module, Dispatcher());
  EventData data;
  data.m_session = New<NetSession>(Socket(ends[1]), &data);
  const NetSession& session = *data.m_session;

  // A first byte of 0 gives pieces of 1 byte, 3 gives 10 and 255 gives 65026.
  const size_t piece = 1 + static_cast<uint8_t>(input[0]) * static_cast<uint8_t>(input[0]);
  std::string stream(input.substr(1));
  Encryption::encryption(stream);
  for (std::string_view rest = stream; !rest.empty() && session.IsWorking();) {
    // Only what Send reports as taken leaves the rest; the read after it makes room for more.
    rest.remove_prefix(server.Send(rest.substr(0, piece)));
    reader.Readable(data);
  }
  while (session.IsWorking() && StartsWithAFrame(session.GetRecvData())) reader.Readable(data);
}

}  // namespace
}  // namespace kelm
