// The marriage NPC's strip of the NPC window: what the NPC says, and the options to leave, to apply for marriage or
// to divorce.
#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class Button;
class ItemContainer;
class NormalButtonItemData;
class sp2dUILabel;

class MarryDlgUI : public NpcLoaderbase {
 public:
  enum class ButtonType { Wrong = 1, MarryApply = 2, DivorceApply = 3 };
  enum class DlgType { Marry = 4, Divorce = 7 };

  // The strip fills itself whenever it is shown.
  void UpdateShow(int npcId);
  static std::string ShowDlg(DlgType type);

  void ButtonWrong(Ref<Button> button);
  void ButtonMarryApply(Ref<Button> button);
  void ButtonDivorceApply(Ref<Button> button);

 private:
  void OnShown() override;
  void OnHidden() override;
  const Dict<ButtonType, Delegate<void(Ref<Button>)>>& ButtonEventDict();
  Ptr<NormalButtonItemData> CreateNormalItem(ButtonType type);

  Ref<sp2dUILabel> dlg;
  Ref<ItemContainer> container;
  List<ButtonType> typeList;
  Dict<ButtonType, Delegate<void(Ref<Button>)>> buttonEventDict;
};

}  // namespace kelm
