// What the map windows are opened with, and the entries of the big map's point list.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Math.h"
#include "config/Row.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

struct MapMapConfig;
enum class enumMapFindCrossType;

// A mark that a feature asks the map window to show.
struct CurPoint {
  std::string icon;    // empty for a label without a mark
  std::string effect;  // an interface effect on the mark
  std::string content;
  Vec3 pos = kZero;  // in the scene
};

class MapParam : public IWinParam {
 public:
  std::string loadPrefabPath;  // a template for the pages' extra slot
  bool isMapChg = false;       // shows the window's outHideObjs
  bool showWorldMap = false;
  int sceneid = 0;  // 0 for the player's map
  List<CurPoint> pointList;
};

enum class enumResItemType { Normal };

struct ResItemInfo {
  ResItemInfo(std::string icon, std::string name, int lv, Vec3 pos, Vec3 mapPos, int mapId,
              enumMapFindCrossType crossType, int targetId, enumResItemType resType);

  Row<MapMapConfig> mapConfig() const;

  std::string Icon;
  std::string Name;
  int Lv = 0;  // 0 shows none
  Vec3 Pos;    // on the picture, when the list was made
  Vec3 mapPos;
  int mapId = 0;
  enumMapFindCrossType crossType;
  int targetId = 0;
  enumResItemType resType = enumResItemType::Normal;
  std::string EffectPath;
};

}  // namespace kelm
