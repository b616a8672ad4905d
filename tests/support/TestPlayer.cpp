/*
 * Plays the interface as a person would: it finds things by the text they show or by the end of
 * their node path, aims at them and sends presses through the input system. Actions settle first,
 * look for a target that a press really reaches, act, and settle again, so a test need not wait by
 * itself. A target that cannot be reached is a test failure and the action is skipped. The
 * remaining queries read what is shown or report layout faults such as cut, overlapping or empty
 * parts, taking clip areas into account.
 */
#include "tests/support/TestPlayer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/text/TextMesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/Pictures.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/windows/UIAnimation.h"
#include "ui/framework/windows/WindowTable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/richtext/RichText.h"

namespace kelm {
namespace {

// A text as the player reads it, with colour codes removed, and the graphic that draws it.
struct ShownText {
  Ref<Graphic> graphic;
  std::string text;
};

// Removes [RRGGBB], [RRGGBBAA] and [-]; other brackets stay as they are.
std::string WithoutColors(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // The index of the first character after the bracket that is no hex digit. In "[ff0000]Hi[-]"
    // it is 7, where the closing bracket stands, so eight characters go. A text that ends too soon
    // gives npos, which is neither 7 nor 9, so the index is not used.
    const size_t end = text.starts_with('[') ? text.find_first_not_of("0123456789abcdefABCDEF", 1) : 0;
    if (text.starts_with("[-]")) {
      text.remove_prefix(3);
    } else if ((end == 7 || end == 9) && text[end] == ']') {
      text.remove_prefix(end + 1);
    } else {
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

bool IsInterface(const Node& node) { return node.GetLayer() == Layer::kUI || node.GetLayer() == Layer::kUITop; }

// Every label and text mesh below `root`, or anywhere, that has something to read and is not clipped away.
List<ShownText> ShownTexts(const Ref<Node>& root = nullptr) {
  List<ShownText> shown;
  for (const Ref<Graphic>& graphic :
       root ? root->GetComponentsInChildren<Graphic>() : Scene::FindComponents<Graphic>()) {
    std::string text;
    if (const auto label = As<sp2dUILabel>(graphic)) text = label->GetText();
    if (const auto mesh = As<TextMesh>(graphic)) text = mesh->GetText();
    // A graphic that is neither a label nor a text mesh has left the text empty and drops out
    // here.
    if (text.empty() || !graphic->IsShown() || !IsInterface(graphic->OwnNode())) continue;
    // Only the centre is tested, so a text that is half cut still counts while its middle is
    // inside.
    if (!ClipArea::Hides(graphic->OwnNode(), graphic->WorldBounds().center)) shown.Add({graphic, WithoutColors(text)});
  }
  return shown;
}

// A rich text is drawn by several graphics. It is given once and whole, in place of its pieces.
std::vector<std::string> Read(const List<ShownText>& shown) {
  std::vector<std::string> texts;
  Ref<RichText> last;
  for (const auto& [graphic, text] : shown) {
    const Ref<RichText> rich = graphic->GetNode()->GetComponentInParent<RichText>();
    if (!rich) texts.push_back(text);
    // Remembers the last rich text, so that its following pieces add nothing: two pieces of one
    // paragraph and then a label give two entries.
    if (rich && std::exchange(last, rich) != rich) texts.push_back(WithoutColors(rich->GetText()));
  }
  return texts;
}

void CollectNamed(const Ref<Node>& node, std::string_view path, List<Ref<Node>>& found) {
  // An inactive node hides its whole branch, so the walk ends here.
  if (!node->IsActiveSelf()) return;
  // The name is compared first because it is cheap and rules out most nodes before a path is
  // built. The slash demands whole names: "Bag/Close" does not match a node under "OldBag".
  if (IsInterface(*node) && path.ends_with(node->Name()) && node->Path().ends_with(fmt::format("/{}", path))) {
    found.Add(node);
  }
  for (const Ref<Node>& child : node->Children()) CollectNamed(child, path, found);
}

// Texts must match in full. They come before the nodes found by path, and Find relies on that
// order when it takes the first.
List<Ref<Node>> NodesCalled(std::string_view what) {
  List<Ref<Node>> found;
  for (const auto& [graphic, text] : ShownTexts()) {
    if (text == what) found.Add(graphic->GetNode());
  }
  for (const Ref<Node>& root : Scene::AllRoots()) CollectNamed(root, what, found);
  return found;
}

Vec2 OnScreen(Vec3 place) { return InterfaceRoot::GetCamera()->WorldToScreenPoint(place); }

// Where a finger would aim, in screen pixels.
Vec2 AimAt(const Node& node) {
  // The collider comes first because it is what takes the press, and its centre may lie away from
  // the node's pivot.
  if (const auto box = node.GetComponent<BoxCollider>()) return OnScreen(node.ToWorld(box->center));
  if (const auto graphic = node.GetComponent<Graphic>()) {
    const Bounds drawn = graphic->WorldBounds();
    if (drawn.size.x > 0 && drawn.size.y > 0) return OnScreen(drawn.center);
    // A graphic with no picture of its own (a list cell whose backing is a child) is a point at its pivot, which may
    // be the cell's very edge: a finger aims at what the node shows.
    return OnScreen(node.ToWorld(SubtreeBounds(node).center));
  }
  return OnScreen(node.Position());
}

// The button that a press on `node` goes to, provided that it is the node's own or one inside it.
Ref<Button> ButtonOf(const Ref<Node>& node) {
  const Ref<Button> hit = InputManager::ButtonAt(AimAt(*node));
  // A label usually sits inside its button, so the nearest button at or above the node is accepted
  // too. Any other button at that point covers the node.
  return hit && (hit->GetNode()->IsWithin(node) || hit == node->GetComponentInParent<Button>()) ? hit : nullptr;
}

// A title and a button may say the same, and then the button is meant: the smallest hit area wins.
Ref<Node> ReachableNode(std::string_view what) {
  Ref<Node> best;
  float smallest = kInfinity;
  for (const Ref<Node>& node : NodesCalled(what)) {
    const Ref<Button> button = ButtonOf(node);
    if (!button) continue;
    const Vec3 size = button->GetComponent<Collider>()->WorldBounds().size;
    // A title bar of 300 by 40 loses to a button of 100 by 40. Of equal areas the first found
    // stays.
    if (size.x * size.y >= smallest) continue;
    smallest = size.x * size.y;
    best = node;
  }
  return best;
}

// What can be seen of a graphic, in interface units: its box cut by the clip areas around it. Empty where it is cut
// away or drawn fully transparent.
Rect SeenRect(const Graphic& graphic) {
  const Bounds bounds = graphic.WorldBounds();
  if (graphic.Alpha() <= 0.01f) return {};
  Rect seen = Rect::FromMinMax(Vec2(bounds.Min()), Vec2(bounds.Max()));
  for (const ClipArea* area : Roster<ClipArea>::All()) {
    // A clip area cuts only what lies below its own root. Nested areas each take their share, in
    // whatever order they come.
    if (!graphic.OwnNode().IsWithin(area->ClippedRoot())) continue;
    const Bounds cut = area->WorldBounds();
    seen = seen.Intersection(Rect::FromMinMax(Vec2(cut.Min()), Vec2(cut.Max())));
  }
  return seen;
}

// Pairs of these texts whose boxes overlap, each as "first | second".
std::vector<std::string> Overlapping(const List<ShownText>& shown) {
  // The glyphs' quads have a margin, and the lines of one paragraph may touch.
  constexpr float kTolerance = 2;
  struct Seen {
    Rect rect;
    std::string text;
    Ref<RichText> rich;
  };
  List<Seen> seen;
  for (const auto& [graphic, text] : shown) {
    const Rect rect = SeenRect(*graphic);
    // What is no larger than the tolerance in one direction could not overlap by more than that
    // anyway.
    if (rect.width <= kTolerance || rect.height <= kTolerance) continue;
    // A text that a pane of its window lies over is not seen: a press there reaches a nearer pane that is not around
    // it.
    const float depth = graphic->WorldBounds().center.z;
    const Ref<Button> over = InputManager::ButtonAt(OnScreen(Vec3(rect.Center(), depth)));
    // A smaller z is nearer to the viewer. A button around the text is its own backing and does
    // not hide it.
    if (over && !graphic->OwnNode().IsWithin(over->GetNode()) && over->OwnNode().Position().z < depth) continue;
    seen.Add({rect, text, graphic->GetNode()->GetComponentInParent<RichText>()});
  }
  std::vector<std::string> overlapping;
  for (int i = 0; i < seen.Count(); ++i) {
    for (int j = i + 1; j < seen.Count(); ++j) {
      // Pieces of one rich text are laid out together and may touch.
      if (seen[i].rich && seen[i].rich == seen[j].rich) continue;
      const Rect both = seen[i].rect.Intersection(seen[j].rect);
      // The overlap must exceed the tolerance both ways: boxes that share a strip 2 wide pass, a
      // strip 3 wide and 3 high is reported.
      if (both.width > kTolerance && both.height > kTolerance) {
        overlapping.push_back(seen[i].text + " | " + seen[j].text);
      }
    }
  }
  return overlapping;
}

bool AnythingMoves() {
  return Scene::FindComponents<UIAnimation>().Exists([](const Ref<UIAnimation>& motion) { return motion->IsRunning; });
}

}  // namespace

TestPlayer::TestPlayer() = default;

TestPlayer::~TestPlayer() = default;

TestPlayer& TestPlayer::Open(WinID id, const Ptr<IWinParam>& param) {
  UIMgr::Inst().Open(id, param);
  // Frames run before settling, so that a load or motion that begins only on a frame is under way
  // when Settle looks.
  RunFrames();
  return Settle();
}

TestPlayer& TestPlayer::Close(WinID id) {
  UIMgr::Inst().Close(id);
  RunFrames();
  return Settle();
}

// Waits until no window loads and no UIAnimation runs anywhere. Running out of time is recorded as
// a failure, but the test goes on.
TestPlayer& TestPlayer::Settle() {
  EXPECT_TRUE(RunUntil([] { return !UIMgr::Inst().IsLoading() && !AnythingMoves(); })) << "the windows never settle";
  return *this;
}

// Gives the point to press, in screen pixels. On failure it tells a hidden target from a covered
// one and lists the texts on the screen.
std::optional<Vec2> TestPlayer::Reach(std::string_view what) {
  Settle();
  if (const Ref<Node> node = ReachableNode(what)) return AimAt(*node);
  ADD_FAILURE() << '"' << what << (Find(what) ? "\" is covered or takes no presses" : "\" is not shown")
                << ". On the screen: " << testing::PrintToString(Texts());
  return std::nullopt;
}

// A person's taps on a button that spends, or where one closed, lie further apart than a double tap's.
static void WaitOutDoubleTap(Vec2 point) {
  while (InputManager::SwallowsTapAt(point)) RunFrames(1);
}

TestPlayer& TestPlayer::Tap(std::string_view what) {
  if (const auto point = Reach(what)) {
    WaitOutDoubleTap(*point);
    // Qualified because the member TapAt hides the free function, which takes screen pixels and
    // not interface units.
    kelm::TapAt(*point);
  }
  return Settle();
}

TestPlayer& TestPlayer::DoubleTap(std::string_view what) {
  if (const auto point = Reach(what)) {
    // There is no wait between the two, unlike in Tap, so that they fall within the double tap's
    // time.
    kelm::TapAt(*point);
    kelm::TapAt(*point);
  }
  return Settle();
}

TestPlayer& TestPlayer::Tap(const Ref<Node>& node) {
  Settle();
  if (const Ref<Button> button = ButtonOf(node)) {
    const Vec2 point = AimAt(*node);
    WaitOutDoubleTap(point);
    kelm::TapAt(point);
  } else {
    ADD_FAILURE() << node->Path() << " is hidden, is covered or takes no presses";
  }
  return Settle();
}

TestPlayer& TestPlayer::Hold(std::string_view what, float seconds) {
  if (const auto point = Reach(what)) {
    MouseDownAt(*point);
    RunSeconds(seconds);
    ReleaseMouse();
  }
  return Settle();
}

TestPlayer& TestPlayer::TapAt(Vec2 place) {
  Settle();
  kelm::TapAt(OnScreen({place, 0}));
  return Settle();
}

TestPlayer& TestPlayer::Drag(std::string_view what, Vec2 distance) {
  // Only the difference counts, so the place of the origin is taken off again: if a unit is 2
  // pixels and the origin lies at (640, 360), then (100, 0) maps to (840, 360) and the drag is
  // (200, 0).
  if (const auto point = Reach(what)) DragAcross(*point, *point + OnScreen({distance, 0}) - OnScreen(kZero));
  return Settle();
}

TestPlayer& TestPlayer::Type(std::string_view field, std::string_view text) {
  // The tap gives the field its focus, without which there is nothing to type into.
  Tap(field);
  const Ref<TextInput> input = TextInput::Focused();
  EXPECT_TRUE(input) << '"' << field << "\" takes no text";
  if (!input) return *this;
  // What was in the field is replaced, not added to.
  input->SetText("");
  TypeText(text);
  return Settle();
}

TestPlayer& TestPlayer::Press(Key key) {
  Settle();
  Input::PostKeyPress(key);
  RunFrames(2);
  return Settle();
}

bool TestPlayer::CanTap(std::string_view what) {
  Settle();
  return static_cast<bool>(ReachableNode(what));
}

// Lists the visible parts of a window through whose middle a press falls to the button `behind`.
// The window must be open, as it is used without a check.
std::vector<std::string> TestPlayer::PartsPassingTo(WinID id, const Ref<Button>& behind) {
  Settle();
  std::vector<std::string> passing;
  for (const auto& graphic : UIMgr::Inst().GetWin<IWin>(id)->GetNode()->GetComponentsInChildren<Graphic>()) {
    const Vec3 middle = graphic->WorldBounds().center;
    if (!graphic->IsVisible() || ClipArea::Hides(*graphic->GetNode(), middle)) continue;  // what a clip cuts away
    if (InputManager::ButtonAt(OnScreen(middle)) == behind) {
      passing.push_back(graphic->GetNode()->Path());
    }
  }
  return passing;
}

// Being found means being shown, not being reachable by a press; CanTap answers that.
Ref<Node> TestPlayer::Find(std::string_view what) {
  Settle();
  return NodesCalled(what).GetOr(0);
}

bool TestPlayer::Shows(WinID id) {
  const Ref<IWin> window = Window<IWin>(id);
  return window && window->GetNode()->IsActiveInHierarchy();
}

std::vector<std::string> TestPlayer::Texts() {
  Settle();
  return Read(ShownTexts());
}

std::vector<std::string> TestPlayer::Texts(WinID id) {
  return Shows(id) ? Read(ShownTexts(Window<IWin>(id)->GetNode())) : std::vector<std::string>();
}

bool TestPlayer::Sees(std::string_view text) {
  // The text must lie within one entry; words split over two labels are not found together.
  return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> TestPlayer::CutTexts() {
  Settle();
  constexpr float kTolerance = 3;  // The glyphs' quads have a margin.
  const Vec2 limit = InterfaceCamera::ScreenExtents().Max() + kTolerance;
  std::vector<std::string> cut;
  for (const auto& [graphic, text] : ShownTexts()) {
    // What a clip area cuts away is not drawn, also beyond the screen.
    const Rect seen = SeenRect(*graphic);
    // The farthest reach from the origin either way, so one comparison covers all four edges; this
    // rests on extents that are symmetric about the origin. With a limit of 643, a text that
    // reaches -650 is cut.
    const Vec2 reach = glm::max(glm::abs(seen.Min()), glm::abs(seen.Max()));
    if (seen.width > 0 && seen.height > 0 && (reach.x > limit.x || reach.y > limit.y)) cut.push_back(text);
  }
  return cut;
}

std::vector<std::string> TestPlayer::OverlappingTexts(WinID id) {
  return Shows(id) ? Overlapping(ShownTexts(Window<IWin>(id)->GetNode())) : std::vector<std::string>();
}

std::vector<std::string> TestPlayer::OverlappingTexts() {
  List<ShownText> shown;
  for (const WindowTable::Entry& window : WindowTable::All()) {
    // The texts of all shown windows go into one list, so a text of one window over that of
    // another is found as well.
    if (Shows(window.id)) shown.AddAll(ShownTexts(Window<IWin>(window.id)->GetNode()));
  }
  return Overlapping(shown);
}

std::vector<std::string> TestPlayer::PartsPastTheScreen(WinID id) {
  if (!Shows(id)) return {};
  constexpr float kTolerance = 3;
  const Rect screen = InterfaceCamera::ScreenExtents();
  std::vector<std::string> past;
  for (const Ref<Graphic>& graphic : Window<IWin>(id)->GetNode()->GetComponentsInChildren<Graphic>()) {
    // A panel's soft shadow may fall beyond the edge.
    if (!graphic->IsShown() || !IsInterface(graphic->OwnNode()) || graphic->OwnNode().Name() == "Shadow") continue;
    const Rect rect = SeenRect(*graphic);
    if (rect.width <= 0 || rect.height <= 0) continue;
    // A part that reaches both edges is a backdrop and may go beyond them. On a screen from -640
    // to 640, one from -700 to 700 passes, while a panel from 500 to 660 is reported.
    const bool spansX = rect.x <= screen.x + kTolerance && rect.Max().x >= screen.Max().x - kTolerance;
    const bool spansY = rect.y <= screen.y + kTolerance && rect.Max().y >= screen.Max().y - kTolerance;
    // What lies wholly beyond the edge is kept out of sight on purpose, like a cell that only measures.
    if (!rect.Overlaps(screen)) continue;
    const bool pastX = rect.x < screen.x - kTolerance || rect.Max().x > screen.Max().x + kTolerance;
    const bool pastY = rect.y < screen.y - kTolerance || rect.Max().y > screen.Max().y + kTolerance;
    if ((pastX && !spansX) || (pastY && !spansY)) past.push_back(graphic->GetNode()->Path());
  }
  return past;
}

// Reports lists without items, marked as such, and lists that have items but no cell to be seen.
std::vector<std::string> TestPlayer::EmptyLists(WinID id) {
  if (!Shows(id)) return {};
  std::vector<std::string> empty;
  for (const Ref<ItemContainer>& list : Window<IWin>(id)->GetNode()->GetComponentsInChildren<ItemContainer>()) {
    if (!list->IsShown()) continue;
    if (list->m_ItemDatas.IsEmpty()) {
      empty.push_back(list->GetNode()->Path() + " (no items)");
      continue;
    }
    // A cell counts only if some graphic in it is shown and not clipped away; an active but blank
    // cell does not.
    const bool showsACell = list->GetNode()->GetComponentsInChildren<BaseItem>().Exists([](const Ref<BaseItem>& cell) {
      return cell->IsShown() &&
             cell->GetNode()->GetComponentsInChildren<Graphic>().Exists([](const Ref<Graphic>& part) {
               const Rect seen = SeenRect(*part);
               return part->IsShown() && seen.width > 0 && seen.height > 0;
             });
    });
    if (!showsACell) empty.push_back(list->GetNode()->Path());
  }
  return empty;
}

std::string TestPlayer::Alert() {
  if (Shows(WinID::Alert)) {
    for (const auto& [graphic, text] : ShownTexts(Window<IWin>(WinID::Alert)->GetNode())) {
      // The whole message is taken from the rich text, since the graphic at hand may be just a
      // piece of it.
      if (const auto rich = graphic->GetNode()->GetComponentInParent<RichText>()) return WithoutColors(rich->GetText());
      if (graphic->GetNode()->Name() == "contentObj") return text;
    }
  }
  // Without an alert text, the first text of the message window is given, or an empty string if
  // there is none.
  const std::vector<std::string> message = Texts(WinID::Msg);
  return message.empty() ? "" : message.front();
}

Ptr<Texture> TestPlayer::Shot(std::string_view name) {
  // Made on the first shot if the test has no graphics yet, and kept for the later ones. It takes
  // the screen's present size, so the layout stays as it was.
  if (!Screen::HasGraphics()) m_screen = std::make_unique<OffScreen>(Screen::Width(), Screen::Height());
  Settle();
  return Photograph(name);
}

}  // namespace kelm
