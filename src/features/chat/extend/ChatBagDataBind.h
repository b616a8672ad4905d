// The item picker: the worn equipment, then the bag's equipment, other items and day-limited items, and their cells.
#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class ListItemContainer;
class Sprite;
class sp2dUILabel;

class ChatBagDataBind : public Component {
 public:
  void BindData();

 private:
  void OnShown() override;
  void OnBagChanged(const Any& change);

  Ref<ListItemContainer> listItemContainer;
};

class ChatBagItemData : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void Click();

 private:
  Ref<Sprite> icon;
  Ref<sp2dUILabel> num;
  Ref<Sprite> sprite;  // worn
  Ref<Sprite> quality;
  Ptr<BagItem> item;
};

}  // namespace kelm
