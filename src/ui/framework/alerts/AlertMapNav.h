// Asks whether to travel to another map, and sends the player on the way.
#pragma once

#include <string>

#include "base/Math.h"
#include "ui/framework/IWinParam.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

enum class enumMapFindCrossType;

class AlertMapNavParam : public IWinParam {
 public:
  AlertUIType alertType = AlertUIType::MapNav;
  ThroughType throughType = ThroughType::None;
  std::string mapName;
  int sceneId = 0;
  Vec3 mapPoint = kZero;
  enumMapFindCrossType crossType{};
  int targetId = 0;  // The NPC or monster, if the target is one.
  int flyReelNum = 0;
  int coastReelNum = 0;
  AlertCallback callback;
};

class AlertMapNav : public Object {
 public:
  explicit AlertMapNav(Ptr<AlertMapNavParam> navData);

  void Show();
  void RetnCallback(AlertReturnType answer);
  // On foot, and by a free teleport a second later. Both lead to the map's birth point.
  void RuneTo();
  void FlyToPoint();
  void DoFlight();
  void CloseUI();

  // Asks for that teleport.
  static void TeleportTo(int sceneId);

 private:
  Ptr<AlertMapNavParam> m_NavData;
};

}  // namespace kelm
