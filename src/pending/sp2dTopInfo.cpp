/*
 * Gives the plates above scene objects their common steps, with separate versions for monsters,
 * escorts, NPCs, players and things. The bool steps return false and the others do nothing, so no
 * plate changes, whichever type is asked.
 */
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/presentation/plates/sp2dTopInfoEscort.h"
#include "world/presentation/plates/sp2dTopInfoMonster.h"

#include "world/presentation/plates/sp2dTopInfoNPC.h"
#include "world/presentation/plates/sp2dTopInfoPlayer.h"
#include "world/presentation/plates/sp2dTopInfoThing.h"

namespace kelm {

sp2dTopInfo::sp2dTopInfo() = default;
void sp2dTopInfo::OnInit() {}
void sp2dTopInfo::updateAll() {}
// Empty braces make the bool false, the same answer that the monster and escort versions write
// out.
bool sp2dTopInfo::UpdateHp() { return {}; }
bool sp2dTopInfo::UpdateName() { return {}; }
bool sp2dTopInfo::UpdateNPC() { return {}; }
bool sp2dTopInfo::UpdateTitle() { return {}; }
bool sp2dTopInfo::UpdateUnion() { return {}; }
void sp2dTopInfo::ShowBeatBack(bool) {}
void sp2dTopInfo::SetGuildActivityNpcHeadTime() {}
void sp2dTopInfo::SetDefaultView() {}
void sp2dTopInfo::ShowEfx() {}
void sp2dTopInfo::ReSet() {}
void sp2dTopInfo::Destroy() {}
// The node is neither kept nor examined, so the answer is false even for a node that loaded.
bool sp2dTopInfo::OnLoadComplete(const Ref<Node>&) { return {}; }
void sp2dTopInfo::OnSetVisible(bool) {}
void sp2dTopInfo::onInitShow() {}
void sp2dTopInfoMonster::OnInit() {}
bool sp2dTopInfoMonster::UpdateHp() { return false; }
bool sp2dTopInfoMonster::UpdateName() { return false; }
void sp2dTopInfoEscort::OnInit() {}
bool sp2dTopInfoEscort::UpdateHp() { return false; }
bool sp2dTopInfoEscort::UpdateName() { return false; }
bool sp2dTopInfoNPC::UpdateName() { return {}; }
// NPCs have this step where monsters, escorts and players have UpdateHp.
bool sp2dTopInfoNPC::UpdateNPC() { return {}; }
void sp2dTopInfoNPC::ReUse() {}
bool sp2dTopInfoPlayer::UpdateHp() { return {}; }
bool sp2dTopInfoPlayer::UpdateName() { return {}; }
void sp2dTopInfoPlayer::SetDefaultView() {}
void sp2dTopInfoThing::OnInit() {}
bool sp2dTopInfoThing::UpdateName() { return {}; }
// Clears nothing, as the steps above store nothing.
void sp2dTopInfoThing::ReSet() {}

}  // namespace kelm
