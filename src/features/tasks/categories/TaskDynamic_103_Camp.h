// The camp tasks: ten cards that the server deals to the player's camp, one of them drawn by dice, and the chest that
// the hand-ins fill with crowns. The card window (camp/TaskUI_103_UIMgr) shows them and hears from here through the
// three signals; the flags say which of the two owns the cards while its animation runs.
#pragma once

#include "base/Dict.h"
#include "base/Signal.h"
#include "features/tasks/categories/TaskDynamicByType.h"

namespace kelm {

// The order of rewards: by award type, experience last. Three-way.
struct Task103_RewardsCompare {
  int operator()(const Ptr<TaskComplex>& a, const Ptr<TaskComplex>& b) const;
};

class TaskDynamic_103_Camp : public TaskDynamicByType {
 public:
  void initData() override;
  void reset() override;
  void DataFresh(int freshType) override;
  void onSubmit(const Ptr<TaskItemData>& task) override;
  // Opens the card window instead of asking for a task.
  bool selectNPC() override;
  void onGiveUp(const Ptr<TaskItemData>& task) override;
  void onFailed(const Ptr<TaskItemData>& task) override;
  // The camp task NPC of the player's camp, else the level row's.
  int getSubNPC(const TaskItemData& task) override;
  bool canShowButton(int npcid) override;
  void pbPool(const List<ProtoBuf::CMissionTrack>& list) override;
  std::string progress() override;
  void SortRewards(const Ptr<TaskItemData>& task) override;

  // Asks for the cards and opens the window when they come, or says that the player has no camp.
  void TryOpenWindow();
  void ResetUIData();
  // The camp task the player holds, or none.
  Ptr<TaskItemData> hasGetCampTask() const;
  // Appends the rewards of a card of that quality, experience last, and returns the list.
  List<Ptr<TaskComplex>>& GetTaskRewardByQuality(List<Ptr<TaskComplex>>& list, int quality);

  int currentBoxes = 0;          // crowns in the chest
  int maxBoxes = 9;              // crowns that fill it
  int maxRefreshTimes = 10;      // dice of a period
  int selectedDynamicId = -1;    // the drawn or held card, -1 for none
  Signal<> getCampTaskCallBack;  // a draw succeeded
  Signal<> resetUIdataCallBack;
  Signal<> UpUIDataCallBack;     // the cards or the held task changed
  bool closeDataUpdate = false;  // the window animates: lists of cards wait
  bool needFreshCards = false;   // the next list also refills the window's cards
  bool hasBackToLogin = false;   // set by a reset: the window skips its hand-in animation
  bool needOpenWindow = false;   // the next list opens the window
  Dict<int, int> mapNpcId;       // camp to its camp task NPC
  Task103_RewardsCompare r_compare;
};

}  // namespace kelm
