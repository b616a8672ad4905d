// What the gem and rune pages do alike with an item's tip: open it beside the item's slot, and send the item to the
// compose page.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class ItemOpParam;
enum class ETipsShowAlign;

namespace ForgeTips {

// Opens the tip of the item beside the slot, 56 units (as the slot is scaled) to the side.
void ShowBeside(const Ref<BaseItemUi>& slot, const Ptr<BagItem>& item, const Ptr<ItemOpParam>& operations,
                ETipsShowAlign align);
// Opens the equipment window on its compose page, with the item put in.
void OpenCompose(const Ptr<BagItem>& item);

}  // namespace ForgeTips
}  // namespace kelm
