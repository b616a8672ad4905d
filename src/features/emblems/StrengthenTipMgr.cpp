/*
 * Turns a lost instance or a death in the open into a short ranked list of advice. SetTip starts
 * it: Refresh notes the player's level, has each unlocked area run its evaluator, drops the locked
 * areas, sorts by rating and cuts the list. The evaluators read `plevel`, so they give a current
 * result only after Refresh has set it. An area that cannot be rated gets one huge value, which
 * puts it behind the real ratings.
 */
#include "features/emblems/StrengthenTipMgr.h"

#include <algorithm>

#include "base/Text.h"
#include "combat/skills/SkillItemData.h"
#include "combat/skills/UISkillMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Guild.h"
#include "config/tables/Skill.h"
#include "config/tables/Strong.h"
#include "config/tables/Totem.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/UIGodshipMgr.h"
#include "features/emblems/points/AttributePointsUI.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "features/guides/Unlocks.h"
#include "features/guild/totems/GuildTotemMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceResultData.h"
#include "features/lifeskills/GuildRefinement.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// Row ids for CommonText, in pairs of title and text; SetTip fills the text with the name of the
// instance or the killer.
constexpr int kTitleAfterInstance = 34;
constexpr int kTextAfterInstance = 35;
constexpr int kTitleAfterDeath = 36;
constexpr int kTextAfterDeath = 37;
// The first band of the godship's row holds one weight per kind of god.
constexpr int kGodshipWeights = static_cast<int>(EvalType::Godship);
// The guild's research of the first page, in the crafts' buttons.
constexpr int kGuildStudyButtons = 2;
constexpr int kFirstPage = 1;

constexpr float kUnrated = static_cast<float>(StrengthenTipMgr::DefaultVal);

// Below 1 the player lags behind: 30 made of 40 expected gives 0.75. With nothing expected the
// area counts as unrated, which also avoids a division by zero.
float Ratio(int64_t progress, int64_t expected) {
  return expected == 0 ? kUnrated : static_cast<float>(progress) / static_cast<float>(expected);
}

// A part that is no number becomes 0 instead of being dropped, so the later ones keep their index:
// "5, x, 7" gives 5, 0, 7.
List<int> Numbers(const std::string& text) {
  List<int> numbers;
  for (const std::string& part : Split(text, ',')) numbers.Add(ParseInt(Trim(part)).value_or(0));
  return numbers;
}

std::string CommonText(int id) {
  const auto row = ConfigMgr::GetUiCommonCfg(id);
  return row ? row->notesContent : std::string();
}

// Empty slots are left out, so the result may be shorter than the slot list, or empty while the
// slots are not there yet.
List<Ptr<EquipItem>> WornPieces() {
  List<Ptr<EquipItem>> worn;
  const auto& slots = GameData::playerProperty()->equipSlotLib;
  if (!slots) return worn;
  for (const Ptr<EquipSlotItem>& slot : *slots) {
    if (const auto piece = slot->equipItem()) worn.Add(piece);
  }
  return worn;
}

}  // namespace

// An area without a link row counts as locked, which keeps it out of the advice.
bool StrengthenTipMgr::EvalData::IsLocked() const {
  const auto link = ConfigMgr::GetStrongStrongLinkCfg(static_cast<int>(t));
  return !link || !Utility::IsOpenSystem(static_cast<ProtoBuf::FunctionUnlock_ID_TYPE>(link->soulId), false);
}

void StrengthenTipMgr::EvalData::Refresh() {
  // The evaluator runs on the manager and gets the area's own type, by which GetConfigByLevel
  // finds its row. A locked area keeps its last value, which is not used, as Refresh of the
  // manager removes it.
  if (!IsLocked()) val = (StrengthenTipMgr::Inst().*func)(t);
}

bool StrengthenTipMgr::Init() {
  if (data.IsEmpty()) {
    // No area rates the reset of equipment.
    data.Add(New<EvalData>(EvalType::Godship, &StrengthenTipMgr::EvalGodship));
    data.Add(New<EvalData>(EvalType::Skill, &StrengthenTipMgr::EvalSkill));
    data.Add(New<EvalData>(EvalType::EquipRefine, &StrengthenTipMgr::EvalRefine));
    data.Add(New<EvalData>(EvalType::Jewelry, &StrengthenTipMgr::EvalJew));
    data.Add(New<EvalData>(EvalType::GuildStudy, &StrengthenTipMgr::EvalStudy));
    data.Add(New<EvalData>(EvalType::GuildTotem, &StrengthenTipMgr::EvalTotem));
    data.Add(New<EvalData>(EvalType::AttributePoint, &StrengthenTipMgr::EvalPoint));
    data.Add(New<EvalData>(EvalType::Emblem, &StrengthenTipMgr::EvalEmblem));
  }
  // Removed first, so that a second Init does not leave the listener registered twice.
  GameEvent::Inst().RemoveEventListener(enumGameEvent::Instance, {this, &StrengthenTipMgr::InstanceResult});
  GameEvent::Inst().AddEventListener(enumGameEvent::Instance, {this, &StrengthenTipMgr::InstanceResult});
  return true;
}

