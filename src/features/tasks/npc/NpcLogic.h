// The conversation with an NPC: which NPC is selected, what the NPC window is to build for it, and the tasks and
// functions it offers. A tap on an NPC asks the task rules what the talk means, and then lets the task act, hands it
// to the open window, opens the window, or falls back to the NPC's own functions. Also picks the NPCs' bubble lines.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "features/tasks/npc/enumNPCdlgType.h"
#include "ui/framework/WinID.h"

namespace kelm {

struct NpcNpcConfig;
struct TaskMsg;
class Actor;
class NPCMultData;
class TaskItemData;

class NpcLogic : public ISingleton<NpcLogic> {
 public:
  // Selects an NPC, or none. clearData empties the list of what it offers.
  void SelectedNpc(const Ref<Actor>& n, bool clearData);
  void ClearActor(uint64_t actorId);
  void SetDlgTypeMaster(enumNPCdlgType t, bool execOpenUI);
  // The one way the NPC window opens and closes.
  void SetUI(bool v, WinID winid = WinID::NPC, bool isStatic = false);
  // Opens the NPC window as a message board with what NpcDlgMsg::inst holds.
  void ShowMsgBoard();

  void OnAction(const Ptr<TaskItemData>& ut, int npcId);
  void ExecNPCmult(int npcId);
  // The task's step at the NPC where the player stands.
  void execTaskItem(const Ptr<TaskItemData>& t, bool clearnpc);
  // The task alone, in the window's task panel.
  void execTaskWin(const Ptr<TaskItemData>& t);
  // The question of that answer row, in the window's question panel.
  void execQuestion(int answerConfigId);
  // Shows whatever the question panel holds.
  void execQuestion();

  List<Ptr<NPCMultData>>& GetNPCmultData() { return m_datas; }
  std::string bubbleNPC();
  std::string bubbleOne(const Row<NpcNpcConfig>& npcConf);
  std::string bubbleOne(const Row<NpcNpcConfig>& npcConf, int& ix);
  // "[name]" and "[title]" as the main player's, in green.
  static std::string GetText(const std::string& s);
  // A hook for the trade road's link; nothing to do.
  void TrySelectNPCRepeat();

  uint64_t actorId() const;
  int configId() const;
  Row<NpcNpcConfig> npcConfig() const;
  enumNPCdlgType enumDlgType() const { return _enumDlgType; }

  Ref<Actor> _actor;              // the selected NPC
  List<Ptr<TaskMsg>> effectTalk;  // the lines of a scripted talk, for the type effectTalk

 private:
  List<Ptr<NPCMultData>> m_datas;
  enumNPCdlgType _enumDlgType = enumNPCdlgType::none;
  bool _send = false;
  int npcSend = 0;
  int _b_i = 0;  // the next bubble line to try, shared by all NPCs
  int _oldid = 0;
};

}  // namespace kelm
