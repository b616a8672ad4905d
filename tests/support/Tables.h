// Tables for a test that does not boot the client. To add or replace a row afterwards:
//
//   ConfigMgr::Inst().ItemItem.Put({.id = 7, .name = "Potion", .stackLimit = 99});
#pragma once

namespace kelm {

// Fills ConfigMgr at once with the sandbox's rows, the quest tables included and completed.
void LoadSandboxTables();

}  // namespace kelm
