// The rows of the task message table that the task code names. The first two groups are also the kinds of task whose
// names the table holds.
#pragma once

namespace kelm::TaskStringDefine {

// These values are row keys of the message table, so changing one here without the table makes the
// code fetch a different text.
inline constexpr int TASK_TYPE_Main = 1;
inline constexpr int TASK_TYPE_Branch = 2;
inline constexpr int TASK_TYPE_Other = 3;
inline constexpr int TASK_TYPE_Exile = 4;
// The number 103 also appears in the names of the camp classes, TaskUI_103_UIMgr and
// TaskDynamic_103_Camp, so the camp kind is easy to find by it.
inline constexpr int TASK_TYPE_Loop = 101;
inline constexpr int TASK_TYPE_Bounty = 102;
inline constexpr int TASK_TYPE_Camp = 103;
inline constexpr int TASK_TYPE_Guild = 104;
inline constexpr int TASK_TYPE_Map = 105;
inline constexpr int TASK_STATE_CanGet = 1001;
inline constexpr int TASK_STATE_Completed = 1002;
inline constexpr int TASK_STATE_CanSubmit = 1003;
inline constexpr int TASK_STATE_HasGiveUp = 1004;
inline constexpr int TASK_STATE_Doing = 1005;
inline constexpr int TASK_STATE_Failed = 1006;
// The class rows are not in one run: 1009 between them is the level text, so code can't loop from
// the first class to the last.
inline constexpr int TASK_CLASS_Story = 1007;
inline constexpr int TASK_CLASS_Daily = 1008;
inline constexpr int TASK_LEVEL = 1009;
inline constexpr int TASK_CLASS_Encounter = 1010;
inline constexpr int TASK_COUNT_WORD = 1011;
inline constexpr int TASK_CANGET_WORD = 1012;
inline constexpr int TASK_GOT_WORD = 1013;
// The numbers jump from 1013 to 1018, and 1027 is skipped further down. Nothing here names those
// rows, so check the table before using one for a new text.
inline constexpr int TASK_TIP_TaskFull = 1018;
inline constexpr int TASK_TIP_AttributeRewardOverFlow = 1019;
inline constexpr int TASK_TIP_UnknowAttribute = 1020;
inline constexpr int TASK_TIP_InExistenceTask = 1021;
inline constexpr int TASK_TIP_ListFromServerEmpty = 1022;
inline constexpr int TASK_TIP_AddTaskCanGet = 1023;
inline constexpr int TASK_TIP_DeleteTask = 1024;
inline constexpr int TASK_TIP_CompleteStateError = 1025;
inline constexpr int TASK_TIP_TrackFailed = 1026;
inline constexpr int TASK_TIP_MinLevel = 1028;
inline constexpr int TASK_TIP_NeedLevel = 1029;
// Shares row 1029 with TASK_TIP_NeedLevel, so an edit to that text changes both tips. A switch
// with both names as cases would not compile.
inline constexpr int TASK_TIP_LevelUpFirst = 1029;
inline constexpr int CAMPTASK_TIP_NotEnoughDiamond = 1030;
inline constexpr int CAMPTASK_TIP_HaveTakenTask = 1031;
inline constexpr int CAMPTASK_TIP_BagFull = 1032;
inline constexpr int CAMPTASK_TIP_NotJoinCamp = 1033;
inline constexpr int CAMPTASK_TIP_CastTimesUseUp = 1034;
inline constexpr int CAMPTASK_TIP_GetBoxRewardFirst = 1035;
inline constexpr int CAMPTASK_UI_Updating = 1036;
inline constexpr int BOUNTYTASK_TIP_CompleteTaskFirst = 1037;
// Belongs to the task tips although it follows the camp and bounty rows; the order here is by
// number.
inline constexpr int TASK_TIP_ItemRewardOverFlow = 1038;
inline constexpr int TASK_SI_TEAM = 3001;
inline constexpr int TASK_PAYSKIP = 4007;
inline constexpr int TASK_PAYSKIP_TIP = 4008;
inline constexpr int TASK_PAYSKIP_LEFTTIME = 4009;

}  // namespace kelm::TaskStringDefine
