// Upgrades a skill of the role for gold. The player's level is the client's to check.
#include "config/tables/Skill.h"
#include "core/utility/Texts.h"
#include "protocol/Combat.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

// Raises a skill by one level when its configured price list has an entry for the current level
// and the role's gold covers it; otherwise neither gold nor level changes. The request's handler
// starts from a failure code and replaces it only after an upgrade went through.
bool Upgrade(SandboxWorld& world, SkillCell& skill) {
  const List<int> prices = Utility::SplitToInts(ConfigMgr::GetSkillSkillCfg(skill.skillId())->upgradeCost);
  const int64_t gold = world.PlayerAttribute(PlayerAttr::P_GOLD);
  // Level 1 pays the price at index 0; with three prices, level 4 gives index 3 and cannot go up.
  const int step = static_cast<int>(skill.skillLev()) - 1;
  if (!prices.HasIndex(step) || prices[step] > gold) return false;
  world.SetPlayerAttribute(PlayerAttr::P_GOLD, gold - prices[step]);
  skill.set_skillLev(skill.skillLev() + 1);
  return true;
}

ANSWER(LevUpSkillReq) {
  LevUpSkillRsp reply;
  reply.set_code(ERetCode::RET_FAIL);
  reply.set_skillId(request.skillId());
  for (SkillCell& skill : server.State<Accounts>().Playing().info.skills()) {
    if (skill.skillId() != request.skillId() || !Upgrade(SandboxWorld::Of(server), skill)) continue;
    reply.set_code(ERetCode::RET_SUCCESS);
    reply.set_skillLev(skill.skillLev());
  }
  client.Send(reply);
}

}  // namespace
}  // namespace kelm
