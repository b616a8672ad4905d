// The tip of one level of an emblem combination: its attributes, its skill and the emblems that make it up, with a
// strip to look at the combination's other levels.
#pragma once

#include "ui/framework/tips/BaseTipsUi.h"

namespace kelm {

class BaseItem;
class EmblemTipsButton;
class ItemContainer;
class sp2dUILabel;

class EmblemItemTipsUI : public BaseTipsUi {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  // Shows another level of the combination.
  void RefreshData(int emblemComposeID);
  void AdjustPosition();
  void UpdateTable() override;

  Ptr<ItemTipsParam> tipParam;
  int currentItem = 0;  // The level shown, a row of the combination levels.

 protected:
  void ShowData() override;

 private:
  Ref<EmblemTipsButton> tipsButton;
  Ref<BaseItem> baseItem;  // The combination's own cell.
  Ref<sp2dUILabel> suitName;
  Ref<ItemContainer> attriContainer;
  Ref<Node> skillObj;
  Ref<sp2dUILabel> skillName;
  Ref<sp2dUILabel> skillDesc;
  Ref<Node> cdObj;
  Ref<sp2dUILabel> cdTxt;
  Ref<Node> hpObj;
  Ref<sp2dUILabel> hpTxt;
  Ref<ItemContainer> composeContainer;
};

}  // namespace kelm
