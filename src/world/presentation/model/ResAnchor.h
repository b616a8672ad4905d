// The points of a model that other things hang from: weapons, wings, effects, a rider. Any of them may be missing.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

// Tables give these by number.
enum class enumResAnchor {
  foot,
  body,
  head_world,
  head_self,
  ext1,
  ext2,
  ext3,
  ext4,
  ext5,
  weapon_l,
  weapon_r,
  wing,
  wuqi_L01,
  wuqi_R01,
  wuqi,
  tail,
  mouth,
  hand_R,
  hand_L,
  arm_L,
  arm_R,
  mouth2,
  ride,
  COUNT,
};

class ResAnchor : public Component {
 public:
  // Any number will do: one that names no anchor is a missing anchor.
  Ref<Node> GetAnchorNull(enumResAnchor anchor) const;
  // The model's root stands in for a missing anchor.
  Ref<Node> GetAnchor(enumResAnchor anchor) const;
  Ref<Node> SetAnchor(enumResAnchor anchor, const Ref<Node>& node);

  Ref<Node> head_world, head_self, body, foot;
  Ref<Node> ext1, ext2, ext3, ext4, ext5;
  Ref<Node> weapon_l, weapon_r, wing, wuqi_L01, wuqi_R01, wuqi;
  Ref<Node> tail, mouth, hand_R, hand_L, arm_L, arm_R, mouth2, ride;
};

}  // namespace kelm
