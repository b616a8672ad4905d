// The welfare window's page of the points lottery: a wheel of twelve rewards spun with draws earned by activity
// points, the points bar, the pool of bound diamonds won, the recent wins, and a popup of the ways to earn points.
#pragma once

#include <string>

#include "base/Math.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class ListItemContainer;
class Node;
class ProgressBar;
class sp2dUILabel;

class LotteryTurnItem : public Component {
 public:
  // A wheel's cell; one whose item the tables lack hides.
  void Init(int index, int itemId, int count, bool highlighted);
  void Update() override;
  void LateUpdate() override;

 private:
  Ref<Node> HL;
  Ref<BaseItemUi> BItem;
  Ref<sp2dUILabel> LName;
  int mIndex = 0;
  Vec3 mVone{1, 1, 1};
};

class LotteryInfoItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<sp2dUILabel> LInfo;
  std::string LInfoStr;
};

class LotteryPanel : public SBasePanel {
 public:
  void InitInfo();
  void InitTurnContent();
  void ShowDesPanel();
  void DesPanelEvent();
  void GetEvent();
  void GoEvent();
  void Play();
  void PlayOver();

  float CurrentAngle() const { return mCurrentAngle; }
  float TargetAngle() const { return mTargetAngle; }

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LCount;
  Ref<sp2dUILabel> LDiamond;
  Ref<ProgressBar> ProgressBar;
  Ref<Button> BDes;
  Ref<Button> BGet;
  Ref<Button> BGo;
  Ref<Node> TurnObject;
  Ref<ListItemContainer> LI;
  Ref<Node> Block;
  Ref<Node> DesPanel;
  Ref<Node> LDesTemp;
  Ref<Node> LScoreTemp;
  Ref<Node> Content;
  Ref<Button> DesPanelMask;
  Ref<sp2dUILabel> LProgress;
  Ref<Node> TurnContent;
  Ref<Node> TurnItemTemp;
  Ref<sp2dUILabel> LTRCount;
  Ref<sp2dUILabel> LGetLevel;
  std::string LCountStr;
  std::string LDiamondStr;
  std::string LGetLevelStr;
  float mCurrentAngle = 0;
  float mTargetAngle = 0;
  float mRound = 8;
};

}  // namespace kelm
