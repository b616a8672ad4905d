// The replies that end a step of the NPC dialogue.
#include "net/Replies.h"

#include "features/tasks/windows/npc/UInpcQuestionMgr.h"
#include "protocol/Missions.h"

namespace kelm::LogicNetHandle {

// Whatever the answer says, the question is over; the status notify that follows carries the progress.
ON_REPLY(onGetTaskAnswer, GCMissionAnswerRsp) { UInpcQuestionMgr::CloseUI(); }

}  // namespace kelm::LogicNetHandle
