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

// These measure the button's hit area, and give zero if it has none.
namespace sp2dUIItemExtensions {

float GetBoxWidth(const Button& button);
float GetBoxHeight(const Button& button);
// In the world.
Vec2 GetBoxCenter(const Button& button);

}  // namespace sp2dUIItemExtensions
}  // namespace kelm
