/*
 * Keeps one item per row of the god table, with its level and a lock flag, and works out from the
 * table's text lists what the next level costs and requires. Roots depend on the player's level;
 * branches and leaves depend on the levels of other gods, which they look up through the manager.
 * Because of that, the manager stores new levels first, then renews all the locks, and only then
 * tells the listeners. Whether an item can be raised is computed from its lock flag, the bag, the
 * gold and those conditions.
 */
#include "features/emblems/UIGodshipMgr.h"

#include <algorithm>
#include <climits>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/God.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Formulas.h"
#include "features/bag/BagMgr.h"
#include "features/trade/TradeRules.h"
#include "hud/RedpointMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNeedsPlayerLevel = 100857;
constexpr int kMsgNeedsGodLevel = 100860;
constexpr int kMsgRaised = 100588;
constexpr int kFormulaFactor = 10000;

enum GodType { kRoot = 1, kBranch = 2, kLeaf = 3 };

int PlayerLevel() {
  const auto player = GameData::playerProperty();
  return player ? static_cast<int>(player->level()) : 0;
}

// Entry `index` of a comma list, or 0 past its end.
int EntryAt(const std::string& list, int index) {
  const std::vector<std::string> entries = Split(list, ',');
  if (index < 0 || index >= static_cast<int>(entries.size())) return 0;
  return ParseInt(Trim(entries[static_cast<size_t>(index)])).value_or(0);
}

// Empty pieces vanish and later entries move up, while text that is not a number stays as a 0 and
// keeps its place.
List<int> Entries(const std::string& list) {
  List<int> numbers;
  for (const std::string& entry : Split(list, ',', EmptyPieces::Drop)) numbers.Add(ParseInt(Trim(entry)).value_or(0));
  return numbers;
}

struct Pair {
  int id = 0;
  int num = 0;
};

// The "id,num|id,num" conditions of a god that other gods hold back.
List<Pair> Pairs(const std::string& list) {
  List<Pair> pairs;
  for (const std::string& piece : Split(list, '|', EmptyPieces::Drop)) {
    const std::vector<std::string> parts = Split(piece, ',');
    Pair pair;
    if (!parts.empty()) pair.id = ParseInt(Trim(parts[0])).value_or(0);
    if (parts.size() > 1) pair.num = ParseInt(Trim(parts[1])).value_or(0);
    pairs.Add(pair);
  }
  return pairs;
}

Ptr<GodshipItem> God(int id) { return UIGodshipMgr::Inst().Data().GetItemByID(id); }

std::string Coloured(bool met, std::string_view text) {
  return UIUtility::HandlerFontColor(met ? UIUtility::kFontWhite : UIUtility::kFontGrey, text);
}

}  // namespace

GodshipItem::GodshipItem(int id, int level) { InitData(id, level); }

// An id without a row keeps its level but has no cfg. type() is then 0, which the condition
// methods treat as neither root, branch nor leaf, so they never reach the missing row. The lock
// flag is not renewed here; that is left to CheckLockState.
void GodshipItem::InitData(int godId, int godLevel) {
  id = godId;
  level = godLevel;
  cfg = ConfigMgr::GetGodGodCfg(godId);
  if (!cfg) Log::Error("cannot find the given key in god config : {0}", godId);
}

int GodshipItem::type() const { return cfg ? cfg->cengJi : 0; }
std::string GodshipItem::name() const { return cfg ? cfg->name : std::string(); }
std::string GodshipItem::nameWithoutPostfix() const { return Utf16Substring(name(), 0, 2); }
std::string GodshipItem::icon() const { return cfg ? cfg->icon : std::string(); }
int GodshipItem::UnlockLevel() const { return cfg ? cfg->lvNum : 0; }
int GodshipItem::costItemID() const { return cfg ? cfg->caiLiao : 0; }
// The current level is the index, so the entry read is the price of the next step: with "5,10,20"
// a god at level 1 needs 10.
int GodshipItem::costItemCount() const { return cfg ? EntryAt(cfg->caiLiaoShu, level) : 0; }
int64_t GodshipItem::costMoney() const { return cfg ? EntryAt(cfg->jinBiShu, level) : 0; }

int GodshipItem::RequirePlayerLevel() const {
  if (type() != kRoot) return 0;
  const List<int> needs = Entries(cfg->tiaoJian);
  if (needs.Count() == 0) return 0;
  // Past the end of the list the last need stands: "10,20,30" at level 5 still gives 30.
  return needs[std::clamp(level, 0, needs.Count() - 1)];
}

