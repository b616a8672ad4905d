// The cells of the make window's lists: the rows of its tree (a level step or a recipe), and a material with what is
// held against what the chosen count needs.
#pragma once

#include <string>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class Sprite;
class sp2dUILabel;

// A level step of the make window's tree.
class MakeSkillLevelItem : public Object {
 public:
  int level = 0;
  std::string name;
  bool locked = false;
};

// A recipe of the make window's tree.
class MakeSkillItemInfo : public Object {
 public:
  int itemID = 0;  // the recipe
  std::string name;
  bool locked = false;
};

// A material of the make window: the item with the pieces held, and the pieces one make needs.
class MakeBagItemData : public Object {
 public:
  int Total() const { return needNum * needMultiple; }

  Ptr<BagItem> item;
  int needNum = 0;
  int needMultiple = 1;
};

// A row drawn by hand: its chosen and open marks, its lock and its name.
class MakeSkillItemModel : public Component {
 public:
  // A locked row hides its open marks and takes no press.
  void SetLocked(bool flag);
  void SetActive(bool flag);
  void DoSelected(bool flag);
  void DoOpen(bool flag);
  void HideOpenAndClose();
  void SetText(const std::string& text);

  Ref<Button> item;
  Ref<Sprite> Sel;
  Ref<Sprite> unSel;
  Ref<Sprite> open;
  Ref<Sprite> close;
  Ref<Sprite> locked;
  Ref<sp2dUILabel> name;
};

class MakeSkillLeftItemTitleUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Sprite> selBg;
  Ref<sp2dUILabel> txt;
  Ref<Sprite> lockBg;
};

class MakeSkillLeftItemInfoUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> txt;
  Ref<Sprite> selBg;
  Ref<Sprite> locked;
};

// A row of the tree: a level step or a recipe, shown by one of its two parts. A locked row refuses to be chosen.
class MakeSkillLeftListItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  bool IsCanSelected() override;

  Ref<MakeSkillLeftItemInfoUI> contact;
  Ref<MakeSkillLeftItemTitleUI> titleContact;
};

class MakeBagItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void ShowTip();

  bool ShowsResource() const { return showResource; }

  Ref<BaseItemUi> baseItem;
  Ref<sp2dUILabel> name;
  Ref<sp2dUILabel> num;

 private:
  bool showResource = false;
};

}  // namespace kelm
