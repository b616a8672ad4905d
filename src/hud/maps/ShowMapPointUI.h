// The main player's route on the big map, as dots.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class MapPointParam;
class OneMapUI;

class ShowMapPointUI : public Component {
 public:
  void ShowMapPoints();
  void ConvertToList(const List<Vec3>& points);

  List<Ptr<MapPointParam>> m_PointParams;  // cell i shows dot i
  Ref<ItemContainer> m_PointContainer;

 private:
  void OnShown() override;
  void Update() override;

  Ref<OneMapUI> m_MapUI;
};

}  // namespace kelm
