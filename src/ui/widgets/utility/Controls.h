// UIUtility's functions that act on controls and windows.
#pragma once

#include <string_view>

#include "base/Color.h"
#include "base/Delegate.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

class BagItem;
class Button;
class Component;
class Node;

namespace UIUtility {

inline constexpr Color32 uiLabel_color{178, 178, 178};
inline constexpr Color32 uiLabel_effectColor{0, 0, 0};

// Greys the sprites and labels of a subtree, or gives them back the colours they had when first asked.
void SetObjState(const Ref<Node>& node, bool isGray);
// The same for a control, which then takes no touches unless `canClick`.
void SetUIItemState(const Ref<Component>& control, bool isGray, bool canClick = false);
// A claim or buy button: in colour and pressable, or with grey sprites and taking no press. Its caption's colour is
// the page's to set. No button, nothing to do.
void SetPressable(const Ref<Button>& button, bool pressable);

// Shows a number as a row of sprites, each named by the prefix and a digit.
void SetNumObj(const Ref<Node>& container, int number, std::string_view prefix);

// The node on the interface layer under a screen point, as the camera of `control` sees it.
Ref<Node> RaycastForUIItem(Vec2 screenPoint, const Ref<Node>& control);

// Plays a window's exit animations, and calls `close` when the longest has ended; with none, at once.
void CloseUIWithAnimation(const Ref<Node>& root, Delegate<void()> close);
bool IsUIAnimationRunning(const Ref<Node>& root);

// Floating messages: "not open yet", and what selling the item has brought.
void WaitOpen();
void ShowSellPrice(const Ptr<BagItem>& item);

}  // namespace UIUtility
}  // namespace kelm
