// The destinations of the teleport circle: each camp's map groups, and each group's maps.
#pragma once

#include "base/Dict.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

struct MapMapConfig;

enum class TeleportCircleMode { AllMaps, ActivityMaps };

class TeleportCircleMgr : public ISingleton<TeleportCircleMgr>, public IModule {
 public:
  using Maps = List<Row<MapMapConfig>>;

  bool Init() override;
  // Opens the window on the activity's maps, or says that the activity is not running.
  void TryOpen();

  // These two go by `curType`. In a camp's list, one map stands for each group.
  Maps GetCampMapList(int campId);
  Maps GetMapGroupChildren(int mapGroupNumber);

  static List<int> ActivityMapIdList();
  // By group, and by camp.
  const Dict<int, Maps>& ActivityMapList();
  const Dict<int, Maps>& ActivityMapGroupList();

  TeleportCircleMode curType = TeleportCircleMode::AllMaps;

 private:
  void CreateMapLists();

  Dict<int, Maps> m_mapLists;
  Dict<int, Maps> m_mapGroupLists;
  Dict<int, Maps> m_activityMapList;
  Dict<int, Maps> m_activityMapGroupList;
};

}  // namespace kelm
