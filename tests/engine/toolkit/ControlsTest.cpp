// The controls, written as short elements and worked through the real input.

#include <cmath>

#include "base/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/controls/PressTween.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/ShortElements.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class Controls : public EngineTest {
 protected:
  Controls() {
    MountSandboxAssets();
    Node::Create("camera")->AddComponent<InterfaceCamera>();
  }

  void Show(const std::string& elements) {
    root = InstantiateElements("<node>" + elements + "</node>", definitions);
    RunFrames();
  }

  template <class T>
  Ref<T> Get(std::string_view name) const {
    return root->FindInTree(name)->GetComponent<T>();
  }
  Vec2 At(std::string_view name, Vec2 offset = {0, 0}) const { return ScreenPointOf(*root->FindInTree(name), offset); }

  void Watch(const std::string& name) {
    const Ref<Button> button = Get<Button>(name);
    button->down += {button, [=, this] { events += name + ".down "; }};
    button->up += {button, [=, this] { events += name + ".up "; }};
    button->clicked += {button, [=, this] { events += name + ".click "; }};
    button->released += {button, [=, this] { events += name + ".release "; }};
  }
  std::string TakeEvents() { return std::exchange(events, {}); }

  static void Strike(Key key) {
    Input::PostKeyPress(key);
    RunFrames(2);
  }
  static void StrikeWithControl(char key) {
    Input::Post(KeyEvent{Key::LeftControl, true});
    Strike(KeyOf(key));
    Input::Post(KeyEvent{Key::LeftControl, false});
    RunFrames();
  }

  std::string definitions;
  Ref<Node> root;
  std::string events;
};

// Stands for a window whose template binds a button's handlers.
class TemplateHandlers : public Component {
 public:
  std::string heard;

 private:
  void OnPress() { heard += "press "; }
  void OnClick() { heard += "click "; }
  void OnRelease() { heard += "release "; }
  void OnChange() { heard += "change "; }
  void OnSubmit() { heard += "submit "; }
};
COMPONENT(TemplateHandlers, Component, HANDLERS(OnPress, OnClick, OnRelease, OnChange, OnSubmit));

TEST_F(Controls, APressClicksOnlyIfItEndsOnTheButton) {
  Show("<button id='a'/>");
  Watch("a");
  TapAt(At("a", {69, 0}));
  EXPECT_EQ(TakeEvents(), "a.down a.up a.click a.release ");
  DragAcross(At("a"), At("a", {200, 0}));
  EXPECT_EQ(TakeEvents(), "a.down a.up a.release ");

  MouseDownAt(At("a"));
  RunFrames(3);
  EXPECT_LT(root->Child(0)->LocalScale().x, 1);
  root->SetActive(false);
  EXPECT_EQ(TakeEvents(), "a.down a.up a.release ");
  EXPECT_EQ(root->Child(0)->LocalScale(), kOne);
  root->SetActive(true);
  ReleaseMouse();
  EXPECT_EQ(TakeEvents(), "");
}

// A pressed button shrinks a little from the size it rests at, at once or over the tween's time, and grows back to
// that size once let go.
TEST_F(Controls, APressedButtonShrinksFromItsRestingSizeAndGrowsBack) {
  Show("<button id='a'/>");
  const Ref<Node> node = root->Child(0);
  const auto tween = node->GetComponent<PressTween>();
  node->SetLocalScale({2, 3, 1});
  MouseDownAt(At("a"));
  RunFrames();
  EXPECT_GT(node->LocalScale().x, 2 * tween->pressedScale) << "still on its way";
  RunSeconds(tween->seconds);
  EXPECT_EQ(node->LocalScale(), Vec3(2 * tween->pressedScale, 3 * tween->pressedScale, 1));
  ReleaseMouse();
  RunSeconds(tween->seconds * 2);
  EXPECT_EQ(node->LocalScale(), Vec3(2, 3, 1));

  tween->seconds = 0;
  MouseDownAt(At("a"));
  RunFrames();
  EXPECT_EQ(node->LocalScale().x, 2 * tween->pressedScale) << "a tween of no time is there at once";
  ReleaseMouse();
  RunFrames();
  EXPECT_EQ(node->LocalScale().x, 2);

  tween->pressedScale = 1;
  MouseDownAt(At("a"));
  RunFrames();
  EXPECT_EQ(node->LocalScale(), Vec3(2, 3, 1)) << "one that does not shrink stays as it is";
  ReleaseMouse();
}

// A hand that slips off the button's edge by up to six pixels from where it pressed still clicks; a longer slip does
// not.
TEST_F(Controls, APressThatSlipsOffTheEdgeBySixPixelsStillClicks) {
  Show("<button id='a' size='100 40'/>");
  Watch("a");
  const Vec2 start{std::floor(At("a", {50, 0}).x) - 1, std::floor(At("a").y)};
  DragAcross(start, start + Vec2{6, 0});
  EXPECT_EQ(TakeEvents(), "a.down a.up a.click a.release ");
  RunSeconds(1);  // The button grows back to its size.
  DragAcross(start, start + Vec2{7, 0});
  EXPECT_EQ(TakeEvents(), "a.down a.up a.release ");
}

// A button hidden under the finger lets go of it, but no one chose to: the template's release acts on nothing.
TEST_F(Controls, TheTemplatesReleaseHearsOnlyAButtonLetGoInSight) {
  Show("<button id='a'/>");
  const Ref<Button> button = Get<Button>("a");
  const auto handlers = root->AddComponent<TemplateHandlers>();
  button->press = Handler::Find(handlers, "OnPress");
  button->click = Handler::Find(handlers, "OnClick");
  button->release = Handler::Find(handlers, "OnRelease");
  TapAt(At("a"));
  DragAcross(At("a"), At("a", {200, 0}));
  EXPECT_EQ(std::exchange(handlers->heard, {}), "press click release press release ");

  MouseDownAt(At("a"));
  RunFrames(2);
  button->GetNode()->SetActive(false);
  EXPECT_FALSE(button->IsHeld());
  ReleaseMouse();
  EXPECT_EQ(handlers->heard, "press ");
}

TEST_F(Controls, LosingTheFocusEndsAPressWithoutAClick) {
  Show("<button id='a'/>");
  Watch("a");
  MouseDownAt(At("a"));
  Input::Post(ReleaseAllEvent{});
  Application::SetFocus(false);
  RunFrames(2);
  EXPECT_EQ(TakeEvents(), "a.down a.up a.release ");

  Application::SetFocus(true);
  TapAt(At("a"));
  EXPECT_EQ(TakeEvents(), "a.down a.up a.click a.release ");
}

TEST_F(Controls, AListenerMayDestroyItsButton) {
  for (const auto signal : {&Button::down, &Button::up, &Button::clicked, &Button::released}) {
    Show("<scroll><toggle id='a'/></scroll>");
    (*Get<Button>("a")).*signal += {root, [this] { root->Destroy(); }};
    RunSeconds(1);  // each round's tap is a tap of its own, not the second of a double tap on the last
    TapAt(At("a"));
    EXPECT_FALSE(root);
  }
}

TEST_F(Controls, TheNearestVisibleButtonTakesThePress) {
  Show("<hit id='back' size='600'/> <clip size='100'><hit id='cut' size='300'/></clip> <hit id='front' size='20'/>");
  Get<BoxCollider>("back")->size.z = 10;
  EXPECT_EQ(InputManager::ButtonAt(At("front")), Get<Button>("front"));
  EXPECT_EQ(InputManager::ButtonAt(At("cut", {70, 0})), Get<Button>("back"));
  Get<Button>("front")->SetClickable(false);
  EXPECT_EQ(InputManager::ButtonAt(At("front")), Get<Button>("cut"));

  root->FindChild("back")->SetLayer(Layer::kUITop);
  const auto top = Node::Create("top")->AddComponent<InterfaceCamera>();
  top->cullingMask = Layer::Mask(Layer::kUITop);
  top->depth += 1;
  EXPECT_EQ(InputManager::ButtonAt(At("front")), Get<Button>("back"));
}

