/*
 * Turns the collect and compose tables around into lookups by item, so that a query needs a few
 * finds instead of a walk through the rows. Init has to run before the queries, which answer 0 or
 * None from empty lookups. Only row ids are held; levels and types are read from the tables at
 * each query.
 */
#include "features/lifeskills/LifeSkillConfigMgr.h"

#include "base/Dict.h"
#include "config/ConfigMgr.h"
#include "config/tables/Avocation.h"
#include "config/tables/Thing.h"

namespace kelm::LifeSkillConfigMgr {
namespace {

constexpr int kLifeSkillResource = 1;  // a collect row's master type; 2 is a task's
constexpr int kNoSkill = 10;
// The make types whose formulas a material opens.
constexpr int kForing = 1;
constexpr int kMetallurgy = 3;
constexpr int kAllProfessions = 0;

struct Lookups {
  Dict<int, int> itemDict;           // gathered item -> collect row
  Dict<int, int> accompanimentDict;  // item found beside it -> collect row
  Dict<int, int> composeDict;        // product for every profession -> formula
  Dict<int, int> materialDict;       // material -> formula
};

Lookups& Held() {
  static Lookups lookups;
  return lookups;
}

void InitThingConfig() {
  Lookups& held = Held();
  for (const auto& row : ConfigMgr::Inst().ThingCollect.configs()) {
    if (row->masterType != kLifeSkillResource) continue;
    // TryAdd keeps the first entry, so an item that several rows give leads to the earliest of
    // them.
    held.itemDict.TryAdd(row->getItemId, row->id);
    for (const auto& found : row->accompaniments) {
      if (found.Id != 0) held.accompanimentDict.TryAdd(found.Id, row->id);
    }
  }
}

void InitAvocationComposeConfig() {
  Lookups& held = Held();
  for (const auto& row : ConfigMgr::Inst().AvocationCompose.configs()) {
    if (row->type >= kForing && row->type <= kMetallurgy) {
      for (const auto& material : row->needMaterial) {
        if (material.Id != 0) held.materialDict.TryAdd(material.Id, row->id);
      }
    }
    // A product tied to a profession is left out, so VerifyItemInfoByID does not report it as
    // composed.
    if (row->jobList == kAllProfessions) held.composeDict.TryAdd(row->linkId, row->id);
  }
}

}  // namespace

void Init() {
  InitThingConfig();
  InitAvocationComposeConfig();
}

int GetComposeIDByMaterialID(int materialID) { return Held().materialDict.GetOr(materialID, 0); }

int VerifyItemInfoByID(int itemId, int& level, int& skillType) {
  constexpr int kCollectTypeShift = 5;
  level = 0;
  skillType = kNoSkill;
  const Lookups& held = Held();
  const auto fromCollect = [&](int rowId, ItemType kind) {
    const auto row = ConfigMgr::GetThingCollectCfg(rowId);
    level = row->needLevel;
    // Type 2 comes out as 7, past the makings' 1 to 5; kNoSkill lies beyond the last gathering, 4
    // + 5 = 9.
    skillType = row->type + kCollectTypeShift;
    return kind;
  };
  // The order decides for an item with several sources: gathering goes before a find beside it,
  // and that before a formula.
  if (const int* row = held.itemDict.Find(itemId)) return fromCollect(*row, Item);
  if (const int* row = held.accompanimentDict.Find(itemId)) return fromCollect(*row, Accompaniment);
  if (const int* formula = held.composeDict.Find(itemId)) {
    const auto row = ConfigMgr::GetAvocationComposeCfg(*formula);
    level = row->skillMinLevel;
    skillType = row->type;
    return Compose;
  }
  return None;
}

}  // namespace kelm::LifeSkillConfigMgr
