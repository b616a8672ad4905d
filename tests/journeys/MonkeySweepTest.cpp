// Sweep.Monkey/<seed> lets a player who knows nothing tap, drag, type and press keys at random in the world, while the
// server moves the role between maps and the line now and then drops. Nothing may log an error, and every loss of
// the line must end back in the world, by itself or through the login screen.
//
// KELM_MONKEY_MINUTES=n plays n simulated minutes per seed (CI plays a short while); KELM_MONKEY_SEEDS=7,11 adds
// those seeds to the four that always play.
#include <cstdlib>
#include <random>
#include <regex>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "ui/framework/InterfaceRoot.h"

namespace kelm {
namespace {

constexpr int kSeeds = 4;
constexpr float kShortPlay = 20;  // simulated seconds
constexpr int kTown = 100001;
constexpr int kField = 100002;
constexpr Vec3 kTownSquare{60, 0, 44};
constexpr Vec3 kClearing{36, 0, 61};
constexpr Key kKeys[] = {KeyOf('w'),  KeyOf('a'), KeyOf('s'), KeyOf('d'), KeyOf('j'), KeyOf('k'),
                         KeyOf('l'),  KeyOf('u'), KeyOf('i'), KeyOf('o'), Key::Space, Key::Escape,
                         Key::Return, Key::Tab,   KeyOf('1'), KeyOf('b'), KeyOf('m'), Key::Backspace};

float PlaySeconds() {
  const char* minutes = std::getenv("KELM_MONKEY_MINUTES");
  return minutes ? std::max(1, std::atoi(minutes)) * 60.0f : kShortPlay;
}

class MonkeySweep : public InWorld {
 public:
  explicit MonkeySweep(uint32_t seed) : m_random(seed) {}

  void TestBody() override {
    const double end = Clock::GameTime() + PlaySeconds();
    for (int step = 0; Clock::GameTime() < end; ++step) {
      SCOPED_TRACE(Format("step {0}", step));
      Act();
      if (!IsInWorld()) ComeBack();
      ClaimErrors();
    }
  }

 private:
  int Roll(int sides) { return static_cast<int>(m_random() % sides); }

  Vec2 AnyPoint() {
    const glm::ivec2 size = Screen::Size();
    return {float(Roll(size.x)), float(Roll(size.y))};
  }

  void Act() {
    const int roll = Roll(100);
    if (roll < 30) return TapAButton();
    if (roll < 50) return TapAt(AnyPoint());
    if (roll < 62) return DragAcross(AnyPoint(), AnyPoint());
    if (roll < 80) return player.Press(kKeys[Roll(std::size(kKeys))]), void();
    if (roll < 85) return TypeText(Format("{0}", m_random()));
    if (roll < 88) return Travel();
    if (roll < 90) return Cut();
    LetTimePass(0.1f + Roll(10) / 10.0f);
  }

  // Random places seldom hit a button, so half the taps aim at one of those shown, wherever it is.
  void TapAButton() {
    List<Ref<Button>> buttons;
    for (const Ref<Node>& root : Scene::AllRoots()) {
      for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
        if (button->GetNode()->IsActiveInHierarchy() && button->GetComponent<BoxCollider>()) buttons.Add(button);
      }
    }
    if (buttons.IsEmpty()) return TapAt(AnyPoint());
    const Ref<Button> button = buttons[Roll(buttons.Count())];
    const Node& node = *button->GetNode();
    TapAt(InterfaceRoot::GetCamera()->WorldToScreenPoint(node.ToWorld(button->GetComponent<BoxCollider>()->center)));
  }

  void Travel() {
    SandboxWorld& world = SandboxWorld::Of(server);
    m_map = m_map == kTown ? kField : kTown;
    world.Transfer(m_map, m_map == kTown ? kTownSquare : kClearing);
    Await("the map after a transfer", IsInWorld);
  }

  // A cut shows at the next send.
  void Cut() {
    m_cut = true;
    server.Peer()->Cut();
    LogicProcessor::Inst().ApplyPingServer();
    LetTimePass(3);
  }

  // After a lost line the client either reconnects by itself or says why and offers the login screen.
  void ComeBack() {
    for (int second = 0; second < 30 && !IsInWorld(); ++second) {
      LetTimePass(1);
      if (player.CanTap("OK")) player.Tap("OK");
      if (player.CanTap("Retry")) player.Tap("Retry");
    }
    if (IsInWorld()) return;
    Await("the login screen", IsAtLoginScene);
    m_map = kTown;
    EnterWorld();
  }

  // What a dropped line makes the client say is expected, and so are the missing templates of two windows of features
  // not built yet that built windows open by themselves: the fame window, from the task window's button, and the
  // interaction menu, from another player's portrait. Anything else is not: what is not built yet stays locked or does
  // nothing.
  void ClaimErrors() {
    const bool cut = std::exchange(m_cut, false);
    for (const std::string& line : TakeErrors()) {
      if (cut && std::regex_search(line, kLossOfLine)) continue;
      if (!std::regex_search(line, kUnbuiltWindow)) ADD_FAILURE() << line;
    }
  }

  const std::regex kLossOfLine{"DisConnect with Server|socket send error|dont Get Player EquipData"};
  const std::regex kUnbuiltWindow{"ui/prefab/(uiglory|chat/uiinteract)", std::regex::icase};

  std::mt19937 m_random;
  int m_map = kTown;
  bool m_cut = false;
};

List<uint32_t> Seeds() {
  List<uint32_t> seeds;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) seeds.Add(seed);
  const char* more = std::getenv("KELM_MONKEY_SEEDS");
  for (const std::string& piece : Split(more ? more : "", ',', EmptyPieces::Drop)) {
    const std::optional<int> seed = ParseInt(piece);
    if (seed && *seed > 0 && !seeds.Contains(static_cast<uint32_t>(*seed))) seeds.Add(static_cast<uint32_t>(*seed));
  }
  return seeds;
}

const bool kRegistered = [] {
  for (const uint32_t seed : Seeds()) {
    testing::RegisterTest("Sweep", Format("Monkey/{0}", seed).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [seed]() -> testing::Test* { return new MonkeySweep(seed); });
  }
  return true;
}();

}  // namespace
}  // namespace kelm
