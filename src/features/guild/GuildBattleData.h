// The lost-city NPC's dialogue: the texts of its entries, and whether the NPC offers it at all.
#pragma once

#include <string>

#include "base/Dict.h"
#include "base/Object.h"
#include "core/ISingleton.h"

namespace kelm {

class GuildBattleData : public ISingleton<GuildBattleData> {
 public:
  enum class EDialogItemType {
    reward = 0,
    appellation = 1,
    rank = 2,
    confirm = 3,
    back = 4,
    appellation1 = 5,
    appellation2 = 6,
    appellation3 = 7,
    appellation4 = 8,
    appellation5 = 9,
  };

  // One entry of the dialogue's list.
  struct DialogItemData : Object {
    explicit DialogItemData(EDialogItemType type) : EType(type) {}
    EDialogItemType EType;
  };

  GuildBattleData();
  static GuildBattleData& Instance();

  // The battle is over and the NPC still has three hours of it: its dialogue is offered.
  static bool GuildBattleDialogShowFlag();

  Dict<EDialogItemType, std::string> DialogItemTextDict;
};

}  // namespace kelm
