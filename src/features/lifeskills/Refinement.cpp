// The collect mastery and its reset, the guild practice that the player trains page by page, and the guild's
// research, with the button lists and level limits of the manufacturing window.
#include "config/ConfigMgr.h"
#include "config/tables/Avocation.h"
#include "config/tables/Guild.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "features/guild/GuildData.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/MakeSkillInfo.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Progress.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kCollegeBuilding = 3;
constexpr int kResearchRunning = 1;
// Practice type 15 is for the other professions, 16 only for the master and the minister.
constexpr int kPracticeNotForCasters = 15;
constexpr int kPracticeForCasters = 16;
constexpr uint32_t kMaster = 2;
constexpr uint32_t kMinister = 5;

uint32_t Guild() {
  const auto me = GameData::playerProperty();
  return me ? me->unionID() : 0;
}

void Record(GuildRefinement& entry, const Deputy_FightUpgradeRsp& reply) {
  entry.level = reply.level();
  entry.proficiency = reply.count();
  entry.refineType = reply.type();
  entry.classify = reply.main_type();
}

void SetResearch(MakeSkillRefinement& research, const UnionResearchProto& info) {
  research.level = info.level();
  research.proficiency = info.time();
  research.state = info.state() == kResearchRunning;
}

// Practice and research replies share this event and pass no argument, so a listener has to reread
// the manager's data to see what changed.
void FireMakeSkillUpgrade() { GameEvent::Inst().DispatchEvent(enumGameEvent::MakeSkillUpgrade); }

}  // namespace

void LifeSkillMgr::ResetMasterRequest() { GameNetWork::Inst().SendDataToLogicServer(Deputy_ResetMasterSkillReq()); }

void LifeSkillMgr::ResetMasteryResponse(const Deputy_ResetMasterSkillRsp& reply) {
  if (reply.retcode() != 0) return;
  // The mastery is the key of the item, so the item is looked up before the mastery is cleared. If
  // none is held under it, nothing changes and no Reset event goes out.
  const Ptr<LifeSkillItem> item = collectSkill.GetOr(mastery);
  if (!item) return;
  item->proficiency = 0;
  mastery = 0;
  Fire(LifeSkillRetnType::Reset);
}

void LifeSkillMgr::RequestFightAttrInfo() { GameNetWork::Inst().SendDataToLogicServer(Deputy_FightAttrInfoReq()); }

// Appends each entry without looking for one already held. The caller must empty guildRefineInfos
// first, as OnFightAttrInfo does; otherwise an old entry would stay ahead of the new one and
// GetGuildRefineInfo would still find it.
void LifeSkillMgr::ResponseFightAttrInfo(const Deputy_FightAttrInfoRsp& reply) {
  for (const FightDeputyDBData& entry : reply.fight()) {
    const auto trained = New<GuildRefinement>();
    trained->level = entry.level();
    trained->proficiency = entry.count();
    trained->refineType = entry.type();
    trained->classify = entry.main_type();
    guildRefineInfos.GetOrAdd(entry.type()).Add(trained);
  }
}

