// The world quiz, for every player at once in its slots.
#pragma once

#include "features/activities/quiz/QuestionMgr.h"

namespace kelm {

class WorldQuestionMgr : public QuestionMgr<WorldQuestionMgr> {
 public:
  static constexpr QuizKind kKind{.activityRow = 530200014,
                                  .answerType = 1,
                                  .levelConstant = 130100191,
                                  .key = enumChoiceAnswer::WorldAnswer,
                                  .window = WinID::WorldQuestion};

  static void UpdateUIInfoPart();
  static void UpdateUIInfoAll();
};

}  // namespace kelm
