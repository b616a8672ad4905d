// Answers the life skills: the skills, formulas and practice of the role at entry, making and forging from the
// bag's materials, the formula scrolls, the upgrades and the mastery, the guild practice and the guild's research.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "base/List.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Avocation.h"
#include "config/tables/Guild.h"
#include "config/tables/Item.h"
#include "config/tables/Thing.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/GuildAffairs.h"
#include "protocol/Login.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "protocol/World.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxGuildOfRole.h"
#include "sandbox/server/SandboxLifeSkills.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// Progress in one collecting or making skill. A skill starts at level 1 with nothing earned, so a
// fresh entry is already usable.
struct SandboxSkill {
  int level = 1;
  // Points earned inside the current level, not a lifetime total: GainProficiency subtracts what a
  // level asked when it raises the level.
  int proficiency = 0;
};

// Progress on one type and page of the guild practice. Level 0 means untrained, and count holds
// the practices done towards the next level; it returns to 0 when that level is reached.
struct SandboxPractice {
  int level = 0;
  int count = 0;
};

// One entry of the guild's research as it is kept with the role. A state of 0 is idle or paused,
// and kResearchRunning marks it started.
struct SandboxResearch {
  int level = 0;
  int time = 0;
  int state = 0;
};

// A role's life skills. The practice is kept by type, then by page.
struct SandboxLifeSkillState {
  // Keyed by skill type. Skills() fills in the types 1 to 4 here and 1 to 5 in make before handing
  // the state out.
  std::map<int, SandboxSkill> collect;
  std::map<int, SandboxSkill> make;
  // Ids of the learned rows of the compose table, added by using a formula scroll and looked up
  // when a recipe has to be learned first.
  std::set<uint32_t> formulas;
  // The collect type chosen as mastery; 0 means none is chosen, which the reset relies on to
  // refuse.
  int mastery = 0;
  std::map<int, std::map<int, SandboxPractice>> practice;
  std::map<int, SandboxResearch> research;
};

// These lists name every field of the three records and of the role state below them, so a field
// added to one of the structs needs its entry here as well.
KEEP_RECORD(SandboxSkill, &SandboxSkill::level, &SandboxSkill::proficiency)
KEEP_RECORD(SandboxPractice, &SandboxPractice::level, &SandboxPractice::count)
KEEP_RECORD(SandboxResearch, &SandboxResearch::level, &SandboxResearch::time, &SandboxResearch::state)
KEEP_ROLE_STATE(SandboxLifeSkillState, &SandboxLifeSkillState::collect, &SandboxLifeSkillState::make,
                &SandboxLifeSkillState::formulas, &SandboxLifeSkillState::mastery, &SandboxLifeSkillState::practice,
                &SandboxLifeSkillState::research)

namespace {

// kCollect and kMake are the classification in the skill table and also the deputy type sent to
// the client, so the same value picks the row and labels the notice.
constexpr int kCollect = 1;
constexpr int kMake = 2;
constexpr int kCollectTypes = 4;
constexpr int kMakeTypes = 5;
constexpr int kPracticeStep = 1;  // practices one payment adds
// The kConst values are ids of rows in the constant table, not the limits or the price themselves;
// GetConstant turns them into numbers.
constexpr int kConstCollectMax = 130100049;
constexpr int kConstMakeMax = 130100059;
constexpr int kConstResetCost = 130100050;
constexpr int kGuildConstants = 170100001;
// The functionType of an item that teaches a formula; its functionValue then holds the formula's
// id as text.
constexpr int kFormulaScroll = 27;
constexpr int kReelRecipe = 1;
// The next three are the values of the request's operate field in a guild practice upgrade.
constexpr int kShortcut = 0;
constexpr int kUpgrade = 1;
constexpr int kTrain = 2;
constexpr int kResearchRunning = 1;

// Gives the playing role's state with the standard skill types present. try_emplace leaves an
// entry that is already there untouched, so calling this on each request never resets progress.
// The result is a reference into the role's state: changes made through it stay, and entries of a
// std::map keep their address when others are added.
SandboxLifeSkillState& Skills(SandboxServer& server) {
  SandboxLifeSkillState& state = server.State<Accounts>().Playing().State<SandboxLifeSkillState>();
  for (int type = 1; type <= kCollectTypes; ++type) state.collect.try_emplace(type);
  for (int type = 1; type <= kMakeTypes; ++type) state.make.try_emplace(type);
  return state;
}

// What a level asks for; 0 at the top, or without a row.
int ExpOf(int classification, int type, int level) {
  // The three fields together identify a row. The table is searched from the start on each call,
  // which GainProficiency does once for every level it tests.
  const auto row =
      ConfigMgr::Inst().AvocationAvocationskill.configs().FirstWhere([&](const AvocationAvocationskillConfig& skill) {
        return skill.classification == classification && skill.type == type && skill.level == level;
      });
  return row ? row->exp : 0;
}

uint32_t Gold(SandboxServer& server) { return SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_GOLD); }

