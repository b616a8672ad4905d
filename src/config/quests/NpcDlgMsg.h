// The line that the NPC window shows when it serves as a message board.
#pragma once

#include <string>

#include "config/Row.h"

namespace kelm {

struct NpcNpcConfig;

struct NpcDlgMsg {
  // The one record, which whoever opens the window fills first.
  static NpcDlgMsg inst;

  void set_npc(const Row<NpcNpcConfig>& npc);

  std::string msg;
  std::string name = "Guide sprite";
  int configId = 0;  // of the speaker
  int configType = 0;
};

}  // namespace kelm
