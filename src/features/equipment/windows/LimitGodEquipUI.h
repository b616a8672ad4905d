// Counts down the last half hour of a time-limited god weapon in hand, with the picture of the player's profession,
// and asks the server to take the weapon away when the time is up.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class ShopTimerCount;

class LimitGodEquipUI : public Component {
 public:
  void BindData();
  void RefreshData(const Any& ignored);
  void ShowByVocation(int profession);

 protected:
  void OnShown() override;

 private:
  Ref<Node> anchor;
  Ref<Node> warrior;
  Ref<Node> master;
  Ref<Node> assassin;
  Ref<Node> shooter;
  Ref<ShopTimerCount> countDown;
};

}  // namespace kelm
