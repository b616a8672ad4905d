// The events pages that reward paying or spending: the single, cumulative and continuous top-up lists, with a row for
// each reward and its claim, and the page that rewards each round of diamonds spent, up to five times a day. Each
// builds itself anew from WelfareData's last answer whenever it is shown.
#pragma once

#include <string>

#include "base/List.h"
#include "protocol/Forward.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CommonRewardLine;
class ListItemContainer;
class ProgressBar;
class sp2dUILabel;

// A page of reward rows; the three kinds differ in their page and their answer.
class RechargeListPanel : public SBasePanel {
 protected:
  void InitComponent() override;
  virtual int PageId() const = 0;
  virtual List<ProtoBuf::WelfareItemInfo> Rows() const = 0;

 private:
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDes;
  Ref<ListItemContainer> LI;
};

class RechargeSinglePanel : public RechargeListPanel {
 protected:
  int PageId() const override;
  List<ProtoBuf::WelfareItemInfo> Rows() const override;
};

class RechargeCumPanel : public RechargeListPanel {
 protected:
  int PageId() const override;
  List<ProtoBuf::WelfareItemInfo> Rows() const override;
};

class RechargeContiPanel : public RechargeListPanel {
 protected:
  int PageId() const override;
  List<ProtoBuf::WelfareItemInfo> Rows() const override;
};

// A reward of one top-up of an amount: taken, to take, or a press that buys that amount.
class RechargeSingleItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void GetEvent();
  void PurchaseEvent();

 private:
  Ref<sp2dUILabel> LNum;
  Ref<CommonRewardLine> Line;
  Ref<Node> ImgR;
  Ref<Button> BGet;
  Ref<Button> BPurchase;
  Ref<Node> ImgGot;
  int ConditionId = 0;
  int mPurchaseId = -1;
};

// A reward of a total: the amount to reach, how far the player is, and the claim or the way to top up.
class RechargeProgressItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void GetEvent();
  void PurchaseEvent();

 protected:
  virtual std::string AmountText(int downNu) const = 0;
  virtual bool MovesImage() const = 0;
  virtual int64_t Progress() const = 0;
  virtual uint32_t ActId() const = 0;

 private:
  Ref<sp2dUILabel> LNum;
  Ref<CommonRewardLine> Line;
  Ref<Node> ImgR;
  Ref<Button> BGet;
  Ref<Node> ImgGot;
  Ref<kelm::ProgressBar> ProgressBar;
  Ref<sp2dUILabel> LProgress;
  Ref<Button> BPurchase;
  int ConditionId = 0;
};

class RechargeCumItem : public RechargeProgressItem {
 protected:
  std::string AmountText(int downNu) const override;
  bool MovesImage() const override { return false; }
  int64_t Progress() const override;
  uint32_t ActId() const override;
};

class RechargeContiItem : public RechargeProgressItem {
 protected:
  std::string AmountText(int downNu) const override;
  bool MovesImage() const override { return true; }
  int64_t Progress() const override;
  uint32_t ActId() const override;
};

class RepeatedCostPanel : public SBasePanel {
 public:
  void GetEvent();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LTimeDes;
  Ref<sp2dUILabel> LTip;
  Ref<Button> BGet;
  Ref<CommonRewardLine> Line;
  Ref<sp2dUILabel> LCost;
  Ref<Node> Img;
  Ref<sp2dUILabel> LNeed;
  Ref<Node> ImgNeedDiamond;
  std::string LCostStr;
  std::string LTimeDesStr;
  std::string LNeedStr;
  int ConditionId = 0;
};

}  // namespace kelm
