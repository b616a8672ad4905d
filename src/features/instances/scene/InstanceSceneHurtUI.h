// The damage ranking of an instance's members, highest damage first; members with no figures yet count 0.
#pragma once

#include "core/collections/BaseCacheLibrary.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class InstanceSceneHurtItem;
class ItemContainer;
class Sprite;
class sp2dUILabel;

class InstanceSceneHurtParam : public IWinParam {
 public:
  // The node that the window is moved under; when unset, the window stays where it is.
  Ref<Node> parent;
};

class InstanceSceneHurtUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Show();
  void InstanceRetn(const Any& change);

 private:
  void Register() override;
  void UnRegister() override;

  Ref<ItemContainer> itemContainer;
  // The rows on display in ranking order: the manager's own figures together with the zero rows
  // from cacheLib.
  List<Ptr<InstanceSceneHurtItem>> tmpLib;
  // Holds only the zero rows made for members without figures; they are recycled at each rebuild.
  BaseCacheLibrary<InstanceSceneHurtItem> cacheLib;
};

class InstanceSceneHurtItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  // The icon of the member's vocation.
  Ref<Sprite> spriteSelObj;
  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> hurtObj;
  Ref<sp2dUILabel> hurtedObj;
};

}  // namespace kelm
