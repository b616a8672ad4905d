/*
 * Posts events to Input and checks what each frame then reports. Posted events wait in a queue.
 * BeginFrame takes from it what one frame can show without hiding a press or a release, and leaves
 * the rest for later frames, so the number of BeginFrame calls between a post and its check is
 * part of what is tested. The DesktopEvents tests at the end hand SDL events to Forward, which
 * feeds the same queue or changes the state of Application. Input keeps its state between calls,
 * so a key or button left down by one step is still down in the next.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <cstring>
#include <tuple>

#include "engine/platform/Application.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/scene/Clock.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using glm::vec2;

// Text as it stands, keys in brackets.
std::string Typed() {
  std::string typed;
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // A stroke with Key::None carries text; any other is written by its key's name, so V struck
    // with Control held gives "[^V]". Shift leaves no mark here, and a test that cares about it
    // reads the strokes themselves.
    typed +=
        stroke.key == Key::None ? stroke.text : std::string(stroke.control ? "[^" : "[") + KeyName(stroke.key) + "]";
  }
  return typed;
}

// Both clicks are queued before any frame begins. Each takes two frames, one for the press and one
// for the release, so four frames play them out: down and up at (10, 20), then down and up at
// (500, 300).
TEST(Input, ClicksQuickerThanAFrameAreAllSeenWhereTheyHappened) {
  Input::PostClick({10, 20});
  Input::PostClick({500, 300});
  for (const vec2& place : {vec2(10, 20), vec2(500, 300)}) {
    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseDown() && Input::MouseHeld() && !Input::MouseUp());
    EXPECT_EQ(Input::MousePosition(), place);
    // The pointer jumps from (10, 20) to (500, 300) for the second click, yet the delta stays
    // zero, so the jump cannot pass for a drag of (490, 280).
    EXPECT_EQ(Input::MouseDelta(), vec2(0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseUp() && !Input::MouseHeld() && !Input::MouseDown());
    EXPECT_EQ(Input::MousePosition(), place);
  }
  // A fifth frame, with the queue empty: a release shows in one frame only. Mouse clicks leave no
  // touches behind either.
  Input::BeginFrame();
  EXPECT_FALSE(Input::MouseUp());
  EXPECT_EQ(Input::TouchCount(), 0);
}

// Taps quicker than a frame are each seen where they happened, as clicks are.
TEST(Input, TapsQuickerThanAFrameAreAllSeenWhereTheyHappened) {
  // The second finger goes down after the first has ended, so it is the only one down at that time
  // and points in its turn.
  for (const auto& [finger, place] : {std::pair{1, vec2(10, 20)}, {2, vec2(500, 300)}}) {
    Input::Post(TouchEvent{finger, TouchPhase::Began, place});
    Input::Post(TouchEvent{finger, TouchPhase::Ended, place});
  }
  for (const vec2& place : {vec2(10, 20), vec2(500, 300)}) {
    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseDown());
    EXPECT_EQ(Input::MousePosition(), place);
    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseUp());
    EXPECT_EQ(Input::MousePosition(), place);
  }
  // An ended touch is still listed in the frame that reports its end, and is gone after that.
  Input::BeginFrame();
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, AutoRepeatTypesButIsNoNewPress) {
  Input::Post(KeyEvent{Key::Backspace, true});
  Input::BeginFrame();
  EXPECT_EQ(Input::FirstKeyDown(), Key::Backspace);

  // A second press with no release between them is what a held key repeats. It adds a keystroke,
  // but KeyDown stays false, so an action bound to the press happens once.
  Input::Post(KeyEvent{Key::Backspace, true});
  Input::PostText("a");
  // Control goes down before V in the same frame, and the strokes are marked in the order they
  // came: "a" before it is plain text, while V and even Control's own stroke carry the mark.
  Input::Post(KeyEvent{Key::LeftControl, true});
  Input::Post(KeyEvent{KeyOf('v'), true});
  Input::BeginFrame();
  EXPECT_FALSE(Input::KeyDown(Key::Backspace));
  EXPECT_TRUE(Input::KeyHeld(Key::Backspace));
  EXPECT_EQ(Typed(), "[Backspace]a[^LeftControl][^V]");
  // Codes below zero or far beyond the named keys are answered with false, so a caller may ask
  // about a code read from elsewhere.
  EXPECT_FALSE(Input::KeyHeld(static_cast<Key>(-5)) || Input::KeyUp(static_cast<Key>(99999)));
}

// What a keyboard sends for each character: its key goes down, brings the character, and goes up.
void PostTyping(std::string_view text) {
  for (const char character : text) {
    Input::Post(KeyEvent{KeyOf(character), true});
    Input::PostText(std::string(1, character));
    // Without the release, a letter typed twice in a row would count as a repeat of a held key and
    // not as a new press.
    Input::Post(KeyEvent{KeyOf(character), false});
  }
}

TEST(Input, QuickTypingArrivesInOneFrameAndEachPressIsStillSeen) {
  // Seven characters take four frames. The s and the first e go down in the first frame and come
  // up in the second; the second e goes down in the third along with the rest, and the fourth lets
  // them go.
  PostTyping("see you");
  Input::BeginFrame();
  EXPECT_EQ(Typed(), "[S]s[E]e") << "the second e waits for the release of the first";
  EXPECT_TRUE(Input::KeyDown(KeyOf('s')));
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyUp(KeyOf('s')) && Input::KeyUp(KeyOf('e')));
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyDown(KeyOf('e')));
  EXPECT_EQ(Typed(), "[E]e[Space] [Y]y[O]o[U]u");
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyUp(KeyOf('u')));
  EXPECT_FALSE(Input::KeyHeld(KeyOf('e')));
}

// A field reads keystrokes alone, so a letter or a Backspace struck again within a frame does not wait for the next.
TEST(Input, AFieldGetsAFramesRepeatedKeysInThatFrame) {
  Input::StartTyping({0, 0}, {100, 20});
  PostTyping("see you");
  for (int i = 0; i < 3; ++i) Input::PostKeyPress(Key::Backspace);
  Input::BeginFrame();
  EXPECT_EQ(Typed(), "[S]s[E]e[E]e[Space] [Y]y[O]o[U]u[Backspace][Backspace][Backspace]");
  // Keystrokes belong to one frame: with nothing more queued, the next has none.
  Input::BeginFrame();
  EXPECT_EQ(Typed(), "");
  Input::StopTyping();
  Input::BeginFrame();
  // The field took the releases along with the presses, so no key is left held once it lets go.
  for (const Key key : {KeyOf('e'), Key::Backspace}) EXPECT_FALSE(Input::KeyHeld(key)) << KeyName(key);
}

TEST(Input, WhileAFieldHasTheKeyboardTheKeysAreItsOwn) {
  // The w goes down before the field opens, so the test covers a key that changes hands in mid
  // press as well as f and e, which are struck while the field is open.
  Input::Post(KeyEvent{KeyOf('w'), true});
  Input::BeginFrame();
  ASSERT_TRUE(Input::KeyDown(KeyOf('w')));

  Input::StartTyping({0, 0}, {100, 20});
  PostTyping("f");
  // Left down on purpose, to see below what becomes of it when the field closes.
  Input::Post(KeyEvent{KeyOf('e'), true});
  Input::BeginFrame();
  EXPECT_EQ(Typed(), "[F]f[E]") << "the field gets them";
  for (const Key key : {KeyOf('w'), KeyOf('f'), KeyOf('e')}) {
    // KeyUp is false as well: when the field takes over w, that is not reported as a release,
    // since the key is still down.
    EXPECT_FALSE(Input::KeyDown(key) || Input::KeyHeld(key) || Input::KeyUp(key)) << KeyName(key);
  }
  EXPECT_EQ(Input::FirstKeyDown(), Key::None);

  // The field lets go while w and e are still held: they stay its own until they are released.
  Input::StopTyping();
  Input::BeginFrame();
  Input::BeginFrame();
  EXPECT_FALSE(Input::KeyHeld(KeyOf('w')) || Input::KeyHeld(KeyOf('e')));
  Input::Post(KeyEvent{KeyOf('e'), false});
  Input::BeginFrame();
  EXPECT_FALSE(Input::KeyUp(KeyOf('e'))) << "a typed key's release acts on nothing";
  // Its release made e an ordinary key again, so the next press is seen. The w has been down since
  // before the field opened, so its release still belongs to the field and is not reported.
  Input::Post(KeyEvent{KeyOf('e'), true});
  Input::Post(KeyEvent{KeyOf('w'), false});
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyDown(KeyOf('e')));
  EXPECT_FALSE(Input::KeyUp(KeyOf('w')));
}

TEST(Input, AnInputMethodKeepsItsKeysUntilItCommits) {
  Input::Post(CompositionEvent{"niha"});
  // While a composition is open, Backspace edits that composition, so it must not reach the field
  // as a keystroke.
  Input::PostKeyPress(Key::Backspace);
  Input::BeginFrame();
  EXPECT_EQ(Input::Composition(), "niha");
  EXPECT_EQ(Typed(), "");

  // The committed text closes the composition by itself, with no empty CompositionEvent needed,
  // and the Backspace kept back earlier does not turn up late.
  Input::PostText("你好");
  Input::BeginFrame();
  EXPECT_EQ(Input::Composition(), "");
  EXPECT_EQ(Typed(), "你好");
}

TEST(Input, OnlyTheFirstFingerPoints) {
  // Finger 4 is down first and points; finger 7 is only a touch. The two moves wait a frame, so
  // that the press is seen at (100, 100), where it happened.
  Input::Post(TouchEvent{4, TouchPhase::Began, {100, 100}});
  Input::Post(TouchEvent{7, TouchPhase::Began, {900, 100}});
  Input::Post(TouchEvent{4, TouchPhase::Moved, {110, 100}});
  Input::Post(TouchEvent{4, TouchPhase::Moved, {130, 90}});
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::TouchAt(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::MouseDown());
  EXPECT_EQ(Input::MousePosition(), vec2(100, 100));

  Input::BeginFrame();
  // Both moves are taken in one frame and their distances add up: from (100, 100) by way of (110,
  // 100) to (130, 90) makes (30, -10).
  EXPECT_EQ(Input::TouchAt(0).delta, vec2(30, -10));
  EXPECT_EQ(Input::TouchAt(1).phase, TouchPhase::Stationary);

  // A finger that has stopped reports no movement, or a drag would go on by itself.
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchAt(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::TouchAt(0).delta, vec2(0, 0));

  Input::Post(TouchEvent{4, TouchPhase::Ended, {130, 90}});
  // The other finger moves in the frame in which the first one lifts, and the pointer must stay
  // where the first left it.
  Input::Post(TouchEvent{7, TouchPhase::Moved, {800, 100}});
  Input::BeginFrame();
  EXPECT_TRUE(Input::MouseUp());
  EXPECT_EQ(Input::MousePosition(), vec2(130, 90));
  EXPECT_EQ(Input::TouchAt(0).phase, TouchPhase::Ended);

  Input::BeginFrame();
  // Finger 7 has moved up from index 1 to index 0. An index holds for one frame only, and fingerId
  // is what tells a touch from another. An index past the last touch throws.
  EXPECT_EQ(Input::TouchAt(0).fingerId, 7);
  EXPECT_ANY_THROW(Input::TouchAt(1));

  // The first finger, put down again beside the other, no longer points.
  Input::Post(TouchEvent{4, TouchPhase::Began, {300, 300}});
  Input::Post(TouchEvent{4, TouchPhase::Moved, {320, 300}});
  // One frame for the press and one for the move, so that neither of them is seen to shift the
  // pointer from (130, 90).
  Input::BeginFrame();
  Input::BeginFrame();
  EXPECT_EQ(Input::MousePosition(), vec2(130, 90));
  EXPECT_FALSE(Input::MouseHeld());
}

// Either hand's Shift or Control marks what is typed with it.
TEST(Input, EitherHandsShiftOrControlMarksAKeystroke) {
  for (const auto& [held, shift, control] :
       {std::tuple(Key::RightShift, true, false), std::tuple(Key::LeftShift, true, false),
        std::tuple(Key::RightControl, false, true), std::tuple(Key::LeftControl, false, true)}) {
    // The modifier goes down in a frame of its own, so the next frame holds the letter's stroke
    // alone.
    Input::Post(KeyEvent{held, true});
    Input::BeginFrame();
    Input::PostKeyPress(KeyOf('a'));
    Input::BeginFrame();
    const std::span<const Keystroke> strokes = Input::Keystrokes();
    ASSERT_EQ(strokes.size(), 1u) << KeyName(held);
    EXPECT_EQ(strokes[0].shift, shift) << KeyName(held);
    EXPECT_EQ(strokes[0].control, control) << KeyName(held);
    Input::Post(KeyEvent{held, false});
    // Two frames give the letter's release and the modifier's time to pass, so that the next row's
    // stroke carries only its own mark.
    Input::BeginFrame();
    Input::BeginFrame();
  }
}

// What comes after a click in one frame waits for the next, since the click may give the focus to a field: text, an
// input method's text, and a release of everything. A pointer that stays where it is holds up nothing.
TEST(Input, WhatComesWithAClickWaitsForTheNextFrame) {
  // The pointer is at (0, 0) already, so the move changes nothing. The W key arrives in the same
  // frame as the click, and only the text after it is kept back.
  Input::Post(MouseButtonEvent{MouseButton::Left, true});
  Input::Post(MouseMoveEvent{{0, 0}});
  Input::Post(KeyEvent{KeyOf('w'), true});
  Input::PostText("a");
  Input::BeginFrame();
  EXPECT_TRUE(Input::MouseDown());
  EXPECT_TRUE(Input::KeyDown(KeyOf('w')));
  EXPECT_EQ(Typed(), "[W]");
  Input::BeginFrame();
  EXPECT_EQ(Typed(), "a");

  // Letting go of the button holds back what follows just as pressing it does: the composition
  // shows one frame later.
  Input::Post(MouseButtonEvent{MouseButton::Left, false});
  Input::Post(CompositionEvent{"ni"});
  Input::BeginFrame();
  EXPECT_EQ(Input::Composition(), "");
  Input::BeginFrame();
  EXPECT_EQ(Input::Composition(), "ni");
  // Commits the composition first, since an open one would keep the e key that follows.
  Input::PostText("你");

  Input::Post(KeyEvent{KeyOf('e'), true});
  // The e went down in the same batch, so the release of everything waits a frame for that press
  // to be seen. It then lets go of w too, held since the start of the test.
  Input::Post(ReleaseAllEvent{});
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyDown(KeyOf('e')));
  EXPECT_TRUE(Input::KeyHeld(KeyOf('w')));
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyUp(KeyOf('e')) && Input::KeyUp(KeyOf('w')));
}

// While a field has the keyboard a click is still taken, but it waits a frame after text typed into the field.
TEST(Input, AClickWhileTypingWaitsOnlyForWhatWasTyped) {
  Input::StartTyping({0, 0}, {100, 20});
  // Nothing was typed before this click, so its press shows in the very next frame although a
  // field is open.
  Input::PostClick({5, 5});
  Input::BeginFrame();
  EXPECT_TRUE(Input::MouseDown());
  Input::BeginFrame();
  EXPECT_TRUE(Input::MouseUp());

  // The text was typed before the click, so it has to reach the field before the click can take
  // the focus elsewhere.
  Input::PostText("x");
  Input::PostClick({6, 6});
  Input::BeginFrame();
  EXPECT_EQ(Typed(), "x");
  EXPECT_FALSE(Input::MouseDown());
  // Both halves of the click are still queued here; the next two frames take one each.
  EXPECT_TRUE(Input::HasQueuedEvents());
  Input::BeginFrame();
  EXPECT_TRUE(Input::MouseDown());
  Input::BeginFrame();
  EXPECT_FALSE(Input::HasQueuedEvents());
}

// A button's change keeps the moment it happened, or, given none, the moment it was posted.
TEST(Input, AButtonKeepsTheMomentItChanged) {
  Input::Post(MouseButtonEvent{MouseButton::Right, true, 12.5});
  Input::BeginFrame();
  EXPECT_EQ(Input::MouseChangedAt(MouseButton::Right), 12.5);
  // The moment of posting cannot be known exactly, so it is held between two readings of the
  // clock, one before the post and one after the frame.
  const double before = Clock::RealTime();
  Input::Post(MouseButtonEvent{MouseButton::Right, false});
  Input::BeginFrame();
  EXPECT_GE(Input::MouseChangedAt(MouseButton::Right), before);
  EXPECT_LE(Input::MouseChangedAt(MouseButton::Right), Clock::RealTime());
}

// The steering axis is the frame's movement in desktop points, times the frame's time.
TEST(Input, TheSteeringAxisIsTheMovementTimesTheFrameTime) {
  SimulateEngine();
  Input::Post(MouseMoveEvent{{30, 60}});
  // RunFrames begins the input frame itself, so there is no BeginFrame here. A plain move counts
  // as movement, unlike the jump to a posted click.
  RunFrames();
  EXPECT_EQ(Input::MouseDelta(), vec2(30, 60));
  EXPECT_FLOAT_EQ(Input::MouseAxis().x, 30 * kTestFrameTime);
  EXPECT_FLOAT_EQ(Input::MouseAxis().y, 60 * kTestFrameTime);
}

// Without a desktop to share one with, the clipboard is the program's own.
TEST(Input, WithoutADesktopTheClipboardIsTheProgramsOwn) {
  EXPECT_EQ(Input::Clipboard(), "");
  Input::SetClipboard("晨曦");
  EXPECT_EQ(Input::Clipboard(), "晨曦");
}

TEST(Input, EachKeyHasItsName) {
  // The rows stand at the ends of each run of codes, such as 97 and 122 for the letters or 48 and
  // 57 for the digits. Codes just outside a run, such as 123, 58 and 294, and negative ones have
  // no name and give their number instead.
  const std::pair<int, const char*> cases[] = {
      {97, "A"},        {122, "Z"},        {123, "123"},          {48, "Alpha0"}, {57, "Alpha9"}, {58, "58"},
      {256, "Keypad0"}, {265, "Keypad9"},  {266, "KeypadPeriod"}, {282, "F1"},    {293, "F12"},   {294, "294"},
      {9, "Tab"},       {96, "BackQuote"}, {308, "LeftAlt"},      {0, "None"},    {-3, "-3"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(KeyName(static_cast<Key>(code)), name) << code;
}

TEST(DesktopEvents, KeysGetTheirStoredCodesOnEveryLayout) {
  // A Latin letter is taken from the layout's symbol, so the French A in the place of Q gives 97.
  // Where the symbol is no such letter, the place decides: 0x432 in the place of D gives 100, and
  // an ampersand in the place of 1 gives 49.
  const struct {
    SDL_Scancode place;
    SDL_Keycode symbol;
    int code;
    const char* name;
  } cases[] = {
      {SDL_SCANCODE_W, SDLK_w, 119, "W"},
      {SDL_SCANCODE_Q, SDLK_a, 97, "A"},               // French
      {SDL_SCANCODE_1, SDLK_AMPERSAND, 49, "Alpha1"},  // French
      {SDL_SCANCODE_D, 0x432, 100, "D"},               // Russian
      {SDL_SCANCODE_A, 0x444, 97, "A"},                // Russian, the first letter's place
      {SDL_SCANCODE_Z, 0x44f, 122, "Z"},               // Russian, the last's
      {SDL_SCANCODE_Q, SDLK_UNKNOWN, 113, "Q"},        // a layout that gives the key no symbol
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32, "Space"},
      {SDL_SCANCODE_UP, SDLK_UP, 273, "UpArrow"},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 276, "LeftArrow"},
      {SDL_SCANCODE_F12, SDLK_F12, 293, "F12"},
      {SDL_SCANCODE_F1, SDLK_F1, 282, "F1"},
      {SDL_SCANCODE_Z, SDLK_z, 122, "Z"},
      {SDL_SCANCODE_0, SDLK_0, 48, "Alpha0"},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 256, "Keypad0"},
      {SDL_SCANCODE_KP_1, SDLK_KP_1, 257, "Keypad1"},
      {SDL_SCANCODE_KP_7, SDLK_KP_7, 263, "Keypad7"},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, 265, "Keypad9"},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 127, "Delete"},
  };
  for (const auto& [place, symbol, code, name] : cases) {
    // Each event goes through a DesktopEvents of its own, so the translation of a key can rest on
    // nothing remembered from an earlier event.
    DesktopEvents().Forward({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {place, symbol}}});
    Input::BeginFrame();
    EXPECT_EQ(static_cast<int>(Input::FirstKeyDown()), code);
    EXPECT_EQ(KeyName(Input::FirstKeyDown()), name);
    // Let go, so that the next layout's press of the same key counts as a new one.
    DesktopEvents().Forward({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {place, symbol}}});
    Input::BeginFrame();
  }
}

TEST(DesktopEvents, ThePointerItsButtonsTheWheelAndTextReachTheFrame) {
  DesktopEvents events;
  events.Forward({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}});
  Input::BeginFrame();
  // SDL counts y downwards from the top, so 20 becomes 720 - 1 - 20 = 699.
  EXPECT_EQ(Input::MousePosition(), vec2(10, 699)) << "counted from the lower left of a screen 720 high";

  const std::pair<Uint8, MouseButton> buttons[] = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                   {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                   {SDL_BUTTON_MIDDLE, MouseButton::Middle}};
  for (const auto& [code, button] : buttons) {
    // No motion event comes first: the button's own position moves the pointer, and y becomes 720
    // - 1 - 40 = 679.
    events.Forward({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = code, .state = SDL_PRESSED, .x = 30, .y = 40}});
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), vec2(30, 679));
    // Asks about all three buttons each time, so a button that also set another would be noticed.
    for (const auto& [_, other] : buttons) EXPECT_EQ(Input::MouseDown(other), other == button) << code;
    events.Forward({.button = {.type = SDL_MOUSEBUTTONUP, .button = code, .state = SDL_RELEASED, .x = 30, .y = 40}});
    Input::BeginFrame();
    EXPECT_TRUE(Input::MouseUp(button)) << code;
  }

  // Only preciseY is filled in, so the fraction of a notch has to come from there.
  events.Forward({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1.5f}});
  SDL_Event text{.type = SDL_TEXTINPUT};
  std::strcpy(text.text.text, "é");
  events.Forward(text);
  Input::BeginFrame();
  EXPECT_EQ(Input::Wheel(), -1.5f);
  EXPECT_EQ(Typed(), "é");

  SDL_Event composing{.type = SDL_TEXTEDITING};
  std::strcpy(composing.edit.text, "niha");
  events.Forward(composing);
  Input::BeginFrame();
  EXPECT_EQ(Input::Composition(), "niha");
}

// A window put away pauses the program, and one brought back or given the focus lets it run; the desktop's close asks
// it to quit.
TEST(DesktopEvents, TheWindowsChangesPauseFocusAndQuit) {
  DesktopEvents events;
  // Reads the pair (paused, focused) straight after Forward, with no frame between: a change of
  // the window acts at once and does not wait in the queue.
  const auto window = [&](Uint8 change) {
    events.Forward({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    return std::pair(Application::IsPaused(), Application::HasFocus());
  };
  const auto app = [&](Uint32 type) {
    events.Forward({.type = type});
    return Application::IsPaused();
  };
  EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED), std::pair(true, true));
  EXPECT_EQ(window(SDL_WINDOWEVENT_RESTORED), std::pair(false, true));
  EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED), std::pair(true, true));
  EXPECT_EQ(window(SDL_WINDOWEVENT_MAXIMIZED), std::pair(false, true));
  // Losing the focus does not pause by itself. The two states are separate, and the next row
  // pauses without touching the focus.
  EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_LOST), std::pair(false, false));
  EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED), std::pair(true, false));
  // Gaining the focus ends the pause too, with no RESTORED event before it.
  EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_GAINED), std::pair(false, true));
  EXPECT_TRUE(app(SDL_APP_WILLENTERBACKGROUND));
  EXPECT_FALSE(app(SDL_APP_DIDENTERFOREGROUND));
  EXPECT_FALSE(Application::IsQuitRequested());
  // The close only records a request, which the program can then read.
  events.Forward({.type = SDL_QUIT});
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(DesktopEvents, FingerIdsStaySmallAndLosingTheFocusLetsGoOfEverything) {
  DesktopEvents events;
  // Each finger event gets a frame of its own, so the touches are settled before the next one
  // comes.
  const auto finger = [&](Uint32 type, SDL_FingerID id) {
    events.Forward({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    Input::BeginFrame();
  };
  // SDL's ids are mapped to the smallest free number: 9001 gets 0 and 9002 gets 1, then lifting
  // 9001 frees 0 for 9003. The older 9002 is listed first, so the new finger is at index 1.
  finger(SDL_FINGERDOWN, 9001);
  finger(SDL_FINGERDOWN, 9002);
  finger(SDL_FINGERUP, 9001);
  Input::Post(KeyEvent{KeyOf('w'), true});
  finger(SDL_FINGERDOWN, 9003);
  EXPECT_EQ(Input::TouchAt(1).fingerId, 0);
  // SDL gives a finger's place as a fraction of the window with y downwards: 0.5 of 1280 is 640,
  // and 1 - 0.25 of 720 is 540.
  EXPECT_EQ(Input::TouchAt(1).position, vec2(640, 540));

  events.Forward({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Input::BeginFrame();
  EXPECT_FALSE(Application::HasFocus());
  EXPECT_TRUE(Input::KeyUp(KeyOf('w')));
  // Canceled and not Ended, so a touch that was cut off can be told from a finger that was lifted.
  EXPECT_EQ(Input::TouchAt(0).phase, TouchPhase::Canceled);

  // What comes after goes on as ever.
  Input::Post(KeyEvent{KeyOf('e'), true});
  Input::BeginFrame();
  // The second frame shows that the release of everything acted once: e stays held and nothing is
  // left in the queue.
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyHeld(KeyOf('e')));
  EXPECT_FALSE(Input::HasQueuedEvents());
}

}  // namespace
}  // namespace kelm
