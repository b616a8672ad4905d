/*
 * Hands a map target to the cross-map route finder, at once or after the player has agreed to
 * leave the current map. Both ways through GoOrAsk end in Go. Neither of them stops what runs by
 * itself; StopAutomatic is a separate call for that.
 */
#include "hud/minimap/MapTravel.h"

#include "combat/autofight/AutoFightSetMgr.h"
#include "ui/framework/AlertMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

constexpr int kMsgGoThere = 100610;

void MapTravel::StopAutomatic() {
  PlayerAction::Reset(true);
  PlayerAction::exitUI();
  AutoFightSetMgr::Inst().StopAutoFight();
}

void MapTravel::Go(const MapTarget& target) {
  MapFindCross::Inst().Start(target.mapId, target.pos, target.kind, target.targetId, 0, false, enumCallModule::None,
                             MapFindCross::kWalk);
}

void MapTravel::GoOrAsk(const MapTarget& target, const std::string& place, Delegate<bool()> onLeaving) {
  if (target.mapId == SceneMgr::Inst().m_sceneID) return Go(target);
  // The target and the callback are captured by copy because the answer can come after GoOrAsk has
  // returned. On OK a false from onLeaving still cancels the trip.
  const auto answered = [target, onLeaving](AlertReturnType answer) {
    if (answer == AlertReturnType::OK && onLeaving()) Go(target);
  };
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgGoThere, answered, place);
}

}  // namespace kelm
