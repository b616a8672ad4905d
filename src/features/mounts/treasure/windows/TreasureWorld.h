// The treasure window's picture of the world: a cell on each map, the one that holds the shown map's area aglow.
// Its places are not buttons here; the picture only shows where the map lies.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class TouchScroll2Axis;
class WorldMapItem;

class TreasureWorld : public Component {
 public:
  void InitData();
  void ShowWolrdMap();
  void TouchScrollUpdate(const Ref<TouchScroll2Axis>& scroll);
  // The handler of the places that are not open yet.
  void WillOpen();

  const List<Ptr<WorldMapItem>>& MapList() const { return mapList; }

 private:
  void OnStarted() override;
  void OnShown() override;

  Ref<ItemContainer> itemContainer;
  Ref<Node> btnParent;
  Ref<TouchScroll2Axis> touchScroll;
  Ref<Node> noOpenObj;
  List<Ref<Node>> willOpenObjs;
  List<Ref<Node>> willOpenPosObjs;
  bool initFlag = false;
  List<Ptr<WorldMapItem>> mapList;
};

}  // namespace kelm
