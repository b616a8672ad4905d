// One arena card: the player's own or an offered opponent's, a real player or a robot of the robot table.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "protocol/Forward.h"

namespace kelm {

class ArenaItem : public Object {
 public:
  static constexpr uint32_t kPlayer = 1;

  bool IsPlayer() const { return type == kPlayer; }

  uint64_t id = 0;  // a robot's row of the robot table
  uint32_t type = 0;
  std::string name;
  int rank = 0;  // 1 is the best
  int level = 0;
  int fightforce = 0;
  int vocation = 0;
  int sex = 0;
  Ptr<ProtoBuf::CharFacadeProto> facade;  // nothing: none
  int remainNum = 0;                      // the own card only: the challenges made today
  float modelScale = 1.2f;
};

// Rank order: 1 before 2. Equal ranks compare equal.
struct ArenaCompare {
  int Compare(const Ptr<ArenaItem>& x, const Ptr<ArenaItem>& y) const;
  int operator()(const Ptr<ArenaItem>& x, const Ptr<ArenaItem>& y) const { return Compare(x, y); }
};

// The offered opponents.
class ArenaLibrary : public Object {
 public:
  void SortByRank();
  void Clear() { mList.Clear(); }
  void AddItem(Ptr<ArenaItem> item) { mList.Add(std::move(item)); }
  int GetItemCount() const { return mList.Count(); }

  auto begin() const { return mList.begin(); }
  auto end() const { return mList.end(); }

  List<Ptr<ArenaItem>> mList;
};

}  // namespace kelm