// Takes gold without going below zero. The subtraction is done in signed 64 bits because an
// unsigned one would wrap: with 50 gold and an amount of 80 the result is -30, stored as 0.
// Callers that must refuse a poor role check the gold before they call this.
void Pay(SandboxServer& server, int64_t amount) {
  const int64_t left = std::max<int64_t>(int64_t{Gold(server)} - amount, 0);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_GOLD, static_cast<uint32_t>(left));
}

// Raises the proficiency, and the level each time the proficiency reaches what the level asks, then tells the
// client. What goes past a level counts towards the next, so a large make may rise by more than one.
void GainProficiency(SandboxServer& server, SandboxSkill& skill, int classification, int type, int gained,
                     int topLevel) {
  skill.proficiency += gained;
  // With 90 points at level 1, a gain of 198 and levels that ask 100 and then 150, the total of
  // 288 becomes 188 at level 2 and 38 at level 3. The test for asked above 0 ends the climb where
  // the table has no further demand; without it a demand of 0 would raise the level for free up to
  // topLevel. At topLevel the points go on adding up.
  for (int asked = ExpOf(classification, type, skill.level);
       asked > 0 && skill.proficiency >= asked && skill.level < topLevel;
       asked = ExpOf(classification, type, skill.level)) {
    skill.proficiency -= asked;
    ++skill.level;
  }
  Deputy_CollectEnergyUpdate notice;
  notice.set_deputy_type(classification);
  notice.set_collect_type(type);
  // The energy is what remains after the levels were paid for, while add_energy below is the whole
  // gain, so the two need not differ by the gain from the value sent before.
  notice.set_energy(skill.proficiency);
  notice.set_add_energy(gained);
  notice.set_level(skill.level);
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(notice);
}

SingleDeputyDBData Entry(int type, const SandboxSkill& skill) {
  SingleDeputyDBData entry;
  entry.set_type(type);
  entry.set_skill_lvl(skill.level);
  entry.set_lvl_val(skill.proficiency);
  return entry;
}

// The client's main_type is the page by which the practice is kept here.
FightDeputyDBData FightEntry(int type, int page, const SandboxPractice& practice) {
  FightDeputyDBData entry;
  entry.set_type(type);
  entry.set_main_type(page);
  entry.set_level(practice.level);
  entry.set_count(practice.count);
  return entry;
}

// Every practice type of the college on its page, whether trained or not.
SandboxPractice& Practice(SandboxServer& server, int type, int page) { return Skills(server).practice[type][page]; }

// Finds what reaching the given level costs and requires. An empty result means there is no such
// level, which the upgrade takes as the top.
Row<GuildCollegeConfig> PracticeRow(int type, int page, int level) {
  return ConfigMgr::Inst().GuildCollege.configs().FirstWhere([&](const GuildCollegeConfig& row) {
    return row.practiceType == type && row.practicePage == page && row.practiceLevel == level;
  });
}

}  // namespace

// Called for a finished gathering: one point of proficiency for the row's collect type, then one
// piece of the row's item. An unknown row gives neither, and a row with item id 0 gives the
// proficiency alone.
void SandboxLifeSkills::Gathered(SandboxServer& server, int collectRow) {
  const auto row = ConfigMgr::GetThingCollectCfg(collectRow);
  if (!row) return;
  SandboxLifeSkillState& state = Skills(server);
  GainProficiency(server, state.collect[row->type], kCollect, row->type, 1, ConfigMgrEx::GetConstant(kConstCollectMax));
  if (row->getItemId == 0) return;
  ItemProtoInfo item;
  item.set_item_id(static_cast<uint32_t>(row->getItemId));
  item.set_item_num(1);
  SandboxBag::Of(server).Gain(server, item);
}

