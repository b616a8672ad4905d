// The guild war's signs on the big map: the buildings with their state, and where the guild's members are, asked for
// every 2 seconds while the map is open in a guild-war instance.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class NormalItemContainer;
class OneMapUI;

class GuildCombatSign : public Component {
 public:
  static constexpr float kAskEvery = 2;

  void Init();
  void RefreshBuild();
  void RefreshMember();
  void RefreshData();

  // Puts a sign of the layer at a scene position of the map shown, behind the other marks.
  static void PlaceBehind(const Ref<Node>& sign, const OneMapUI& map, Vec3 scenePos);

 private:
  void OnShown() override;

  Ref<NormalItemContainer> container;
  Ref<NormalItemContainer> memberList;
};

}  // namespace kelm
