/*
 * Forwards the two refreshes that QuestionMgr calls on its Quiz to the world window's static
 * functions.
 */
#include "features/activities/quiz/WorldQuestionMgr.h"

#include "features/activities/quiz/windows/QuestionUIMgr.h"

namespace kelm {

void WorldQuestionMgr::UpdateUIInfoPart() { WorldQuestionUIMgr::UpdateUIInfoPart(); }

void WorldQuestionMgr::UpdateUIInfoAll() { WorldQuestionUIMgr::UpdateUIInfoAll(); }

}  // namespace kelm
