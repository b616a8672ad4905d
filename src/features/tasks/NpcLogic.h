// The conversation with an NPC.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/ISingleton.h"

namespace kelm {

struct NpcNpcConfig;

struct TaskMsg;
class Actor;
class TaskItemData;
enum class WinID;

enum class enumNPCdlgType {
  none,
  task,
  CanGet_no,
  CanGet_dlg,
  HasGet_no,
  HasGet_dlg,
  Complete_dlg,
  mult,
  AnswerByTask,
  UnionTask,
  escort,
  tradeRoad,
  effectTalk,
  GuildActivityGoblin,
  GuildActivitySpirit,
  WorldBoss,
  CampChallenge,
  MsgBoard,
  CampChange,
  Marry,
};

class NpcLogic : public ISingleton<NpcLogic> {
 public:
  void ClearActor(uint64_t id);
  int configId() const;
  void SetDlgTypeMaster(enumNPCdlgType type, bool execOpenUI);
  std::string bubbleOne(const Row<NpcNpcConfig>& npcConf);
  void SelectedNpc(const Ref<Actor>& npc, bool clearData);
  // Opens (v) or closes the window.
  void SetUI(bool v, WinID winid, bool isStatic = false);
  // Runs the NPC step of the task at the NPC the player stands at.
  void execTaskItem(const Ptr<TaskItemData>& t, bool clearnpc);
  // Shows the one task in the NPC window's task panel.
  void execTaskWin(const Ptr<TaskItemData>& t);
  Ref<Actor> actor;
  List<Ptr<TaskMsg>> effectTalk;
};

}  // namespace kelm
