// What the daily and the world quiz share: a series of questions that the server picks and judges, with the
// experience and gold of each answer and an extra item when every answer was right. A quiz keeps the running series
// in its ChoiceAnswerMgr and drives its window through the two refreshes. The quizzes differ only in their QuizKind.
#pragma once

#include <string>

#include "core/ISingleton.h"
#include "features/activities/ChoiceData.h"
#include "protocol/Forward.h"
#include "ui/framework/WinID.h"

namespace kelm {

struct QuizKind {
  int activityRow = 0;     // its opening slots in the activity table
  int answerType = 0;      // an enActiveAnswerType: what the requests and replies carry
  int levelConstant = 0;   // names the activity-list row whose minimum level opens the quiz
  enumChoiceAnswer key{};  // of its question count
  WinID window{};
};

// What a quiz's window reads and asks of its quiz.
class QuizSeries {
 public:
  virtual ~QuizSeries() = default;
  virtual const QuizKind& Kind() const = 0;
  // The number of questions of the series, 0 before the server has said.
  virtual int AnswerMax() const = 0;
  virtual void RequestAnswerResult(const ChoiceDataItem& choice) = 0;
  virtual void RequestAddedReward() = 0;

  ChoiceAnswerMgr questionData;
  std::string overString;
};

// Quiz is the quiz's own class, which gives its QuizKind as kKind and its window's two refreshes.
template <class Quiz>
class QuestionMgr : public ISingleton<Quiz>, public QuizSeries {
 public:
  static constexpr int kDefaultMinLevel = 25;
  static constexpr float kNextQuestionDelay = 1.0f;

  // Asks for the series when the quiz is in its slot, else says it is over.
  void TryOpen();
  void RequestAnswerInfo();
  // The player's level allows the quiz.
  bool HasOpened() const;
  void RequestAnswerResult(const ChoiceDataItem& choice) override;
  void RequestAddedReward() override;
  // The quiz is in one of its slots now.
  bool isInTime() const;

  void GetAnswerInfoRsp(const ProtoBuf::ActivityAnswerInfoRsp& reply);
  void GetAnswerResultRsp(const ProtoBuf::ActivityAnswerResultRsp& reply);
  void GetAnswerAddedRewradRsp(const ProtoBuf::ActivityAnswerGetLastRewardRsp& reply);

  // Moves to the next question after so many seconds; a step that was pending is dropped.
  void TweenRefresh(float seconds);
  void cbTween();

  int AnswerMax() const override;
  const QuizKind& Kind() const override { return Quiz::kKind; }
};

}  // namespace kelm
