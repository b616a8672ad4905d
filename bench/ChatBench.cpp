// What one received message costs while the chat window shows its channel, by how many lines the channel holds: the
// manager files it, and the shown list takes the channel's lines again.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "protocol/Chat.h"
#include "sandbox/server/SandboxWorld.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

GCChatMsgRsp Line(int number) {
  GCChatMsgRsp reply;
  reply.set_chatType(CHAT_TYPE::CHAT_TYPE_WORLD);
  reply.set_ret(0);
  reply.chatContent().Emplace().set_describes("180,40.A line of the world channel, number " + std::to_string(number));
  reply.mutable_fromPlayerInfo().set_playerId(500001);
  reply.mutable_fromPlayerInfo().set_playerName("Ada Brook");
  return reply;
}

void ReceiveShown(benchmark::State& state) {
  BenchClient& client = BenchClient::Get();
  SandboxWorld::Of(client.server).Clear();
  client.server.Settle();
  ChatMgr& chat = ChatMgr::Inst();
  chat.Reset();
  const int lines = static_cast<int>(state.range(0));
  for (int i = 0; i < lines; ++i) chat.UpdateChatLibrary(Line(i));
  chat.mainType = ChannelType::World;
  UIMgr::Inst().Open(WinID::Chat);
  client.Await("the chat window", [&] { return UIMgr::Inst().GetWinShow(WinID::Chat); });
  RunFrames(30);
  int number = lines;
  for (auto _ : state) {
    chat.UpdateChatLibrary(Line(number++));
    // The channel holds the same number of lines throughout.
    const Ptr<ChatLibrary> world = chat.WorldLibrary();
    if (world->GetItemCount() > lines) world->mList.RemoveAt(0);
    RunFrames();
  }
  UIMgr::Inst().Close(WinID::Chat);
  RunFrames(5);
}
BENCHMARK(ReceiveShown)->Name("Chat/ReceiveShown")->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
