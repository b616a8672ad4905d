// What the player has set: the title shown over the head and the attributes of the title worn, each with a button
// that opens a pick list of the owned titles. Picking one asks the server at once.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class SlicedSprite;
class TableItemContainer;
class TitleItemData;
class sp2dUILabel;

class TitleSelectUIItem;

class TitleSetPanelUI : public Component {
 public:
  // Higher quality first, then the higher id.
  struct TitleName_compare {
    int operator()(const Ptr<TitleItemData>& x, const Ptr<TitleItemData>& y) const;
  };
  // More fight power first, then more attributes, then the higher id.
  struct TitleAttr_compare {
    int operator()(const Ptr<TitleItemData>& x, const Ptr<TitleItemData>& y) const;
  };

  static inline Ref<TitleSetPanelUI> script;
  // 0 the shown titles, 1 the worn ones: the kind of the pick list last opened.
  static inline int selectType = 0;
  static void UpdateInfoS();

  void ShowUI();
  void ShowTitleNameList();
  void ShowTitleAttributeList();
  void OnShowSelectListWindow();
  Vec2 GetSizeDel(const Ref<TableItemContainer>& table, int index);
  void OnTouchBg();
  // The entries of the pick list of the kind chosen, in order.
  List<Ptr<TitleItemData>> Candidates(int kind) const;

  Ref<Button> m_plusBtn_showTitle;
  Ref<Button> m_swithBtn_showTitle;
  Ref<sp2dUILabel> m_titleName;
  Ref<Button> m_plusBtn_useTitle;
  Ref<Button> m_switchBtn_useTitle;
  Ref<Node> m_attrisObj;
  List<Ref<sp2dUILabel>> m_attributes;
  Ref<Node> m_bgObj;
  Ref<Node> m_selectTable;
  Ref<Node> m_titleSelectShow;
  Ref<Node> m_titleSelectUse;
  Ref<Node> m_noShowTitleObj;
  Ref<Node> m_noUseTitleObj;
  Ref<TableItemContainer> m_containerList;
  Ref<TitleSelectUIItem> m_getItemSize;
  List<Ptr<TitleItemData>> m_entries;
  TitleName_compare t_name_compare;
  TitleAttr_compare t_attr_compare;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnHidden() override;
};

// An entry of the pick list: a title's name, or the attributes it gives; or the entry that sets none.
class TitleSelectUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void OnSelected();
  // The height of an entry of that many lines.
  static float HeightOf(int lines);

  Ref<TitleSetPanelUI> m_titleSetPanel;
  Ref<SlicedSprite> m_bg;
  Ref<SlicedSprite> m_selectBg;
  Ref<sp2dUILabel> m_titleName;
  Ref<Node> m_attrsObj;
  List<Ref<sp2dUILabel>> m_attributes;
  Ref<sp2dUILabel> m_msgUnShowTitle;
  Ref<sp2dUILabel> m_msgUnUseTitle;
  Ptr<TitleItemData> _data;
  float height = 0;

 private:
  void OnCreated() override;
};

}  // namespace kelm
