// Renames the playing role, for a rename scroll from its bag. The sandbox has no guilds, so a guild rename is refused.
#include <algorithm>

#include "config/lookups/SensitiveWords.h"
#include "config/tables/Constant.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using ProtoBuf::ChangeNameReq;
using NameType = ChangeNameReq::ChangeNameType;

// Makes every check before it touches the bag, so a refused rename costs no scroll. The order
// decides which code the client sees when several reasons apply: the kind of rename, then the
// scroll, then the name.
ERetCode Rename(SandboxServer& server, const ChangeNameReq& request) {
  if (request.type() != NameType::ChangeNameType_Player) return ERetCode::RET_CHNAGE_NAME_NO_UNION;
  const auto scroll = ConfigMgr::GetConstantConstantCfg(static_cast<int>(ProtoBuf::EArg::EArg_Player_ChangeName));
  SandboxBag& bag = SandboxBag::Of(server);
  const auto held = std::find_if(bag.items.begin(), bag.items.end(), [&](const auto& entry) {
    // Without a config row for the scroll nothing matches, and the request ends as having no item.
    return scroll && entry.second.item_id() == static_cast<uint32_t>(scroll->constantdata);
  });
  if (held == bag.items.end()) return ERetCode::RET_CHANGE_NAME_NO_ITEM;
  Accounts& accounts = server.State<Accounts>();
  // An empty name skips this test and is refused by the next one, with the same code as a taken
  // name.
  if (!request.name().empty() && !Utility::IsCleanName(request.name())) return ERetCode::RET_LOGIN_CHARACTER_ILLEGAL;
  if (request.name().empty() || accounts.IsNameTaken(request.name()) ||
      SandboxPeople::Of(server).Named(request.name())) {
    return ERetCode::RET_LOGIN_CHARACTER_NAME_EXISTS;
  }
  // A copy with one scroll fewer; the bag changes only through Put.
  ProtoBuf::ItemProtoInfo left = held->second;
  left.set_item_num(left.item_num() - 1);
  bag.Put(server, left);
  accounts.Playing().info.set_playername(request.name());
  return ERetCode::RET_SUCCESS;
}

// Echoes the requested name, type and cid on a refusal too, so only the code tells whether the
// name changed.
ANSWER(ChangeNameReq) {
  ProtoBuf::ChangeNameRsp reply;
  reply.set_resutl(static_cast<int32_t>(Rename(server, request)));
  reply.set_type(request.type());
  reply.set_name(request.name());
  reply.set_cid(request.cid());
  client.Send(reply);
}

}  // namespace
}  // namespace kelm
