// Making: the make request and its answer, the shortage messages, the learned formulas, opening the life-skill
// window at a recipe, and the role's counts of makings and gatherings.
#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Avocation.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/platform/Preferences.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillConfigMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/LifeSkillWinParam.h"
#include "login/sharing/ShareMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Progress.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgLearned = 100624;  // "You have learned to make xxx."
constexpr int kForgingSonType = 1;
constexpr int kCounts = 9;
// Counts 1 to 5 stand for the make types of the same number, and 6 to 9 for the gathering types 1
// to 4.
constexpr int kFirstCollectCount = 6;
constexpr char kCountKey[] = "LifeSkillCount";

const Dict<MakeSkillMsgType, int> kShortageMessages{
    {MakeSkillMsgType::Gold, 100222},
    {MakeSkillMsgType::MaterialCompose, 100200},
    {MakeSkillMsgType::MaterialMake, 100790},
    {MakeSkillMsgType::Energy, 100266},
};

// Each role has its own entry in the preferences: role 42 uses the key "LifeSkillCount42".
std::string CountKey(uint64_t roleId) { return kCountKey + ToText(roleId); }

// Without a player the answer is 0, and counts are then loaded and saved under that number.
uint64_t PlayingRole() {
  const auto me = GameData::playerProperty();
  return me ? me->id : 0;
}

}  // namespace

std::string LifeSkillCount::SkillName() const {
  if (!skillName.empty()) return skillName;
  const int type = static_cast<int>(countType);
  auto& skills = LifeSkillMgr::Inst();
  // Gathering counts are shifted back by 5 to get the gathering type, so count 7 looks up type 2.
  // If the views hold no levels for the type, the name stays empty and the next call looks again.
  const auto* levels = type >= kFirstCollectCount ? skills.CollectSkillConfig().Find(type - (kFirstCollectCount - 1))
                                                  : skills.MakeSkillConfig().Find(type);
  if (levels && !levels->IsEmpty()) skillName = levels->First()->name;
  return skillName;
}

