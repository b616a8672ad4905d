// The gem compose page of the equipment window: the bag's items that recipes take or make, the chosen recipe's
// materials one cell a unit with what the bag can give each, the product with how many composing all would make, and
// composing one or all. A recipe is filled from items of the chosen one's binding; a second source of the other
// binding can be put in after the first runs short.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class ItemContainer;
class Node;
class ToggleGroup;
enum class ItemOpType;

class GemComposeUI : public Component {
 public:
  // Lower sub type first, then higher level.
  struct GemCmp {
    int operator()(const Ptr<BagItem>& a, const Ptr<BagItem>& b) const;
  };

  // Forgets both sources and the material cells; the equipment window calls it when it opens.
  void Clear();
  void ShowComposeList();
  void GetComposeItem(int tab, List<Ptr<BagItem>>& items, const Ptr<BagItem>& first, const Ptr<BagItem>& second);
  void SetBagCompose(const Ptr<BagItem>& first);
  void ShowData();
  int ShowComposeData(const Ptr<BagItem>& first, const Ptr<BagItem>& second);
  void GemSelIndexRes(int index, const Any& item);
  bool ComposeConditon();
  void ComposeGem(int type);
  Any TipsCallback(const Any& item, const Any& index);
  void OpRetn(ItemOpType operation, const Any& param);
  void SortGem(List<Ptr<BagItem>>& items);
  void btnGroup_OnChange(const Ref<ToggleGroup>& group);
  void bgBtn_OnClick();
  void allComposeBtn_OnClick();

  // The sources as item objects, made anew at each read: the previous object of the source goes back to the bag.
  Ptr<BagItem> mBagItem();
  void set_mBagItem(const Ptr<BagItem>& item);
  Ptr<BagItem> mBagItem2();
  void set_mBagItem2(const Ptr<BagItem>& item);

  // What the page shows.
  const List<Ptr<BagItem>>& materialCells() const { return tmp; }
  const Ptr<BagItem>& product() const { return mNextItem; }
  bool full() const { return isFullItem; }
  const List<Any>& listed() const { return composeList; }

  int maxShowCount = 0;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void ReleaseCells();
  void BagDataChangeCallback(const Any&);
  void ComposeCallback(const Any& retn);
  void ComposeAnswered(AlertReturnType answer);
  Routine ProductEffect();
  bool HasSecond() const { return gid2 != 0; }

  Ref<BaseItemUi> nextItemUi;
  Ref<Button> bgBtn;
  Ref<Button> allComposeBtn;
  Ref<ToggleGroup> btnGroup;
  Ref<Node> noItemObj;
  Ref<Node> effectObj;
  Ref<ItemContainer> gemItemContainer;
  List<Ref<ItemContainer>> composeItemContainer;

  uint32_t gid = 0;
  int itemid = 0;
  bool bind = false;
  uint32_t gid2 = 0;
  int itemid2 = 0;
  bool bind2 = false;
  List<int> bagList;
  List<int> bagList2;
  bool isFullItem = false;
  int iCount = 0;
  int pendingType = 1;
  List<Ptr<BagItem>> tmp;
  List<Any> composeList;
  Ptr<BagItem> curItem;
  Ptr<BagItem> curItem2;
  Ptr<BagItem> mNextItem;
};

}  // namespace kelm
