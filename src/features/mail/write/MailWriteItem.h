// One of the write page's three attachment slots. The item in it is a clone that carries the chosen count, taken out
// of the tradable list and given back when the slot empties.
#pragma once

#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class MailAddItemUI;
class MailWrite;

class MailWriteItem : public Component {
 public:
  bool hasItem() const { return bool(bagItem); }

  void Clicked();
  void SelectedMailItem(const Ptr<BagItem>& chosen);
  // Gives the item back and empties the slot.
  void DelItem();
  // Empties the slot without giving the item back: it has gone with the mail.
  void ClearItem();
  void ClearItemInDatalist();
  void SetItem();
  void UnselItem();

  Ref<BaseItemUi> item;
  Ref<Node> del;
  Ref<MailWrite> parent;
  Ref<MailAddItemUI> addItem;
  Ref<Node> bgsel;
  Ref<Node> add;
  Ptr<BagItem> bagItem;

 private:
  void Empty();
};

}  // namespace kelm
