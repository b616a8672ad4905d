// The daily quiz, which an NPC's dialog offers to players of its level.
#pragma once

#include "features/activities/quiz/QuestionMgr.h"

namespace kelm {

class DailyQuestionMgr : public QuestionMgr<DailyQuestionMgr> {
 public:
  static constexpr QuizKind kKind{.activityRow = 530200015,
                                  .answerType = 2,
                                  .levelConstant = 130100190,
                                  .key = enumChoiceAnswer::DailyAnswer,
                                  .window = WinID::DailyQuestion};

  static void UpdateUIInfoPart();
  static void UpdateUIInfoAll();
};

}  // namespace kelm
