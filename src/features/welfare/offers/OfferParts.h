// What the single-offer windows share: the reward slots of an offer's box, and the one button that buys the offer or
// takes its reward once it is paid for.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "base/Signal.h"

namespace kelm {

class BaseItemUi;
class Sprite;
class Button;
using ButtonListener = Signal<Ref<Button>>::Listener;
class sp2dUILabel;

namespace OfferParts {

// Slot i shows entry i of the box as this player would get it, with its count; a slot past the box's entries hides.
// From its rows, equipment shows its configured attributes.
void ShowBox(int boxId, const List<Ref<BaseItemUi>>& slots, bool fromRows);
// The picture and name of an offer: the first reward of its box, equipment or an item; nothing for an empty box.
void ShowFirstReward(int boxId, const Ref<Sprite>& picture, const Ref<sp2dUILabel>& name);
// The button takes the reward with its take caption once the offer is paid for, and starts the payment with its buy
// caption before. Both handlers go first, so that a rebinding never holds two.
void WireButton(const Ref<Button>& button, const Ref<sp2dUILabel>& buyCaption, const Ref<sp2dUILabel>& takeCaption,
                bool paidFor, const ButtonListener& buy, const ButtonListener& take);

}  // namespace OfferParts
}  // namespace kelm
