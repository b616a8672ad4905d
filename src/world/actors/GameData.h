// What the client knows of the main player.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class GameData : public ISingleton<GameData> {
 public:
  Ptr<PlayerProperty> m_playerProperty = New<PlayerProperty>();
};

}  // namespace kelm
