/*
 * Paints a quiz window from the QuizSeries that Quiz() returns, and turns taps into requests to
 * it. UpdateUI redraws everything for a new question or the final result, while UpdatePart redraws
 * only the score, gains and reward. The state lives in the quiz, so the window can be repainted at
 * will. A one-second timer runs from Open to the end of the slot, even while the window is closed.
 * The daily and world classes supply the quiz and the reward's icon, and keep a static pointer
 * through which their quiz reaches them.
 */
#include "features/activities/quiz/windows/QuestionUIMgr.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/lookups/Texts.h"
#include "config/tables/Activity.h"
#include "config/tables/Constant.h"
#include "config/tables/Item.h"
#include "core/time/GameTimer.h"
#include "core/time/ServerClock.h"
#include "core/time/TimeUnit.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/quiz/DailyQuestionMgr.h"
#include "features/activities/quiz/WorldQuestionMgr.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(QuestionUIMgr, IWin,
          FIELDS(m_leftTime_UIlabel, m_rightRatio_UIlabel, m_addedReward, m_addedReward_UIitem, m_gotIcon,
                 m_addedRewardEffect, m_tips, m_question, m_questionTitle_UIlabel, m_answers_itemContainer,
                 m_answerResult, m_answerResult_UIlabel, m_expPanel, m_exp_UIlabel, m_money_label, m_closeBtn_UIitem),
          HANDLERS(OnClostBtn, OnGetAddedReward));
COMPONENT(DailyQuestionUIMgr, QuestionUIMgr);
COMPONENT(WorldQuestionUIMgr, QuestionUIMgr);

namespace {

constexpr int kMsgRewardTip = 100838;
constexpr int kMsgQuestionIndex = 100839;
constexpr int kMsgAllRight = 100649;
constexpr int kMsgNotAllRight = 100648;
constexpr int kMsgQuizOver = 100653;
constexpr int kMsgBagFull = 100094;
constexpr char kTitleColour[] = "[D2C2A9]";
// Closes the title's colour before opening its own, so the tags in the joined title stay paired.
constexpr char kQuestionColour[] = "[-][F9EFE5]";
constexpr char kColourEnd[] = "[-]";
constexpr char kNoCount[] = " ";

std::string TwoDigits(int value) { return Format("{0:D2}", value); }

// The item that a constant names, or nothing.
Row<ItemItemConfig> RewardItem(int constant) {
  const auto row = ConfigMgr::GetConstantConstantCfg(constant);
  return row ? ConfigMgr::GetItemItemCfg(row->constantdata) : Row<ItemItemConfig>();
}

}  // namespace

bool QuestionUIMgr::Init() {
  ShowAddedRewardItem();
  getRewardTip = Utility::getMsgContentFromId(kMsgRewardTip);
  questionIndexString = Utility::getMsgContentFromId(kMsgQuestionIndex);
  allRightString = Utility::getMsgContentFromId(kMsgAllRight);
  notAllRightString = Utility::getMsgContentFromId(kMsgNotAllRight);
  overString = Utility::getMsgContentFromId(kMsgQuizOver);
  return IWin::Init();
}

bool QuestionUIMgr::UnInit() {
  // The choice data belongs to the quiz and not to this window, so the callback set in UpdateUI
  // has to be taken back here.
  Quiz().questionData.choiceData->clickCallBack = nullptr;
  // Close leaves the timer running; without this it would go on calling ShowTime after the window
  // is taken down.
  GameTimer::Inst().FreeTimer(m_TweenDisplayUnit);
  return IWin::UnInit();
}

void QuestionUIMgr::Open(const Ptr<IWinParam>& winParam) {
  UpdateUI();
  TimeTicker(true);
  IWin::Open(winParam);
}

// Hiding keeps the countdown: the slot's end still claims the reward and says the quiz is over.
void QuestionUIMgr::Close() { IWin::Close(); }

