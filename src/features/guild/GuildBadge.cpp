/*
 * Puts a badge's back and front pictures on two sprites, which are registered as the component's
 * fields.
 */
#include "features/guild/GuildBadge.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/UIUtility.h"

namespace kelm {

COMPONENT(GuildBadge, Component, FIELDS(IMGBack, IMGFront));

void GuildBadge::Init(const GuildData::BadgeData& badge) {
  UIUtility::SetSpriteName(IMGBack, badge.Back);
  UIUtility::SetSpriteName(IMGFront, badge.Front);
}

}  // namespace kelm