List<GodshipItem::UnlockDesc> GodshipItem::UnlockConditions() const {
  List<UnlockDesc> conditions;
  switch (type()) {
    case kRoot: {
      const int need = RequirePlayerLevel();
      conditions.Add({0, 0, Coloured(PlayerLevel() >= need, Utility::getMsgContentFromId(kMsgNeedsPlayerLevel, need))});
      break;
    }
    case kBranch:
    case kLeaf:
      for (const Pair& pair : Pairs(cfg->tiaoJian)) {
        // The need grows with the level aimed at: with num 2, going from level 3 to 4 asks the
        // other god for 2 * 4 = 8. Upgradeable uses the same product, so the two must change
        // together.
        const int required = pair.num * (level + 1);
        const auto other = God(pair.id);
        const std::string otherName = other ? other->nameWithoutPostfix() : std::string();
        // A god that is not found counts as unmet and shows with an empty name.
        const bool met = other && other->level >= required;
        conditions.Add(
            {pair.id, pair.num, Coloured(met, Utility::getMsgContentFromId(kMsgNeedsGodLevel, otherName, required))});
      }
      break;
    default:
      break;
  }
  return conditions;
}

bool GodshipItem::Upgradeable() const {
  switch (type()) {
    case kRoot: {
      const List<int> needs = Entries(cfg->tiaoJian);
      // Unlike RequirePlayerLevel, this does not clamp: a level at or past the end of the list has
      // no next step and gives false.
      return level >= 0 && level < needs.Count() && PlayerLevel() >= needs[level];
    }
    case kBranch:
    case kLeaf:
      if (PlayerLevel() < cfg->lvNum) return false;
      for (const Pair& pair : Pairs(cfg->tiaoJian)) {
        const auto other = God(pair.id);
        if (!other || other->level < pair.num * (level + 1)) return false;
      }
      return true;
    default:
      return false;
  }
}

// The lock flag is only as fresh as the last CheckLockState, so new levels need that pass before
// this is asked. An item without a row costs nothing, yet is still refused by Upgradeable at the
// end.
bool GodshipItem::CanUpdate() const {
  if (locked) return false;
  if (BagMgr::Inst().GetBagItemCount(costItemID(), ItemBindType::All) < costItemCount()) return false;
  if (!GameData::playerProperty() || !TradeRules::Holds(PlayerAttr::P_GOLD, costMoney())) return false;
  return Upgradeable();
}

// Without the test for 0, a god that cannot be raised at all would have reach 0 at level 0 and
// pass for finished.
bool GodshipItem::IsMaxLevel() const { return level != 0 && level == CurrentMaxLevel(kTopPlayerLevel); }

// Only a god at level 0 can be locked; once raised it stays open even while its next conditions
// are unmet.
void GodshipItem::CheckLockState() { locked = level == 0 && !Upgradeable(); }

int GodshipItem::CurrentMaxLevel(int playerLevel) const {
  std::set<int> path;
  return CurrentMaxLevel(playerLevel, path);
}

int GodshipItem::CurrentMaxLevel(int playerLevel, std::set<int>& path) const {
  if (type() == kRoot) {
    const List<int> needs = Entries(cfg->tiaoJian);
    for (int place = 0; place < needs.Count(); ++place) {
      if (needs[place] > playerLevel) return place + 1;
    }
    return needs.Count();
  }
  // An unknown type has no bound, so it never counts as being at its top level.
  if (type() != kBranch && type() != kLeaf) return INT_MAX;
  // A god met again on the way down holds this one at 0 rather than recursing for ever.
  if (!path.insert(id).second) return 0;
  int reach = INT_MAX;
  for (const Pair& pair : Pairs(cfg->tiaoJian)) {
    const auto other = God(pair.id);
    int step = 0;
    // The reverse of num * (level + 1): if the other god can reach 7 and num is 2, this one can
    // reach 3, as level 3 needs 6 and level 4 would need 8. A god that is not found leaves the
    // step at 0, and so the whole reach.
    if (other && pair.num != 0) step = other->CurrentMaxLevel(playerLevel, path) / pair.num;
    reach = std::min(reach, step);
  }
  // Takes the god off again, so path holds only the present line of descent. A god reached by two
  // separate conditions is then worked out twice and not mistaken for a circle.
  path.erase(id);
  return reach;
}

