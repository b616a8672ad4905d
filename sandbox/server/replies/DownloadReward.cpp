// The reward for downloading the whole game is given once to each character: to the one that asks.
#include <set>

#include "protocol/Login.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

struct DownloadRewards : Object {
  std::set<uint64_t> takenBy;
};

ANSWER(ClientToCenterLoadRewardReq) {
  const uint64_t role = server.State<Accounts>().Playing().info.playerId();
  const bool isFirst = server.State<DownloadRewards>().takenBy.insert(role).second;
  CenterToClientLoadRewardResult reply;
  reply.set_result(static_cast<uint32_t>(isFirst ? ERetCode::RET_SUCCESS : ERetCode::RET_HAS_LOAD_REWARD));
  client.Send(reply);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

KEEP_WORLD_STATE(DownloadRewards, &DownloadRewards::takenBy)

}  // namespace
}  // namespace kelm
