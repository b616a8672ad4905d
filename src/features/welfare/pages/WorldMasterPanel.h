// The welfare window's page of the world master: a weekly challenge on one kind of progress, with four targets and
// a progress bar.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class BaseItemUi;
class Button;
class Node;
class PicLoadUI;
class ProgressBar;
class sp2dUILabel;

class WorldMasterItem : public Component {
 public:
  void Init(int index);
  void GetEvent();
  void GoEvent();

 private:
  Ref<BaseItemUi> BItem;
  Ref<Button> BGet;
  Ref<Button> BGo;
  Ref<sp2dUILabel> LValue;
  Ref<Node> LGet;
  Ref<Node> LGot;
  Ref<Node> Flag;
  int mIndex = 0;
  int ConditionId = 0;
};

class WorldMasterPanel : public SBasePanel {
 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<ProgressBar> ProgressBar;
  Ref<sp2dUILabel> LProgress;
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LDownTime;
  Ref<sp2dUILabel> LTitle;
  List<Ref<WorldMasterItem>> Items;
  Ref<PicLoadUI> PicLoad;
  std::string LTimeStr;
  std::string LDesStr;
  std::string LDownTimeStr;
};

}  // namespace kelm
