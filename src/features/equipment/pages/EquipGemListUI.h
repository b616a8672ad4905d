// The bag's gems that fit a piece: a tree of gem types with their gems (the gem page), or a flat list of one range of
// sub types padded with empty places (the rune page). It follows the bag by itself.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class ItemContainer;
struct EquipNoGemItem;

class EquipGemListUI : public Component {
 public:
  // Higher sub type first, then higher level, then higher id.
  struct GemCmp {
    int operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const;
  };

  void ShowData(const List<int>& types, bool isReset);
  void ShowData(int subType1, int subType2, bool isReset);
  void Show(List<Ptr<BagItem>> items, bool isReset);
  int GetSelIndex() const;
  List<Any> ShowChildList(int index);
  static void SortGem(List<Ptr<BagItem>>& items);
  // The gems that the bag holds whose sub type lies between the two, bounds included.
  static List<Ptr<BagItem>> GemsOf(int subType1, int subType2);

  // The types that the tree shows, in order.
  const List<Any>& nodes() const { return list; }
  int openNode() const { return selIndex; }
  const List<Any>& flat() const { return shownFlat; }

  bool showListType = true;  // a tree of types, else a flat list
  int maxShowCount = 0;

 protected:
  void OnShown() override;

 private:
  void Refresh(const Any&);
  void RefreshOnRune(const Any& retn);
  void Redraw(bool isReset);

  Ref<ItemContainer> gemListItemContainer;
  List<int> subTypes;
  List<Any> list;
  List<Any> shownFlat;
  int selIndex = -1;
  int mSubType1 = -1;
  int mSubType2 = -1;
};

}  // namespace kelm