bool StrengthenTipMgr::Reset() {
  Showtip = false;
  return true;
}

bool StrengthenTipMgr::UnInit() {
  GameEvent::Inst().RemoveEventListener(enumGameEvent::Instance, {this, &StrengthenTipMgr::InstanceResult});
  return true;
}

void StrengthenTipMgr::SetWildDeath(const std::string& killerName) {
  SetTip(kTitleAfterDeath, kTextAfterDeath, killerName);
}

void StrengthenTipMgr::InstanceResult(const Any& notice) {
  const auto news = As<InstanceMgr::InstanceRetnObj>(notice);
  // The instance event carries other steps too; only the result of a lost one goes on to SetTip.
  if (!news || news->type != InstanceMgr::InstanceRetnType::InstanceResult) return;
  const auto result = InstanceMgr::Inst().ResultData();
  if (!result || result->iswin()) return;
  const auto instance = result->config();
  SetTip(kTitleAfterInstance, kTextAfterInstance, instance ? instance->duplicateName : std::string());
}

void StrengthenTipMgr::SetTip(int tid, int cid, const std::string& val) {
  Refresh();
  // With no area unlocked there is no advice, and the title and text stay as they were.
  Showtip = !showData.IsEmpty();
  if (!Showtip) return;
  title = CommonText(tid);
  content = Utility::getContentFromString(CommonText(cid), val);
}

void StrengthenTipMgr::Refresh() {
  plevel = static_cast<int>(GameData::playerProperty()->level());
  for (const Ptr<EvalData>& area : data) area->Refresh();
  // The list is copied but its entries are shared, so sorting and cutting leave `data` whole for
  // the next time.
  showData = data;
  showData.RemoveIf([](const Ptr<EvalData>& area) { return area->IsLocked(); });
  if (showData.IsEmpty()) return;
  // The lowest rating comes first. Unrated areas all have the same value, so the type number
  // settles their order; they are not removed and fill the places left when fewer than MaxItem
  // areas have a rating.
  showData.Sort([](const Ptr<EvalData>& a, const Ptr<EvalData>& b) {
    if (a->val != b->val) return a->val < b->val;
    return a->t < b->t;
  });
  while (showData.Count() > MaxItem) showData.RemoveLast();
}

void StrengthenTipMgr::Clear() {
  Showtip = false;
  title.clear();
  content.clear();
}

std::optional<List<int>> StrengthenTipMgr::GetConfigByLevel(EvalType t) const {
  const auto link = ConfigMgr::GetStrongStrongLinkCfg(static_cast<int>(t));
  if (!link) return std::nullopt;
  for (const auto& band : link->lv) {
    // Both ends belong to the band: with bands 1 to 30 and 31 to 60, level 30 takes the first. A
    // level in no band gives no plan, which the callers treat as unrated.
    if (band.down <= plevel && plevel <= band.up) return Numbers(band.plan);
  }
  return std::nullopt;
}

float StrengthenTipMgr::EvalGodship(EvalType) {
  const auto link = ConfigMgr::GetStrongStrongLinkCfg(kGodshipWeights);
  if (!link || link->lv.IsEmpty()) return kUnrated;
  const List<int> weights = Numbers(link->lv[0].plan);
  int64_t progress = 0;
  int64_t expected = 0;
  for (const Ptr<GodshipItem>& god : UIGodshipMgr::Inst().Data()) {
    // Kinds of god count from 1 and weights from 0. One god at level 10 with weight 2 and a
    // maximum of 40 rates 20 / 40 = 0.5.
    progress += int64_t{god->level} * weights.GetOr(god->type() - 1);
    expected += god->CurrentMaxLevel(plevel);
  }
  return Ratio(progress, expected);
}

float StrengthenTipMgr::EvalSkill(EvalType) {
  int64_t progress = 0;
  int64_t expected = 0;
  for (const Ptr<SkillItemData>& skill : UISkillMgr::Inst().SkillItemDataList()) {
    // A skill with a single level has nothing to improve and would only blur the rating.
    if (!skill->isUnLock() || skill->maxLevel() == 1) continue;
    progress += skill->curLevel;
    const auto row = skill->skillConfig();
    if (!row) continue;
    // The skill levels open to this player: up to the last one whose player level has been reached.
    const List<int> needs = Numbers(row->minLevel);
    // Searched from the end, so the first hit is the highest level open: with needs 1, 10, 20, 30
    // and player level 25, index 2 matches and adds 3.
    for (int index = needs.Count() - 1; index >= 0; --index) {
      if (needs[index] <= plevel) {
        expected += index + 1;
        break;
      }
    }
  }
  return Ratio(progress, expected);
}

