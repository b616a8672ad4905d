#include "tests/support/WindowSweep.h"

#include "base/Format.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <set>

namespace kelm {
namespace {

// Long enough for a fade-in, and for the replies to what a window asks when it opens.
constexpr float kLookSeconds = 0.6f;

Dict<WinID, WindowSweep::Factory>& Factories() {
  static Dict<WinID, WindowSweep::Factory> factories;
  return factories;
}

bool BelongsToLoginScene(WinID id) { return id == WinID::UILogin || id == WinID::LoginTerm; }

// The window whose sweep Make is making, which its factory cannot pass on.
WinID making = WinID::MAX;

// The marks laid over a map (a route's dots, other players, a war's buildings) are layers that hold only what the map
// shown has: on the town's map most of them have nothing to mark.
bool IsLayerOfAMap(const std::string& path) { return path.find("/OneMapUI/ZoomView/View/") != std::string::npos; }

// The lists that a window shows with nothing in them, or with items but no cell in sight.
std::vector<std::string> EmptyLists(TestPlayer& player, WinID id) {
  std::vector<std::string> empty = player.EmptyLists(id);
  std::erase_if(empty, IsLayerOfAMap);
  return empty;
}

}  // namespace

bool WindowSweep::Register(WinID id, Factory factory) {
  Factories().Add(id, factory);
  return true;
}

WindowSweep* WindowSweep::Make(WinID id) {
  making = id;
  const Factory factory = Factories().GetOr(id);
  return factory ? factory() : new WindowSweep;
}

WindowSweep::WindowSweep() : WindowSweep(making) {}

WindowSweep::WindowSweep(WinID id)
    : LoggingIn(BelongsToLoginScene(id) ? LoginScene::Shown : LoginScene::Skipped), m_id(id) {}

void WindowSweep::OpenWindow() {
  const Ptr<IWinParam> param = Prepare();
  if (!player.Shows(m_id)) player.Open(m_id, param);
  RunSeconds(kLookSeconds);
}

// A window that another one hides while it is shown comes back as it was: its lists and texts are still there. Texts
// with digits are left out, since counts and clocks move on meanwhile.
void WindowSweep::ExpectSameUnderAnotherWindow() {
  const WinID over = m_id == WinID::Mail ? WinID::Ranking : WinID::Mail;
  const auto steadyTexts = [&] {
    std::set<std::string> texts;
    for (const std::string& text : player.Texts(m_id)) {
      if (std::ranges::none_of(text, [](char c) { return c >= '0' && c <= '9'; })) texts.insert(text);
    }
    return texts;
  };
  const std::set<std::string> before = steadyTexts();
  player.Open(over);
  RunSeconds(kLookSeconds);
  if (player.Shows(m_id) || !player.Shows(over)) return player.Close(over), void();
  player.Close(over);
  RunSeconds(kLookSeconds);
  if (!player.Shows(m_id)) return;
  const std::set<std::string> after = steadyTexts();
  std::vector<std::string> lost;
  std::ranges::set_difference(before, after, std::back_inserter(lost));
  EXPECT_THAT(lost, testing::IsEmpty()) << "lost while another window hid it";
}

// What a player sees of the window on a screen of this size.
void WindowSweep::Look(int width, int height) {
  const std::string size = Format("{0}x{1}", width, height);
  Screen::Resize(width, height);
  RunFrames(2);
  player.Shot(width == 1280 && height == 720 ? Format("windows/{0}", m_id) : Format("windows/{0}-{1}", m_id, size));
  ExpectWholeOnScreen(size);
}

void WindowSweep::ExpectWholeOnScreen(const std::string& size) {
  if (!textTravels) EXPECT_THAT(player.CutTexts(), testing::IsEmpty()) << "cut by the edge of the screen at " << size;
  EXPECT_THAT(player.OverlappingTexts(m_id), testing::IsEmpty()) << "texts over one another at " << size;
  if (!textTravels) {
    EXPECT_THAT(player.PartsPastTheScreen(m_id), testing::IsEmpty()) << "reaches past the screen at " << size;
  }
  EXPECT_THAT(EmptyLists(player, m_id), testing::IsEmpty()) << "a list shows nothing at " << size;
}

void WindowSweep::TestBody() {
  if (!BelongsToLoginScene(m_id)) EnterWorld();
  server.ForgetRequests();

  OpenWindow();
  ASSERT_TRUE(player.Shows(m_id)) << "it does not open";
  // The common screen, the smallest that the desktop window allows, and a wide phone's.
  for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}, {1680, 720}}) Look(width, height);
  Screen::Resize(1280, 720);
  RunFrames(2);

  ExpectSameUnderAnotherWindow();

  player.Close(m_id);
  ASSERT_TRUE(RunUntil([&] { return !player.Shows(m_id); })) << "it does not close";
  OpenWindow();
  EXPECT_TRUE(player.Shows(m_id)) << "it does not open again";
}

}  // namespace kelm
