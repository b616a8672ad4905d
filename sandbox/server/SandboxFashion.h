// The playing role's fashions, the look chosen for its weapon and its clothes, and the god equipment it wears, which
// the equipment record of the world entry carries.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/List.h"
#include "protocol/Forward.h"
#include "protocol/Records.h"

namespace kelm {

class SandboxPeer;
class SandboxServer;

struct SandboxFashion {
  List<FashionProtoInfo> owned;  // end_time holds the Unix second at which a timed fashion runs out
  uint32_t weaponLook = 0;       // 0 the equipment, 1 the god equipment, 2 the fashion
  uint32_t clothesLook = 0;
  std::map<int, ItemProtoInfo> godWorn;  // by slot

  static SandboxFashion& Of(SandboxServer& server);
  // The fashions with the seconds left to each, the looks and the god equipment.
  static void FillLooks(SandboxServer& server, ProtoBuf::PlayerEquipInfoRet& reply);
  // The fashion that an item grants when it is used: the one its function value names, when that fashion lists it.
  static std::optional<uint32_t> OfItem(uint32_t itemId);
  // Whether granting the fashion gives the role anything: it is not owned yet, or only for a while.
  static bool Grants(SandboxServer& server, uint32_t fashionId);
  // Grants the fashion for good, or for its days, which add to what is left of them, and tells the client.
  static void Grant(SandboxServer& server, SandboxPeer& client, uint32_t fashionId);
};

}  // namespace kelm