List<GodshipItem::AttIncrease> GodshipItem::AttributeList() const {
  List<AttIncrease> lines;
  const auto player = GameData::playerProperty();
  // Without a player the profession is 0, and the list is empty unless the table has a row for it.
  const int profession = player ? static_cast<int>(player->prof()) : 0;
  Row<GodNumConfig> numbers;
  for (const auto& row : ConfigMgr::Inst().GodNum.configs()) {
    if (row->zhiYe == profession && row->shenGeId == id) {
      numbers = row;
      break;
    }
  }
  if (!numbers) return lines;
  // Asked once before the loop, since the answer walks through the other gods and is the same for
  // every line.
  const bool top = IsMaxLevel();
  for (const auto& entry : numbers->shuXin) {
    if (entry.id == 0) continue;
    List<std::string> coefficients;
    for (const std::string& part : Split(entry.nu, ',')) coefficients.Add(Trim(part));
    AttIncrease line;
    line.attID = entry.id;
    line.val = static_cast<int>(Utility::FormulastTypeFour(level, coefficients, kFormulaFactor));
    line.nextVal = static_cast<int>(Utility::FormulastTypeFour(level + 1, coefficients, kFormulaFactor));
    const auto attribute = ConfigMgr::GetAttributeAttributeCfg(entry.id);
    if (!attribute) {
      Log::Error("wrong attribute id from table god.num : {0}", entry.id);
      continue;
    }
    line.desc = attribute->name + "  " + std::to_string(line.val);
    // Shows the gain, not the next value: 120 now and 150 next adds " +30". At the top level there
    // is no next value to promise.
    if (!top) line.desc += UIUtility::setTextColor(" +" + std::to_string(line.nextVal - line.val), TextType::Condition);
    lines.Add(line);
  }
  return lines;
}

Ptr<GodshipItem> UIGodshipLibrary::GetItemByID(int id) const {
  for (const auto& god : *this) {
    if (god->id == id) return god;
  }
  return nullptr;
}

bool UIGodshipMgr::Init() {
  // Clearing first lets Reset reuse this; all levels are 0 until the server's list arrives.
  data.ClearAll();
  for (const auto& row : ConfigMgr::Inst().GodGod.configs()) data.AddItem(New<GodshipItem>(row->id, 0));
  return true;
}

bool UIGodshipMgr::Reset() { return Init(); }

void UIGodshipMgr::RequestGodshipData() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PlayerGodListReq()); }

void UIGodshipMgr::RequestUpgrade(int id) {
  ProtoBuf::PlayerGodLevelReq request;
  request.set_godID(static_cast<uint32_t>(id));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void UIGodshipMgr::CheckAllLocks() {
  for (const auto& god : data) god->CheckLockState();
}

void UIGodshipMgr::RecieveGodshipData(const ProtoBuf::PlayerGodListRsp& reply) {
  for (const auto& info : reply.godInfo()) {
    if (const auto god = data.GetItemByID(static_cast<int>(info.id()))) {
      god->InitData(static_cast<int>(info.id()), static_cast<int>(info.level()));
    }
  }
  // A separate pass after the loop, because a lock depends on the levels of other gods that may
  // come later in the same reply. The red point check further down reads these flags as well.
  CheckAllLocks();
  GameEvent::Inst().DispatchEvent(enumGameEvent::Godship, New<GodshipParam>());
  if (HasUpgradeableItem()) RedpointMgr::Inst().AddNotice(RedpointType::Godship);
}

void UIGodshipMgr::RecieveItemUpgrade(const ProtoBuf::PlayerGodLevelRsp& reply) {
  if (Refused(reply.ret())) return;
  const auto god = data.GetItemByID(static_cast<int>(reply.godid()));
  if (!god) return;
  god->InitData(god->id, static_cast<int>(reply.level()));
  // One raised god can meet the conditions of others, so all the locks are renewed although the
  // event names only this one.
  CheckAllLocks();
  const auto param = New<GodshipParam>();
  param->type = GodshipParam::GodshipParamType::Single;
  param->id = god->id;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Godship, param);
  AlertMgr::Inst().ShowMsg(kMsgRaised);
}

bool UIGodshipMgr::HasUpgradeableItem() const {
  return std::any_of(data.begin(), data.end(), [](const Ptr<GodshipItem>& god) { return god->CanUpdate(); });
}

// The player's level counts for roots and for the lvNum of branches and leaves, so a new level can
// open either; no event is sent from here.
void UIGodshipMgr::OnLevelUp() { CheckAllLocks(); }

}  // namespace kelm