// The life skills and the guild practice open to every role.
AFTER(EnterGame) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  // Entering can leave no playing role, or one other than the request named; the unlocks are sent
  // just when the role that was asked for is the one now playing.
  if (!role || role->info.playerId() != request.charId()) return;
  for (const auto function : {FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_BYWORK,
                              FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_UNIONPRACTICE}) {
    FunctionUnlockNotify open;
    open.mutable_data().set_functionId(static_cast<uint32_t>(function));
    open.mutable_data().set_isUnlock(true);
    client.Send(open);
  }
}

ANSWER(Deputy_CollectSkillInfoReq) {
  // Going through Skills() matters even for a mere listing: it is what makes a new role's answer
  // contain all four collect types at their starting level.
  const SandboxLifeSkillState& state = Skills(server);
  Deputy_CollectSkillInfoRsp reply;
  for (const auto& [type, skill] : state.collect) reply.mutable_data().data().Add(Entry(type, skill));
  reply.mutable_data().set_master_type(state.mastery);
  client.Send(reply);
}

// The learned formulas go with the skill of their type.
ANSWER(Deputy_MakeSkillInfoReq) {
  const SandboxLifeSkillState& state = Skills(server);
  Deputy_MakeSkillInfoRsp reply;
  for (const auto& [type, skill] : state.make) {
    SingleDeputyDBData entry = Entry(type, skill);
    // The formulas are kept in one set for all types, so each skill picks out its own by the type
    // in the compose row. An id without a row is left out of the answer.
    for (const uint32_t formula : state.formulas) {
      const auto row = ConfigMgr::GetAvocationComposeCfg(static_cast<int>(formula));
      if (row && row->type == type) entry.formula_list().Add(formula);
    }
    reply.data().Add(entry);
  }
  client.Send(reply);
}

ANSWER(Deputy_FightAttrInfoReq) {
  Deputy_FightAttrInfoRsp reply;
  for (const auto& row : ConfigMgr::Inst().GuildCollege.configs()) {
    // The table has a row for each level of a practice, so the rows of level 1 stand for the
    // practices themselves. A practice with rows for levels 1 to 20 gives one entry, not twenty.
    if (row->practiceLevel != 1) continue;
    reply.fight().Add(
        FightEntry(row->practiceType, row->practicePage, Practice(server, row->practiceType, row->practicePage)));
  }
  client.Send(reply);
}

ANSWER(Deputy_UpgradeCollectSkillReq) {
  SandboxLifeSkillState& state = Skills(server);
  Deputy_UpgradeCollectSkillRsp reply;
  // The type comes from the client, so it is looked up with find: the index operator would add a
  // new skill under whatever number was sent.
  const auto found = state.collect.find(request.collect_type());
  if (found == state.collect.end()) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DEPUTY_CONFIG_TYPE_ERROR));
    return client.Send(reply);
  }
  if (request.is_master()) state.mastery = request.collect_type();
  reply.set_collect_type(request.collect_type());
  reply.set_level(found->second.level);
  reply.set_master_type(state.mastery);
  found->second.proficiency = 0;
  client.Send(reply);
}

ANSWER(Deputy_RefineMakeSkillReq) {
  SandboxLifeSkillState& state = Skills(server);
  Deputy_RefineMakeSkillRsp reply;
  const auto found = state.make.find(request.make_type());
  if (found == state.make.end()) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DEPUTY_CONFIG_TYPE_ERROR));
    return client.Send(reply);
  }
  reply.set_make_type(request.make_type());
  reply.set_level(found->second.level);
  reply.set_exp(found->second.proficiency);
  client.Send(reply);
}

ANSWER(Deputy_ResetMasterSkillReq) {
  SandboxLifeSkillState& state = Skills(server);
  Deputy_ResetMasterSkillRsp reply;
  const int cost = ConfigMgrEx::GetConstant(kConstResetCost);
  // The missing mastery is tested before the gold, so a role with neither is told about the
  // mastery.
  if (state.mastery == 0) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DEPUTY_LACK_MASTER_SKILL));
  } else if (Gold(server) < static_cast<uint32_t>(cost)) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_GOLD_LACK));
  } else {
    Pay(server, cost);
    // The mastery is the key of the skill to reset, so it has to be read here before the next line
    // clears it. The skill's level is kept; its points go.
    state.collect[state.mastery].proficiency = 0;
    state.mastery = 0;
  }
  client.Send(reply);
}

// The materials of a make: a reel recipe's come from its reel's row, which also names the additive.
struct MakeCost {
  // Amounts are for a single make; the caller multiplies them by the number of makes both when
  // checking and when taking.
  List<std::pair<uint32_t, int>> materials;  // id and pieces per make
  int product = 0;
};

