// The god's side of the worship window: its name, the player's level and devotion, the bonus that the devotion gives
// of the god's greatest, and the attributes it raises. A worship plays its effect here.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class UIEffect;
class UITable;
class WorshipAttrItemUI;
class sp2dUILabel;

class WorshipLeftUI : public Component {
 public:
  struct AttrLine {
    uint32_t attrId = 0;
    uint32_t attAdd = 0;
    uint32_t attBase = 0;
  };

  // "2.5%" for devotion 25 of a god who gives 10% at a hundred.
  static std::string CurrentAdd(uint32_t devotion, int attributeGain);

  void BindData(int npcId);
  void Refresh(const Any& obj);
  void OpenHelpObj();
  void CloseHelpObj();

  Ref<UIEffect> effect;  // at most one

 private:
  void OnShown() override;
  void OnHidden() override;
  void BindData();
  void ShowAttributes(const List<AttrLine>& lines);
  void SetAttrName(int index, const AttrLine& line);
  void RemoveRows();

  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> devout;
  Ref<sp2dUILabel> currentAdd;
  Ref<sp2dUILabel> maxAdd;
  Ref<UITable> attrTable;
  Ref<WorshipAttrItemUI> attr;
  Ref<Node> helpObj;
  List<Ref<WorshipAttrItemUI>> objs;
  int npcID = 0;
};

}  // namespace kelm
