// The repair window (63): a guild member restores a damaged cart of the guild once a run, for gold or diamonds. It
// shows the cart's model, name and health, whether the run was repaired, and one option per repair row of the run.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class CurrencyItemUI;
class EscortRepairParam;
class ItemContainer;
class UITable;
class sp2dUILabel;

// One repair option: its text and price, gold for the first and diamonds for the others.
class EscortRepairBtnItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void btn_OnClick();

  Ref<Node> btn;
  Ref<sp2dUILabel> txtObj;
  Ref<CurrencyItemUI> priceObj;
};

class EscortRepairUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void ReShow() override;
  void Register() override;
  void UnRegister() override;

  void SetData(uint64_t uid);
  void ShowActor();
  void EscortCallback(const Any& change);
  void closeBtn_OnClick();

  Ref<ItemContainer> ctrlItemContainer;
  Ref<UITable> tableObj;
  Ref<sp2dUILabel> txtObj;
  Ref<sp2dUILabel> hpObj;
  Ref<sp2dUILabel> repairObj;
  Ref<Node> modelPos;
  Ref<sp2dUILabel> nameObj;
  Ref<Node> closeBtn;

 private:
  void RemoveModel();

  List<int> list;  // the arguments of txtObj: what each option restores
  int modelIndex = -1;
  Ptr<EscortRepairParam> param;
};

}  // namespace kelm
