/*
 * Forwards the two refreshes that QuestionMgr calls on its Quiz to the daily window's static
 * functions.
 */
#include "features/activities/quiz/DailyQuestionMgr.h"

#include "features/activities/quiz/windows/QuestionUIMgr.h"

namespace kelm {

void DailyQuestionMgr::UpdateUIInfoPart() { DailyQuestionUIMgr::UpdateUIInfoPart(); }

void DailyQuestionMgr::UpdateUIInfoAll() { DailyQuestionUIMgr::UpdateUIInfoAll(); }

}  // namespace kelm