// A button is pressed through the last camera that draws it flat on the screen: a camera of depth, one that draws
// into a texture or one that does not draw its layer, however late, is not its camera.
TEST_F(Controls, AButtonIsPressedThroughTheLastFlatCameraOnScreenThatDrawsIt) {
  Show("<button id='a'/>");
  const Ref<Camera> own = Get<Button>("a")->GetCamera();
  ASSERT_TRUE(own);
  const auto later = [](const std::string& name, float depth) {
    const auto camera = Node::Create(name)->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
  };
  later("world", 20);
  const auto picture = Node::Create("studio")->AddComponent<Camera>();
  picture->orthographic = true;
  picture->depth = 40;
  picture->targetTexture = New<RenderTarget>(16, 16);
  const auto other = later("other", 50);
  other->orthographic = true;
  other->cullingMask = Layer::Mask(Layer::kUITop);
  EXPECT_EQ(Get<Button>("a")->GetCamera(), own);
}

TEST_F(Controls, EachFingerHoldsItsOwnButton) {
  Show("<row><button id='a'/><button id='b'/></row>");
  Watch("a");
  Watch("b");
  Input::Post(TouchEvent{4, TouchPhase::Began, At("a")});
  Input::Post(TouchEvent{7, TouchPhase::Began, At("b")});
  Input::Post(TouchEvent{9, TouchPhase::Began, At("b", {0, 200})});
  RunFrames();
  EXPECT_THAT(InputManager::PressedButtons(), ElementsAre(Get<Button>("a"), Get<Button>("b"), Ref<Button>()));
  EXPECT_THAT(InputManager::NewlyPressedButtons(), ElementsAre(Get<Button>("a"), Get<Button>("b"), Ref<Button>()));
  EXPECT_EQ(Get<Button>("b")->Touch().fingerId, 7);
  EXPECT_TRUE(InputManager::IsAnyTouchOver(*Get<Button>("a")));
  Input::Post(TouchEvent{4, TouchPhase::Moved, At("a", {0, 200})});
  RunFrames();
  EXPECT_FALSE(InputManager::IsAnyTouchOver(*Get<Button>("a"))) << "its finger has slid away";
  EXPECT_TRUE(InputManager::IsAnyTouchOver(*Get<Button>("b")));
  EXPECT_TRUE(InputManager::NewlyPressedButtons().IsEmpty());
  Input::Post(TouchEvent{4, TouchPhase::Canceled, At("a")});
  Input::Post(TouchEvent{7, TouchPhase::Ended, At("b")});
  RunFrames();
  // a's finger slid off (up) and came back to be cancelled there (up again).
  EXPECT_EQ(TakeEvents(), "a.down b.down a.up a.up a.release b.up b.click b.release ");
  EXPECT_TRUE(InputManager::NewlyPressedButtons().IsEmpty());
}

// A button is held by one finger at a time, and one made unclickable under the finger gives it no click.
TEST_F(Controls, AHeldButtonIsOneFingersAndClicksOnlyWhileItIsClickable) {
  Show("<button id='a'/>");
  Watch("a");
  Input::Post(TouchEvent{4, TouchPhase::Began, At("a")});
  Input::Post(TouchEvent{7, TouchPhase::Began, At("a", {10, 0})});
  RunFrames();
  EXPECT_EQ(Get<Button>("a")->Touch().fingerId, 4);
  Input::Post(TouchEvent{7, TouchPhase::Ended, At("a", {10, 0})});
  RunFrames();
  EXPECT_EQ(TakeEvents(), "a.down ");
  Input::Post(TouchEvent{4, TouchPhase::Ended, At("a")});
  RunFrames();
  EXPECT_EQ(TakeEvents(), "a.up a.click a.release ");

  MouseDownAt(At("a"));
  Get<Button>("a")->SetClickable(false);
  MoveMouseTo(At("a", {1, 0}));
  ReleaseMouse();
  EXPECT_EQ(TakeEvents(), "a.down a.up a.release ");
}

// A tap where a spending button's click has just taken it out of sight is the second tap of a double tap and comes
// to nothing; a spending button hidden under a finger that never clicked it leaves the next tap there alone.
TEST_F(Controls, OnlyAClickThatHidesASpendingButtonSwallowsTheNextTapThere) {
  Show("<hit id='under' size='200'/> <hit id='pay' size='100'/>");
  Watch("under");
  const Ref<Button> pay = Get<Button>("pay");
  pay->spends = true;
  pay->clicked += {pay, [pay] { pay->GetNode()->SetActive(false); }};
  TapAt(At("pay"));
  ASSERT_FALSE(pay->IsShown());
  TapAt(At("pay"));
  EXPECT_EQ(TakeEvents(), "");
  TapAt(At("pay"));
  EXPECT_EQ(TakeEvents(), "under.down under.up under.click under.release ");

  pay->GetNode()->SetActive(true);
  RunSeconds(1);
  MouseDownAt(At("pay"));
  RunFrames(2);
  pay->GetNode()->SetActive(false);
  ReleaseMouse();
  TapAt(At("pay"));
  EXPECT_EQ(TakeEvents(), "under.down under.up under.click under.release ");
}

// A spending button that stays, and that an answer then replaces by another in the same place (a list that rebuilds
// its rows): the second tap of the double tap reaches neither.
TEST_F(Controls, ASpendingClickSwallowsTheNextTapThereWhateverComesThere) {
  Show("<hit id='under' size='200'/> <hit id='next' size='100'/> <hit id='pay' size='100'/>");
  Watch("under");
  Watch("next");
  const Ref<Button> pay = Get<Button>("pay");
  pay->spends = true;
  root->FindInTree("next")->SetActive(false);
  TapAt(At("pay"));
  pay->GetNode()->SetActive(false);
  root->FindInTree("next")->SetActive(true);
  TapAt(At("next"));
  EXPECT_EQ(TakeEvents(), "");
  RunSeconds(1);
  TapAt(At("next"));
  EXPECT_EQ(TakeEvents(), "next.down next.up next.click next.release ");
}

// The second tap of a double tap lands near the first, not on the same pixel, and soon after it.
TEST_F(Controls, TheTapSwallowedAfterASpendingClickIsOneSoonAndNear) {
  Show("<hit id='under' size='200'/> <hit id='pay' size='100'/>");
  Watch("under");
  const Ref<Button> pay = Get<Button>("pay");
  pay->spends = true;
  pay->clicked += {pay, [pay] { pay->GetNode()->SetActive(false); }};
  const std::string reached = "under.down under.up under.click under.release ";
  for (const auto& [away, later, swallowed] : {std::tuple{24.0f, 0.0f, true}, {25.0f, 0.0f, false}, {0, 0.6f, false}}) {
    pay->GetNode()->SetActive(true);
    RunSeconds(1);
    const Vec2 place = At("pay");
    TapAt(place);
    RunSeconds(later);
    TapAt(place + Vec2(away, 0));
    EXPECT_EQ(TakeEvents(), swallowed ? "" : reached) << away << " pixels away, " << later << " s later";
  }
}

// A spending button whose window the answer closes a moment after the click, as a mount's Ride does: its place is
// guarded for the time of a double tap from when it went, so that a second tap that comes just after the answer does
// not reach what lay under it. An answer that comes after the double tap's time guards nothing.
TEST_F(Controls, ASpendingButtonThatTheAnswerTakesAwayGuardsItsPlaceFromWhenItWent) {
  Show("<hit id='under' size='200'/> <hit id='ride' size='100'/>");
  Watch("under");
  const Ref<Button> ride = Get<Button>("ride");
  ride->spends = true;
  const std::string reached = "under.down under.up under.click under.release ";
  for (const auto& [answer, second, swallowed] :
       {std::tuple{0.3f, 0.6f, true}, {0.3f, 0.9f, false}, {0.6f, 0.7f, false}}) {
    ride->GetNode()->SetActive(true);
    RunSeconds(1);
    const Vec2 place = At("ride");
    TapAt(place);
    RunSeconds(answer);
    ride->GetNode()->SetActive(false);
    RunSeconds(second - answer);
    TapAt(place);
    EXPECT_EQ(TakeEvents(), swallowed ? "" : reached)
        << "the answer " << answer << " s and the second tap " << second << " s after the first";
  }
}

