// The bounty board: tasks on offer at the bounty NPCs, one per slot with a quality. The client works out the rewards
// of what is not taken yet, and keeps per slot and per role whether it was taken with multiplied rewards and at which
// level, so that a taken task keeps the rewards of the moment it was taken.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "features/tasks/categories/TaskDynamicByType.h"

namespace kelm {

class TaskDynamic_102_Bounty : public TaskDynamicByType {
 public:
  struct BountyTaskRefreshPrice {
    int minTimes = 0;  // the first refresh of the tier
    int maxTimes = 0;  // the last one; the price does not read it
    int cost = 0;      // diamonds
  };

  void initData() override;
  void DataFresh(int freshType) override;
  void onGet(const Ptr<TaskItemData>& task) override;
  void onSubmit(const Ptr<TaskItemData>& task) override;
  void onGiveUp(const Ptr<TaskItemData>& task) override;
  void onFailed(const Ptr<TaskItemData>& task) override;
  bool selectNPC() override;
  bool canShowButton(int npcid) override;
  void pbPool(const List<ProtoBuf::CMissionTrack>& list) override;
  int getSubNPC(const TaskItemData& task) override;
  std::string progress() override;

  // Diamonds of the next paid refresh.
  int GetFreshCost() const;
  int getTaskNPC(int mapgroup, int camp) const;

  // The slot signs. A slot is a place on the server's board; only the slots of the stored map have signs.
  void SetMultiSign(const TaskItemData& task);
  bool ReadMultiSign(int index, int taskState);
  int ReadReceiveLev(int index, int taskState);
  void SaveMultiRewardSigns();

  void UpdateUI(const Ptr<TaskItemData>& task);
  void UpdateUIByServer();

  static void RequestBountyTaskList();
  static void RequestSystemRefresh();
  // The bounty NPC of the current map for the player's camp, or the one of the main city.
  static int GetCurrentMapBountyTaskNpcId();
  // Hours, minutes and seconds as the message texts put them; hours and minutes only when there are any.
  static std::string GetLeftTimeHMS(int time);

  int maxRefreshTimes = 3;  // free refreshes per period
  int refreshTime = 0;      // seconds until the board renews itself
  Dict<int, List<int>> mapNpcId;
  int bountyNpcInMainCity = 240150170;
  List<BountyTaskRefreshPrice> refreshPriceList;

 private:
  // getSubNPC without a task: the board NPC of the current map, or the level row's NPC off any map.
  int BoardNpc() const;

  // The dynamic ids of the board in the server's order, which is where the slot signs are read.
  List<int> m_listed;
};

}  // namespace kelm
