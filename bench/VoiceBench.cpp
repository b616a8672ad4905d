// Chat/IdleVoiceFrame/cellsN: a frame of the main screen while its voice button is idle, with N voice bubbles shown.
// The idle button tells every listener of the chat's voice notices each frame, so the bubbles must make that cheap.
#include <benchmark/benchmark.h>

#include "bench/BenchClient.h"
#include "features/chat/ChatItem.h"
#include "features/chat/voice/VoiceItemUI.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Resources.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"

namespace kelm {
namespace {

void IdleVoiceFrame(benchmark::State& state, int cells) {
  SandboxWorld::Of(BenchClient::Get().server).Clear();
  RunSeconds(2);
  const Ref<Node> main = UIMgr::Inst().GetWin(WinID::Main)->GetNode();
  const Ref<Node> shelf = Node::Create("VoiceBubbles", main);
  for (int i = 0; i < cells; ++i) {
    const Ref<Node> bubble = As<Node>(LoadAndWait("UI/Prefab/Chat/VoiceBubble"));
    bubble->SetParent(shelf);
    bubble->SetLocalPosition({-400 + static_cast<float>(i % 8) * 100, 200 - static_cast<float>(i / 8) * 50, 0});
    const auto item = New<ChatItem>();
    item->isVoice = true;
    item->duration = 1 + i % 30;
    item->requestID = 1000 + static_cast<uint64_t>(i);
    bubble->GetComponent<VoiceItemUI>()->BindData(item);
  }
  RunFrames(3);
  for (auto _ : state) RunFrames();
  shelf->Destroy();
  RunFrames();
}
BENCHMARK_CAPTURE(IdleVoiceFrame, cells4, 4)->Name("Chat/IdleVoiceFrame/cells4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleVoiceFrame, cells40, 40)->Name("Chat/IdleVoiceFrame/cells40")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelm
