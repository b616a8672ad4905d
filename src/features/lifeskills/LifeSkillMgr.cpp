/*
 * Keeps the player's gathering and making skills in step with the server. The requests go out
 * through GameNetWork and change no local state; the answers write levels, proficiency, mastery
 * and formulas. The info replies create the skill entries, and an upgrade answer for a type
 * without an entry is dropped, so the info has to arrive first. Both upgrade handlers store the
 * new values before they dispatch their event, so that listeners can read them from the manager.
 */
#include "features/lifeskills/LifeSkillMgr.h"

#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "config/tables/Guildescort.h"
#include "core/events/GameEvent.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "net/GameNetWork.h"
#include "protocol/Progress.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/things/CollectSkillType.h"

namespace kelm {
namespace {

constexpr int kConstCollectSkillMax = 130100049;
constexpr int kConstMakeSkillMax = 130100059;
constexpr int kConstResetConsume = 130100050;
constexpr int kConstQteConfig = 130100067;
constexpr int kConstQteCreateValue = 130100069;

// The names of the make types 1 to 5.
constexpr int kMakeSkillNames[] = {100240, 100242, 100244, 100241, 100243};

// The reference is the dictionary's own slot, so assigning the new item stores it. A type already
// present keeps its object, and later replies update that object in place.
Ptr<LifeSkillItem> FindOrAdd(Dict<int, Ptr<LifeSkillItem>>& skills, int type, LifeSkilType kind) {
  Ptr<LifeSkillItem>& item = skills.GetOrAdd(type);
  if (!item) {
    item = New<LifeSkillItem>();
    item->skillType = kind;
    item->skillDetailType = type;
  }
  return item;
}

}  // namespace

int LifeSkillItem::exp() const {
  const auto* levels = LifeSkillMgr::Inst().CollectSkillConfig().Find(skillDetailType);
  if (!levels) return 0;
  const Ptr<LifeSkillConfigInfo> entry =
      levels->Find([this](const Ptr<LifeSkillConfigInfo>& info) { return info->level == level; });
  // A level without a row asks for nothing.
  if (!entry) return 0;
  // InitLifeSkill doesn't copy the exp into the view, so the view supplies the row's id and the
  // table supplies the number.
  const auto row = ConfigMgr::GetAvocationAvocationskillCfg(entry->id);
  return row ? row->exp : 0;
}

LifeSkillMgr::LifeSkillMgr() : retnObj(New<LifeSkillRetnObj>()) {}

bool LifeSkillMgr::Init() {
  InitLifeSkill();
  return true;
}

// InitLifeSkill appends to the two skill views and the forging list without emptying them. If they
// weren't cleared here, another Init would list the same levels and formulas twice.
bool LifeSkillMgr::UnInit() {
  ProfName.Clear();
  makeSkillConfig.Clear();
  collectSkillConfig.Clear();
  resourceDict.Clear();
  foringConfigList.Clear();
  return true;
}

int LifeSkillMgr::GetCollectSkillLevel(CollectSkillType type) const {
  const Ptr<LifeSkillItem> item = collectSkill.GetOr(static_cast<int>(type));
  return item ? item->level : 0;
}

int LifeSkillMgr::GetMakeSkillLevel(int makeType) const {
  const Ptr<LifeSkillItem> item = makeSkill.GetOr(makeType);
  return item ? item->level : 0;
}

std::string LifeSkillMgr::GetMakeSkillNameByType(int makeType) const {
  // Types count from 1 and the array from 0: type 1 reads index 0 and type 5 reads index 4. Types
  // such as 0 or 6 give an empty name instead of reading outside the array.
  if (makeType < 1 || makeType > static_cast<int>(std::size(kMakeSkillNames))) return {};
  return Utility::getMsgContentFromId(kMakeSkillNames[makeType - 1]);
}

int LifeSkillMgr::CollectSkillMax() const { return ConfigMgrEx::GetConstant(kConstCollectSkillMax); }
int LifeSkillMgr::MakeSkillMax() const { return ConfigMgrEx::GetConstant(kConstMakeSkillMax); }
int LifeSkillMgr::ResetConsume() const { return ConfigMgrEx::GetConstant(kConstResetConsume); }
int LifeSkillMgr::qteConfigID() const { return ConfigMgrEx::GetConstant(kConstQteConfig); }
int LifeSkillMgr::qteCreateValue() const { return ConfigMgrEx::GetConstant(kConstQteCreateValue); }

Row<GuildescortQteConfig> LifeSkillMgr::QTEconfig() const { return ConfigMgr::GetGuildescortQteCfg(qteConfigID()); }

void LifeSkillMgr::RequestCollectSkillInfo() {
  GameNetWork::Inst().SendDataToLogicServer(Deputy_CollectSkillInfoReq());
}

void LifeSkillMgr::RequestMakeSkillInfo() { GameNetWork::Inst().SendDataToLogicServer(Deputy_MakeSkillInfoReq()); }

void LifeSkillMgr::RequestUpgradeCollectSkill(int collectType, bool master) {
  Deputy_UpgradeCollectSkillReq request;
  request.set_collect_type(collectType);
  request.set_is_master(master);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::RequestUpgradeMakeSkill(int skillType, int refine) {
  Deputy_RefineMakeSkillReq request;
  request.set_make_type(skillType);
  request.set_refine_type(refine);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// A type that the reply leaves out keeps what it had.
void LifeSkillMgr::ResponseCollectSkillInfo(const Deputy_CollectSkillInfoRsp& reply) {
  if (!reply.has_data()) return;
  for (const SingleDeputyDBData& entry : reply.data().data()) {
    const Ptr<LifeSkillItem> item = FindOrAdd(collectSkill, entry.type(), LifeSkilType::Collect);
    item->level = entry.skill_lvl();
    item->proficiency = entry.lvl_val();
  }
  mastery = reply.data().master_type();
}

void LifeSkillMgr::ResponseMakeSkillInfo(const Deputy_MakeSkillInfoRsp& reply) {
  // The list and the set have to be emptied together. AddFormulaList refuses an id that the set
  // still holds, so clearing the list alone would leave the known formulas out of it.
  formulaList.Clear();
  formulaSet.Clear();
  for (const SingleDeputyDBData& entry : reply.data()) {
    const Ptr<LifeSkillItem> item = FindOrAdd(makeSkill, entry.type(), LifeSkilType::Make);
    for (const uint32_t formula : entry.formula_list()) AddFormulaList(static_cast<int>(formula));
    item->level = entry.skill_lvl();
    item->proficiency = entry.lvl_val();
  }
}

void LifeSkillMgr::ResponseUpgradeCollectSkill(const Deputy_UpgradeCollectSkillRsp& reply) {
  if (reply.retcode() != 0) return;
  const Ptr<LifeSkillItem> item = collectSkill.GetOr(reply.collect_type());
  if (!item) return;
  // Compare before the level is overwritten: a stored 3 and a reply of 4 give true, while a stored
  // 4 and a reply of 4 give false.
  isUpgrade = item->level < reply.level();
  item->level = reply.level();
  item->proficiency = 0;
  mastery = reply.master_type();
  Fire(LifeSkillRetnType::Upgrade);
}

void LifeSkillMgr::ResponseUpgradeMakeSkill(const Deputy_RefineMakeSkillRsp& reply) {
  if (reply.retcode() != 0) return;
  const Ptr<LifeSkillItem> item = makeSkill.GetOr(reply.make_type());
  if (!item) return;
  isUpgrade = item->level < reply.level();
  item->level = reply.level();
  // Unlike the gathering answer, which restarts proficiency at 0, this one brings the exp, so a
  // refinement that leaves the level unchanged still updates the proficiency.
  item->proficiency = reply.exp();
  retnObj->m_Type = LifeSkillRetnType::Upgrade;
  GameEvent::Inst().DispatchEvent(enumGameEvent::MakeSkillUpgrade);
}

void LifeSkillMgr::Fire(LifeSkillRetnType type) {
  retnObj->m_Type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::CollectSkillUpgrade, retnObj);
}

void LifeSkillMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

}  // namespace kelm
