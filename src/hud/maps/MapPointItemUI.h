// A dot of the main player's route on the big map: the destination's flag for the first, a dot for the others.
#pragma once

#include "config/Row.h"
#include "ui/framework/IWinParam.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
struct MapMapConfig;

class MapPointParam : public IWinParam {
 public:
  Vec3 m_Pos = kZero;  // in the scene
  Row<MapMapConfig> m_MapConfig;
};

class MapPointItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

 private:
  Ref<Sprite> picObj;
  Ref<Node> parentObj;
};

}  // namespace kelm
