// What a player's hand does, through the real input. Each runs the frames that it takes.
#pragma once

#include <string_view>

#include "base/Math.h"

namespace kelm {

class Node;

// Where a point of the node's own space is on the screen.
Vec2 ScreenPointOf(const Node& node, Vec2 offset = {0, 0});

void MouseDownAt(Vec2 screenPoint);
void MoveMouseTo(Vec2 screenPoint, int frames = 1);
void ReleaseMouse();

void TapAt(Vec2 screenPoint);
// Comes to rest before it lets go, so nothing coasts.
void DragAcross(Vec2 from, Vec2 to);
void TypeText(std::string_view text);
// As a keyboard types ASCII text: each key goes down, brings its character and goes up, all before the next frame.
void TypeOnKeyboard(std::string_view text);

}  // namespace kelm
