// What the NPC window builds for a conversation.
#pragma once

namespace kelm {

enum class enumNPCdlgType {
  none = 0,  // the NPC has nothing to say about the task: the window closes
  task = 1,  // the step was done without words; or the task panel
  CanGet_no = 2,
  CanGet_dlg = 3,
  HasGet_no = 4,
  HasGet_dlg = 5,
  Complete_dlg = 6,
  mult = 7,  // the NPC's line and its list of tasks and functions
  AnswerByTask = 8,
  UnionTask = 9,
  escort = 10,
  tradeRoad = 11,
  effectTalk = 12,
  GuildActivityGoblin = 13,
  GuildActivitySpirit = 14,
  WorldBoss = 15,
  CampChallenge = 16,
  MsgBoard = 17,
  CampChange = 18,
  Marry = 19,
};

}  // namespace kelm
