// The teleport circle's panel that shows the chosen map and takes the player there.
#pragma once

#include "config/Row.h"
#include "engine/scene/Component.h"

namespace kelm {

class PicLoadUI;
class sp2dUILabel;
struct MapMapConfig;

class TeleportCircleLeftSideUILogic : public Component {
 public:
  void UpdateUI(const Row<MapMapConfig>& map);
  void OnGoToBtn();

 private:
  Ref<sp2dUILabel> m_mapName;
  Ref<PicLoadUI> m_mapPicture;
  Ref<sp2dUILabel> m_btnTxt;
  Row<MapMapConfig> mapInfo;
};

}  // namespace kelm