float StrengthenTipMgr::EvalRefine(EvalType t) {
  const auto plan = GetConfigByLevel(t);
  // The plan holds the expected total, then the weight of one refine level. For 200 and 2, ten
  // pieces at level 6 make 120, a rating of 0.6.
  if (!plan || plan->Count() < 2 || (*plan)[0] == 0) return kUnrated;
  int64_t progress = 0;
  for (const Ptr<EquipItem>& piece : WornPieces()) progress += int64_t{piece->refinelev} * (*plan)[1];
  return Ratio(progress, (*plan)[0]);
}

float StrengthenTipMgr::EvalJew(EvalType t) {
  const auto plan = GetConfigByLevel(t);
  if (!plan || plan->Count() < 2 || (*plan)[0] == 0) return kUnrated;
  int64_t progress = 0;
  for (const Ptr<EquipItem>& piece : WornPieces()) {
    // As for refining, but the sum runs over the level of each gem in each worn piece.
    for (const Ptr<BagItem>& gem : piece->equipGemList()) progress += int64_t{gem->level()} * (*plan)[1];
  }
  return Ratio(progress, (*plan)[0]);
}

float StrengthenTipMgr::EvalStudy(EvalType) {
  auto& crafts = LifeSkillMgr::Inst();
  int64_t progress = 0;
  int64_t expected = 0;
  for (const Ptr<ManufacturingButtonItem>& study : crafts.GetButtonItemInfo(kGuildStudyButtons, kFirstPage)) {
    // A research not learned yet adds no progress but may still add to what is expected, which
    // lowers the rating.
    if (const auto learned = crafts.GetGuildRefineInfo(study->childType, kFirstPage)) progress += learned->level;
    const auto* configs = crafts.GuildRefineTypeConfigs().Find(study->childType);
    if (!configs) continue;
    // Only a research whose player level is exactly this one counts towards what is expected.
    const auto match = configs->Find([this](const Ptr<GuildRefinementConfig>& config) {
      return config->config && config->config->playerLevelLimit == plevel;
    });
    if (match) expected += match->config->practiceLevel;
  }
  return Ratio(progress, expected);
}

float StrengthenTipMgr::EvalTotem(EvalType) {
  const auto& totems = GuildTotemMgr::Inst();
  const int64_t levels = totems.MaxLevel();
  const int64_t perLevel = totems.MaxIndex();
  const int64_t profession = GameData::playerProperty()->prof();
  // Each profession owns a block of levels * perLevel ids. With 10 levels of 12, profession 2 has
  // base 120 and end 240, and the scan tries 132, 144 and so on, the last id of each level.
  const int64_t base = (profession - 1) * levels * perLevel;
  const int64_t end = profession * levels * perLevel;
  if (perLevel <= 0) return kUnrated;
  std::optional<int64_t> target;
  for (int64_t key = base + perLevel; key < end; key += perLevel) {
    const auto row = ConfigMgr::GetTotemActivationCfg(static_cast<int>(key));
    if (!row) return kUnrated;
    // Skips the levels whose limit the player has outgrown; the first one left is the target.
    if (plevel > row->playerLevelLimit) continue;
    target = row->Id;
    break;
  }
  // A player above every level that the scan tries cannot be rated against one.
  if (!target || *target == base) return kUnrated;
  // The next totem is not lit yet, hence the 1. With base 120, next id 131 and target 144, 10 of
  // 24 are lit, about 0.42.
  const auto lit = static_cast<int32_t>(totems.NextTotemId() - base - 1);
  return Ratio(lit, *target - base);
}

float StrengthenTipMgr::EvalPoint(EvalType) {
  const int64_t earned = AttributePointsUI::GetAttrsPointsCount();
  const int64_t free = GameData::playerProperty()->GetAttr(ProtoBuf::PlayerAttr::P_ATTR_POINT);
  // What the player has spent is the progress: free points are what is still to do.
  return Ratio(std::max<int64_t>(earned - free, 0), earned);
}

// An unrated emblem area comes back with the same number as `kUnrated`, so it sorts level with the
// others.
float StrengthenTipMgr::EvalEmblem(EvalType) { return EmblemMgr::Inst().EmblemCount(); }

}  // namespace kelm
