// The cells of the mount page: a mount of the list, with its quality, lock and riding marks and its level; and a row
// of the collect preview, a threshold of unlocked mounts with its bonuses.
#pragma once

#include "base/Ptr.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ItemContainer;
class RideItemData;
class RideUIMgr;
class Sprite;
class sp2dUILabel;

class RideListUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  // The quality a mount shows: that of its best permanent card, at least 1.
  static int DisplayQuality(const RideItemData& ride);

  Ref<Node> m_selectedCircle;
  Ref<sp2dUILabel> m_name, m_level;
  Ref<Sprite> m_rideIcon, m_rideIconBg;
  Ref<Button> m_rideIconUIItem, m_rideQualityUIItem;
  Ref<Node> m_ridingIcon, m_stateLock, m_stateUnlock;
  Ref<RideUIMgr> m_rideUIMgr;
  Ptr<RideItemData> rdata;
  int max = 1;

 private:
  // The level may change while the list stays bound, so it is drawn each frame.
  void Update() override;
  void DrawNameAndLevel();
};

class RideCollectListUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> m_leftTxt, m_rightTxt;
};

}  // namespace kelm
