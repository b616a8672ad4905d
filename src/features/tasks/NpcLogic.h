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

enum class enumNPCdlgType { effectTalk = 12 };

class NpcLogic : public ISingleton<NpcLogic> {
 public:
  void ClearActor(uint64_t id);
  int configId() const;
  void SetDlgTypeMaster(enumNPCdlgType type, bool execOpenUI);
  std::string bubbleOne(const Row<NpcNpcConfig>& npcConf);
  void SelectedNpc(const Ref<Actor>& npc, bool clearData);
  Ref<Actor> actor;
  List<Ptr<TaskMsg>> effectTalk;
};

}  // namespace kelm
