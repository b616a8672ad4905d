// Hands the mouse and the fingers to the buttons, once in every frame, before the components' updates.
//
// A press goes to the nearest button under it, as seen by the last orthographic camera that shows one there. What a
// ClipArea cuts away cannot be pressed, and a collider without a button is not in the way.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "base/Signal.h"

namespace kelm {

class Button;
class Node;

namespace InputManager {

// The button that a press at that screen position would go to, or nothing.
Ref<Button> ButtonAt(Vec2 screenPoint);

// Whether a press there now would come to nothing, as the second tap of a double tap whose first spent, took its
// closing button out of sight, moved it, or put another button in its place.
bool SwallowsTapAt(Vec2 screenPoint);
// What the buttons under the node stand for has changed, as a list's cell given another entry: the second tap of a
// double tap whose first clicked one of them is not theirs.
void Replaced(const Node& node);

// An entry for each pointer that is down, empty where it came down on no button.
List<Ref<Button>> PressedButtons();
// The same, for only those that came down in this frame.
List<Ref<Button>> NewlyPressedButtons();

// A pointer is coming down there. Raised before the press finds its button, so that what closes on a press beside it
// (a keypad) lets the press go on to what lies beneath.
Signal<Vec2>& PressComing();
// A pointer came down, on that button or on none. Raised before the button hears of it.
Signal<Ref<Button>>& AnyPress();
// Raised in every frame, after the buttons have had their events.
Signal<>& InputUpdated();

// Whether any pointer that is down lies over the button now, wherever it came down.
bool IsAnyTouchOver(const Button& button);
// The press that `dragged` hears has become its drag: the other buttons are released, and nothing will be clicked.
void ClaimPress(const Button& dragged);

}  // namespace InputManager
}  // namespace kelm
