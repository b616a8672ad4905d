// Every invitation the player has received and not yet answered, oldest first: rooms, teams, guilds and the leader's
// call to follow, each a row that folds open, with accept and refuse.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class InviteItem;
class ItemContainer;
class TimeUnit;

class InstanceRoomRecvInviteUI : public IWin {
 public:
  // Oldest first.
  struct InviteItemCmp {
    int operator()(const Ptr<InviteItem>& x, const Ptr<InviteItem>& y) const;
  };

  // A row's refuse button was pressed since the last refresh.
  static inline bool isRefuseItem = false;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  void UnRegister() override;

  void ShowData();
  void refuseAllBtn_OnClick();
  void closeBtn_OnClick();

 private:
  void TimeShowData();
  void UpdateList(int index, const Any& item);
  void OnEvent(const Any& notice);

  Ref<ItemContainer> itemContainer;
  List<Any> list;
  int ilastcount1 = 0;
  int ilastcount2 = 0;
  int ilastcount3 = 0;
  int ilastcount4 = 0;
  bool isFirst = false;
  Ref<TimeUnit> m_timer;
};

}  // namespace kelm