// Works out what a make uses and gives, without touching the bag. An empty result means the
// requested reel doesn't fit the recipe or has no row, and the caller refuses with the lack of a
// skill book.
std::optional<MakeCost> CostOf(const AvocationComposeConfig& formula, const Deputy_MakeOperateReq& request) {
  MakeCost cost;
  // The default product is the first new item, or the linked id when the recipe lists none. A reel
  // recipe may replace it below.
  cost.product = formula.newItem.IsEmpty() ? formula.linkId : formula.newItem.First().Id;
  if (formula.sonType != kReelRecipe) {
    for (const auto& material : formula.needMaterial) {
      if (material.Id != 0) cost.materials.Add({static_cast<uint32_t>(material.Id), material.Num});
    }
    return cost;
  }
  // The reels and the new items are parallel lists: with reels 501 and 502, a request for 502
  // finds place 1 and makes the second new item. The random reel is outside the list, so place
  // stays -1 and the default product stands.
  const int place = formula.consumeReel.FindIndex([&](const auto& reel) { return reel.Id == request.reel_id(); });
  if (place < 0 && formula.consumeRandomReel_Id != request.reel_id()) return std::nullopt;
  const auto reel = ConfigMgr::GetAvocationConsumereelCfg(request.reel_id());
  if (!reel) return std::nullopt;
  if (place >= 0 && formula.newItem.HasIndex(place)) cost.product = formula.newItem[place].Id;
  for (const auto& material : reel->needMaterial) {
    if (material.Id != 0) cost.materials.Add({static_cast<uint32_t>(material.Id), material.Num});
  }
  // The additive is an extra material only when the player asked for it; from then on it is
  // checked and taken like the others.
  if (request.add() && reel->addItemId != 0)
    cost.materials.Add({static_cast<uint32_t>(reel->addItemId), reel->needNum});
  return cost;
}

// Takes the materials, the energy and the gold of every make, gives the products and two points of proficiency a
// make. A skill below the recipe's level makes it all the same: the client has asked the player first.
ANSWER(Deputy_MakeOperateReq) {
  Deputy_MakeOperateRsp reply;
  reply.set_make_id(request.make_id());
  const auto refuse = [&](ERetCode code) {
    reply.set_retcode(static_cast<int>(code));
    client.Send(reply);
  };
  // Every refusal comes before the first thing is taken, so a refused make costs nothing. Keep new
  // checks above the first Take.
  const auto formula = ConfigMgr::GetAvocationComposeCfg(request.make_id());
  if (!formula) return refuse(ERetCode::RET_DEPUTY_CONFIG_TYPE_ERROR);
  SandboxLifeSkillState& state = Skills(server);
  // Just the recipes marked 2 have to be learned beforehand; the others can be made without an
  // entry in the set.
  if (formula->formula == 2 && !state.formulas.contains(static_cast<uint32_t>(formula->id))) {
    return refuse(ERetCode::RET_DEPUTY_MAKE_LIST_NOT_OPEN);
  }
  SandboxSkill& skill = state.make[formula->type];
  // The client's number is brought into 1 to 99: 0 makes one and 500 makes 99. All costs, products
  // and points below use this number, and the reply reports it.
  const int times = std::clamp(request.make_num(), 1, 99);
  const std::optional<MakeCost> cost = CostOf(*formula, request);
  if (!cost) return refuse(ERetCode::RET_DEPUTY_LACK_SKILL_BOOK);
  SandboxBag& bag = SandboxBag::Of(server);
  for (const auto& [id, pieces] : cost->materials) {
    if (bag.Held(id) < pieces * times) return refuse(ERetCode::RET_DEPUTY_LACK_RES);
  }
  // One reel serves the whole request, whatever the number of makes, unlike the materials, which
  // are multiplied.
  if (request.reel_id() != 0 && bag.Held(static_cast<uint32_t>(request.reel_id())) < 1) {
    return refuse(ERetCode::RET_DEPUTY_LACK_SKILL_BOOK);
  }
  SandboxWorld& world = SandboxWorld::Of(server);
  // Costs are multiplied in 64 bits, so a large price times 99 can't overflow an int and slip past
  // the comparison.
  const int64_t energy = int64_t{formula->needEnergy} * times;
  if (int64_t{world.PlayerAttribute(PlayerAttr::P_ENERGY)} < energy) return refuse(ERetCode::RET_DEPUTY_LACK_ENERGY);
  if (int64_t{Gold(server)} < int64_t{formula->needMoney} * times) return refuse(ERetCode::RET_GOLD_LACK);
  for (const auto& [id, pieces] : cost->materials) bag.Take(server, id, pieces * times);
  if (request.reel_id() != 0) bag.Take(server, static_cast<uint32_t>(request.reel_id()), 1);
  Pay(server, int64_t{formula->needMoney} * times);
  if (energy > 0) {
    world.SetPlayerAttribute(PlayerAttr::P_ENERGY,
                             static_cast<uint32_t>(int64_t{world.PlayerAttribute(PlayerAttr::P_ENERGY)} - energy));
  }
  const int product = cost->product;
  // Products with label 4 are given as separate items, each built by its own call of Piece; the
  // rest go in as one stack. Five makes thus give five items of one, or one item with the number
  // 5.
  const bool piece = SandboxBag::LabelOf(static_cast<uint32_t>(product)) == 4;
  for (int made = 0; made < (piece ? times : 1); ++made) {
    ItemProtoInfo item = piece ? SandboxBag::Piece(static_cast<uint32_t>(product)) : ItemProtoInfo();
    item.set_item_id(static_cast<uint32_t>(product));
    item.set_item_num(piece ? 1 : times);
    item.set_bind(request.bind() ? 1 : 0);
    bag.Gain(server, item);
  }
  reply.set_item_id(static_cast<uint32_t>(product));
  reply.set_make_num(times);
  reply.set_suc_num(times);
  client.Send(reply);
  // Five makes earn 10 points. This comes after the reply, so the client hears the result of the
  // make first and the changed skill second.
  GainProficiency(server, skill, kMake, formula->type, 2 * times, ConfigMgrEx::GetConstant(kConstMakeMax));
}