// A button whose click may close its window acts on each tap of a double tap while it stays; once a click has taken
// it away, the double tap's second does not reach what lay under it.
TEST_F(Controls, AClosingButtonSwallowsTheNextTapThereOnlyOnceItHasGone) {
  Show("<hit id='under' size='200'/> <hit id='bar' size='100'/>");
  Watch("under");
  const Ref<Button> bar = Get<Button>("bar");
  bar->closes = true;
  int pages = 0;
  bar->clicked += {bar, [&] {
                     if (++pages == 3) bar->GetNode()->SetActive(false);
                   }};
  TapAt(At("bar"));
  TapAt(At("bar"));
  EXPECT_EQ(pages, 2) << "a double tap on a bar that stays pages twice";
  TapAt(At("bar"));
  ASSERT_FALSE(bar->IsShown());
  TapAt(At("bar"));
  EXPECT_EQ(TakeEvents(), "");
}

// Whatever a click puts in its button's place, a window that it opens over it or what its closing uncovers, the
// second tap of that double tap reaches nothing; a button that stays takes both taps, and a tap once the double tap's
// time is over reaches what is there.
TEST_F(Controls, TheSecondTapOfADoubleTapReachesNoButtonThatTheFirstPutInItsPlace) {
  Show("<hit id='under' size='200'/> <hit id='go' size='100'/> <hit id='opened' size='100' at='0 0 -1'/>");
  Watch("go");
  Watch("opened");
  const Ref<Button> go = Get<Button>("go");
  const Ref<Node> opened = root->FindInTree("opened");
  opened->SetActive(false);
  bool opens = true;
  go->clicked += {go, [&opens, opened] {
                    if (opens) opened->SetActive(true);
                  }};
  TapAt(At("go"));
  TapAt(At("go"));
  EXPECT_EQ(TakeEvents(), "go.down go.up go.click go.release ") << "the opened window's button is not pressed";
  RunSeconds(0.6f);
  TapAt(At("go"));
  EXPECT_EQ(TakeEvents(), "opened.down opened.up opened.click opened.release ");

  opened->SetActive(false);
  RunSeconds(1);
  opens = false;
  TapAt(At("go"));
  TapAt(At("go"));
  EXPECT_EQ(TakeEvents(), "go.down go.up go.click go.release go.down go.up go.click go.release ")
      << "a button that stays takes both";
}

// One rule for every control: a press that comes within the double-tap time, near a press that just clicked, and
// finds that button gone, moved or standing for another entry (what a list does that closes up under the finger),
// comes to nothing. A button that stays as it was takes both taps, and a tap later or elsewhere always acts.
TEST_F(Controls, TheSecondTapOfADoubleTapActsOnlyOnTheButtonThatTheFirstClickedAsItWas) {
  Show("<hit id='under' size='200'/> <hit id='go' size='100'/>");
  Watch("under");
  Watch("go");
  const Ref<Button> go = Get<Button>("go");
  const Vec3 home = go->GetNode()->LocalPosition();
  enum class Then { Stays, Closes, MovesAside, Rebinds };
  Then then = Then::Stays;
  go->clicked += {go, [&then, go, home] {
                    if (then == Then::Closes) go->GetNode()->SetActive(false);
                    if (then == Then::MovesAside) go->GetNode()->SetLocalPosition(home + Vec3(30, 0, 0));
                    if (then == Then::Rebinds) InputManager::Replaced(go->OwnNode());
                  }};
  const std::string first = "go.down go.up go.click go.release ";
  const struct {
    Then then;
    float later;
    float away;
    std::string second;
  } cases[] = {
      {Then::Stays, 0.2f, 0, "go.down go.up go.click go.release "},
      {Then::Closes, 0.2f, 0, ""},
      {Then::MovesAside, 0.2f, 0, ""},
      {Then::Rebinds, 0.2f, 0, ""},
      {Then::Rebinds, 0.2f, 20, ""},
      {Then::Closes, 0.6f, 0, "under.down under.up under.click under.release "},
      {Then::Rebinds, 0.6f, 0, "go.down go.up go.click go.release "},
      {Then::Closes, 0.2f, 60, "under.down under.up under.click under.release "},
  };
  for (const auto& [how, later, away, second] : cases) {
    go->GetNode()->SetActive(true);
    go->GetNode()->SetLocalPosition(home);
    then = how;
    RunSeconds(1);
    TakeEvents();
    const Vec2 place = At("go");
    TapAt(place);
    EXPECT_EQ(TakeEvents(), first);
    then = Then::Stays;
    RunSeconds(later);
    TapAt(place + Vec2(0, away));
    EXPECT_EQ(TakeEvents(), second) << static_cast<int>(how) << ", " << later << " s later, " << away << " pixels away";
  }
}

// The second tap came down on the button before the first click's answer gave its cell another entry, and is
// lifted after: it clicks nothing. Had the answer changed nothing, it would click.
TEST_F(Controls, ASecondTapHeldWhileItsButtonIsGivenAnotherEntryClicksNothing) {
  Show("<hit id='go' size='100'/>");
  Watch("go");
  for (const bool rebound : {true, false}) {
    RunSeconds(1);
    TapAt(At("go"));
    MouseDownAt(At("go"));
    if (rebound) InputManager::Replaced(*root->FindInTree("go"));
    ReleaseMouse();
    EXPECT_EQ(TakeEvents(), rebound ? "go.down go.up go.click go.release go.down go.up go.release "
                                    : "go.down go.up go.click go.release go.down go.up go.click go.release ");
  }
}

// In slow frames the mouse's changes are read one a frame, well after they came: a double tap 0.2 s apart, read over
// frames of 0.6 s, is still a double tap, and its second tap does not reach what the first uncovered.
TEST_F(Controls, ADoubleTapReadInSlowFramesIsTimedAsItCame) {
  Show("<hit id='under' size='200'/> <hit id='go' size='100'/>");
  Watch("under");
  const Ref<Button> go = Get<Button>("go");
  go->clicked += {go, [go] { go->GetNode()->SetActive(false); }};
  const Vec2 place = At("go");
  const double at = Clock::RealTime();
  Input::Post(MouseMoveEvent{place});
  Input::Post(MouseButtonEvent{MouseButton::Left, true, at});
  Input::Post(MouseButtonEvent{MouseButton::Left, false, at + 0.01});
  Input::Post(MouseButtonEvent{MouseButton::Left, true, at + 0.2});
  Input::Post(MouseButtonEvent{MouseButton::Left, false, at + 0.21});
  for (int frame = 0; frame < 6; ++frame) FrameLoop::Step(0.6f);
  EXPECT_FALSE(go->IsShown());
  EXPECT_EQ(TakeEvents(), "") << "the uncovered button is not pressed";
}

TEST_F(Controls, AGroupAnnouncesChangesOnlyAndBeforeTheClick) {
  Show("<tabs id='tabs'><tab id='a'/><tab id='b'/><tab id='c'/></tabs>");
  const auto group = Get<ToggleGroup>("tabs");
  group->changed += {group, [&] {
                       events += fmt::format("{} ", group->SelectedIndex());
                       if (group->SelectedIndex() == 2) group->SetSelectedIndex(0);
                     }};
  Get<Button>("b")->clicked += {group, [&] { events += "click "; }};
  TapAt(At("b"));
  TapAt(At("b"));
  EXPECT_EQ(TakeEvents(), "1 click click ");
  EXPECT_TRUE(Get<Toggle>("b")->onState->IsActiveSelf());
  TapAt(At("c"));
  EXPECT_EQ(TakeEvents(), "2 0 ");
  EXPECT_TRUE(Get<Toggle>("a")->IsOn());
  EXPECT_FALSE(Get<Toggle>("c")->IsOn());
}

