// The rows of the interface text tables that the activity, pet, player-killing and mall windows use.
#pragma once

namespace kelm {

namespace ActivityUIContentID {
// These numbers are keys of table rows, so a value here and its row have to change together; the
// compiler cannot notice a mismatch. The same number recurs in other namespaces: 8 is ActivityWeek
// here, SKILL_NAME for pets and MALLUI_DAY_HOUR_MINUTE in the mall, so an id means something only
// together with its own group.
inline constexpr int ActivityEnter = 3;
inline constexpr int ActivityGo = 4;
inline constexpr int ActivityLevelOpen = 5;
inline constexpr int ActivityFinished = 6;
inline constexpr int ActivityLevel2Open = 7;
inline constexpr int ActivityWeek = 8;
inline constexpr int ActivityDunhao = 9;
inline constexpr int ActivityMonday = 10;
// The numbering is not continuous: after 10 the next named id is 17, and after 20 it is 44.
inline constexpr int ActiivtyAllDay = 17;
inline constexpr int ActiivtyAllEnd = 18;
inline constexpr int ActiivtyActorNum1 = 19;
inline constexpr int ActiivtyActorNum2 = 20;
inline constexpr int ActiivtyChangeMap = 44;
}  // namespace ActivityUIContentID

namespace PetUIContentID {
// This group runs from 1 to 13 without a gap.
inline constexpr int BASE_MAX_HP = 1;
inline constexpr int BASE_MAX_MP = 2;
inline constexpr int BASE_AP = 3;
inline constexpr int BASE_MAT = 4;
inline constexpr int BASE_DP = 5;
inline constexpr int BASE_MDP = 6;
inline constexpr int STAGE_STAR = 7;
inline constexpr int SKILL_NAME = 8;
inline constexpr int SKILL_LEVEL = 9;
inline constexpr int PET_EAT_ADD = 10;
inline constexpr int PET_EAT_VALUE = 11;
inline constexpr int PET_EAT_CONVERT = 12;
inline constexpr int PET_ABOUT = 13;
}  // namespace PetUIContentID

namespace PkUIContentID {
// Unlike the other groups, this one has long ids, 1001001 to 1001019 without a gap. They are not
// sorted by topic throughout: the modes take 1001003 to 1001008, but PKUI_MODE_TIP is 1001017.
inline constexpr int PKUI_DESCRIPTION_RULE = 1001001;
inline constexpr int PKUI_DESCRIPTION_CLEAR_KILL = 1001002;
inline constexpr int PKUI_MODE_CAMP = 1001003;
inline constexpr int PKUI_MODE_UNION = 1001004;
inline constexpr int PKUI_MODE_KILL = 1001005;
inline constexpr int PKUI_MODE_GOODANDEVIL = 1001006;
inline constexpr int PKUI_MODE_ATTACK = 1001007;
inline constexpr int PKUI_MODE_SELECT = 1001008;
inline constexpr int PKUI_EQUIPE_LOSE = 1001009;
inline constexpr int PKUI_MIN_LOSE = 1001010;
inline constexpr int PKUI_MAX_LOSE = 1001011;
inline constexpr int PKUI_BAG_LOSE = 1001012;
inline constexpr int PKUI_DESCRIPTION_RULE_TEXT = 1001013;
inline constexpr int PKUI_OK_BUTTON = 1001014;
inline constexpr int PKUI_HOW_CLEAR_KILL = 1001015;
inline constexpr int PKUI_KILL_VALUE = 1001016;
inline constexpr int PKUI_MODE_TIP = 1001017;
inline constexpr int PKUI_WANTED_INTRO = 1001018;
inline constexpr int PKUI_WANTED_RULE = 1001019;
}  // namespace PkUIContentID

namespace MallUIContentID {
// The ids jump from 1 to 8, so 2 to 7 have no name here.
inline constexpr int MALLUI_DISCOUNT = 1;
inline constexpr int MALLUI_DAY_HOUR_MINUTE = 8;
inline constexpr int MALLUI_HOUR_MINUTE = 9;
inline constexpr int MALLUI_MINUTE = 10;
inline constexpr int MALLUI_LIMIT_GOODS_NUM = 11;
inline constexpr int MALLUI_LIMIT_BUY_NUM = 12;
inline constexpr int MALLUI_LIMIT_LIMIT_TIME = 13;
inline constexpr int MALLUI_LIMIT_REFRESH_TIME = 14;
}  // namespace MallUIContentID

}  // namespace kelm
