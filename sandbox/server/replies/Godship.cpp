// The godship: the levels of the role's gods, raised one step at a time against the god table's conditions and
// costs. A role that raises its first god finds some divine essence in its bag, for the steps that follow.
#include <algorithm>
#include <map>
#include <vector>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/God.h"
#include "protocol/Attributes.h"
#include "protocol/Bag.h"
#include "protocol/Character.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Keeps a level for each god of the role and raises it one step per request. Refusal checks the
// god table's conditions and costs without taking anything; the answer to a level request then
// charges essence and gold and raises the level. Both read the table's comma lists at the present
// level, so a god at level 0 uses entry 0. The levels and the mark of the one-time essence gift
// are part of the role's kept state.
constexpr uint32_t kEssence = 180130001;
constexpr int kStartingEssence = 12;
enum GodType { kRoot = 1, kBranch = 2, kLeaf = 3 };

struct SandboxGods {
  bool stocked = false;
  std::map<uint32_t, uint32_t> levels;
};

KEEP_ROLE_STATE(SandboxGods, &SandboxGods::stocked, &SandboxGods::levels)

SandboxGods& Gods(SandboxServer& server) { return server.State<Accounts>().Playing().State<SandboxGods>(); }

uint32_t Attribute(SandboxServer& server, PlayerAttr attribute) {
  return SandboxWorld::Of(server).PlayerAttribute(attribute);
}

int Number(const std::string& text) { return ParseInt(Trim(text)).value_or(0); }

// Entry `index` of a comma list, or nothing past its end.
std::optional<int> Entry(const std::string& list, uint32_t index) {
  // Empty pieces are dropped before counting, so entry 1 of "10,,20" is 20.
  const std::vector<std::string> entries = Split(list, ',', EmptyPieces::Drop);
  if (index >= entries.size()) return std::nullopt;
  return Number(entries[index]);
}

int HeldEssence(SandboxServer& server) {
  int held = 0;
  for (const auto& [place, stack] : SandboxBag::Of(server).items) {
    if (stack.item_id() == kEssence) held += stack.item_num();
  }
  return held;
}

void TakeEssence(SandboxServer& server, int count) {
  SandboxBag& bag = SandboxBag::Of(server);
  // Walks a copy, since Put works on the bag while the loop runs. Taking 12 from stacks of 10 and
  // 5 empties the first and leaves 3 in the second.
  for (auto [place, stack] : std::map<int, ItemProtoInfo>(bag.items)) {
    if (count == 0) break;
    if (stack.item_id() != kEssence) continue;
    const int taken = std::min(count, stack.item_num());
    stack.set_item_num(stack.item_num() - taken);
    count -= taken;
    bag.Put(server, stack);
  }
}

// Why the next step of a god is refused, or success.
ERetCode Refusal(SandboxServer& server, const GodGodConfig& god, uint32_t level) {
  const uint32_t playerLevel = Attribute(server, PlayerAttr::P_LEVEL);
  if (god.cengJi == kRoot) {
    // For a root god the list of needed player levels also sets the highest level: past its end
    // there is no further step.
    const std::optional<int> need = Entry(god.tiaoJian, level);
    if (!need) return ERetCode::RET_GOD_MAX_LEVEL;
    if (playerLevel < static_cast<uint32_t>(*need)) return ERetCode::RET_GOD_PLAYER_LEVEL_NOT_ENOUGH;
  } else {
    // The other gods have one player level for all steps, so here the length of the cost list sets
    // the highest level.
    if (!Entry(god.caiLiaoShu, level)) return ERetCode::RET_GOD_MAX_LEVEL;
    if (playerLevel < static_cast<uint32_t>(god.lvNum)) return ERetCode::RET_GOD_PLAYER_LEVEL_NOT_ENOUGH;
    for (const std::string& pair : Split(god.tiaoJian, '|', EmptyPieces::Drop)) {
      const std::vector<std::string> parts = Split(pair, ',');
      if (parts.size() < 2) continue;
      const auto other = static_cast<uint32_t>(Number(parts[0]));
      // The demand grows with the step: the pair "3,2" asks god 3 for level 2 at the first step
      // and for 2 * (1 + 1) = 4 at the second.
      if (Gods(server).levels[other] < static_cast<uint32_t>(Number(parts[1])) * (level + 1)) {
        return ERetCode::RET_GOD_OTHER_GOD_LEVEL_NOT_ENOUGH;
      }
    }
  }
  if (HeldEssence(server) < Entry(god.caiLiaoShu, level).value_or(0)) return ERetCode::RET_PACKAGE_ITEM_NOT_EXITS;
  if (Attribute(server, PlayerAttr::P_GOLD) < static_cast<uint32_t>(Entry(god.jinBiShu, level).value_or(0))) {
    return ERetCode::RET_GOLD_LACK;
  }
  return ERetCode::RET_SUCCESS;
}

}  // namespace

ANSWER(PlayerGodListReq) {
  SandboxGods& gods = Gods(server);
  PlayerGodListRsp reply;
  for (const auto& row : ConfigMgr::Inst().GodGod.configs()) {
    CharacterGodStruct god;
    god.set_id(static_cast<uint32_t>(row->id));
    god.set_level(gods.levels[static_cast<uint32_t>(row->id)]);
    reply.godInfo().Add(god);
  }
  client.Send(reply);
}

ANSWER(PlayerGodLevelReq) {
  PlayerGodLevelRsp reply;
  reply.set_godid(request.godID());
  const auto god = ConfigMgr::GetGodGodCfg(static_cast<int>(request.godID()));
  // A reference into the map, so ++level below changes the stored level. Refusal may add entries
  // to the same map meanwhile, which leaves references into a std::map valid.
  uint32_t& level = Gods(server).levels[request.godID()];
  reply.set_level(level);
  const ERetCode refusal = god ? Refusal(server, *god, level) : ERetCode::RET_GOD_MAX_LEVEL;
  reply.set_ret(static_cast<uint32_t>(refusal));
  if (refusal == ERetCode::RET_SUCCESS) {
    // Both costs are read before ++level, at the entry that Refusal checked. That check also keeps
    // the unsigned gold from wrapping.
    TakeEssence(server, Entry(god->caiLiaoShu, level).value_or(0));
    SandboxWorld& world = SandboxWorld::Of(server);
    world.SetPlayerAttribute(PlayerAttr::P_GOLD, world.PlayerAttribute(PlayerAttr::P_GOLD) -
                                                     static_cast<uint32_t>(Entry(god->jinBiShu, level).value_or(0)));
    reply.set_level(++level);
    SandboxGods& gods = Gods(server);
    if (!gods.stocked) {
      gods.stocked = true;
      ItemProtoInfo essence;
      essence.set_item_id(kEssence);
      essence.set_item_num(kStartingEssence);
      SandboxBag::Of(server).Gain(server, essence);
    }
  }
  client.Send(reply);
}

}  // namespace kelm
