// The events pages that reward a place in a ranking: fight power and level, which show the player's place and each
// band's reward from the rank answer fetched before the window opened, and the top-up ranking, with the players by
// amount, the player's own place and amount, each band's reward and the server's total towards two milestones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class CommonRewardLine;
class ListItemContainer;
class ProgressBar;
class sp2dUILabel;

class RankRewardPanel : public SBasePanel {
 protected:
  void Initialize() override;
  void InitComponent() override;
  virtual int PageId() const = 0;
  // The player's place, or nothing before the rank answer came.
  virtual std::optional<int64_t> Place() const = 0;

 private:
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LRank;
  Ref<ListItemContainer> LI;
  std::string LRankStr;
};

class PowerRankPanel : public RankRewardPanel {
 protected:
  int PageId() const override;
  std::optional<int64_t> Place() const override;
};

class LevelRankPanel : public RankRewardPanel {
 protected:
  int PageId() const override;
  std::optional<int64_t> Place() const override;
};

class RechargeRankPanel : public SBasePanel {
 public:
  void GotoRecharge();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDes;
  Ref<ListItemContainer> LI;
  Ref<ListItemContainer> LIR;
  Ref<kelm::ProgressBar> ProgressBar;
  Ref<BaseItemUi> ItemMiddle;
  Ref<BaseItemUi> ItemEnd;
  Ref<sp2dUILabel> LMyNO;
  Ref<sp2dUILabel> LMyRecharge;
  Ref<sp2dUILabel> LBegin;
  Ref<sp2dUILabel> LMiddle;
  Ref<sp2dUILabel> LEnd;
  Ref<Button> BRecharge;
  std::string LMyNOStr;
  std::string LMyRechargeStr;
};

// A band of places and its reward.
class RechargeRankItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<sp2dUILabel> LNO;
  Ref<CommonRewardLine> Line;
  std::string LNOStr;
};

// A ranked player: the place and the name.
class RechargeRankNameItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<sp2dUILabel> LNO;
  Ref<sp2dUILabel> LName;
  std::string LNOStr;
};

}  // namespace kelm
