// A map on the treasure window's world picture; it glows when the shown treasure lies in its map.
#pragma once

#include "hud/maps/WorldMapItemUI.h"

namespace kelm {

class TreasureUI;

class TreasureWorldItem : public WorldMapItemUI {
 public:
  void BindData(const Any& data, int index) override;

  Ref<TreasureUI> parent;
};

}  // namespace kelm
