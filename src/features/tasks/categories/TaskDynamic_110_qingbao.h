// The urgent intelligence of the camps: in its opening hours a camp player takes an intelligence item of some quality
// and carries it to an NPC. The category keeps the quality of the present item, the rewards of each quality and the
// hand-ins that the server reports, and tells other features whether the player carries such an item.
#pragma once

#include "base/List.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "protocol/GuildWar.h"

namespace kelm {

class BagItem;

class TaskDynamic_110_qingbao : public TaskDynamicByType {
 public:
  void initData() override;
  bool canShowButton(int npcid) override;
  bool isInTime() const;
  using TaskDynamicByType::pbPool;
  // Takes the rewards of a reply; an empty list keeps those there are.
  void pbPool(const List<ProtoBuf::IntellReward>& list);
  // One of the five intelligence items is in the bag, whatever its binding; with the message the player is told.
  bool HasEmergencyInfoItem(bool transmitMsg);

  int curQuality = 0;  // 1 to 5; 0 before the server has said
  List<ProtoBuf::IntellReward> items;
  bool needFreshEffect = false;    // the window shows the new quality once
  int initInfoItemId = 180121208;  // the item of quality 1; quality q is this + q - 1
  Ptr<List<Ptr<BagItem>>> _items;  // what the last check found
};

// Whether the camp's and the NPC's opening allow an entry of an activity of the camps.
bool CampActivityEntry(int npcid, int activityId);
// A daily activity of that row is open now; false without the row.
bool ActivityInTime(int activityId);

}  // namespace kelm
