/*
 * Lists the guild's buildings and shows what the next level of the chosen one costs and needs. The
 * list's selection event leads to BuildingEvent, which stores the type in the static
 * CurrentBuildingType and redraws the details from it. TypeIndex turns a building type back into
 * its row, so a refresh can choose the same building again. UpgradeEvent sends the stored type to
 * the server.
 */
#include "features/guild/windows/GuildUpgrade.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildUpgrade, SBasePanel,
          FIELDS(LIBuilding, LCapitalCondition, PCapitalCondition, LNeedCapital, LBaseCondition, LBuildingFunction,
                 PMax, LMax),
          HANDLERS(UpgradeEvent, CloseEvent));

// Taken once from the untouched label, because InitBuildingInfo later overwrites that label with
// the formatted cost.
void GuildUpgrade::Initialize() { StrNeedCapital = LNeedCapital->GetText(); }

void GuildUpgrade::InitComponent() {
  TypeIndex.Clear();
  List<int> types;
  for (const auto& [type, row] : GuildData::Inst().BuildingTypeDict()) {
    // The count before Add is the row the type is about to get: the first type maps to 0, the
    // second to 1. ShowList walks the same dictionary, so its rows must come in the same order.
    TypeIndex.GetOrAdd(type) = types.Count();
    types.Add(type);
  }
  // Attached before the list is shown, since drawing the chosen building already raises this event
  // and so fills the details.
  LIBuilding->m_selIndexRes += {this, &GuildUpgrade::BuildingEvent};
  ShowList(CurrentBuildingType, true);
}

void GuildUpgrade::ShowList(int buildingType, bool fresh) {
  List<int> types;
  for (const auto& [type, row] : GuildData::Inst().BuildingTypeDict()) types.Add(type);
  // A type not in the table falls back to the first row.
  const int row = TypeIndex.GetOr(buildingType, 0);
  if (fresh) {
    LIBuilding->ShowNewItems(types, row);
  } else {
    // A refresh sets both indices by hand so that the redrawn list keeps the building chosen.
    LIBuilding->selIndex = row;
    LIBuilding->clickSelIndex = row;
    LIBuilding->ShowItems(types);
  }
}

void GuildUpgrade::BuildingEvent(int, const Any& data) {
  const auto type = As<int>(data);
  if (!type) return;
  CurrentBuildingType = *type;
  InitBuildingInfo();
}

void GuildUpgrade::InitBuildingInfo() {
  const GuildData& guilds = GuildData::Inst();
  const Row<GuildBuildingConfig>* building = guilds.BuildingTypeDict().Find(CurrentBuildingType);
  // Without a configuration row the details keep what they showed before.
  if (!building || !*building) return;
  const auto& steps = (*building)->upgrade;
  const int level = guilds.GetBuildingLevel(CurrentBuildingType);
  // A level past the last step is at the top; one below 1 has no step at all.
  if (level < 1 || level >= steps.Count() + 1) {
    PMax->SetActive(false);
    LMax->SetActive(level >= 1);
    return;
  }
  PMax->SetActive(true);
  LMax->SetActive(false);
  // The entry at level - 1 leads from this level to the next. With 4 steps, level 1 reads entry 0,
  // level 4 reads entry 3, and level 5 was caught above as the top.
  const auto& step = steps[level - 1];
  const auto condition = ConfigMgr::GetGuildUpgradeConditionCfg(step.ConditionsId);
  const auto hall = guilds.UnionHallData();
  const uint64_t funds = hall && hall->has_mgr() ? hall->mgr().money() : 0;
  // What the step needs held is at least what it spends, as the server judges it: one figure for both lines.
  const int required = std::max(condition ? condition->guildMoneyCondition : 0, step.Spend);
  LCapitalCondition->SetText(Format("{0}/{1}", funds, required));
  // The division is done in double because the funds are 64 bits wide; a requirement of 0 gives an
  // empty bar and avoids dividing by zero.
  PCapitalCondition->SetValue(
      required != 0 ? static_cast<float>(static_cast<double>(funds) / static_cast<double>(required)) : 0.0f);
  LNeedCapital->SetText(Format(StrNeedCapital, step.Spend));
  LBaseCondition->SetText(condition ? condition->upgradeWords : std::string());
  LBuildingFunction->SetText(condition ? condition->upgradeBuildingWords : std::string());
}

void GuildUpgrade::UpgradeEvent() { GuildData::Inst().UnionUpgradeReq(CurrentBuildingType); }

void GuildUpgrade::CloseEvent() { Hide(); }

void GuildUpgrade::ReFresh(int buildingType) { ShowList(buildingType, false); }

void GuildUpgrade::Jurisdiction() {}

}  // namespace kelm
