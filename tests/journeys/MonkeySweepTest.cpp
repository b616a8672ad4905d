// Sweep.Monkey/<seed> lets a player who knows nothing tap, drag, type and press keys at random in the world: he taps
// the main screen's entries and whatever else shows, presses the shortcut keys, speaks to the NPCs about, and types
// hostile text (long, emoji, markup, control characters, right-to-left) into whichever text field shows. Meanwhile the
// server moves the role between maps, the line now and then drops, and the player logs out and in again. Nothing may
// log an error, every loss of the line must end back in the world, by itself or through the login screen, and over a
// long play the resident size must stay flat.
//
// KELM_MONKEY_MINUTES=n plays n simulated minutes per seed (CI plays a short while); KELM_MONKEY_SEEDS=7,11 adds
// those seeds to the four that always play. A play of twenty minutes or more checks that, after the first ten
// minutes, the resident size grows by no more than a tenth; each play prints it at each tenth of its time.
#include <cstdlib>
#include <random>
#include <regex>
#include <set>
#include <span>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/settings/ShortKey.h"
#include "login/LogicProcessor.h"
#include "login/LoginMgr.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Resident.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Property.h"
#include "world/actors/enumSceneSpriteType.h"
#include "world/scene/routing/MapFindCross.h"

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
// A long play's resident size may grow by this much after its first ten minutes. It swings by a few per cent with
// the map that is loaded when it is measured, so growth is judged between the means of three measures at each end.
constexpr double kResidentGrowth = 1.1;
constexpr float kSettledSeconds = 600;
constexpr size_t kMeasuresAtEachEnd = 3;

double MeanOf(std::span<const double> measures) {
  double sum = 0;
  for (const double measure : measures) sum += measure;
  return sum / static_cast<double>(measures.size());
}

// What a player may type into a field that takes text.
const std::string kHostileTexts[] = {
    std::string(3000, 'w'),
    "The quick brown fox jumps over the lazy dog. " + std::string(400, '.'),
    "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD "
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 \xE2\x9D\xA4\xEF\xB8\x8F",
    "[ff0000]red[-] [b]bold[/b] [url=http://x/]link[/url] <color=#fff>x</color> {0} {1:N0} %s %n \\ [",
    "tab\tline\nreturn\rbell\a nul-less \x01\x02\x1b[31m\x7f end",
    "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x80\xAE"
    "reversed\xE2\x80\xAC mixed 123",
    "",
    " ",
};

float PlaySeconds() {
  const char* minutes = std::getenv("KELM_MONKEY_MINUTES");
  return minutes ? std::max(1, std::atoi(minutes)) * 60.0f : kShortPlay;
}

class MonkeySweep : public InWorld {
 public:
  explicit MonkeySweep(uint32_t seed) : m_random(seed) {}