// A toggle of no group flips at each tap; a group may be given toggles that are not its children, and keeps one on.
TEST_F(Controls, ALoneToggleFlipsAndAGroupMayGatherTogglesFromElsewhere) {
  Show("<row><toggle id='a'/><toggle id='b'/></row> <toggle id='lone'/>");
  const auto handlers = root->AddComponent<TemplateHandlers>();
  const Ref<Toggle> lone = Get<Toggle>("lone");
  lone->change = Handler::Find(handlers, "OnChange");
  TapAt(At("lone"));
  EXPECT_TRUE(lone->IsOn());
  TapAt(At("lone"));
  EXPECT_FALSE(lone->IsOn());
  lone->SetEnabled(false);
  TapAt(At("lone"));
  EXPECT_FALSE(lone->IsOn()) << "a toggle switched off stays as it is";
  lone->SetEnabled(true);

  const auto group = Node::Create("group", root)->AddComponent<ToggleGroup>();
  group->SetToggles({Get<Toggle>("a"), Get<Toggle>("b")});
  const Ref<Toggle> a = Get<Toggle>("a");
  const Ref<Toggle> b = Get<Toggle>("b");
  a->changed += {a, [&] { events += a->IsOn() ? "a:on " : "a:off "; }};
  b->change = Handler::Find(handlers, "OnChange");
  TapAt(At("b"));
  TapAt(At("b"));
  EXPECT_EQ(group->SelectedIndex(), 1);
  EXPECT_EQ(group->Selected(), b);
  EXPECT_TRUE(b->IsOn()) << "a second tap leaves the group's choice on";
  EXPECT_FALSE(a->IsOn());
  EXPECT_EQ(handlers->heard, "change change change ") << "the template hears each change, and no tap that made none";

  group->SetSelectedIndex(0);
  EXPECT_EQ(group->Selected(), a);
  for (const int outside : {2, ToggleGroup::kNone}) {
    group->SetSelectedIndex(outside);
    EXPECT_FALSE(group->Selected()) << outside;
    EXPECT_FALSE(a->IsOn() || b->IsOn()) << outside;
  }
  EXPECT_EQ(TakeEvents(), "a:off a:on a:off ") << "a toggle announces only what changes it";
}

class Scrolling : public Controls {
 protected:
  Scrolling() {
    Show("<scroll id='area' gap='0'><hit id='cell' size='* 150'/><slider id='slider'/><hit size='* 1018'/></scroll>");
    area = Get<ScrollArea>("area");
  }
  float Offset() const { return area->ContentContainerOffset().y; }

  Ref<ScrollArea> area;
};

TEST_F(Scrolling, ADragTakesThePressFromTheCell) {
  Watch("cell");
  DragAcross(At("cell"), At("cell", {0, 4}));
  EXPECT_THAT(TakeEvents(), HasSubstr("click"));
  EXPECT_EQ(Offset(), 0);
  DragAcross(At("cell"), At("cell", {0, 50}));
  EXPECT_EQ(TakeEvents(), "cell.down cell.up cell.release ");
  EXPECT_NEAR(Offset(), 50, 0.01);

  DragAcross(At("slider"), At("slider", {44, 60}));
  EXPECT_NEAR(Get<ProgressBar>("slider")->Value(), 0.75, 0.001);
  EXPECT_NEAR(Offset(), 50, 0.01) << "a slider keeps its drag";
}

TEST_F(Scrolling, ASwipeCoastsToRestUnlessScrollingIsSwitchedOff) {
  MouseDownAt(At("cell"));
  MoveMouseTo(At("cell", {0, 100}), 4);
  ReleaseMouse();
  ASSERT_TRUE(RunUntil([&] { return !area->isSwipeScrollingInProgress; }));
  const float rest = Offset();
  EXPECT_GT(rest, 200);

  MouseDownAt(At("area"));
  area->SetTouchScrolling(false);
  MoveMouseTo(At("area", {0, 100}), 4);
  ReleaseMouse();
  EXPECT_EQ(Offset(), rest);
}

// A press that strays exactly eight units in the area drags it, and takes the click from the cell.
TEST_F(Scrolling, APressThatStraysEightUnitsDrags) {
  const Camera& camera = *Camera::ForLayer(area->OwnNode().GetLayer());
  const auto place = [&](Vec2 screen) { return area->OwnNode().ToLocal(camera.ScreenToWorldPoint({screen, 0})).y; };
  // A press and a screen point whose places in the area lie exactly eight units apart, found by trying presses
  // along the cell and the floats around eight units on from each: pixels and units do not keep the same floats.
  Vec2 start;
  Vec2 end;
  const auto apart = [&] { return place(end) - place(start); };
  for (int y = -60; y < 60 && apart() != 8; ++y) {
    start = At("cell", {0, static_cast<float>(y)});
    end = At("cell", {0, static_cast<float>(y) + 8});
    for (int step = 0; step < 64 && apart() != 8; ++step) {
      end.y = std::nextafter(end.y, apart() < 8 ? INFINITY : -INFINITY);
    }
  }
  ASSERT_EQ(apart(), 8) << "no screen points lie exactly eight units apart";
  Watch("cell");
  MouseDownAt(start);
  MoveMouseTo(end);
  EXPECT_NEAR(Offset(), 8, 0.01);
  ReleaseMouse();
  EXPECT_THAT(TakeEvents(), Not(HasSubstr("click")));
}

// An area switched off no longer follows its background, which may stay in view, and is whole when it is back.
TEST_F(Scrolling, AnAreaSwitchedOffFollowsNoDragOfItsBackground) {
  area->SetEnabled(false);
  DragAcross(At("cell"), At("cell", {0, 50}));
  EXPECT_EQ(Offset(), 0);
  area->SetEnabled(true);
  MoveMouseTo(At("cell"));
  Input::Post(WheelEvent{-2});
  RunFrames();
  EXPECT_NEAR(area->scrollBar->Value(), 0.12, 1e-4);
}

// The release of a press that came while scrolling by touch was switched off is not the area's: it holds no press
// once scrolling is back.
TEST_F(Scrolling, AnAreaSwitchedOffInThePressOfItsBackgroundTakesTheWheelOnceBack) {
  MouseDownAt(At("cell"));
  area->SetTouchScrolling(false);
  ReleaseMouse();
  area->SetTouchScrolling(true);
  MoveMouseTo(At("cell"));
  Input::Post(WheelEvent{-2});
  RunFrames();
  EXPECT_NEAR(area->scrollBar->Value(), 0.12, 1e-4);
}

TEST_F(Scrolling, TheWheelTheBarAndTheLengthsAgree) {
  int scrolls = 0;
  area->OnScroll += {area, [&] { ++scrolls; }};
  MoveMouseTo(At("cell"));
  Input::Post(WheelEvent{-2});
  RunFrames();
  EXPECT_NEAR(area->scrollBar->Value(), 0.12, 1e-4);
  area->SetValue(area->Value());
  EXPECT_EQ(scrolls, 1);

  area->SetContentLength(400);
  EXPECT_NEAR(Offset(), 120, 0.01);
  const Node& thumb = area->scrollBar->thumb->OwnNode();
  DragAcross(ScreenPointOf(thumb, {0, -90}), ScreenPointOf(thumb, {0, -110}));
  EXPECT_NEAR(Offset(), 160, 0.01);

  area->SetContentLength(50);
  area->SetValue(1);
  EXPECT_EQ(Offset(), 0);
  area->SetValue(NAN);
  EXPECT_EQ(area->Value(), 0);
}

// A swipe fast enough to be a flick: it runs on once let go.
void Flick(Vec2 from) {
  MouseDownAt(from);
  MoveMouseTo(from + Vec2{0, 100}, 4);
  ReleaseMouse();
}