void QuestionUIMgr::UpdateUI() {
  UpdatePart();
  const ChoiceAnswerMgr& state = Quiz().questionData;
  const int index = state.currentQuestionIndex;
  const int max = Quiz().AnswerMax();
  m_tips->SetText(Utility::getContentFromString(getRewardTip, ToText(max)));
  // The index counts from 0, so with five questions 0 to 4 show a question and 5 shows the result.
  m_question->SetActive(index != max);
  m_answerResult->SetActive(index == max);
  if (index == max) {
    // The text for a series with mistakes borrows the ratio, such as 4/5, from the label, which is
    // why UpdatePart has to run first.
    m_answerResult_UIlabel->SetText(
        state.correctNum == max ? allRightString
                                : Utility::getContentFromString(notAllRightString, m_rightRatio_UIlabel->GetText()));
    return;
  }
  const ChoiceData& question = *state.choiceData;
  m_questionTitle_UIlabel->SetText(kTitleColour + Utility::getContentFromString(questionIndexString, index + 1) +
                                   kQuestionColour + question.content + kColourEnd);
  state.choiceData->clickCallBack = ClickCheck();
  m_answers_itemContainer->ShowNewItems(question.choices);
  m_answers_itemContainer->SetActive(true);
  // Clicks are allowed again only once a new question is on screen.
  canClick = true;
}

void QuestionUIMgr::UpdatePart() {
  const ChoiceAnswerMgr& state = Quiz().questionData;
  m_rightRatio_UIlabel->SetText(Format("{0}/{1}", state.correctNum, Quiz().AnswerMax()));
  UIUtility::SetSpriteGray(m_addedReward->iconObj, state.getedAddedReward);
  m_gotIcon->SetActive(state.getedAddedReward);
  const bool claimable = CanGetAddedReward();
  m_addedRewardEffect->SetActive(claimable);
  // The item's own tip is off while the reward can be claimed.
  m_addedReward->showTip = !claimable;
  m_expPanel->SetActive(state.allExp > 0);
  m_exp_UIlabel->SetText(ToText(state.allExp));
  // Raised to at least 0 before the cast, since -1 would turn into a huge unsigned amount.
  m_money_label->BindData(CurrencyType::Gold, static_cast<uint64_t>(std::max(state.allMoney, 0)));
}

bool QuestionUIMgr::CanGetAddedReward() const {
  const ChoiceAnswerMgr& state = Quiz().questionData;
  if (state.getedAddedReward) return false;
  const int max = Quiz().AnswerMax();
  // Before the server has given the count, 0 right of 0 would pass as a full score; the first test
  // rules that out.
  return max != 0 && state.correctNum == max;
}

void QuestionUIMgr::OnGetAddedReward() {
  // The reward needs one free slot, so a full bag stops the claim before a request is sent.
  if (BagMgr::Inst().LeftGridInBag() < 1) return AlertMgr::Inst().ShowMsg(kMsgBagFull);
  if (CanGetAddedReward()) Quiz().RequestAddedReward();
}

void QuestionUIMgr::OnClostBtn() { UIMgr::Inst().Close(Quiz().Kind().window); }

bool QuestionUIMgr::clickAnswer(const Ptr<ChoiceDataItem>& choice) {
  if (!canClick || !choice) return false;
  // Locked before the request goes out, so a second tap during the wait or the delay sends no
  // second answer.
  canClick = false;
  Quiz().RequestAnswerResult(*choice);
  return true;
}

void QuestionUIMgr::TimeTicker(bool start) {
  GameTimer& timer = GameTimer::Inst();
  // Opening again starts a new countdown, so the old timer goes first and two never run side by
  // side.
  if (m_TweenDisplayUnit) timer.FreeTimer(m_TweenDisplayUnit);
  if (!start) return;
  opent = ServerClock::CurDateTime();
  // Starts at the present moment; isInTime then sets it to the end of the current slot, which
  // ShowTime counts down to.
  closet = opent;
  if (!ConfigMgrEx::isInTime(ConfigMgr::GetActivityDailyCfg(Quiz().Kind().activityRow), opent, closet)) return;
  if (TruncateTo<int64_t>((closet - ServerClock::CurDateTime()).TotalSeconds()) < 0) return;
  m_TweenDisplayUnit = timer.CreateTimer({this, &QuestionUIMgr::ShowTime}, 1, 1);
  // Paints at once instead of after the first second. It comes after CreateTimer because ShowTime
  // may find the time already up and free the timer; in the other order a new one would start
  // after the end.
  ShowTime();
}