  void TestBody() override {
    const double start = Clock::GameTime();
    const double end = start + PlaySeconds();
    std::vector<double> resident;  // at each tenth of the play
    std::vector<double> settled;   // at the tenths after the first ten minutes
    for (int step = 0; Clock::GameTime() < end; ++step) {
      SCOPED_TRACE(Format("step {0}", step));
      Act();
      if (!IsInWorld()) ComeBack();
      ClaimErrors();
      for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
        if (UIMgr::Inst().GetWinShow(static_cast<WinID>(id))) m_windowsSeen.insert(id);
      }
      const double played = Clock::GameTime() - start;
      // Measured at the tenths, not at every step: a map that loads holds more for a moment.
      if (played >= PlaySeconds() * static_cast<double>(resident.size() + 1) / 10) {
        resident.push_back(ResidentMegabytes());
        if (played >= kSettledSeconds) settled.push_back(resident.back());
      }
    }
    if (PlaySeconds() >= 2 * kSettledSeconds && settled.size() >= 2 * kMeasuresAtEachEnd) {
      const std::span<const double> all(settled);
      const double first = MeanOf(all.first(kMeasuresAtEachEnd));
      const double last = MeanOf(all.last(kMeasuresAtEachEnd));
      EXPECT_LE(last, first * kResidentGrowth) << "the resident size grows from " << first << " MB after ten minutes";
    }
    std::string figures;
    for (const double megabytes : resident) figures += ToText(megabytes, "F0") + " ";
    std::printf(
        "played %.0f simulated minutes: %zu windows seen, %d texts typed into %zu fields, %d walks to NPCs, "
        "%d logins again; resident MB at each tenth: %s\n",
        PlaySeconds() / 60, m_windowsSeen.size(), m_typed, m_fields.size(), m_walks, m_logins, figures.c_str());
  }

 private:
  int Roll(int sides) { return static_cast<int>(m_random() % sides); }

  Vec2 AnyPoint() {
    const glm::ivec2 size = Screen::Size();
    return {float(Roll(size.x)), float(Roll(size.y))};
  }

  void Act() {
    const int roll = Roll(200);
    if (roll < 50) return TapAButton();
    if (roll < 60) return TapAnEntry();
    if (roll < 90) return TapAt(AnyPoint());
    if (roll < 110) return DragAcross(AnyPoint(), AnyPoint());
    if (roll < 135) return player.Press(kKeys[Roll(std::size(kKeys))]), void();
    if (roll < 145) return PressAShortcut();
    if (roll < 155) return TypeIntoAField();
    if (roll < 160) return TypeText(Format("{0}", m_random()));
    if (roll < 165) return SpeakToAnNpc();
    if (roll < 171) return Travel();
    if (roll < 175) return Cut();
    if (roll < 177) return LogOutAndIn();
    LetTimePass(0.1f + Roll(10) / 10.0f);
  }

  // The entries of the main screen open the features' windows.
  void TapAnEntry() {
    const Ref<IWin> main = UIMgr::Inst().GetWin<IWin>(WinID::Main);
    if (!main || !main->GetNode()->IsActiveInHierarchy()) return TapAButton();
    List<Ref<Button>> entries;
    for (const Ref<Button>& button : main->GetNode()->GetComponentsInChildren<Button>()) {
      if (button->GetNode()->IsActiveInHierarchy() && button->GetComponent<BoxCollider>()) entries.Add(button);
    }
    if (!entries.IsEmpty()) Tap(entries[Roll(entries.Count())]);
  }

  // Whatever keys the settings bind to an action, as the player has left them.
  void PressAShortcut() {
    const List<enumShortKey>& actions = ShortKey::init();
    const List<int>& keys = ShortKey::get(actions[Roll(actions.Count())]);
    if (!keys.IsEmpty()) player.Press(static_cast<Key>(keys[Roll(keys.Count())]));
  }

  // A field that shows is tapped and given a text that no form expects; now and then it is sent with Return.
  void TypeIntoAField() {
    List<Ref<TextInput>> fields;
    for (const Ref<Node>& root : Scene::AllRoots()) {
      for (const Ref<TextInput>& field : root->GetComponentsInChildren<TextInput>()) {
        if (field->GetNode()->IsActiveInHierarchy()) fields.Add(field);
      }
    }
    if (fields.IsEmpty()) return TypeText(kHostileTexts[Roll(std::size(kHostileTexts))]);
    const Ref<TextInput> field = fields[Roll(fields.Count())];
    m_fields.insert(field->GetNode()->Path());
    ++m_typed;
    field->SetFocus(true);
    RunFrames();
    TypeText(kHostileTexts[Roll(std::size(kHostileTexts))]);
    if (Roll(3) == 0) player.Press(Key::Return);
  }

  // As the map's list of people sends him: he walks towards one of the NPCs about, and speaks if he gets there.
  void SpeakToAnNpc() {
    const List<Ref<Actor>> npcs = ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC);
    if (npcs.IsEmpty()) return;
    const Ref<Actor> npc = npcs[Roll(npcs.Count())];
    if (!npc || !npc->GetProperty()) return;
    if (MapFindCross::Inst().StartNpc(npc->GetProperty()->configId, 0, 0)) ++m_walks;
    LetTimePass(1.0f + Roll(5));
  }

  void LogOutAndIn() {
    ++m_logins;
    LoginMgr::Inst().ReGoToLoginScene(true);
    Await("the login screen after logging out", IsAtLoginScene);
    m_map = kTown;
    EnterWorld();
    ForgetRequests();
  }

  // The test server keeps every request for a test to look at; this one looks at none, and over a long play they
  // would be counted against the client.
  void ForgetRequests() { server.ForgetRequests(); }

  // Random places seldom hit a button, so half the taps aim at one of those shown, wherever it is.
  void TapAButton() {
    List<Ref<Button>> buttons;
    for (const Ref<Node>& root : Scene::AllRoots()) {
      for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
        if (button->GetNode()->IsActiveInHierarchy() && button->GetComponent<BoxCollider>()) buttons.Add(button);
      }
    }
    if (buttons.IsEmpty()) return TapAt(AnyPoint());
    Tap(buttons[Roll(buttons.Count())]);
  }

  void Tap(const Ref<Button>& button) {
    const Node& node = *button->GetNode();
    TapAt(InterfaceRoot::GetCamera()->WorldToScreenPoint(node.ToWorld(button->GetComponent<BoxCollider>()->center)));
  }

  void Travel() {
    SandboxWorld& world = SandboxWorld::Of(server);
    m_map = m_map == kTown ? kField : kTown;
    world.Transfer(m_map, m_map == kTown ? kTownSquare : kClearing);
    Await("the map after a transfer", IsInWorld);
    ForgetRequests();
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
    if (IsInWorld()) return ForgetRequests();
    Await("the login screen", IsAtLoginScene);
    m_map = kTown;
    EnterWorld();
    ForgetRequests();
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
  // What the play reached, for its report.
  std::set<int> m_windowsSeen;
  std::set<std::string> m_fields;
  int m_typed = 0;
  int m_walks = 0;
  int m_logins = 0;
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
