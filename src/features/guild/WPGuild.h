// How the guild window opens: on the list, on the hall, or on the hall with a building's upgrade panel.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WPGuild : public IWinParam {
 public:
  enum class OpenType { NONE = 0, GUILDLIST = 1, HALL = 2, UPGRADE = 3 };

  OpenType CurrentOpenType = OpenType::NONE;
  int UpgradeBuildingType = 0;  // with UPGRADE
};

}  // namespace kelm