// The index is the scroll's place in the bag.
ANSWER(Deputy_ActiveFormulaReq) {
  Deputy_ActiveFormulaRsp reply;
  SandboxBag& bag = SandboxBag::Of(server);
  const auto found = bag.items.find(request.index());
  // An empty place gives an empty row, which the next line turns into no formula. The last branch
  // below can therefore use found: a formula there implies that the place held an item.
  const auto row = found == bag.items.end() ? Row<ItemItemConfig>()
                                            : ConfigMgr::GetItemItemCfg(static_cast<int>(found->second.item_id()));
  const auto formula = row && row->functionType == kFormulaScroll ? ParseInt(row->functionValue) : std::nullopt;
  SandboxLifeSkillState& state = Skills(server);
  if (!formula || !ConfigMgr::GetAvocationComposeCfg(*formula)) {
    reply.set_retcode(static_cast<int>(ERetCode::RET_DEPUTY_CONFIG_TYPE_ERROR));
  } else if (state.formulas.contains(static_cast<uint32_t>(*formula))) {
    // A scroll for a known formula is refused before anything is taken, so it stays in the bag.
    reply.set_retcode(static_cast<int>(ERetCode::RET_DEPUTY_FORMULA_ALREADY_ACTIVE));
  } else {
    state.formulas.insert(static_cast<uint32_t>(*formula));
    bag.Take(server, found->second.item_id(), 1);
    reply.set_formula_id(static_cast<uint32_t>(*formula));
  }
  client.Send(reply);
}

ANSWER(CollectQteReq) { client.Send(CollectQteRsp()); }

