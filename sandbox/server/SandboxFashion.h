// The playing role's fashions, the look chosen for its weapon and its clothes, and the god equipment it wears, which
// the equipment record of the world entry carries.
#pragma once

#include <map>

#include "base/List.h"
#include "protocol/Forward.h"
#include "protocol/Records.h"

namespace kelm {

class SandboxServer;

struct SandboxFashion {
  List<FashionProtoInfo> owned;  // end_time holds the Unix second at which a timed fashion runs out
  uint32_t weaponLook = 0;       // 0 the equipment, 1 the god equipment, 2 the fashion
  uint32_t clothesLook = 0;
  std::map<int, ItemProtoInfo> godWorn;  // by slot

  static SandboxFashion& Of(SandboxServer& server);
  // The fashions with the seconds left to each, the looks and the god equipment.
  static void FillLooks(SandboxServer& server, ProtoBuf::PlayerEquipInfoRet& reply);
};

}  // namespace kelm
