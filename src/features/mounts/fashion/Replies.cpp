// What the server says about the player's fashion, looks and god equipment.
#include "net/Replies.h"

#include "features/mounts/fashion/FashionData.h"
#include "protocol/Forge.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnSurfaceSelectRsp, FacadeSelectRsp) { FashionData::Instance().SurfaceSelectRsp(reply); }

ON_REPLY(OnSurfaceNotify, FacadeNotify) { FashionData::Instance().SurfaceNotify(reply); }

ON_REPLY(OnFashionDress, FashionDressRsp) { FashionData::Instance().OnFashionDressRsp(reply); }

ON_REPLY(OnFashionUnDress, FashionUnDressRsp) { FashionData::Instance().OnFashionUnDressRsp(reply); }

ON_REPLY(OnFashionNotify, FashionChangeNotify) {
  FashionData& fashion = FashionData::Instance();
  fashion.InitCollectInfo();
  fashion.OnFashionChangeNotify(reply);
  fashion.GetNewCollectAttribute();
}

ON_REPLY(OnComposeGodEquip, CompoundGodEquRsp) { FashionData::Instance().ComposeGodEquipRsp(reply); }

// The equipment shown is chosen by the looks; this answer carries nothing the client keeps.
ON_COMMAND(LOGIC_TO_CLIENT_EQUIP_SHOW_SELECT, OnEquipmentDisplay) {}

}  // namespace kelm::LogicNetHandle
