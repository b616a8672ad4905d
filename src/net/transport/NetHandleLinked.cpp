/*
 * Moves data between connected sockets and the callback. Readable receives once, then
 * HandlePackage cuts the buffer into frames for OnRecv, and what the budget leaves over waits in
 * the session for a later poll. Writeable empties the send queue. Failures and a close by the peer
 * both end in ErrorSession, which removes the record.
 */
#include "net/transport/NetHandleLinked.h"

#include "base/Checked.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "net/transport/NetCallback.h"
#include "net/transport/NetModule.h"
#include "net/transport/NetPack.h"
#include "net/transport/NetSession.h"

namespace kelm {

constexpr int kLeastFramesPerSecond = 150;
constexpr int kBacklogStep = 1024;  // bytes
constexpr int kFramesPerSecondPerStep = 100;

NetHandleLinked::NetHandleLinked(NetModule& module, NetCallback& callback) : m_module(module), m_callback(callback) {}

void NetHandleLinked::Readable(EventData& data) {
  const NetSession::RecvResult result = data.m_session->Recv();
  if (result == NetSession::RecvResult::PeerClosed) {
    ErrorSession(data, SessionCloseFlag::CLOSE_FLAG_PEER_CLOSE);
  } else if (result == NetSession::RecvResult::Failed || !HandlePackage(*data.m_session)) {
    Error(data);
  }
}

void NetHandleLinked::Writeable(EventData& data) {
  NetSession& session = *data.m_session;
  if (!session.Flush()) {
    Error(data);
    return;
  }
  if (!session.IsSendBufferEmpty()) return;
  m_module.ModEvent(data, EVENT_READ);
  // Shutdown could not end the sending side while bytes were queued. Now that they have left,
  // calling it again does so.
  if (!session.IsWorking()) session.Shutdown();
}

void NetHandleLinked::Error(EventData& data) { ErrorSession(data, SessionCloseFlag::CLOSE_FLAG_ERROR); }

int NetHandleLinked::Budget(float frameSeconds, int bufferedBytes) {
  // Only whole steps count. 5000 bytes make 4 steps, so 4 * 100 + 150 = 550 frames a second; at
  // 0.025 seconds that is 13.75, cut to 13, plus 1 gives 14. The 1 keeps frames moving when the
  // frame time is near zero.
  const int perSecond = bufferedBytes / kBacklogStep * kFramesPerSecondPerStep + kLeastFramesPerSecond;
  return TruncateToInt(frameSeconds * perSecond) + 1;
}

bool NetHandleLinked::HandlePackage(NetSession& session) {
  const std::string_view received = session.GetRecvData();
  // For a session that is shut down the rest is empty, so the loop is skipped and everything
  // received is consumed below.
  std::string_view rest = session.IsWorking() ? received : std::string_view();
  int budget = Budget(Clock::DeltaTime(), static_cast<int>(received.size()));

  // Checked anew for each frame, because a handler may close the session or hold the dispatch.
  // After a release `rest` points into freed memory, and IsWorking stops the loop before it is
  // read.
  while (budget > 0 && rest.size() >= NetPack::kSize && session.IsWorking() && !m_callback.IsDispatchHeld()) {
    const NetPack header = NetPack::ReadFrom(rest);
    if (!header.HasValidLength()) {
      Log::Error("recv pack length {0} out of range {1}", header.GetLength(), "MAX_NET_PACK_LENGTH");
      return false;
    }
    // An incomplete frame stays buffered, header included, and is parsed again at the next poll.
    if (rest.size() < header.GetLength()) break;

    const std::string_view body = rest.substr(NetPack::kSize, header.GetLength() - NetPack::kSize);
    rest.remove_prefix(header.GetLength());
    --budget;
    Guarded("dispatch", [&] { m_callback.OnRecv(header, body, session); });
  }

  // A handler may have shut the whole network down.
  if (!session.IsReleased()) session.ReadRecvData(static_cast<int>(received.size() - rest.size()));
  return true;
}

void NetHandleLinked::ErrorSession(EventData& data, SessionCloseFlag flag) {
  // The callback comes first, because DelEvent releases the session and its buffers.
  if (data.m_session->IsWorking()) m_callback.OnClose(*data.m_session, flag);
  m_module.DelEvent(data);
}

}  // namespace kelm
