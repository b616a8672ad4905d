// Killing monsters of a row, anywhere or where they live. The server counts the kills.
#pragma once

#include "features/tasks/kinds/TaskType.h"

namespace kelm {

class C_101_monster : public TaskType {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string onExec(const std::string& s, int uid, int vid, int cid) override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override;
  std::string mapName(const TaskComplex& tc) override;

 protected:
  static void StopAutoFight();
  static void RouteToArea(const TaskComplex& tc);
  static void RouteToMonster(const TaskComplex& tc);
  static bool MonsterPresent(int monsterId);
};

// Monsters that appear when the player enters an area: once he is there without them, the server is told, at most
// once a second for all conditions of the kind together.
class C_102_monsterarea : public C_101_monster {
 public:
  bool MoveUpdate(TaskComplex& tc) override;
  std::string mapName(const TaskComplex& tc) override;
  Ref<SceneSprite> checkMapCreat(TaskComplex& tc, Ref<SceneSprite> old) override;

 protected:
  double _lastTime = -1;  // real seconds of the last check; the first one runs at once
};

}  // namespace kelm
