/*
 * Lets callers reach a model's attachment nodes by number, through a table that maps each
 * enumResAnchor value to a member. Reads and writes share FieldOf, which does the range check, so
 * a number from a table cannot reach past the end.
 */
#include "world/presentation/model/ResAnchor.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(ResAnchor, Component,
          OPTIONAL(head_world, head_self, body, foot, ext1, ext2, ext3, ext4, ext5, weapon_l, weapon_r, wing, wuqi_L01,
                   wuqi_R01, wuqi, tail, mouth, hand_R, hand_L, arm_L, arm_R, mouth2, ride));

namespace {

using Field = Ref<Node> ResAnchor::*;

// In the order of enumResAnchor.
constexpr Field kFields[] = {
    &ResAnchor::foot,     &ResAnchor::body,   &ResAnchor::head_world, &ResAnchor::head_self, &ResAnchor::ext1,
    &ResAnchor::ext2,     &ResAnchor::ext3,   &ResAnchor::ext4,       &ResAnchor::ext5,      &ResAnchor::weapon_l,
    &ResAnchor::weapon_r, &ResAnchor::wing,   &ResAnchor::wuqi_L01,   &ResAnchor::wuqi_R01,  &ResAnchor::wuqi,
    &ResAnchor::tail,     &ResAnchor::mouth,  &ResAnchor::hand_R,     &ResAnchor::hand_L,    &ResAnchor::arm_L,
    &ResAnchor::arm_R,    &ResAnchor::mouth2, &ResAnchor::ride,
};
// Catches an anchor added on one side only. It cannot catch a wrong order, which would hang things
// on the wrong node.
static_assert(std::size(kFields) == static_cast<size_t>(enumResAnchor::COUNT));

Field FieldOf(enumResAnchor anchor) {
  // A negative number turns into a huge index here, so the one comparison below rejects it too.
  const auto index = static_cast<size_t>(anchor);
  return index < std::size(kFields) ? kFields[index] : nullptr;
}

}  // namespace

// Null has two causes: the number names no anchor, or the model lacks that node.
Ref<Node> ResAnchor::GetAnchorNull(enumResAnchor anchor) const {
  const Field field = FieldOf(anchor);
  return field ? this->*field : nullptr;
}

Ref<Node> ResAnchor::GetAnchor(enumResAnchor anchor) const {
  const Ref<Node> node = GetAnchorNull(anchor);
  return node ? node : GetNode();
}

Ref<Node> ResAnchor::SetAnchor(enumResAnchor anchor, const Ref<Node>& node) {
  const Field field = FieldOf(anchor);
  // Gives back the node just stored, which may be null. An unknown number stores nothing and gives
  // the root.
  return field ? this->*field = node : GetNode();
}

}  // namespace kelm
