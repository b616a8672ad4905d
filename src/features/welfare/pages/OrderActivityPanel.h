// The welfare window's page of reservations: the player reserves tomorrow's daily activities and, on the day,
// collects a reward for each reserved one while it runs.
#pragma once

#include "base/Object.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"
#include "protocol/Forward.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class ListItemContainer;
class sp2dUILabel;
struct ActivityDailyConfig;

class OrderActivityItemData : public Object {
 public:
  // 0 reservable, 1 reserved for tomorrow, 2 reserved and waiting for the activity, 3 to collect, 4 collected.
  int state() const;
  Row<ActivityDailyConfig> config() const;
  // The activity's opening times as the player reads them.
  std::string TimeDesc() const;

  int id = 0;
  Ptr<ProtoBuf::ActOrderProto> orderinfo;
  bool isTomorrow = false;
};

class OrderActivityLib : public BaseCacheLibrary<OrderActivityItemData> {
 public:
  // Today's activities that have a reservation, and every activity of tomorrow, collectable ones first.
  List<Ptr<OrderActivityItemData>> GetAllData();
  // The reservation of that activity that counts for today, or for tomorrow; none if there is none.
  static Ptr<ProtoBuf::ActOrderProto> IsOrder(int activityId, bool today);
  void Sort();

  struct OrderComatCmp {
    // Collectable, reservable, reserved for tomorrow, waiting, collected, anything else.
    static int changestate(int state);
    bool operator()(const Ptr<OrderActivityItemData>& a, const Ptr<OrderActivityItemData>& b) const;
  };
};

class OrderActivityItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void OrderEvent();
  void GetEvent();

 private:
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LDesc;
  Ref<Button> BGet;
  Ref<Button> BGeted;
  Ref<Button> BOrder;
  Ref<Button> BOrdered;
  Ref<BaseItemUi> orderItem;
  Ptr<OrderActivityItemData> info;
};

class OrderActivityPanel : public SBasePanel {
 public:
  void ListEvent();

 protected:
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LDes;
  Ref<ListItemContainer> LI;
  OrderActivityLib lib;
};

}  // namespace kelm
