// Draws a guild's badge.
#pragma once

#include "engine/scene/Component.h"
#include "features/guild/GuildData.h"

namespace kelm {

class Sprite;

class GuildBadge : public Component {
 public:
  void Init(const GuildData::BadgeData& badge);

  Ref<Sprite> IMGBack;
  Ref<Sprite> IMGFront;
};

}  // namespace kelm