void LifeSkillMgr::RequestFightUpgrade(int skillType, int operate, int main_type) {
  Deputy_FightUpgradeReq request;
  request.set_type(skillType);
  request.set_operate(operate);
  request.set_main_type(main_type);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// A refusal still records what the server sent, so that the panels redraw from it.
void LifeSkillMgr::ResponseFightUpgrade(const Deputy_FightUpgradeRsp& reply) {
  Refused(reply.retcode());
  // One entry is kept for each pair of type and main type. GetOrAdd gives a reference to the
  // stored list, so an entry added below lands in the manager's own data. Record then writes both
  // keys into it, and the next reply for the pair updates it instead of adding a second.
  List<Ptr<GuildRefinement>>& entries = guildRefineInfos.GetOrAdd(reply.type());
  Ptr<GuildRefinement> entry =
      entries.Find([&](const Ptr<GuildRefinement>& held) { return held->classify == reply.main_type(); });
  if (!entry) entry = entries.Add(New<GuildRefinement>());
  Record(*entry, reply);
  FireMakeSkillUpgrade();
}

Ptr<GuildRefinement> LifeSkillMgr::GetGuildRefineInfo(int type, int classify) const {
  const auto* entries = guildRefineInfos.Find(type);
  if (!entries) return nullptr;
  return entries->Find([classify](const Ptr<GuildRefinement>& entry) { return entry->classify == classify; });
}

// Searches the groups that the two-argument GetButtonItemInfo rebuilds, so the answer follows the
// practice page listed last.
Ptr<GuildRefinementConfig> LifeSkillMgr::GetGuildRefinementInfo(int type, int level) const {
  const auto* steps = guildRefineTypeConfigs.Find(type);
  if (!steps) return nullptr;
  return steps->Find([level](const Ptr<GuildRefinementConfig>& step) { return step->level == level; });
}

// Answers 0 without a guild, without hall data and when the hall has no mgr part. The guild test
// comes first, so hall data still held counts for nothing once the player has no guild.
int LifeSkillMgr::GetMagicLevel() const {
  if (Guild() == 0) return 0;
  const auto hall = GuildData::Inst().UnionHallData();
  return hall && hall->has_mgr() ? hall->mgr().college_lev() : 0;
}

// The maximum is one more than the number of upgrade rows: nine rows give 10, and an unknown
// building gives 1.
int LifeSkillMgr::GetMagicMaxLev() const {
  const auto building = GuildData::Inst().BuildingTypeDict().GetOr(kCollegeBuilding);
  return (building ? building->upgrade.Count() : 0) + 1;
}

// Takes the highest practice level whose college limit is met, whatever the order of the rows.
// With limits 1, 2, 3 for levels 10, 20, 30, a college of 2 gives 20. No matching row, or an
// unlisted type, gives 0.
int LifeSkillMgr::GetFightMaxLevel(int type) const {
  const auto* steps = guildRefineTypeConfigs.Find(type);
  if (!steps) return 0;
  const int college = GetMagicLevel();
  int highest = 0;
  for (const auto& step : *steps) {
    if (step->config->magicHouseLevelLimit <= college) highest = std::max(highest, step->config->practiceLevel);
  }
  return highest;
}

// Adds the player's level to the test of GetFightMaxLevel, and both limits must hold in the same
// row. If the rows for levels 10 and 20 ask for player levels 30 and 50, a player of level 40 gets
// 10 even when the college allows 20. A missing player counts as level 0.
int LifeSkillMgr::GetFightMaxLevelByPlayerLevel(int type) const {
  const auto* steps = guildRefineTypeConfigs.Find(type);
  if (!steps) return 0;
  const int college = GetMagicLevel();
  const auto me = GameData::playerProperty();
  const int level = me ? static_cast<int>(me->level()) : 0;
  int highest = 0;
  for (const auto& step : *steps) {
    const auto& row = *step->config;
    if (row.magicHouseLevelLimit <= college && row.playerLevelLimit <= level) {
      highest = std::max(highest, row.practiceLevel);
    }
  }
  return highest;
}

// Makes one button for each group and takes its caption and icon from the group's first row, so a
// group must hold one. The fight list here covers all configured practices; the two-argument form
// narrows it by page and profession.
List<Ptr<ManufacturingButtonItem>> LifeSkillMgr::GetButtonItemInfo(int type) {
  List<Ptr<ManufacturingButtonItem>> buttons;
  if (type == static_cast<int>(ManufacturingType::Fight)) {
    for (const auto& [practice, steps] : GuildRefineConfigs()) {
      const auto& first = steps.First();
      const auto button = buttons.Add(New<ManufacturingButtonItem>());
      button->mainType = type;
      button->childType = first->refineType;
      button->name = first->config->practiceName;
      button->icon = first->config->practiceIcon;
    }
    return buttons;
  }
  for (const auto& [makeType, levels] : MakeSkillConfigs()) {
    const auto& first = levels.First();
    const auto button = buttons.Add(New<ManufacturingButtonItem>());
    button->mainType = type;
    button->childType = first->skillType;
    if (type == static_cast<int>(ManufacturingType::Refinement)) {
      const auto text = ConfigMgr::GetUiManufacturingUICfg(first->skillType);
      button->name = text ? text->notesContent : std::string();
    } else {
      button->name = first->config->skillName;
    }
    button->icon = first->config->icon;
  }
  return buttons;
}

List<Ptr<ManufacturingButtonItem>> LifeSkillMgr::GetButtonItemInfo(int manufacturingType, int truingType) {
  if (manufacturingType != static_cast<int>(ManufacturingType::Fight)) return GetButtonItemInfo(manufacturingType);
  // A page that does not exist leaves the groups of the page before.
  if (const auto* page = GuildRefinePageConfigs().Find(truingType)) {
    // These groups stay in the manager after the call. GetGuildRefinementInfo and both
    // maximum-level methods read them, so listing another page also changes what those answer.
    guildRefineTypeConfigs.Clear();
    for (const auto& step : *page) guildRefineTypeConfigs.GetOrAdd(step->refineType).Add(step);
  }
  const auto me = GameData::playerProperty();
  const uint32_t profession = me ? me->prof() : 0;
  const bool caster = profession == kMaster || profession == kMinister;
  List<Ptr<ManufacturingButtonItem>> buttons;
  for (const auto& [type, steps] : guildRefineTypeConfigs) {
    const auto& row = *steps.First()->config;
    // Each side skips the type meant for the other: professions 2 and 5 lose type 15 and keep 16,
    // all others, and a missing player, lose 16 and keep 15. A type that is neither shows for
    // everyone.
    if (row.practiceType == (caster ? kPracticeNotForCasters : kPracticeForCasters)) continue;
    const auto button = buttons.Add(New<ManufacturingButtonItem>());
    button->mainType = manufacturingType;
    button->childType = row.practiceType;
    button->name = row.practiceName;
    button->icon = row.practiceIcon;
    button->isBase = truingType;
  }
  return buttons;
}

void LifeSkillMgr::RequestLifeSkillRefinement() {
  // Without a guild no request is sent, but the event still goes out so that listening panels
  // redraw as they would after a reply.
  if (Guild() == 0) return FireMakeSkillUpgrade();
  GameNetWork::Inst().SendDataToLogicServer(UnionResearchInfoReq());
}

void LifeSkillMgr::ResponseLifeSkillRefinement(const UnionResearchInfoRsp& reply) {
  if (reply.has_info()) {
    for (const UnionResearchProto& info : reply.info().research()) {
      Ptr<MakeSkillRefinement>& research = refineLevel.GetOrAdd(info.type());
      // A type seen for the first time has an empty pointer, which must be filled before
      // SetResearch writes through it. The reference puts the new object into refineLevel itself.
      if (!research) research = New<MakeSkillRefinement>();
      SetResearch(*research, info);
    }
  }
  FireMakeSkillUpgrade();
}

void LifeSkillMgr::RequestStartResearch(int type) {
  UnionStartResearchReq request;
  request.set_type(type);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::RequestPauseResearch(int type) {
  UnionPauseResearchReq request;
  request.set_type(type);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::ResponseStartResearch(const UnionStartResearchRsp& reply) {
  if (reply.has_info()) {
    // Updates a research that is already held; a reply for any other type adds nothing, though the
    // event still fires.
    if (const Ptr<MakeSkillRefinement> research = refineLevel.GetOr(reply.info().type())) {
      SetResearch(*research, reply.info());
    }
  }
  FireMakeSkillUpgrade();
}

// Overload for the pause reply, selected by the argument's type. It clears the running flag alone,
// so level and proficiency keep their last values.
void LifeSkillMgr::ResponseStartResearch(const UnionPauseResearchRsp& reply) {
  if (const Ptr<MakeSkillRefinement> research = refineLevel.GetOr(reply.type())) research->state = false;
  FireMakeSkillUpgrade();
}

// Gives the highest research level whose college level is reached, or 0 if there is none. If
// levels 5 and 15 ask for colleges 1 and 3, college 2 gives 5.
int LifeSkillMgr::GetResearchMaxLevel(int magicLevel) const {
  int highest = 0;
  for (const auto& row : ConfigMgr::Inst().GuildResearch.configs()) {
    if (row->collegeLevel <= magicLevel) highest = std::max(highest, row->researchLevel);
  }
  return highest;
}

}  // namespace kelm
