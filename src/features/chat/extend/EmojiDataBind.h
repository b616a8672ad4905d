// The emoji picker: the forty emoji, 001 to 040, and the cell that shows one.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ListItemContainer;
class Sprite;
class SpriteAnimator;

class EmojiDataItem : public Object {
 public:
  std::string nameID;  // three digits
  int emojiType = 0;   // 0 a still picture, else an animation
};

class EmojiDataBind : public Component {
 public:
  static constexpr int kCount = 40;

  void BindData();
  const List<Ptr<EmojiDataItem>>& DataLists() const { return dataLists; }

 private:
  void OnCreated() override;
  void OnShown() override;

  Ref<ListItemContainer> listItemContainer;
  List<Ptr<EmojiDataItem>> dataLists;
};

class EmojiItemData : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void Click();

 private:
  Ref<Sprite> sprite;
  Ref<SpriteAnimator> anim;
  Ptr<EmojiDataItem> nameKey;
};

}  // namespace kelm
