// The guild war's signs on the big map: the buildings with their state, and where the guild's members are, asked for
// every 2 seconds while the map is open in a guild-war instance.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class NormalItemContainer;

class GuildCombatSign : public Component {
 public:
  static constexpr float kAskEvery = 2;

  void Init();
  void RefreshBuild();
  void RefreshMember();
  void RefreshData();

 private:
  void OnShown() override;

  Ref<NormalItemContainer> container;
  Ref<NormalItemContainer> memberList;
};

}  // namespace kelm
