/*
 * Makes the fixed mark from the constant position table, names a mark's map and finds marks by
 * index. The lookup takes the first match, so indexes should be unique, and the fixed mark can be
 * found only after its caller has numbered it.
 */
#include "features/mounts/compass/CompassItemData.h"

#include "config/ConfigMgr.h"
#include "config/tables/Map.h"
#include "config/tables/Pandos.h"

namespace kelm {
namespace {

constexpr int kFixedPositionRow = -1;

}  // namespace

Ptr<CompassItemData> CompassItemData::Template() {
  const auto row = ConfigMgr::GetPandosConstposCfg(kFixedPositionRow);
  auto mark = New<CompassItemData>();
  mark->mapID = row->mapId;
  mark->mapPosition = Vec3(static_cast<float>(row->posX), static_cast<float>(row->posY), static_cast<float>(row->posZ));
  return mark;
}

std::string CompassItemData::MapName() const {
  if (mapID == 0) return {};
  const auto row = ConfigMgr::GetMapMapCfg(mapID);
  // A map that the table lacks reads the same as a mark without a record.
  return row ? row->mapName : std::string();
}

Ptr<CompassItemData> CompassDataLibrary::GetItemByID(int id) const {
  return mList.Find([id](const Ptr<CompassItemData>& mark) { return mark->index == id; });
}

}  // namespace kelm