// A press on a list that runs fast stops it and is not meant for the cell passing under it; one on a list that has
// slowed is.
TEST_F(Scrolling, APressStopsARunningListAndOnlyASlowOneLetsTheCellHaveIt) {
  const auto tapsOnWhatRunsUnder = [&] {
    const Ref<Button> under = InputManager::ButtonAt(At("area"));
    const Ref<Node> ear = Node::Create("ear");
    int clicks = 0;
    if (under) under->clicked += {ear, [&] { ++clicks; }};
    MouseDownAt(At("area"));
    EXPECT_FALSE(area->isSwipeScrollingInProgress) << "a held list runs no more";
    ReleaseMouse();
    ear->Destroy();
    return clicks;
  };
  Flick(At("cell"));
  ASSERT_GT(area->swipeCurrVelocity, 200);
  EXPECT_EQ(tapsOnWhatRunsUnder(), 0);
  EXPECT_FALSE(area->isSwipeScrollingInProgress);
  const float stopped = Offset();
  RunFrames(3);
  EXPECT_EQ(Offset(), stopped);

  area->SetValue(0);
  Flick(At("cell"));
  ASSERT_TRUE(RunUntil([&] { return area->swipeCurrVelocity < 150; }));
  EXPECT_EQ(tapsOnWhatRunsUnder(), 1);
}

// A list runs on while its speed is 20 units a second or more; friction takes four times the speed a second. The
// speed is set to land on 20 exactly after a quarter of a second's friction.
TEST_F(Scrolling, AListRunsOnUntilItsSpeedFallsBelowTwentyUnitsASecond) {
  Flick(At("cell"));
  ASSERT_TRUE(area->isSwipeScrollingInProgress);
  constexpr float kStep = 0.25f;
  const float decay = std::exp(-4 * kStep);
  float speed = 20 / decay;
  for (int nudge = 0; nudge < 100 && speed * decay != 20; ++nudge) {
    speed = std::nextafter(speed, speed * decay > 20 ? 0 : kInfinity);
  }
  ASSERT_EQ(speed * decay, 20);
  area->swipeCurrVelocity = speed;
  FrameLoop::Step(kStep);
  EXPECT_TRUE(area->isSwipeScrollingInProgress);
  EXPECT_EQ(area->swipeCurrVelocity, 20);
  FrameLoop::Step(kStep);
  EXPECT_FALSE(area->isSwipeScrollingInProgress);
}

// Each way of scrolling may be switched off on its own, and the wheel does nothing while a finger holds the list.
TEST_F(Scrolling, EachWayOfScrollingMayBeSwitchedOff) {
  area->allowSwipeScrolling = false;
  Flick(At("cell"));
  const float dragged = Offset();
  EXPECT_GT(dragged, 50);
  RunFrames(3);
  EXPECT_EQ(Offset(), dragged) << "a swipe that does not run on";
  EXPECT_FALSE(area->isSwipeScrollingInProgress);

  area->SetValue(0);
  MoveMouseTo(At("cell"));
  area->allowScrollWheel = false;
  Input::Post(WheelEvent{-2});
  RunFrames();
  EXPECT_EQ(Offset(), 0);

  area->allowScrollWheel = true;
  area->allowSwipeScrolling = true;
  Flick(At("cell"));
  ASSERT_TRUE(area->isSwipeScrollingInProgress);
  MoveMouseTo(At("area"));
  Input::Post(WheelEvent{-1});
  RunFrames();
  EXPECT_FALSE(area->isSwipeScrollingInProgress) << "the wheel stops a running list";

  area->SetValue(0);
  MouseDownAt(At("cell"));
  Input::Post(WheelEvent{-2});
  RunFrames();
  EXPECT_EQ(Offset(), 0) << "a held list";
  ReleaseMouse();
  Input::Post(WheelEvent{-2});
  RunFrames();
  EXPECT_GT(Offset(), 0);
}

// The bar's thumb shows what part of the content is in view, and with nothing to scroll the bar's parts hide.
TEST_F(Scrolling, TheBarsThumbIsTheShareInViewAndHidesWithNothingToScroll) {
  const ScrollBar& bar = *area->scrollBar;
  const float share = area->VisibleAreaLength() / area->ContentLength();
  EXPECT_NEAR(bar.ThumbLength(), bar.Length() * share, 0.01);
  for (const float extra : {0.5f, 1.0f, 1.5f}) {
    area->SetContentLength(area->VisibleAreaLength() + extra);
    EXPECT_EQ(bar.thumb->IsShown(), extra > 1) << extra;
    EXPECT_EQ(bar.track->IsShown(), extra > 1) << extra;
  }
}

// A press on a bar's track brings the thumb's middle there, along either axis, and the list follows its bar.
TEST_F(Scrolling, APressOnTheTrackBringsTheThumbThere) {
  ScrollBar& slider = *Get<ScrollBar>("slider");
  TapAt(ScreenPointOf(slider.track->OwnNode(), {44, 0}));
  EXPECT_NEAR(slider.Value(), 44 / slider.Length(), 0.001);

  ScrollBar& bar = *area->scrollBar;
  const float thumb = bar.ThumbLength();
  ASSERT_GT(thumb, 0);
  TapAt(ScreenPointOf(bar.track->OwnNode(), {0, -150}));
  EXPECT_NEAR(bar.Value(), (150 - thumb / 2) / (bar.Length() - thumb), 0.001);
  EXPECT_EQ(area->Value(), bar.Value());
}

// However long the list, the thumb stays long enough to take hold of, and never longer than its bar.
TEST_F(Scrolling, TheThumbKeepsALengthThatCanBeHeld) {
  ScrollBar& bar = *area->scrollBar;
  const auto drawn = [&] { return bar.thumb->GetComponent<Sprite>()->Dimensions().y; };
  for (const auto& [asked, kept] : {std::pair{1.0f, 24.0f}, {1000.0f, bar.Length()}, {60.0f, 60.0f}}) {
    bar.SetThumbLength(asked);
    EXPECT_EQ(bar.ThumbLength(), kept) << asked;
    EXPECT_EQ(drawn(), kept) << asked;
  }
  bar.SetThumbLength(0);
  EXPECT_EQ(bar.ThumbLength(), 0);
  EXPECT_EQ(drawn(), 60) << "a thumb of no length is a knob, which keeps its own size";

  // One as long as the bar has nowhere to go.
  bar.SetThumbLength(1000);
  const float value = bar.Value();
  DragAcross(ScreenPointOf(bar.thumb->OwnNode(), {0, -10}), ScreenPointOf(bar.thumb->OwnNode(), {0, -60}));
  EXPECT_EQ(bar.Value(), value);
}

// Content that grows shorter than where the list stood comes back to its new end; while `isNotScroll` is set, a change
// of length moves nothing and nothing announces a scroll.
TEST_F(Scrolling, ALengthThatShrinksBringsTheContentBackAndNoScrollHoldsItStill) {
  int scrolls = 0;
  area->OnScroll += {area, [&] { ++scrolls; }};
  area->SetValue(1);
  area->SetContentLength(area->VisibleAreaLength() + 50);
  EXPECT_EQ(Offset(), 50);
  EXPECT_EQ(scrolls, 2);

  area->isNotScroll = true;
  area->SetContentLength(area->VisibleAreaLength() + 30);
  EXPECT_EQ(Offset(), 50) << "held still";
  area->SetValue(0.5f);
  EXPECT_EQ(Offset(), 15);
  EXPECT_EQ(scrolls, 2) << "silent";
}

// In a list with nothing to scroll, a drag along a cell is no drag of the list: the cell keeps its press.
TEST_F(Scrolling, ADragInAListWithNothingToScrollLeavesTheCellItsClick) {
  Watch("cell");
  int scrolls = 0;
  area->OnScroll += {area, [&] { ++scrolls; }};
  area->SetValue(0.5f);
  for (const float shorter : {0.0f, 10.0f}) {
    area->SetContentLength(area->VisibleAreaLength() - shorter);
    EXPECT_EQ(area->Value(), 0) << shorter;
    scrolls = 0;
    DragAcross(At("cell"), At("cell", {0, 30}));
    EXPECT_EQ(TakeEvents(), "cell.down cell.up cell.click cell.release ") << shorter;
    MoveMouseTo(At("cell"));
    Input::Post(WheelEvent{-2});
    RunFrames();
    EXPECT_EQ(Offset(), 0) << shorter;
    EXPECT_EQ(area->Value(), 0) << shorter;
    EXPECT_EQ(scrolls, 0) << shorter;
  }
}