// A common upgrade raises the level at once for its gold and contribution; training adds practices, with gold or the
// tonic, until the level's count is reached; the shortcut finishes the level.
ANSWER(Deputy_FightUpgradeReq) {
  const int type = request.type();
  const bool shortcut = request.operate() == kShortcut;
  // The shortcut works on page 2 whatever page the request names, and the reply carries that page.
  const int page = shortcut ? 2 : request.main_type();
  Deputy_FightUpgradeRsp reply;
  reply.set_type(type);
  reply.set_main_type(page);
  // A reference to the kept practice, so the changes below need no storing. The answer lambda
  // reads it when called, and so reports the level and count after the upgrade, or the unchanged
  // ones on a refusal.
  SandboxPractice& practice = Practice(server, type, page);
  const auto answer = [&](ERetCode code) {
    reply.set_retcode(static_cast<int>(code));
    reply.set_level(practice.level);
    reply.set_count(practice.count);
    client.Send(reply);
  };
  // The row of the level to be reached holds the price, the role level and the practices needed:
  // an untrained practice at level 0 reads the row of level 1.
  const auto next = PracticeRow(type, page, practice.level + 1);
  if (!next) return answer(ERetCode::RET_DEPUTY_SKILL_MAX_LEVEL_LIMIT);
  if (static_cast<int>(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_LEVEL)) < next->playerLevelLimit) {
    return answer(ERetCode::RET_DEPUTY_FIGHT_UP_LEVEL_LIMIT);
  }
  SandboxBag& bag = SandboxBag::Of(server);
  const auto constants = ConfigMgr::GetGuildConstantCfg(kGuildConstants);
  const auto tonic = static_cast<uint32_t>(constants ? constants->practiceMedicineId : 0);
  // A negative cost in the table counts as 0; cast to unsigned as it stands, it would become a
  // huge price that nobody could pay.
  const auto contribution = static_cast<uint32_t>(std::max(next->CostContribute, 0));
  // A step is paid in gold, or while training with the tonic as long as it lasts, and always with the guild
  // contribution that it costs.
  const bool training = request.operate() != kUpgrade;
  // Asked anew for each step, so the means of payment can change midway: with 5 tonics and 2 per
  // step, a shortcut pays two steps in tonic and the third in gold.
  const auto tonicCovers = [&] {
    return training && next->CostMedicamentNum > 0 && bag.Held(tonic) >= next->CostMedicamentNum;
  };
  const auto afford = [&] {
    if (!tonicCovers() && Gold(server) < static_cast<uint32_t>(next->CostMoney)) return ERetCode::RET_GOLD_LACK;
    if (SandboxGuildOfRole::UsableContribution(server) < contribution) return ERetCode::RET_DEPUTY_LACK_UNION_CONTRI;
    return ERetCode::RET_SUCCESS;
  };
  // Relies on afford having just succeeded with nothing changed in between, so that tonicCovers
  // gives the same answer and the means that was checked is the one charged.
  const auto pay = [&] {
    if (tonicCovers()) {
      bag.Take(server, tonic, next->CostMedicamentNum);
    } else {
      Pay(server, next->CostMoney);
    }
    SandboxGuildOfRole::SpendContribution(server, client, contribution);
  };
  if (request.operate() == kUpgrade || request.operate() == kTrain) {
    if (const ERetCode refusal = afford(); refusal != ERetCode::RET_SUCCESS) return answer(refusal);
    pay();
    // A common upgrade sets the count straight to the level's full number, so the shared test
    // below raises the level. Training adds one: at 9 of 10 it reaches 10 and the level rises.
    practice.count = training ? practice.count + kPracticeStep : next->practiceTimes;
  } else {
    // Pays step by step until the level is full or the means run out. Steps already paid for stay
    // in the count, so a later request goes on from there.
    while (practice.count < next->practiceTimes && afford() == ERetCode::RET_SUCCESS) {
      pay();
      practice.count += kPracticeStep;
    }
  }
  // One request raises the practice by one level at most, and the count starts again from 0.
  if (practice.count >= next->practiceTimes) {
    ++practice.level;
    practice.count = 0;
  }
  answer(ERetCode::RET_SUCCESS);
}

ANSWER(UnionResearchInfoReq) {
  UnionResearchInfoRsp reply;
  SandboxLifeSkillState& state = Skills(server);
  // Adds the entries not yet kept, at zero, and leaves the others as they are, so the list sent
  // below also covers research that was never started.
  for (const auto& row : ConfigMgr::Inst().GuildResearch.configs()) state.research.try_emplace(row->researchLevel);
  for (const auto& [type, research] : state.research) {
    UnionResearchProto& info = reply.mutable_info().research().Emplace();
    info.set_type(type);
    info.set_level(research.level);
    info.set_time(research.time);
    info.set_state(research.state);
  }
  client.Send(reply);
}

// Marks the research as running and sends back its entry; the index operator creates one at zero
// if the type had none. Level and time are reported as kept.
ANSWER(UnionStartResearchReq) {
  SandboxResearch& research = Skills(server).research[request.type()];
  research.state = kResearchRunning;
  UnionStartResearchRsp reply;
  reply.mutable_info().set_type(request.type());
  reply.mutable_info().set_level(research.level);
  reply.mutable_info().set_time(research.time);
  reply.mutable_info().set_state(research.state);
  client.Send(reply);
}

// Sets the state back to 0 and leaves level and time alone, so a later start reports the same
// values.
ANSWER(UnionPauseResearchReq) {
  Skills(server).research[request.type()].state = 0;
  UnionPauseResearchRsp reply;
  reply.set_type(request.type());
  client.Send(reply);
}

}  // namespace kelm
