/*
 * Turns down each function, link and command with false, a count of 0 or an empty name.
 */
#include "features/tasks/NpcMultiFunction.h"

namespace kelm {

bool NpcMultiFunction::exec(int, const std::string&, const CloseRetn&, const Ref<NPCdlgUI>&, const Any&, int) {
  return false;
}
std::string NpcMultiFunction::GetFunctionTargetName(int, const std::string&) { return {}; }

int NpcMultiFunction::getFuncCount(int) { return {}; }
void NpcMultiFunction::openUI(int) {}
// The delegate is not invoked, so a caller must not wait for it.
void NpcMultiFunction::OpenLink(int, Delegate<void(bool)>, int) {}
void NpcMultiFunction::OpenItemLink(int) {}
bool NpcMultiFunction::OpenLinkConst(int) { return false; }

// Both output arguments keep the values the caller gave them.
bool NpcMultiFunction::FilterData(int, enumNPCdlgType&, List<Ptr<NPCMultData>>&) { return false; }
void NpcMultiFunction::GetMultData(List<Ptr<NPCMultData>>&, int) {}
bool NpcMultiFunction::SendCMD(int) { return false; }

}  // namespace kelm
