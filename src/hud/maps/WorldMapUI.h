// The map window's world page: a picture of the world with a button for each map, over which the map cells lie.
#pragma once

#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

class Button;
class ItemContainer;
class MapParam;
class TouchScroll2Axis;
struct MapMapConfig;

class WorldMapItem : public Object {
 public:
  Row<MapMapConfig> mapConfig;
  Ref<Button> mapClickBtn;  // the map's place on the picture
};

class WorldMapUI : public Component {
 public:
  void InitData();
  void ShowWolrdMap();
  void TouchScrollUpdate(const Ref<TouchScroll2Axis>& scroll);
  // The handler of the places that are not open yet.
  void WillOpen();

  Ptr<MapParam> mapParam;
  const List<Ptr<WorldMapItem>>& MapList() const { return mapList; }

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;
  void FollowButtons();

  Ref<ItemContainer> itemContainer;
  Ref<Node> btnParent;
  Ref<TouchScroll2Axis> touchScroll;
  Ref<Node> noOpenObj;
  List<Ref<Node>> willOpenObjs;
  Ref<Node> prefabParent;
  bool initFlag = false;
  List<Ref<Node>> willOpenPosObjs;
  List<Ptr<WorldMapItem>> mapList;
};

}  // namespace kelm
