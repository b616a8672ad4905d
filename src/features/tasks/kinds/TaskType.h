// What a kind of task condition or accept requirement does. One object per registered type serves every record of that
// type (see TaskStatic); the record itself carries the numbers. These answers are those of a condition of no known
// kind: it blocks nothing, moves nothing and shows its plain progress.
#pragma once

#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Ref.h"

namespace kelm {

struct TaskComplex;
class SceneSprite;

class TaskType : public Object {
 public:
  static constexpr std::string_view _u_ = "{u}";
  static constexpr std::string_view _v_ = "{v}";
  static constexpr std::string_view _color_ = "[36ff67]";
  static constexpr std::string_view _color_e = "[-]";
  // Shown when a task's action would lead out of the current dungeon.
  static constexpr int mapDuplicateMsgid = 100672;

  // Requirements: whether the player meets it.
  virtual bool CanGet(TaskComplex& tc);
  // Whether acting on the scene object of that row (an NPC talked to; 0 for none) advances the condition.
  virtual bool CanChange(int cId, TaskComplex& tc);
  // Advances it, when CanChange agrees.
  virtual bool TryChange(int cId, TaskComplex& tc);
  // Starts the player towards the condition: a route, a window, a tip or a request.
  virtual void Dotracker(TaskComplex& tc);
  // The check after each move and every 2 s standing; true ends the pass.
  virtual bool MoveUpdate(TaskComplex& tc);
  // Fills a tracker text of the condition.
  virtual std::string execTracker(const std::string& tracker, const TaskComplex& tc);
  // Picks the ids that name "{u}" and "{v}".
  virtual std::string uvc(const std::string& s, const TaskComplex& tc);
  // Puts the names of the things uid and vid in place of "{u}" and "{v}".
  virtual std::string onExec(const std::string& s, int uid, int vid, int cid);
  // Whether the monster, thing or NPC of that row is a target of the condition.
  virtual bool relationID(const TaskComplex& tc, int sceneConfigId);
  // The NPC the condition involves, or 0.
  virtual int relationNpc(const TaskComplex& tc);
  virtual bool canComplete(const TaskComplex& tc);
  virtual int getFinValue(const TaskComplex& tc);
  virtual int getCurVale(const TaskComplex& tc);
  // Creates or keeps the condition's own object on the map; old is the last answer, empty once it was released.
  virtual Ref<SceneSprite> checkMapCreat(TaskComplex& tc, Ref<SceneSprite> old);
  // Right after the server's values were copied into the record.
  virtual void serverUpdateCond(TaskComplex& tc);
  virtual bool canPlayerCompleteEffect();
  // Whether the automatic run tracks the condition again after every step, not only while it stands at 0.
  virtual bool changeNeedTracker();
  // The map where the condition is done.
  virtual std::string mapName(const TaskComplex& tc);
  virtual void npcSign(const TaskComplex& tc, int& npcid, int& status);

  // Names of the maps of a map, an area, an NPC and a monster; the kind and id when the row is missing.
  static std::string _mapName(int mapId);
  static std::string _mapbyarea(int areaId);
  static std::string _mapbynpc(int npcId);
  static std::string _mapbymonster(int monsterId);
  // Puts the coloured text in place of every "{u}" or "{v}".
  static std::string replaceu(const std::string& s, std::string_view u);
  static std::string replacev(const std::string& s, std::string_view v);
  static std::string replacev(const std::string& s, int v);
  // The text for a condition that cannot be done here.
  std::string GetComfailmsg(const TaskComplex& tc);
  // The NPC at which the owning task is handed in, or 0.
  static int _subnpcid(const TaskComplex& tc);
  // Opens the function of that id and ends the task action.
  void openUI(int param, bool stopmove);
  // The current map up to level 10, else 0.
  static int levMapId();
  // Whether the player may leave for that map; inside a dungeon, otherwise the message is shown.
  static bool transMap(int mapId, int msgid);
  static bool NeedUseTransitPoint(int type);

  int typeId = 0;  // the type it was registered for; 0 for the default
};

}  // namespace kelm