// A frame that takes no time leaves a swipe's speed as it was: the flick still runs on.
TEST_F(Scrolling, AFrameOfNoTimeLeavesASwipesSpeedAlone) {
  const Vec2 from = At("cell");
  MouseDownAt(from);
  MoveMouseTo(from + Vec2{0, 60}, 3);
  Input::Post(MouseMoveEvent{from + Vec2{0, 80}});
  FrameLoop::Step(0);
  ReleaseMouse();
  EXPECT_TRUE(area->isSwipeScrollingInProgress);
  EXPECT_GT(area->swipeCurrVelocity, 200);
}

// A press that strays less than eight units is the cell's click; from eight on it drags the list. On a screen of
// 1024 by 512 a pixel is 45/32 of a unit, so with the area scaled by as much a pixel is exactly one of its units.
TEST_F(Scrolling, ADragBeginsEightUnitsFromThePress) {
  Screen::Resize(1024, 512);
  area->OwnNode().SetLocalScale({45.0f / 32, 45.0f / 32, 1});
  RunFrames();
  Watch("cell");
  const Vec2 start = glm::round(At("cell"));
  for (const float stray : {7.0f, 8.0f}) {
    area->SetValue(0);
    MouseDownAt(start);
    MoveMouseTo(start + Vec2(0, stray));
    RunFrames(2);
    ReleaseMouse();
    const bool dragged = stray == 8;
    EXPECT_EQ(Offset(), dragged ? 8 : 0) << stray;
    EXPECT_EQ(TakeEvents(), dragged ? "cell.down cell.up cell.release " : "cell.down cell.up cell.click cell.release ")
        << stray;
  }
}

