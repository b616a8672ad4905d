// Every refusal the sandbox gives a player, and that the client shows through the table of return codes, has words
// of its own: a code without a row reaches the player as "error:N".
#include <gtest/gtest.h>

#include "config/tables/Msg.h"
#include "protocol/ReturnCodes.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

// Left out: a refused horn call opens the mall, a gathering already taken has a message of its own, a refused
// formula says nothing, and the quiz marks a wrong or a late answer on the question itself.
constexpr ERetCode kShown[] = {
    ERetCode::RET_MONEY_LACK,
    ERetCode::RET_PACKAGE_STREN_LEVEL_LIMIT,
    ERetCode::RET_PACKAGE_LACK_REFINE_MATERIAL,
    ERetCode::RET_PACKAGE_REFINE_LEVEL_LIMIT,
    ERetCode::RET_PACKAGE_NOT_CAN_STREN_EQUIP,
    ERetCode::RET_PACKAGE_INLAY_STONE_NOT_EXIST,
    ERetCode::RET_PACKAGE_FASHION_NOT_EXIST,
    ERetCode::RET_PACKAGE_FETCHED_MISSION_PRESTIGE,
    ERetCode::RET_PACKAGE_LACK_MISSION_PRESTIGE,
    ERetCode::RET_EQUIP_EQUIP_NOT_EXIST,
    ERetCode::RET_EQUIP_EQUIP_POS_ERR,
    ERetCode::RET_MISSION_CAN_NOT_ACCEPT,
    ERetCode::RET_MISSION_NOT_EXIST,
    ERetCode::RET_MISSION_STATE_NOT_MATCH,
    ERetCode::RET_DUPLICATE_CAN_NOT_ENTER,
    ERetCode::RET_DUPLICATE_RELIVE_NO_DEAD,
    ERetCode::RET_DUPLICATE_RELIVE_NUM_LIMIT,
    ERetCode::RET_DUPLICATE_NOT_IN_DUPLICATE,
    ERetCode::RET_RELATION_NOT_IN_APPLY,
    ERetCode::RET_ACHIEVEMENT_SORTTYEP_ERROR,
    ERetCode::RET_ACHIEVEMENT_NOT_EXIST,
    ERetCode::RET_ACHIEVEMENT_REWARD_HAVE_GET,
    ERetCode::RET_ACHIEVEMENT_BOX_REWARD_ERROR,
    ERetCode::RET_ACHIEVEMENT_BOX_REWARD_POINT_LIMIT,
    ERetCode::RET_ACHIEVEMENT_BOX_REWARD_HAVE_GET,
    ERetCode::RET_DEPUTY_SKILL_MAX_LEVEL_LIMIT,
    ERetCode::RET_DEPUTY_MAKE_LIST_NOT_OPEN,
    ERetCode::RET_DEPUTY_LACK_ENERGY,
    ERetCode::RET_DEPUTY_LACK_RES,
    ERetCode::RET_DEPUTY_LACK_SKILL_BOOK,
    ERetCode::RET_DEPUTY_LACK_MASTER_SKILL,
    ERetCode::RET_DEPUTY_CONFIG_TYPE_ERROR,
    ERetCode::RET_DEPUTY_FIGHT_UP_LEVEL_LIMIT,
    ERetCode::RET_TITLE_NOT_EXIST,
    ERetCode::RET_TITLE_HAS_ADD_ATTR,
    ERetCode::RET_TITLE_NOT_USE,
    ERetCode::RET_TITLE_NOT_ADD_ATTR,
    ERetCode::RET_ACTIVITY_ACTIVE_ANSWER_NO_ALL_CORRECT,
    ERetCode::RET_ACTIVITY_ACTIVE_ANSWER_HAS_GET_REWARD,
    ERetCode::RET_PAY_REQ_ODER_CONF_ERR,
    ERetCode::RET_HAS_LOAD_REWARD,
    ERetCode::RET_LOGIN_ILLEGAL_REQUEST,
    ERetCode::RET_LOGIN_CHARACTER_NOT_ACCOUNT,
};

TEST(SandboxRefusals, EveryOneShownToAPlayerHasItsWords) {
  LoadSandboxTables();
  for (const ERetCode code : kShown) {
    const auto row = ConfigMgr::GetMsgErrorCfg(static_cast<int>(code));
    EXPECT_TRUE(row && !row->content.empty()) << "return code " << static_cast<int>(code) << " has no words";
  }
}

}  // namespace
}  // namespace kelm
