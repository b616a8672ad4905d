/*
 * ShowMsg does nothing; the guild battle call only writes a log line.
 */
#include "features/tasks/windows/NPCdlgUI.h"
#include "core/Log.h"

namespace kelm {

void NPCdlgUI::ShowMsg() {}

void NPCdlgUI::ShowGuildBattleDialog() { Log::Info("the guild battle's dialogue is not built yet"); }

}  // namespace kelm
