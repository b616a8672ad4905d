// One entry of the NPC's list in its window: a task with its state's sign and kind, or a function.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class NpcMultDlg;
class Sprite;
class sp2dUILabel;

class UInpcBtnItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void OnClickBtn();

  Ref<Sprite> m_taskIcon;
  Ref<sp2dUILabel> m_taskName;
  Ref<sp2dUILabel> m_funcName;
  Ref<NpcMultDlg> m_npcMulDlg;

 private:
  void LateUpdate() override;

  bool nd = false;  // selects itself in the next frame
};

}  // namespace kelm
