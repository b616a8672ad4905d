// The other players on the big map: those in sight, and the team's members elsewhere on the map, whose places the
// server tells on request.
#pragma once

#include <cstdint>

#include "config/Row.h"
#include "engine/scene/Component.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Actor;
class ItemContainer;
class OneMapUI;
struct MapMapConfig;

class NearPlayerParam : public IWinParam {
 public:
  Ref<Actor> m_Actor;  // nothing for a member out of sight
  uint64_t uid = 0;
  std::string name;
  Row<MapMapConfig> m_MapConfig;
  Vec3 pos = kZero;
};

class ShowNearPlayer : public Component {
 public:
  void Init();
  void ShowNearPlayers();
  void GetTeamPlayers();
  void ShowData();
  void TeamPlayerCallback(const Any& change);

  List<Ptr<NearPlayerParam>> m_Params;  // cell i shows mark i
  Ref<ItemContainer> m_NearPlayerContainer;

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<OneMapUI> m_MapUI;
  Row<MapMapConfig> m_MapConfig;
  List<Ptr<NearPlayerParam>> m_TeamParam;
};

}  // namespace kelm
