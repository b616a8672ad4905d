// Small additions to the toolkit's scroll area and button.
#pragma once

#include "base/Math.h"

namespace kelm {

class Button;
class ScrollArea;

namespace sp2dUIScrollableAreaExtensions {

void EnableScroll(ScrollArea& area);
// Also ends a drag or a swipe.
void DisableScroll(ScrollArea& area);
void Scroll2End(ScrollArea& area);
void SetScrollOffset(ScrollArea& area, int offset);

}  // namespace sp2dUIScrollableAreaExtensions

namespace sp2dUIItemExtensions {

// These measure the button's hit area, and give zero if it has none.
float GetBoxWidth(const Button& button);
float GetBoxHeight(const Button& button);
// In the world.
Vec2 GetBoxCenter(const Button& button);

// No button is ever blocked this way.
bool PreventTouchByTutorial(const Button& button, bool isClick);

}  // namespace sp2dUIItemExtensions
}  // namespace kelm
