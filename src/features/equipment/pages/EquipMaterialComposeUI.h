// The material compose pop-up: a chain of items to make, headed by the one asked for, the materials of the last with
// what the bag holds of each, and composing one of it. A material that has a recipe of its own can be pushed on the
// chain to be made first; one that has none opens its sources instead.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/collections/BaseCacheLibrary.h"
#include "features/bag/BagCommonItem.h"
#include "ui/framework/IWin.h"
#include "ui/framework/IWinParam.h"
#include "ui/widgets/materials/MaterialItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class ItemContainer;
class Node;

class EquipMaterialParam : public IWinParam {
 public:
  Ref<Node> parent;  // what the pop-up hangs under; nothing leaves it where it is
  Ptr<BagItem> bagItem;
};

class EquipMaterialComposeUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;

  // Starts the chain anew at the item.
  void Show(const Ptr<BagItem>& item);
  void Show();
  void SetMateraiList();
  void ClearToCache();
  void SelTopItemListRes(int index, const Any& item);
  void SelComposeListRes(int index, const Any& material);
  void composeBtn_OnClick();
  void closeBtn_OnClick();

  // What the pop-up shows.
  const List<Ptr<BagCommonItem>>& chain() const { return topList.mList; }
  const List<Ptr<MaterialItem>>& materials() const { return materialLib.mList; }
  const Ptr<BagItem>& target() const { return composeItem; }

 protected:
  void OnCreated() override;

 private:
  void Append(const BagItem& item);
  void DropChain(int from);
  void CentreMaterials();
  // Moves the content aside, shows the anchor and opens the sources of the item beside it.
  void ShowSources(const Ptr<BagItem>& item, const Ref<Node>& parent);
  void CloseSources();
  void ComposeCallback(const Any&);
  void BagUpdateCallback(const Any&);

  Ref<Button> composeBtn;
  Ref<Button> closeBtn;
  Ref<ItemContainer> topContainer;
  Ref<BaseItemUi> itemUi;
  Ref<ItemContainer> materialContainer;
  List<Ref<Node>> lineObjs;
  Ref<Node> sourceAnchor;
  Ref<Node> sourceContentPos;
  Ref<Node> contentObj;

  BaseCacheLibrary<BagCommonItem> topList;
  BaseCacheLibrary<MaterialItem> materialLib;
  Ptr<BagItem> composeItem;
};

}  // namespace kelm
