/*
 * Presents a player with no life skills: levels are zero, lists are empty, no formula is found,
 * and requests send nothing. ShowWindow is the one call that does more, with a log line and the
 * WaitOpen notice.
 */
#include "features/lifeskills/LifeSkillMgr.h"

#include "core/Log.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/MakeSkillInfo.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

// An empty list, not a list of zero counts, so do not index into it.
List<LifeSkillCount> LifeSkillMgr::SkillCountList() { return {}; }
void LifeSkillMgr::RequestCollectSkillInfo() {}
void LifeSkillMgr::RequestMakeSkillInfo() {}
void LifeSkillMgr::RequestFightAttrInfo() {}
int LifeSkillMgr::GetCollectSkillLevel(CollectSkillType) const { return 0; }
void LifeSkillMgr::AddSkillCount(int) {}

// This and the call below return silently without going through ShowWindow, so the player gets no
// notice from them.
void LifeSkillMgr::OpenLifeSkillByConsumeReel(int, bool) {}
void LifeSkillMgr::OpenLifeSkillComposeByMaterialID(int, bool) {}
void LifeSkillMgr::RequestLifeSkillRefinement() {}
bool LifeSkillMgr::FindFormula(int) const { return false; }
int LifeSkillMgr::GetMakeSkillLevel(int) const { return 0; }
std::string LifeSkillMgr::GetMakeSkillNameByType(int) const { return {}; }
Ptr<MakeSkillInfo> LifeSkillMgr::GetMakeLifeSkillInfo(int, int) const { return nullptr; }
void LifeSkillMgr::ActiveFormulaRequest(uint32_t) {}
List<Ptr<ManufacturingButtonItem>> LifeSkillMgr::GetButtonItemInfo(int, int) { return {}; }
Ptr<GuildRefinement> LifeSkillMgr::GetGuildRefineInfo(int, int) const { return nullptr; }
// A reference to a local would dangle after the return, so one static empty dictionary serves each
// call; a lookup of any type in it finds nothing.
const Dict<int, List<Ptr<GuildRefinementConfig>>>& LifeSkillMgr::GuildRefineTypeConfigs() const {
  static const Dict<int, List<Ptr<GuildRefinementConfig>>> none;
  return none;
}
// The crafts' windows open only on a tap, which is told why nothing opens.
void LifeSkillMgr::ShowWindow(WinID id, const Ptr<IWinParam>&) {
  Log::Info("the window {0} is not built yet", id);
  UIUtility::WaitOpen();
}

}  // namespace kelm
