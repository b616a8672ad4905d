/*
 * Runs a quiz as a loop of requests and replies around questionData. The info reply loads the
 * whole state and opens the window; each result reply marks the chosen cell, adds its gains and
 * sets a timer; the timer's cbTween loads the next question and repaints. Requests carry the
 * quiz's answer type, while rows, window and refreshes are picked at compile time through Quiz.
 * The state must be written before the window is opened or refreshed, because the window reads it
 * back from here.
 */
#include "features/activities/quiz/QuestionMgr.h"

#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/tables/Activity.h"
#include "config/tables/Constant.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Msg.h"
#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "features/activities/quiz/DailyQuestionMgr.h"
#include "features/activities/quiz/WorldQuestionMgr.h"
#include "features/activities/quiz/windows/AnswerUIItem.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Activities.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgQuizOver = 100653;

std::string MessageText(int id) {
  const auto row = ConfigMgr::GetMsgMsgCfg(id);
  return row ? row->content : std::string();
}

ProtoBuf::enActiveAnswerType TypeOf(const QuizKind& kind) {
  return static_cast<ProtoBuf::enActiveAnswerType>(kind.answerType);
}

}  // namespace

template <class Quiz>
void QuestionMgr<Quiz>::TryOpen() {
  if (isInTime()) return RequestAnswerInfo();
  // Looked up on the first refusal and kept for later ones.
  if (overString.empty()) overString = MessageText(kMsgQuizOver);
  AlertMgr::Inst().Show(AlertType::MSG, overString);
}

template <class Quiz>
bool QuestionMgr<Quiz>::isInTime() const {
  DateTime open = ServerClock::CurDateTime();
  DateTime close = open;
  // The overload also takes two times for the slot's bounds; they are of no use here and are
  // dropped.
  return ConfigMgrEx::isInTime(ConfigMgr::GetActivityDailyCfg(Quiz::kKind.activityRow), open, close);
}

template <class Quiz>
void QuestionMgr<Quiz>::RequestAnswerInfo() {
  ProtoBuf::ActivityAnswerInfoReq request;
  request.set_activeType(TypeOf(Quiz::kKind));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

template <class Quiz>
bool QuestionMgr<Quiz>::HasOpened() const {
  // The minimum comes through two lookups, from the constant to the activity-list row it names. If
  // either is missing, level 25 applies.
  int least = kDefaultMinLevel;
  if (const auto constant = ConfigMgr::GetConstantConstantCfg(Quiz::kKind.levelConstant)) {
    if (const auto row = ConfigMgr::GetHuoyueduActiveCfg(constant->constantdata)) least = row->minLv;
  }
  const auto player = GameData::playerProperty();
  // Without a player the quiz counts as closed. The level is widened so that its comparison with
  // the signed minimum is a signed one.
  return player && static_cast<int64_t>(player->level()) >= least;
}

template <class Quiz>
void QuestionMgr<Quiz>::RequestAnswerResult(const ChoiceDataItem& choice) {
  ProtoBuf::ActivityAnswerResultReq request;
  request.set_activeType(TypeOf(Quiz::kKind));
  // The answer travels as the choice's index, not its text.
  request.set_selectid(static_cast<uint32_t>(choice.index));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

template <class Quiz>
void QuestionMgr<Quiz>::RequestAddedReward() {
  ProtoBuf::ActivityAnswerGetLastRewardReq request;
  request.set_activeType(TypeOf(Quiz::kKind));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

template <class Quiz>
int QuestionMgr<Quiz>::AnswerMax() const {
  return questionData.answerMax.GetOr(Quiz::kKind.key, 0);
}

template <class Quiz>
void QuestionMgr<Quiz>::GetAnswerInfoRsp(const ProtoBuf::ActivityAnswerInfoRsp& reply) {
  ChoiceData::getChoices(static_cast<int>(reply.answerID()), static_cast<int>(reply.answerID()),
                         *questionData.choiceData);
  // Counted from 0: the window adds 1 for the title and takes an index equal to the maximum as the
  // end of the series.
  questionData.currentQuestionIndex = static_cast<int>(reply.answerIndex());
  questionData.allExp = static_cast<int>(reply.allexp());
  questionData.allMoney = static_cast<int>(reply.allmoney());
  questionData.correctNum = static_cast<int>(reply.correctnum());
  questionData.SetAnswerMax(Quiz::kKind.key, static_cast<int>(reply.maxAnswerNum()));
  questionData.getedAddedReward = reply.isGetReward() == 1;
  // Drawn afresh from the state, also when it is open already.
  UIMgr& windows = UIMgr::Inst();
  if (windows.GetWinShow(Quiz::kKind.window)) windows.Close(Quiz::kKind.window);
  // Opening paints the window from questionData, so the fields above have to be set by now.
  windows.Open(Quiz::kKind.window);
}

template <class Quiz>
void QuestionMgr<Quiz>::GetAnswerResultRsp(const ProtoBuf::ActivityAnswerResultRsp& reply) {
  const ChoiceData& question = *questionData.choiceData;
  if (question.clickItem) {
    // The cell clears its view when it is unselected, so there may be none left to mark. Result 0
    // means right.
    if (const auto cell = As<AnswerUIItem>(question.clickItem->view)) cell->showResult(reply.result() == 0);
  }
  // Only noted here: the answered question has to stay in choiceData, with its mark on screen,
  // until cbTween replaces it.
  questionData.nextQuestionId = static_cast<int>(reply.answerID());
  if (reply.exp() != 0) questionData.allExp += static_cast<int>(reply.exp());
  if (reply.money() != 0) questionData.allMoney += static_cast<int>(reply.money());
  // The right count shown changes only with the next question.
  Quiz::UpdateUIInfoPart();
  // Raised after the repaint on purpose. With 3 of 10 right, a right answer leaves 3/10 on screen
  // for the delay, and UpdateUIInfoAll then shows 4/10.
  if (reply.result() == 0) questionData.correctNum += 1;
  TweenRefresh(kNextQuestionDelay);
}

template <class Quiz>
void QuestionMgr<Quiz>::GetAnswerAddedRewradRsp(const ProtoBuf::ActivityAnswerGetLastRewardRsp& reply) {
  // A refused claim leaves the flag unset, so the reward can be asked for again.
  if (Refused(reply.result())) return;
  questionData.getedAddedReward = true;
  Quiz::UpdateUIInfoPart();
}

template <class Quiz>
void QuestionMgr<Quiz>::TweenRefresh(float seconds) {
  GameTimer& timer = GameTimer::Inst();
  // Dropping the pending step first keeps one reply from being followed by two advances. A delay
  // of 0 or less only cancels.
  timer.DelCallBack({this, &QuestionMgr::cbTween});
  if (seconds > 0) timer.AddCallBack({this, &QuestionMgr::cbTween}, seconds);
}

template <class Quiz>
void QuestionMgr<Quiz>::cbTween() {
  ChoiceData::getChoices(questionData.nextQuestionId, questionData.nextQuestionId, *questionData.choiceData);
  // After the last question the index reaches the maximum, and the repaint that follows shows the
  // result instead of a question.
  questionData.currentQuestionIndex += 1;
  Quiz::UpdateUIInfoAll();
}

// The member functions are defined in this source file, so both quizzes have to be instantiated
// here; without these lines their callers elsewhere would not link. A further quiz needs its own
// line.
template class QuestionMgr<DailyQuestionMgr>;
template class QuestionMgr<WorldQuestionMgr>;

}  // namespace kelm
