// The seven-day goals as the client holds them: a target of one day (a login reward, an instance to clear, a list of
// goals, or an item on sale), its goals with the server's progress and status, and the texts that the windows show.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

enum class SevenDaysModuleType { Login = 1, Duplicate = 2, Normal = 3, Sale = 4 };

// A status the server may send outside these is kept as it came.
enum class SevenDaysCompleteType { NotComplete = 1, Complete = 2, Achieve = 3 };

// Rows of the activity texts that the seven-day windows show.
enum SevenDaysShow : int {
  Forward = 4,
  Select = 21,  // a day tab: "xxx" is the day's number word
  Today = 23,
  NotReach = 24,
  Recieve = 25,
  HasRecieve = 26,
  NoTime = 27,
  Buy = 28,
  HasBuy = 29,
  Discount = 31,  // "xxx" is the reduction, a number followed by "%"
  Eight = 32,
  Nine = 33,
  Days = 36,  // "xxx" is the number of days left
  One = 37,
  Two = 38,
  Three = 39,
  Four = 40,
  Five = 41,
  Six = 42,
  Seven = 43,
};

// One goal: its detail row, which is the goal id of the messages, and what the server last said of it.
class SevenDaysChildItem : public Object {
 public:
  int targetID = 0;
  int currentParam = 0;
  SevenDaysCompleteType completeType{};  // nothing until the first reply
  // The reward is ready on a day that has come, and the player has not looked at the target since.
  bool canfetch = false;
};

// One target of one day, with its single goal, or for a list of goals all of them.
class SevenDaysActivityItem : public Object {
 public:
  // Any goal ready; a target without a goal never is.
  bool canfetch() const;
  // The goal that a message names: for a list of goals the one of that id, for the other kinds the single goal.
  Ptr<SevenDaysChildItem> GoalOf(int goalId) const;

  int targetID = 0;
  SevenDaysModuleType moduleType{};
  int days = 0;
  Ptr<List<Ptr<SevenDaysChildItem>>> childs;  // only for a list of goals
  Ptr<SevenDaysChildItem> child;              // for the other kinds
};

}  // namespace kelm
