// A quiz's window: the current question and its answer cells, the right count, the experience and gold won, the
// extra reward and its state, and the time left of the quiz's slot. When the slot ends the window closes, claiming
// the extra reward for the player if it was earned. The daily and the world window differ in their quiz and in how
// the extra reward's item is shown.
#pragma once

#include <string>

#include "base/DateTime.h"
#include "features/activities/ChoiceData.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BaseItemUi;
class Button;
class CurrencyItemUI;
class ItemContainer;
class QuizSeries;
class TimeUnit;
class sp2dUILabel;

class QuestionUIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;

  void UpdateUI();
  void UpdatePart();
  // Starts the countdown to the end of the slot anew, or with false only stops it.
  void TimeTicker(bool start);
  void ShowTime();
  bool CanGetAddedReward() const;
  void OnGetAddedReward();
  void OnClostBtn();
  // Sends the first click on a question and refuses the others until the next question.
  bool clickAnswer(const Ptr<ChoiceDataItem>& choice);

 protected:
  virtual QuizSeries& Quiz() const = 0;
  virtual ChoiceDatacallback ClickCheck() const = 0;
  // The extra reward's item in its slot.
  virtual void ShowAddedRewardItem() = 0;

  Ref<BaseItemUi> m_addedReward;

 private:
  Ref<sp2dUILabel> m_leftTime_UIlabel;
  Ref<sp2dUILabel> m_rightRatio_UIlabel;
  Ref<Button> m_addedReward_UIitem;
  Ref<Node> m_gotIcon;
  Ref<Node> m_addedRewardEffect;
  Ref<sp2dUILabel> m_tips;
  Ref<Node> m_question;
  Ref<sp2dUILabel> m_questionTitle_UIlabel;
  Ref<ItemContainer> m_answers_itemContainer;
  Ref<Node> m_answerResult;
  Ref<sp2dUILabel> m_answerResult_UIlabel;
  Ref<Node> m_expPanel;
  Ref<sp2dUILabel> m_exp_UIlabel;
  Ref<CurrencyItemUI> m_money_label;
  Ref<Button> m_closeBtn_UIitem;

  std::string questionIndexString;
  std::string notAllRightString;
  std::string allRightString;
  std::string overString;
  std::string getRewardTip;
  bool canClick = true;
  Ref<TimeUnit> m_TweenDisplayUnit;
  DateTime opent;
  DateTime closet;
};

// The daily quiz's window (58).
class DailyQuestionUIMgr : public QuestionUIMgr {
 public:
  static constexpr int kRewardConstant = 130100185;

  static void UpdateUIInfoPart();
  static void UpdateUIInfoAll();
  static bool clickTaskAnswer(const Ptr<ChoiceDataItem>& choice);

  bool Init() override;
  bool UnInit() override;

 protected:
  QuizSeries& Quiz() const override;
  ChoiceDatacallback ClickCheck() const override { return &DailyQuestionUIMgr::clickTaskAnswer; }
  void ShowAddedRewardItem() override;

 private:
  static inline Ref<DailyQuestionUIMgr> script;
};

// The world quiz's window (57).
class WorldQuestionUIMgr : public QuestionUIMgr {
 public:
  static constexpr int kRewardConstant = 130100177;

  static void UpdateUIInfoPart();
  static void UpdateUIInfoAll();
  static bool clickTaskAnswer(const Ptr<ChoiceDataItem>& choice);

  bool Init() override;
  bool UnInit() override;

 protected:
  QuizSeries& Quiz() const override;
  ChoiceDatacallback ClickCheck() const override { return &WorldQuestionUIMgr::clickTaskAnswer; }
  void ShowAddedRewardItem() override;

 private:
  static inline Ref<WorldQuestionUIMgr> script;
};

}  // namespace kelm