void QuestionUIMgr::ShowTime() {
  const TimeSpan left = closet - ServerClock::CurDateTime();
  // The parts are taken separately: 3725 seconds left read 01:02:05.
  m_leftTime_UIlabel->SetText(TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" +
                              TwoDigits(left.Seconds()));
  // The rest is cut to whole seconds, so 0.9 seconds left already counts as the end.
  if (TruncateTo<int64_t>(left.TotalSeconds()) > 0) return;
  // The timer is stopped first, so the closing, the claim and the message below happen once.
  TimeTicker(false);
  OnClostBtn();
  if (CanGetAddedReward()) OnGetAddedReward();
  AlertMgr::Inst().Show(AlertType::MSG, overString);
}

// The daily window.

bool DailyQuestionUIMgr::Init() {
  // Lets the static functions below reach the window; an instance already noted is kept.
  if (!script) script = this;
  return QuestionUIMgr::Init();
}

bool DailyQuestionUIMgr::UnInit() {
  script = nullptr;
  return QuestionUIMgr::UnInit();
}

void DailyQuestionUIMgr::UpdateUIInfoPart() {
  // Without a window the refresh is simply dropped: the quiz holds the state, and Open paints from
  // it.
  if (script) script->UpdatePart();
}

void DailyQuestionUIMgr::UpdateUIInfoAll() {
  if (script) script->UpdateUI();
}

bool DailyQuestionUIMgr::clickTaskAnswer(const Ptr<ChoiceDataItem>& choice) {
  // With no window noted the choice is refused, just as clickAnswer refuses one while locked.
  return script && script->clickAnswer(choice);
}

QuizSeries& DailyQuestionUIMgr::Quiz() const { return DailyQuestionMgr::Inst(); }

void DailyQuestionUIMgr::ShowAddedRewardItem() {
  const auto item = RewardItem(kRewardConstant);
  if (!item) return;
  // The daily reward is shown as a full bag item made from its id, so the cell fills itself.
  m_addedReward->BindData(BagMgr::Inst().NewBagItemAndNumFromId(item->id, ItemBindType::OutBind));
  // The count is blanked after the binding, which might otherwise write its own.
  if (m_addedReward->numObj) m_addedReward->numObj->SetText(kNoCount);
}

// The world window.

bool WorldQuestionUIMgr::Init() {
  if (!script) script = this;
  return QuestionUIMgr::Init();
}

bool WorldQuestionUIMgr::UnInit() {
  script = nullptr;
  return QuestionUIMgr::UnInit();
}

void WorldQuestionUIMgr::UpdateUIInfoPart() {
  if (script) script->UpdatePart();
}

void WorldQuestionUIMgr::UpdateUIInfoAll() {
  // Reached from cbTween after each answer's delay, when the next question has been loaded.
  if (script) script->UpdateUI();
}

bool WorldQuestionUIMgr::clickTaskAnswer(const Ptr<ChoiceDataItem>& choice) {
  return script && script->clickAnswer(choice);
}

// The base class gets its state, limits and window id through this, so its code serves both
// quizzes unchanged.
QuizSeries& WorldQuestionUIMgr::Quiz() const { return WorldQuestionMgr::Inst(); }

void WorldQuestionUIMgr::ShowAddedRewardItem() {
  const auto item = RewardItem(kRewardConstant);
  if (!item) return;
  // Unlike the daily window, this one binds no bag item but sets the icon and border itself, so
  // the icon also has to be switched on by hand.
  UIUtility::SetItemIcon(m_addedReward->iconObj, item->icon);
  m_addedReward->iconObj->SetActive(true);
  if (m_addedReward->qualityObj) {
    UIUtility::SetSprite(m_addedReward->qualityObj, UIUtility::GetQuilityBorder(item->itemQuality));
  }
  if (m_addedReward->numObj) m_addedReward->numObj->SetText(kNoCount);
}

}  // namespace kelm
