// The ladder window: the stages in order with their locks and pass marks, and for the chosen one its requirements,
// rewards, bosses and the name on its pass record.
#pragma once

#include "config/Row.h"
#include "ui/framework/IWin.h"

namespace kelm {

class InstanceItemInfoUI;
class ItemContainer;
class ListItemContainer;
class sp2dUILabel;
struct DuplicateDuplicateConfig;

class SingleChallenge : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

  void RefreshUI();
  void RefreshRecord();
  void OnSelectStage(int index, const Any& data);
  void OnClickStart();
  void OnClickClose();

 private:
  void ShowRecord(int index);

  Ref<ListItemContainer> stageList;
  Ref<ItemContainer> rewardList;
  Ref<sp2dUILabel> title;
  Ref<sp2dUILabel> pname;
  Ref<sp2dUILabel> slevel;
  Ref<sp2dUILabel> sfight;
  Ref<InstanceItemInfoUI> boss;  // may be absent
  Row<DuplicateDuplicateConfig> crtStage;
};

}  // namespace kelm
