// The rewards that the main player earns with fame.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Signal.h"

namespace kelm {

struct FameFameConfig;

enum class FameRewardState { Unmet, Claimable, Claimed };

class FameRewardData : public Object {
 public:
  FameRewardData(const FameFameConfig& row, bool claimed);

  // Whether the player has the fame for it.
  bool IsReached() const;
  FameRewardState state() const { return _state; }
  // Tells the listeners even if nothing changes.
  void set_state(FameRewardState state);

  int id = 0;
  int pointRequired = 0;
  int itemId = 0;  // 0 if the row has nothing for the player's profession.
  std::string itemName;
  std::string icon;
  Signal<FameRewardState> OnStateChange;

 private:
  FameRewardState _state = FameRewardState::Unmet;
};

class FameData : public Object {
 public:
  explicit FameData(const List<uint32_t>& claimedIds);

  // Marks a reward as claimed.
  void SetRewardState(uint32_t id);

  List<Ptr<FameRewardData>> rewards;
};

}  // namespace kelm
