// The views of the life-skill tables that the windows read: built at start-up, or on first read and then kept.
#include "config/ConfigMgr.h"
#include "config/tables/Avocation.h"
#include "config/tables/Equip.h"
#include "config/tables/Guild.h"
#include "config/tables/Role.h"
#include "config/tables/Thing.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillConfigInfo.h"
#include "features/lifeskills/LifeSkillConfigMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/MakeSkillInfo.h"

namespace kelm {
namespace {

constexpr int kCollectClassification = 1;
constexpr int kMakeClassification = 2;
constexpr int kLifeSkillResource = 1;
constexpr int kForgingSonType = 1;
constexpr int kMakingSonType = 2;
constexpr int kTextAllProfessions = 11;
constexpr int kTextAllPositions = 12;
constexpr int kFirstPositionText = 20;
constexpr int kLastPositionText = 27;
constexpr int kProfessions = 5;

constexpr const char* collectPicName[] = {"fuye_caijtb", "fuye_waktb", "fuye_cuidtb", "fuye_baoptb"};
constexpr const char* makePicName[] = {"fuye_duanzjxtb", "fuye_fengrjxtb", "fuye_yejjxtb", "fuye_pengrjxtb",
                                       "fuye_zhiyjxtb"};

// A missing row gives an empty text rather than no entry, so lists built from these texts keep
// their length and their indexes.
std::string UiText(int id) {
  const auto row = ConfigMgr::GetUiLifeSkillUICfg(id);
  return row ? row->notesContent : std::string();
}

// The position of a formula's first product, or 0 when it names none.
int FirstProductPosition(const AvocationComposeConfig& formula) {
  if (formula.newItem.IsEmpty()) return 0;
  const auto equip = ConfigMgr::GetEquipEquipCfg(formula.newItem.First().Id);
  return equip ? equip->position : 0;
}

// Takes the result of a dictionary's Find as it comes: a type without levels arrives as null and
// gives null, just as a level that isn't listed does.
Ptr<LifeSkillConfigInfo> AtLevel(const List<Ptr<LifeSkillConfigInfo>>* levels, int level) {
  if (!levels) return nullptr;
  return levels->Find([level](const Ptr<LifeSkillConfigInfo>& info) { return info->level == level; });
}

}  // namespace

// The order of the loops matters. The first one creates the level entries, and the next two hang
// gathered items and recipes on them; run earlier, they would find no entry and skip their rows.
void LifeSkillMgr::InitLifeSkill() {
  LifeSkillConfigMgr::Init();
  resourceDict.Clear();

  for (const auto& row : ConfigMgr::Inst().AvocationAvocationskill.configs()) {
    auto* into = row->classification == kCollectClassification ? &collectSkillConfig
                 : row->classification == kMakeClassification  ? &makeSkillConfig
                                                               : nullptr;
    // Rows of another classification belong to neither view.
    if (!into) continue;
    const auto info = New<LifeSkillConfigInfo>();
    info->id = row->id;
    info->name = row->skillName;
    info->level = row->level;
    into->GetOrAdd(row->type).Add(info);
  }

  for (const auto& row : ConfigMgr::Inst().ThingCollect.configs()) {
    if (row->masterType != kLifeSkillResource) continue;
    // A resource is shown at the level it needs. If its type has no such level, the row is left
    // out.
    const Ptr<LifeSkillConfigInfo> entry = AtLevel(collectSkillConfig.Find(row->type), row->needLevel);
    if (!entry) continue;
    // An item can come from several rows, and the first one supplies the map and row shown for it.
    // A later row for an item already listed adds nothing, its accompaniment included, even if the
    // item was listed as another row's accompaniment.
    const bool listed = entry->showList.Exists(
        [&](const LifeSkillConfigInfo::ShowInfo& shown) { return shown.itemId == row->getItemId; });
    if (listed) continue;
    entry->showList.Add({row->getItemId, row->mapId, row->id});
    if (!row->accompaniments.IsEmpty() && row->accompaniments.First().Id != 0) {
      entry->showList.Add({row->accompaniments.First().Id, row->mapId, row->id});
    }
  }

  for (const auto& row : ConfigMgr::Inst().AvocationCompose.configs()) {
    for (const auto& product : row->newItem) {
      // The first formula that makes a product keeps it: if rows 7 and 9 both make item 50, item
      // 50 leads to 7.
      if (product.Id != 0) composeIDDict.TryAdd(product.Id, row->id);
    }
    for (const auto& reel : row->consumeReel) {
      if (reel.Id == 0) continue;
      // Maps a scroll to a profession and then to a formula, which is the path
      // OpenLifeSkillByConsumeReel follows. A pair can hold one formula, so a second row for the
      // same scroll and profession is logged and the first stays.
      if (!resourceDict.GetOrAdd(reel.Id).TryAdd(row->jobList, row->id)) Log::Error("Bad making row {0}", row->id);
    }
    if (row->sonType == kMakingSonType) {
      if (const auto entry = AtLevel(makeSkillConfig.Find(row->type), row->creatList)) {
        // For a recipe the item field carries the formula's id, not an item's, and the other two
        // fields stay 0. Readers of showList must know which of the two views the entry came from.
        entry->showList.Add({row->id, 0, 0});
      }
    } else if (row->sonType == kForgingSonType) {
      foringConfigList.Add(row);
    }
  }

  // Index 0 is the text for all professions, followed by professions 1 to 5 in order. A profession
  // without a RoleBorn row is skipped, so index and profession number agree as long as all five
  // have one.
  ProfName.Clear();
  ProfName.Add(UiText(kTextAllProfessions));
  for (int profession = 1; profession <= kProfessions; ++profession) {
    const auto born = ConfigMgr::Inst().RoleBorn.configs().FirstWhere(
        [profession](const RoleBornConfig& row) { return row.professionID == profession; });
    if (born) ProfName.Add(born->professionName);
  }
}

const List<std::string>& LifeSkillMgr::PositionName() {
  // The empty list doubles as the sign that nothing is built yet. Index 0 is the text for all
  // positions, and indexes 1 to 8 hold texts 20 to 27, so index 3 is text 22.
  if (positionName.IsEmpty()) {
    positionName.Add(UiText(kTextAllPositions));
    for (int id = kFirstPositionText; id <= kLastPositionText; ++id) positionName.Add(UiText(id));
  }
  return positionName;
}

List<Row<AvocationComposeConfig>> LifeSkillMgr::GetForingList(int level, int prof, int position) const {
  return foringConfigList.Where([&](const Row<AvocationComposeConfig>& formula) {
    // GetForingList(0, 2, 0) gives all forging formulas whose jobList is 2. The level is matched
    // against skillMinLevel, not the creatList that ForginConfigCmp sorts by. The position comes
    // last because it needs a lookup in the equipment table, which the cheaper tests often spare.
    return (level == 0 || formula->skillMinLevel == level) && (prof == 0 || formula->jobList == prof) &&
           (position == 0 || FirstProductPosition(*formula) == position);
  });
}

List<int> LifeSkillMgr::GetForingIDList(int level, int prof, int position) const {
  List<int> ids;
  for (const auto& formula : GetForingList(level, prof, position)) ids.Add(formula->id);
  return ids;
}

int ForginConfigCmp::Compare(const Row<AvocationComposeConfig>& x, const Row<AvocationComposeConfig>& y) {
  const auto order = [](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; };
  // A later key counts when the earlier ones are equal: creatList 20 against 30 gives -1 whatever
  // the positions are. Within a level, a formula without a product has position 0 and sorts ahead
  // of higher positions.
  if (const int byLevel = order(x->creatList, y->creatList)) return byLevel;
  if (const int byPosition = order(FirstProductPosition(*x), FirstProductPosition(*y))) return byPosition;
  return order(x->jobList, y->jobList);
}

const Dict<int, List<Ptr<MakeSkillInfo>>>& LifeSkillMgr::MakeSkillConfigs() {
  // The optional tells "not built yet" from "built but empty", so a table without making rows is
  // walked once and not at each call.
  if (!makeSkillConfigs) {
    makeSkillConfigs.emplace();
    for (const auto& row : ConfigMgr::Inst().AvocationAvocationskill.configs()) {
      if (row->classification != kMakeClassification) continue;
      const auto info = New<MakeSkillInfo>();
      info->skillID = row->id;
      info->level = row->level;
      info->skillType = row->type;
      info->config = row;
      makeSkillConfigs->GetOrAdd(row->type).Add(info);
    }
  }
  return *makeSkillConfigs;
}

Ptr<MakeSkillInfo> LifeSkillMgr::GetMakeLifeSkillInfo(int makeType, int level) {
  // Goes through the accessor rather than the member, because the view may not have been built
  // yet.
  const auto* levels = MakeSkillConfigs().Find(makeType);
  if (!levels) return nullptr;
  return levels->Find([level](const Ptr<MakeSkillInfo>& info) { return info->level == level; });
}

const Dict<int, List<Ptr<GuildRefinementConfig>>>& LifeSkillMgr::GuildRefineConfigs() {
  if (!guildRefineConfigs) {
    guildRefineConfigs.emplace();
    for (const auto& row : ConfigMgr::Inst().GuildCollege.configs()) {
      const auto step = New<GuildRefinementConfig>();
      step->refineId = row->practiceId;
      step->level = row->practiceLevel;
      step->refineType = row->practiceType;
      step->config = row;
      // Grouped by practice type over all pages. The steps here don't get their classify set; a
      // reader that needs the page has to use GuildRefinePageConfigs.
      guildRefineConfigs->GetOrAdd(row->practiceType).Add(step);
    }
  }
  return *guildRefineConfigs;
}

const Dict<int, List<Ptr<GuildRefinementConfig>>>& LifeSkillMgr::GuildRefinePageConfigs() {
  if (!guildRefinePageConfigs) {
    guildRefinePageConfigs.emplace();
    for (const auto& row : ConfigMgr::Inst().GuildCollege.configs()) {
      // These are separate step objects from those in GuildRefineConfigs, so a change made to a
      // step in one view doesn't show in the other.
      const auto step = New<GuildRefinementConfig>();
      step->classify = row->practicePage;
      step->refineId = row->practiceId;
      step->level = row->practiceLevel;
      step->refineType = row->practiceType;
      step->config = row;
      guildRefinePageConfigs->GetOrAdd(row->practicePage).Add(step);
    }
  }
  return *guildRefinePageConfigs;
}

const Dict<int, Row<GuildResearchConfig>>& LifeSkillMgr::ResearchConfig() {
  if (!researchConfig) {
    researchConfig.emplace();
    for (const auto& row : ConfigMgr::Inst().GuildResearch.configs()) researchConfig->Set(row->researchLevel, row);
  }
  return *researchConfig;
}

const Dict<int, Ptr<AvocationConfigByProf>>& LifeSkillMgr::MakeLevelList() {
  if (makeLevelList.IsEmpty()) {
    for (const auto& row : ConfigMgr::Inst().AvocationCompose.configs()) {
      // Files each formula under its type, then its profession, then its creatList. The references
      // stay good while a row is filed, because each GetOrAdd works on a different dictionary.
      Ptr<AvocationConfigByProf>& byType = makeLevelList.GetOrAdd(row->type);
      if (!byType) {
        byType = New<AvocationConfigByProf>();
        byType->avocationType = row->type;
      }
      Ptr<AvocationConfigByLevel>& byProf = byType->profConfigs.GetOrAdd(row->jobList);
      if (!byProf) {
        byProf = New<AvocationConfigByLevel>();
        // Set by the first row met for this type and profession. Rows with other levels add their
        // own lists below but leave this value alone, so it depends on the table's order.
        byProf->level = row->creatList;
      }
      auto& formulas = byProf->levelConfigs.GetOrAdd(row->creatList);
      if (!formulas.Exists([&](const Row<AvocationComposeConfig>& held) { return held->id == row->id; })) {
        formulas.Add(row);
      }
    }
  }
  return makeLevelList;
}

std::string LifeSkillUIConst::GetCollectPicNameByType(int collectType) {
  const auto index = collectType - 1;
  return index >= 0 && index < static_cast<int>(std::size(collectPicName)) ? collectPicName[index] : "";
}

std::string LifeSkillUIConst::GetMakePicNameByType(int makeType) {
  const auto index = makeType - 1;
  return index >= 0 && index < static_cast<int>(std::size(makePicName)) ? makePicName[index] : "";
}

std::string LifeSkillUIConst::GetPicName(int skillType, int childType) {
  // Any skill type other than 1 is taken as making: (1, 2) gives the second gathering picture and
  // (2, 5) the fifth making picture. A child type out of range gives an empty name.
  return skillType == kCollectClassification ? GetCollectPicNameByType(childType) : GetMakePicNameByType(childType);
}

}  // namespace kelm