void LifeSkillMgr::RequestMakeSkill(int makeID, int makeNum, int reelId, bool special) {
  Deputy_MakeOperateReq request;
  request.set_make_id(makeID);
  request.set_make_num(makeNum);
  request.set_reel_id(reelId);
  request.set_add(special);
  // The binding choice isn't a parameter. It is read from the public isBind, which has to be set
  // before this call.
  request.set_bind(isBind);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::ShowMakeSkillMsg(MakeSkillMsgType msgType) {
  // None has no entry in the table, so it shows nothing.
  if (const int* message = kShortageMessages.Find(msgType)) AlertMgr::Inst().ShowMsg(*message);
}

// A made piece of equipment is offered for sharing instead of counted. A formula without a row counts nothing, and
// the windows still hear of the making.
void LifeSkillMgr::ResponseMakeSkill(const Deputy_MakeOperateRsp& reply) {
  if (reply.retcode() != 0) return;
  if (ConfigMgr::GetEquipEquipCfg(static_cast<int>(reply.item_id()))) {
    ShareMgr::Inst().ShareCraftEquip(static_cast<int>(reply.item_id()));
  } else if (const auto formula = ConfigMgr::GetAvocationComposeCfg(reply.make_id())) {
    // The make type serves directly as the count's number, and AddSkillCount ignores one outside 1
    // to 9.
    AddSkillCount(formula->type);
  } else {
    Log::Warning("a making of formula {0}, which has no row", reply.make_id());
  }
  GameEvent::Inst().DispatchEvent(enumGameEvent::MakeInfoNotify, reply.make_id());
}

bool LifeSkillMgr::FindFormula(int formulaId) const { return formulaSet.Contains(formulaId); }

// No table holds this many formulas; a longer list from the server is a broken reply.
void LifeSkillMgr::AddFormulaList(int formulaId) {
  constexpr int kMostFormulas = 10'000;
  // TryAdd both tests for the id and records it, so a repeated formula enters neither the set nor
  // the list. The size is tested first; otherwise an id refused for the limit would still land in
  // the set, and the two would no longer hold the same ids.
  if (formulaSet.Count() >= kMostFormulas || !formulaSet.TryAdd(formulaId, true)) return;
  formulaList.Add(formulaId);
}

void LifeSkillMgr::ActiveFormulaRequest(uint32_t gid) {
  Deputy_ActiveFormulaReq request;
  request.set_index(static_cast<int32_t>(gid));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::ActiveFormulaResponse(const Deputy_ActiveFormulaRsp& reply) {
  if (reply.retcode() != 0) return;
  const int id = static_cast<int>(reply.formula_id());
  // Learned before the tables are consulted, so a formula whose row or product is missing still
  // counts as known and just goes without its message.
  AddFormulaList(id);
  const auto formula = ConfigMgr::GetAvocationComposeCfg(id);
  if (!formula) return Log::Error("No item row {0}", id);
  if (const auto product = ConfigMgr::GetItemItemCfg(formula->linkId)) {
    AlertMgr::Inst().Show(AlertType::MSG,
                          Utility::changeEnterString(Utility::getMsgContentFromId(kMsgLearned, product->name)));
  } else {
    Log::Error("No item row {0}", formula->linkId);
  }
}

int LifeSkillMgr::GetComposeIDByProductID(int productID) const { return composeIDDict.GetOr(productID, 0); }

void LifeSkillMgr::OpenLifeSkillByConsumeReel(int reelID, bool bind) {
  const auto* byProfession = resourceDict.Find(reelID);
  if (!byProfession) return;
  const auto me = GameData::playerProperty();
  // A scroll can lead to a different formula for each profession. If the player's own has none, no
  // window opens. Without a player, profession 0 is looked up, which matches just a formula whose
  // jobList is 0.
  const int* formulaId = byProfession->Find(me ? static_cast<int>(me->prof()) : 0);
  if (!formulaId) return;
  const auto formula = ConfigMgr::GetAvocationComposeCfg(*formulaId);
  if (!formula) return;
  const auto param = New<LifeSkillWinParam>();
  param->vocation = formula->jobList;
  param->skillType = formula->sonType == kForgingSonType ? LifeSkilType::Foring : LifeSkilType::Make;
  param->selIndex = formula->type;
  param->itemID = formula->id;
  param->level = formula->creatList;
  param->reelID = reelID;
  param->bind = bind;
  ShowWindow(WinID::LifeSkill, param);
}

void LifeSkillMgr::OpenLifeSkillComposeByMaterialID(int materialID, bool bind) {
  const int formulaId = LifeSkillConfigMgr::GetComposeIDByMaterialID(materialID);
  // 0 means that no formula was found for the material. The profession passed to the window below
  // is the formula's, not the player's.
  if (formulaId == 0) return;
  const auto formula = ConfigMgr::GetAvocationComposeCfg(formulaId);
  if (!formula) return;
  const auto param = New<LifeSkillWinParam>();
  param->skillType = LifeSkilType::Make;
  param->vocation = formula->jobList;
  param->selIndex = formula->type;
  param->itemID = formula->linkId;
  param->level = formula->creatList;
  param->bind = bind;
  ShowWindow(WinID::LifeSkill, param);
}

List<LifeSkillCount> LifeSkillMgr::SkillCountList() {
  const uint64_t role = PlayingRole();
  // An optional that holds nothing differs from any number, so the first call loads even for role
  // 0. After that, a load happens when the role has changed.
  if (countsRole != role) LoadCounts(role);
  return skillCountList;
}

// The text is "type,count" for each of the nine, joined by ";". Reading stops at the first part that is damaged.
void LifeSkillMgr::LoadCounts(uint64_t roleId) {
  countsRole = roleId;
  skillCountList.Clear();
  // All nine entries are made before the text is read, so index type - 1 is valid whatever was
  // saved. From "1,4;7,2" index 0 gets 4, index 6 gets 2 and the others stay at 0.
  for (int type = 1; type <= kCounts; ++type) {
    LifeSkillCount& count = skillCountList.Emplace();
    count.countType = static_cast<LifeSkillCountType>(type);
  }
  const std::string text = Preferences::GetString(CountKey(roleId));
  for (const std::string& part : Split(text, ';')) {
    const auto pieces = Split(part, ',');
    if (pieces.size() < 2) break;
    const auto type = ParseInt(pieces[0]);
    const auto number = ParseInt(pieces[1]);
    // The range test guards the index below. Parts read before a damaged one keep their numbers.
    if (!type || !number || *type < 1 || *type > kCounts) break;
    skillCountList[*type - 1].countNum = *number;
  }
}

void LifeSkillMgr::SaveCounts() const {
  std::string text;
  for (const LifeSkillCount& count : skillCountList) {
    if (!text.empty()) text += ';';
    text += ToText(static_cast<int>(count.countType)) + ',' + ToText(count.countNum);
  }
  // The role must have been set by LoadCounts, since an empty optional may not be dereferenced.
  // AddSkillCount sees to that before it saves.
  Preferences::SetString(CountKey(*countsRole), text);
}

void LifeSkillMgr::AddSkillCount(int countType) {
  if (countType < 1 || countType > kCounts) return;
  const uint64_t role = PlayingRole();
  // Load first: after a change of role the list still holds the previous role's numbers, and
  // saving those under the new key would overwrite the new role's own counts.
  if (countsRole != role) LoadCounts(role);
  ++skillCountList[countType - 1].countNum;
  SaveCounts();
}

}  // namespace kelm
