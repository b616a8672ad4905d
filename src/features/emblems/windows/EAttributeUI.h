// The attribute panel of the emblem window: the sums of the attributes that the grade's inlaid emblems give, and the
// suit of the grade's slot group with its members, its skill and its bonus; or the suit its emblems would form, as a
// preview.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class EmblemSlot;
class EmblemUI;
class ItemContainer;
class UITable;
class sp2dUILabel;

class EAttributeUI : public Component {
 public:
  void InitData();
  void ShowEmbelemsAttr();
  void ShowGroupAttr();

  bool isShowGroupEmbelm = false;

 private:
  void OnShown() override;
  void OnEmblem(const Any& change);
  Ref<EmblemUI> mainUI() const;
  int Group() const;

  Ref<sp2dUILabel> m_groupNameTxt;
  Ref<sp2dUILabel> m_narrateTxt;
  Ref<sp2dUILabel> next_cd_num;
  Ref<sp2dUILabel> next_hp_num;
  Ref<sp2dUILabel> m_noneSlotEmbelm;
  Ref<sp2dUILabel> composeEmpty;
  Ref<Node> m_noneEmblemGroup;
  Ref<Node> m_allGroupAttr;
  Ref<Node> skillObj;
  Ref<Node> groupObj;
  Ref<ItemContainer> m_attributelist;
  Ref<ItemContainer> m_emblemGroupItemList;
  Ref<ItemContainer> m_groupAttributelist;
  Ref<UITable> m_uiChildrTable;
  Ref<UITable> m_uitable;

  List<Ptr<EmblemSlot>> m_curSlotList;
};

}  // namespace kelm
