/*
 * Answers false each time the guild battle dialog's show flag is asked for.
 */
#include "features/guild/GuildBattleData.h"

#include "core/Log.h"

namespace kelm {

bool GuildBattleData::GuildBattleDialogShowFlag() { return false; }

}  // namespace kelm
