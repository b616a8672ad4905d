/*
 * Builds the skill window's list by matching the profession's table rows with the cells that the
 * player has learned. An upgrade is only requested here; the list, the learned cells and the
 * window change when the server's reply arrives. Newly opened skills go into the learned cells,
 * and InitSkillData brings them into the list. Other code hears of changes through UI_Skill_Event,
 * whose argument carries the type of change.
 */
#include "combat/skills/UISkillMgr.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillItemData.h"
#include "config/tables/Item.h"
#include "config/tables/Skill.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/guides/NewGuideManager.h"
#include "hud/RedpointMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Combat.h"
#include "protocol/World.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

// The equipment positions whose rune gives a skill.
constexpr uint32_t kRunePositions[] = {1, 2};

SkillData& Learned() { return *GameData::Inst().m_playerSkillData; }

Ptr<SkillItemData> RuneSkillAt(uint32_t position) {
  const auto equipment = As<EquipItem>(GameData::playerProperty()->equipLib->GetItemByGid(position));
  if (!equipment || equipment->holy == 0) return nullptr;
  const auto rune = ConfigMgr::GetItemItemCfg(equipment->holy);
  if (!rune) return nullptr;
  // The rune's functionValue lists the skill id first and its level second. A skill without a
  // table row is dropped below, because users of the list read the row without checking it.
  const List<int> idAndLevel = Utility::SplitToInts(rune->functionValue);
  const auto skill = New<SkillItemData>(idAndLevel.GetOr(0), idAndLevel.GetOr(1));
  skill->isEquipSkill = true;
  return skill->skillConfig() ? skill : nullptr;
}

}  // namespace

Ptr<UISkillMgr::SkillRetnObj> UISkillMgr::EventOf(SkillReturnType type, const Any& argument) {
  // An argument of another class also gives nothing, so a listener can pass on whatever it
  // received.
  const auto change = As<SkillRetnObj>(argument);
  return change && change->type == type ? change : nullptr;
}

void UISkillMgr::Announce(SkillReturnType type, const Ptr<SkillItemData>& skill) {
  const auto change = New<SkillRetnObj>();
  change->type = type;
  change->obj = skill;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Skill_Event, change);
}

// Orders by skillType, rising: types 1 and 3 give -1, equal types 0. Both skills must have a table
// row.
int UISkillMgr::Compare(const Ptr<SkillItemData>& a, const Ptr<SkillItemData>& b) {
  const int first = a->skillConfig()->skillType;
  const int second = b->skillConfig()->skillType;
  return (first > second) - (first < second);
}

List<Ptr<SkillItemData>> UISkillMgr::RangeSkillItemDataList() const {
  // Works on a copy, so rune skills never enter the learned list and count neither for
  // CanElevateSkill nor for upgrades.
  List<Ptr<SkillItemData>> skills = m_SkillItemDataList;
  for (const uint32_t position : kRunePositions) {
    if (const auto skill = RuneSkillAt(position)) skills.Add(skill);
  }
  return skills;
}

List<Ptr<SkillItemData>> UISkillMgr::GetSkillListConfig(uint32_t prof) const {
  List<Ptr<SkillItemData>> skills;
  for (const auto& row : ConfigMgr::Inst().SkillSkill.configs()) {
    if (row->profession == static_cast<int>(prof)) skills.Add(New<SkillItemData>(row->skillID, 0));
  }
  skills.Sort(Compare);
  return skills;
}

void UISkillMgr::InitSkillData() {
  m_SkillItemDataList.Clear();
  for (const auto& skill : GetSkillListConfig(GameData::playerProperty()->prof())) {
    // Slots can be null. A skill of the profession without a cell is not learned and stays out of
    // the list, which keeps the order by type.
    const auto cell = Learned().GetAllSkillData().Find(
        [&](const Ptr<SkillCellData>& slot) { return slot && slot->skillId == static_cast<int>(skill->id); });
    if (!cell) continue;
    skill->curLevel = cell->skillLevel;
    m_SkillItemDataList.Add(skill);
  }
  if (CanElevateSkill()) RedpointMgr::Inst().AddNotice(RedpointType::Skill);
}

void UISkillMgr::InitTestData() {
  m_SkillItemDataList = GetSkillListConfig(GameData::playerProperty()->prof());
  for (const auto& skill : m_SkillItemDataList) skill->curLevel = 1;
}

bool UISkillMgr::CanElevateSkill() const {
  return m_SkillItemDataList.Exists([](const Ptr<SkillItemData>& skill) { return skill->isUp(); });
}

void UISkillMgr::RequestLevUpSkill(uint32_t skillId) {
  LevUpSkillReq request;
  request.set_skillId(skillId);
  // Nothing changes locally until GetLevUpSkill gets the answer.
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void UISkillMgr::GetLevUpSkill(const LevUpSkillRsp& rsp) {
  // A refused upgrade, or one for a skill that is not listed, changes nothing and announces
  // nothing.
  if (rsp.code() != ERetCode::RET_SUCCESS) return;
  const auto skill =
      m_SkillItemDataList.Find([&](const Ptr<SkillItemData>& listed) { return listed->id == rsp.skillId(); });
  if (!skill) return;
  skill->curLevel = rsp.skillLev();

  // The learned cells must follow the list, or the next InitSkillData would bring back the old
  // level. Both are up to date before the event goes out.
  SkillCell cell;
  cell.set_skillId(rsp.skillId());
  cell.set_skillLev(rsp.skillLev());
  Learned().UpdateSkillCellData(cell);
  Announce(SkillReturnType::SkillLevUp, skill);
}

void UISkillMgr::UnLockSkill(const CreaturesLevUp& levelUp) {
  if (!levelUp.has_character() || levelUp.character().skills().IsEmpty()) return;
  // Goes from the last skill to the first. Each is opened before its guide is checked, and a
  // single event follows for all of them.
  for (const SkillCell& skill : levelUp.character().skills().Reversed()) {
    Learned().OpenSkillCellData(skill);
    NewGuideManager::Instance().CheckSkillOpenTrigger(skill.skillId());
  }
  SendSkillOpen();
}

void UISkillMgr::SendSkillOpen() { Announce(SkillReturnType::SkillOpen); }

}  // namespace kelm