// A bar shows a fraction: what lies outside, or is no number, is taken as the nearest end.
TEST_F(Controls, AProgressBarKeepsItsValueBetweenEmptyAndFull) {
  const auto bar = Node::Create("bar")->AddComponent<ProgressBar>();
  int changes = 0;
  bar->changed += {bar, [&] { ++changes; }};
  for (const auto& [given, kept] : {std::pair{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {NAN, 0.0f}}) {
    bar->SetValue(given);
    EXPECT_EQ(bar->Value(), kept) << given;
  }
  EXPECT_EQ(changes, 3) << "the last was no change";
}

TEST_F(Controls, AnInputEditsWholeCharactersWithinItsLimit) {
  Show("<input id='name' limit='6' prompt='Name'/>");
  const auto input = Get<TextInput>("name");
  input->changed += {input, [&] { events += input->GetText() + ' '; }};
  TypeText("lost");
  input->SetText("a晨曦");
  TapAt(At("name"));
  Strike(Key::LeftArrow);
  Strike(Key::Backspace);
  Input::Post(CompositionEvent{"ni"});
  RunFrames();
  EXPECT_EQ(input->inputLabel->GetText(), "ani曦");
  TypeText("你\nbc😀");
  EXPECT_EQ(TakeEvents(), "a曦 a你bc曦 ");

  TapAt(ScreenPointOf(input->inputLabel->OwnNode()));
  Strike(Key::Delete);
  input->SetPassword(true);
  EXPECT_EQ(input->inputLabel->GetText(), "****");
  EXPECT_EQ(input->GetText(), "你bc曦");
  TapAt(At("name", {0, 100}));
  EXPECT_FALSE(Input::IsTyping());
  input->SetFocus(true);
  root->Destroy();
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(Controls, AnInputMayCountWideCharactersAsTwoOrThreeUnits) {
  Show("<input id='name' limit='6' prompt='Name'/>");
  const auto input = Get<TextInput>("name");
  struct Case {
    int wideUnits;
    const char* given;
    const char* kept;
  };
  for (const Case& test :
       {Case{0, "ab晨曦cde", "ab晨曦cd"}, Case{2, "ab晨曦cde", "ab晨曦"}, Case{3, "ab晨曦cde", "ab晨"},
        Case{3, "\u0080é12345", "\u0080é12"}, Case{2, "😀😀😀😀", "😀😀😀"}}) {
    input->wideUnits = test.wideUnits;
    input->SetText("");
    input->SetText(test.given);
    EXPECT_EQ(input->GetText(), test.kept) << test.wideUnits << ' ' << test.given;
  }
  // Typing stops at the limit the same way.
  input->wideUnits = 3;
  input->SetText("");
  TapAt(At("name"));
  TypeText("a晨b曦");
  EXPECT_EQ(input->GetText(), "a晨b");
}

// A slow frame can bring the last letters for one field together with the click on the next: they stay in the
// field that had the keyboard when they were typed.
TEST_F(Controls, LettersTypedJustBeforeAClickOnAnotherFieldStayInTheFirst) {
  Show("<column><input id='to'/><input id='title'/></column>");
  TapAt(At("to"));
  Input::PostText("Ada Bro");
  Input::PostText("ok");
  Input::PostClick(At("title"));
  Input::PostText("Hi");
  RunFrames(4);
  EXPECT_EQ(Get<TextInput>("to")->GetText(), "Ada Brook");
  EXPECT_EQ(Get<TextInput>("title")->GetText(), "Hi");
  EXPECT_TRUE(Get<TextInput>("title")->HasFocus());
}

TEST_F(Controls, ALongTextScrollsWithTheCaret) {
  Show("<input id='line' size='120 40'/>");
  const auto input = Get<TextInput>("line");
  TapAt(At("line"));
  TypeText("[ff0000]the quick brown fox");
  EXPECT_THAT(input->inputLabel->GetText(), testing::EndsWith("fox"));
  EXPECT_LE(input->inputLabel->LocalRect().width, input->fieldWidth);
  // Shortened at its end, the field fills again with what lies before.
  for (int letter = 0; letter < 4; ++letter) Strike(Key::Backspace);
  EXPECT_THAT(input->inputLabel->GetText(), testing::EndsWith("brown"));
  EXPECT_GT(input->inputLabel->LocalRect().width, input->fieldWidth * 0.8f);
  EXPECT_LE(input->inputLabel->LocalRect().width, input->fieldWidth);
  Strike(Key::Home);
  EXPECT_THAT(input->inputLabel->GetText(), testing::StartsWith("[ff00"));
  EXPECT_LE(input->inputLabel->LocalRect().width, input->fieldWidth);
}

// A field of several lines wraps its text at its width and shows the lines around the caret, the caret on its line.
TEST_F(Controls, AFieldOfSeveralLinesWrapsItsTextAndFollowsTheCaretDown) {
  Show("<input id='body' size='144 100' lines='3'/>");
  const auto input = Get<TextInput>("body");
  TapAt(At("body"));
  TypeText("the quick brown fox jumps over the lazy dog");
  const auto shown = [&] { return Split(input->inputLabel->GetText(), '\n'); };
  ASSERT_EQ(shown().size(), 3U) << input->inputLabel->GetText();
  for (const std::string& line : shown()) {
    EXPECT_LE(input->inputLabel->Layout().Measure(line).x, input->fieldWidth) << line;
  }
  EXPECT_THAT(shown().back(), testing::EndsWith("dog"));
  EXPECT_THAT(shown().front(), testing::Not(testing::StartsWith("the quick")));
  EXPECT_EQ(input->GetText(), "the quick brown fox jumps over the lazy dog");
  const float lineHeight = input->inputLabel->FontSize() + input->inputLabel->Layout().spacing.y;
  EXPECT_NEAR(input->caret->LocalPosition().y, -2.5f * lineHeight, 0.01f);
  EXPECT_NEAR(input->caret->LocalPosition().x, input->inputLabel->Layout().Measure(shown().back()).x, 0.01f);
  Strike(Key::Home);
  EXPECT_THAT(shown().front(), testing::StartsWith("the quick"));
  EXPECT_NEAR(input->caret->LocalPosition().y, -0.5f * lineHeight, 0.01f);
  EXPECT_NEAR(input->caret->LocalPosition().x, 0, 0.01f);
}

// The spaces typed at the end of a field of several lines show, as they do in a field of one line, and Control+A's
// bar covers them; only the spaces where a line breaks are left out.
TEST_F(Controls, AFieldOfSeveralLinesShowsTheSpacesTypedAtItsEnd) {
  Show("<input id='body' size='144 100' lines='3'/>");
  const auto input = Get<TextInput>("body");
  TapAt(At("body"));
  TypeText("fox");
  StrikeWithControl('a');
  const float word = input->selection->Dimensions().x;
  Strike(Key::RightArrow);
  TypeText("   ");
  EXPECT_EQ(input->inputLabel->GetText(), "fox   ");
  StrikeWithControl('a');
  EXPECT_GT(input->selection->Dimensions().x, word);
}

// A letter's body, a tall field of several lines that writes at its top, keeps all its lines within its box, the
// caret on the last of them.
TEST_F(Controls, AFieldOfSeveralLinesKeepsItsLinesWithinItsBox) {
  Show("<input id='body' size='144 100' top='true' lines='3'/>");
  const auto input = Get<TextInput>("body");
  TapAt(At("body"));
  TypeText("the quick brown fox jumps over the lazy dog");
  ASSERT_EQ(Split(input->inputLabel->GetText(), '\n').size(), 3U) << input->inputLabel->GetText();
  const Node& field = *input->GetNode();
  const Bounds text = SubtreeBounds(*input->inputLabel->GetNode(), field);
  EXPECT_LE(text.Max().y, 50) << "above the box";
  EXPECT_GE(text.Min().y, -50) << "below the box";
  const Bounds caret = SubtreeBounds(*input->caret, field);
  EXPECT_NEAR(caret.center.y, text.Min().y + input->inputLabel->FontSize() / 2, input->inputLabel->FontSize() / 2);
}

// A text exactly as wide as the field shows whole; one letter more scrolls. Without the keyboard the field shows the
// text from its start.
TEST_F(Controls, AFieldShowsAllThatFitsExactlyAndItsStartWhenLeft) {
  Show("<input id='line'/>");
  const auto input = Get<TextInput>("line");
  input->fieldWidth = input->inputLabel->Layout().Measure("abcdef").x;
  TapAt(At("line"));
  TypeText("abcdef");
  EXPECT_EQ(input->inputLabel->GetText(), "abcdef");
  TypeText("g");
  EXPECT_THAT(input->inputLabel->GetText(), testing::EndsWith("g"));
  EXPECT_THAT(input->inputLabel->GetText(), testing::Not(testing::StartsWith("a")));
  Strike(Key::Escape);
  EXPECT_THAT(input->inputLabel->GetText(), testing::StartsWith("ab"));
  EXPECT_THAT(input->inputLabel->GetText(), testing::Not(testing::EndsWith("g")));
}

// In a scrolled field the caret moves among the letters shown without moving them, and a tap lands among them.
TEST_F(Controls, TheCaretMovesWithinAScrolledTextWithoutScrollingIt) {
  Show("<input id='line' size='120 40'/>");
  const auto input = Get<TextInput>("line");
  TapAt(At("line"));
  TypeText("the quick brown fox jumps");
  const std::string shown = input->inputLabel->GetText();
  ASSERT_THAT(shown, testing::EndsWith("jumps"));
  ASSERT_LT(shown.size(), input->GetText().size());
  const float atTheEnd = input->caret->LocalPosition().x;
  for (int letter = 0; letter < 3; ++letter) Strike(Key::LeftArrow);
  EXPECT_EQ(input->inputLabel->GetText(), shown);
  EXPECT_LT(input->caret->LocalPosition().x, atTheEnd);

  TapAt(ScreenPointOf(input->inputLabel->OwnNode()));
  TypeText("X");
  const size_t firstShown = input->GetText().size() - 1 - shown.size();
  EXPECT_GE(input->GetText().find('X'), firstShown) << input->GetText();
}

// The input method's text is shown as it comes, even when it is not text at all.
TEST_F(Controls, AnInputShowsACompositionThatIsNoTextBeforeItsFirstLetter) {
  Show("<input id='name' size='120 40'/>");
  const auto input = Get<TextInput>("name");
  TapAt(At("name"));
  TypeText("wan");
  Strike(Key::Home);
  Input::Post(CompositionEvent{"\xa0\x80ni"});
  RunFrames();
  EXPECT_EQ(input->inputLabel->GetText(), "\xa0\x80niwan");
  TypeText("x");
  EXPECT_EQ(input->GetText(), "xwan");
}

TEST_F(Controls, ATapInTheTextMovesTheCaretThere) {
  Show("<input id='name'/>");
  const auto input = Get<TextInput>("name");
  TapAt(At("name"));
  TypeText("wanderer");
  const float atTheEnd = input->caret->LocalPosition().x;
  ASSERT_GT(atTheEnd, 40);
  TapAt(ScreenPointOf(input->inputLabel->OwnNode()));
  EXPECT_LT(input->caret->LocalPosition().x, atTheEnd / 4);
}

// A tap on the left half of a character puts the caret before it; from its middle on, after it. On a screen of 1024
// by 512 with the field scaled by 45/32, a pixel is one of the label's units, so one of the taps lands on the middle.
TEST_F(Controls, ATapFromTheMiddleOfACharacterOnPutsTheCaretAfterIt) {
  Screen::Resize(1024, 512);
  Show("<input id='name'/>");
  const auto input = Get<TextInput>("name");
  input->OwnNode().SetLocalScale({45.0f / 32, 45.0f / 32, 1});
  RunFrames();
  TapAt(At("name"));
  TypeText("ww");
  Strike(Key::End);
  const float width = input->caret->LocalPosition().x / 2;
  ASSERT_GT(width, 4);
  const Vec2 origin = glm::round(ScreenPointOf(input->inputLabel->OwnNode()));
  int onTheMiddle = 0;
  for (float pixel = 1; pixel < width; ++pixel) {
    TapAt(origin + Vec2(pixel, 0));
    const float x = input->selectionButton->TouchIn(input->inputLabel->OwnNode()).x;
    const bool after = input->caret->LocalPosition().x > 0;
    EXPECT_EQ(after, x >= width / 2) << "a tap at " << x << " of a character " << width << " wide";
    if (x == width / 2) ++onTheMiddle;
  }
  EXPECT_EQ(onTheMiddle, 1) << "one tap lands on the middle";
}

TEST_F(Controls, ControlASelectsAllForWhatIsTypedOrPastedNext) {
  Show("<input id='name' limit='8'/>");
  const auto input = Get<TextInput>("name");
  const auto withControl = StrikeWithControl;
  TapAt(At("name"));
  TypeText("wanderer");
  withControl('a');
  EXPECT_TRUE(input->IsAllSelected());
  EXPECT_TRUE(input->selection->GetNode()->IsActiveSelf());
  EXPECT_GT(input->selection->Dimensions().x, 40);
  TypeText("ro");
  EXPECT_EQ(input->GetText(), "ro") << "the limit counts what stays, not what is replaced";

  withControl('a');
  withControl('x');
  EXPECT_EQ(input->GetText(), "");
  EXPECT_EQ(Input::Clipboard(), "ro");
  TypeText("wan");
  withControl('a');
  Strike(Key::LeftArrow);
  TypeText("a");
  EXPECT_EQ(input->GetText(), "awan") << "an arrow lets the selection go";
  withControl('a');
  Strike(Key::Backspace);
  EXPECT_EQ(input->GetText(), "");
  EXPECT_FALSE(input->selection->GetNode()->IsActiveSelf());

  input->SetPassword(true);
  TypeText("secret");
  withControl('a');
  withControl('c');
  EXPECT_EQ(Input::Clipboard(), "ro") << "a password is never copied";
}

// Each key of the field on whole characters; one that changes nothing announces nothing.
TEST_F(Controls, AnInputAnswersEachOfItsKeys) {
  Show("<input id='name' limit='6'/>");
  const auto input = Get<TextInput>("name");
  input->changed += {input, [&] { events += input->GetText() + '|'; }};
  input->submitted += {input, [&] { events += "submitted|"; }};
  TapAt(At("name"));
  TypeText("晨ab");
  Strike(Key::Home);
  Strike(Key::Backspace);
  Strike(Key::RightArrow);
  Strike(Key::Delete);
  Strike(Key::End);
  Strike(Key::Delete);
  Strike(Key::LeftArrow);
  Strike(Key::Backspace);
  EXPECT_EQ(TakeEvents(), "晨ab|晨b|b|");

  Input::SetClipboard("c\td\x7f\ne晨曦");
  Strike(Key::Home);
  StrikeWithControl('v');
  EXPECT_EQ(TakeEvents(), "cde晨曦b|") << "a paste is one line of text, cut to the limit";
  StrikeWithControl('c');
  EXPECT_EQ(Input::Clipboard(), "c\td\x7f\ne晨曦") << "nothing is copied without a selection";

  // While the input method composes, the editing keys are its own, also one struck in the frame that it began in.
  Input::Post(KeyEvent{Key::Backspace, true});
  Input::Post(CompositionEvent{"ni"});
  Input::Post(KeyEvent{Key::Backspace, false});
  RunFrames(2);
  Strike(Key::Delete);
  Input::Post(CompositionEvent{""});
  RunFrames();
  EXPECT_EQ(TakeEvents(), "");

  StrikeWithControl('a');
  Strike(KeyOf('x'));
  EXPECT_TRUE(input->IsAllSelected()) << "a letter's key alone cuts nothing";
  Strike(Key::RightArrow);
  Strike(Key::Backspace);
  StrikeWithControl('a');
  Strike(Key::Delete);
  EXPECT_EQ(TakeEvents(), "cde晨曦||");

  // Return submits and Escape does not; both give up the keyboard.
  for (const Key key : {Key::Return, Key::KeypadEnter, Key::Escape}) {
    TapAt(At("name"));
    ASSERT_TRUE(input->HasFocus());
    Strike(key);
    EXPECT_FALSE(input->HasFocus());
    EXPECT_FALSE(Input::IsTyping());
    EXPECT_EQ(TakeEvents(), key == Key::Escape ? "" : "submitted|");
  }

  root->SetActive(false);
  input->SetFocus(true);
  EXPECT_FALSE(input->HasFocus()) << "a hidden field takes no keyboard";
}

// The prompt shows while there is nothing, typed or composing; the focus's frame and the caret while it has the
// keyboard, the caret blinking each second from the last move. The template hears each change and the submission,
// and what is typed after Return in the same frame is not the field's.
TEST_F(Controls, AnInputShowsItsPromptFocusAndCaretAndTellsItsTemplate) {
  Show("<input id='name' prompt='Name' limit='4'/>");
  const auto input = Get<TextInput>("name");
  const auto handlers = root->AddComponent<TemplateHandlers>();
  input->change = Handler::Find(handlers, "OnChange");
  input->submit = Handler::Find(handlers, "OnSubmit");
  const auto shown = [](const Node& node) { return node.IsActiveSelf(); };
  EXPECT_TRUE(shown(input->prompt->OwnNode()));
  EXPECT_FALSE(shown(*input->focusState) || shown(*input->caret));
  TapAt(At("name"));
  EXPECT_TRUE(shown(*input->focusState) && shown(*input->caret));
  Input::Post(CompositionEvent{"n"});
  RunFrames();
  EXPECT_FALSE(shown(input->prompt->OwnNode())) << "composing";
  TypeText("ab");
  EXPECT_FALSE(shown(input->prompt->OwnNode()));
  RunSeconds(0.75f);
  EXPECT_FALSE(shown(*input->caret)) << "blinked off";
  RunSeconds(0.5f);
  EXPECT_TRUE(shown(*input->caret)) << "and on again";
  RunSeconds(0.4f);
  ASSERT_FALSE(shown(*input->caret));
  Strike(Key::LeftArrow);
  EXPECT_TRUE(shown(*input->caret)) << "a move shows it at once";
  Strike(Key::End);
  TypeText("cde");
  EXPECT_EQ(input->GetText(), "abcd");
  TypeText("f");
  EXPECT_EQ(handlers->heard, "change change ") << "a full field that takes nothing announces nothing";

  Input::Post(KeyEvent{Key::Return, true});
  Input::PostText("gh");
  Input::Post(KeyEvent{Key::Return, false});
  RunFrames(2);
  EXPECT_EQ(handlers->heard, "change change submit ");
  EXPECT_FALSE(input->HasFocus());
  EXPECT_FALSE(shown(*input->focusState) || shown(*input->caret));
  input->SetText("");
  EXPECT_TRUE(shown(input->prompt->OwnNode()));
}

using ShortElements = Controls;

TEST_F(ShortElements, AreLaidOut) {
  const std::pair<const char*, Rect> cases[] = {
      {"<row gap='10'><hit size='40'/><hit id='it' size='20'/></row>", {15, -10, 20, 20}},
      {"<row size='200 50' gap='0'><hit size='40'/><hit id='it' size='* -10'/></row>", {-60, -20, 160, 40}},
      {"<column size='100' align='top-left' padding='5'><hit size='10'/><hit id='it' size='10'/></column>",
       {-45, 17, 10, 10}},
      {"<grid columns='2' gap='0'><hit size='10'/><hit size='10'/><hit id='it' size='10'/></grid>", {-10, -10, 10, 10}},
      {"<hit size='100' pivot='left'><node><hit id='it' size='10' anchor='top-right' at='-2 0'/></node></hit>",
       {88, 40, 10, 10}},
      {"<panel id='it' title='T' layout='column'><hit size='100 12'/></panel>", {-70, -50, 140, 100}},
      {"<hit id='it' size='10'><BoxCollider size='4 6 0'/></hit>", {-2, -3, 4, 6}},
  };
  for (const auto& [elements, expected] : cases) {
    Show(elements);
    const Bounds box = Get<BoxCollider>("it")->WorldBounds();
    EXPECT_EQ(Rect::FromMinMax(box.Min(), box.Max()), expected) << elements;
  }
}

TEST_F(ShortElements, AnIncludeTakesItsRoomAndLiesBehindWhatFollows) {
  Show(R"(<row gap='0'>
            <include id='gallery' from='UI/Gallery'><edit path='Close'><hit id='added' size='8'/></edit></include>
            <hit id='beside' size='100'/>
          </row>
          <hit id='cover' size='900' active='false'/>)");
  EXPECT_EQ(root->FindInTree("beside")->Position().x, 260);
  EXPECT_EQ(InputManager::ButtonAt(At("Close")), Get<Button>("added"));
  root->FindInTree("cover")->SetActive(true);
  for (const char* name : {"Attack", "added"}) EXPECT_EQ(InputManager::ButtonAt(At(name)), Get<Button>("cover"));
}

TEST_F(ShortElements, MistakesNameTheirLine) {
  definitions = "<element tag='loop'><loop/></element>";
  const std::pair<const char*, const char*> cases[] = {
      {"<button txet='Go'/>", "no attribute \"txet\""},
      {"<button click='Nothing'/>", "handler \"Nothing\""},
      {"<hit size='wide'/>", "\"wide\" is not a number"},
      {"<hit anchor='middle'/>", "is not a side"},
      {"<buton/>", "no component \"buton\""},
      {"<loop/>", "defined through itself"},
  };
  for (const auto& [element, complaint] : cases) {
    EXPECT_THAT([&] { Show(fmt::format("<row>\n{}</row>", element)); },
                ThrowsMessage<Fault>(testing::AllOf(HasSubstr("Test.xml:2"), HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace kelm
