// Plays the interface as a person would: through the real input, seeing only what is on the screen. Every action runs
// the frames that it takes, and fails the test if it cannot be done.
//
//   player.Open(WinID::Package).Tap("Sort");
//   EXPECT_THAT(player.Alert(), HasSubstr("too soon"));
//
// A thing is named by its whole text, by its node's name, or by the end of its node's path ("Grid/item0").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Key.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

class Button;
class OffScreen;
class Texture;

class TestPlayer {
 public:
  TestPlayer();
  ~TestPlayer();

  // These two ask UIMgr, as a feature would.
  TestPlayer& Open(WinID id, const Ptr<IWinParam>& param = nullptr);
  TestPlayer& Close(WinID id);
  // Waits until no window is loading or moving. The actions do that before and after.
  TestPlayer& Settle();

  // What is covered, clipped or unclickable cannot be tapped.
  // A tap of its own: on a button that spends, it comes after the time of a double tap.
  TestPlayer& Tap(std::string_view what);
  TestPlayer& Tap(const Ref<Node>& node);
  // Two taps, the second at once after the first.
  TestPlayer& DoubleTap(std::string_view what);
  TestPlayer& Hold(std::string_view what, float seconds);
  // Places and distances are in interface units, from the centre of the screen, with y up.
  TestPlayer& TapAt(Vec2 place);
  TestPlayer& Drag(std::string_view what, Vec2 distance);
  // Taps the field, and types over what it holds.
  TestPlayer& Type(std::string_view field, std::string_view text);
  TestPlayer& Press(Key key);

  bool CanTap(std::string_view what);
  // The shown parts of a window under which a press would go to `behind` instead: a button of another window, or the
  // world's.
  std::vector<std::string> PartsPassingTo(WinID id, const Ref<Button>& behind);
  // The first shown node of that name, or nothing.
  Ref<Node> Find(std::string_view what);
  bool Shows(WinID id);
  template <class T>
  Ref<T> Window(WinID id) {
    Settle();
    return UIMgr::Inst().GetWin<T>(id);
  }

  // The shown texts, without their colour tags; a rich text is one. Use with Contains(...) or IsSupersetOf({...}).
  std::vector<std::string> Texts();
  std::vector<std::string> Texts(WinID id);
  // Whether any of them has this in it.
  bool Sees(std::string_view text);
  // Those that reach beyond the edge of the screen.
  std::vector<std::string> CutTexts();
  // Pairs of a window's shown texts whose boxes overlap, each as "first | second".
  std::vector<std::string> OverlappingTexts(WinID id);
  // The same over the texts of every shown window.
  std::vector<std::string> OverlappingTexts();
  // The parts of a window drawn beyond the edge of the screen, by path. A backdrop that spans the screen along the
  // side it passes is not one.
  std::vector<std::string> PartsPastTheScreen(WinID id);
  // The shown lists of a window, by path, that hold no items or show no cell.
  std::vector<std::string> EmptyLists(WinID id);
  // The text of the dialog or, with none, of the floating message. Empty if neither is shown.
  std::string Alert();

  // Also saved as build/shots/<name>.png.
  Ptr<Texture> Shot(std::string_view name);

 private:
  std::optional<Vec2> Reach(std::string_view what);

  std::unique_ptr<OffScreen> m_screen;
};

}  // namespace kelm
