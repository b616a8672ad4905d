/*
 * Shows the camp category's state, turns button clicks into requests and runs the animation after
 * a hand-in. UpdateUIData redraws everything from the category, and UpdateBtns picks the button
 * ids that a click later takes through CanClick to OnclickBtn. A dice reply returns through
 * ExecuteSelectedTask to the cards. After a hand-in, Open schedules PlayCrownAnimation; the crowns
 * report back through AddCampChestCollect and the last one through FreshCards. Meanwhile
 * isPlayingCompleteAnimation blocks the buttons and the close button, and selectType blocks a
 * second dice.
 */
#include "features/tasks/camp/TaskUI_103_UIMgr.h"

#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/camp/CampTaskData.h"
#include "features/tasks/camp/CardsOperate.h"
#include "features/tasks/camp/CrownMove.h"
#include "features/tasks/categories/TaskDynamic_103_Camp.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/IconAndText.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioDefine.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(TaskUI_103_UIMgr, IWin,
          FIELDS(m_closeBtn, m_leftBtn, m_rightBtn, m_cardOperate, m_crownTogetherPoint, m_collectCount, m_collectBar,
                 m_collectFullEffect, m_rewards, m_leftTimes, m_costPic, m_cost),
          OPTIONAL(isTest, testRandim, randmonPoints));

namespace {

// The four button ids are also the message ids of their captions: SetButton looks the text up by
// the same number.
constexpr int kNormalDice = 5004;
constexpr int kSuperDice = 5005;
constexpr int kGiveUp = 5006;
constexpr int kOpenChest = 5007;
constexpr int kTaskMsgTimesLeft = 5008;
constexpr int kTaskMsgHoldsOne = 1031;
constexpr int kTaskMsgBagFull = 1032;
constexpr int kTaskMsgAnimating = 1036;
constexpr int kAwardCoins = 108;
constexpr float kLeftWithRight = 210;
constexpr float kLeftAlone = 300;
constexpr float kCrownsAfterOpening = 0.2f;  // seconds
constexpr float kWaitForUpdate = 0.5f;       // as a crown waits after the last arrival

std::string MsgText(int id) { return TaskStatic::getTaskmsg(id, std::to_string(id)); }

void Float(int taskMsg) { AlertMgr::Inst().Show(AlertType::MSG, MsgText(taskMsg)); }

// The chest's bar: full once the count reaches the chest's size.
float ChestFill(const TaskDynamic_103_Camp& camp) {
  // A chest size of zero or less counts as full, which also keeps the division below from a zero
  // divisor. A count of 3 of 10 gives 0.3.
  if (camp.currentBoxes >= camp.maxBoxes || camp.maxBoxes <= 0) return 1;
  return static_cast<float>(camp.currentBoxes) / static_cast<float>(camp.maxBoxes);
}

}  // namespace

Ptr<TaskDynamic_103_Camp> CampCategory() {
  return TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_103_Camp>(enumTaskDynamic::Camp);
}

void TaskUI_103_UIMgr::OnCreated() {
  m_cardOperate->m_task103_UIMgr = this;
  // A list that does not hold exactly kCards entries is emptied first, so that CreateGrids starts
  // from nothing and leaves no old cards in front.
  if (m_cardOperate->cards.Count() != CardsOperate::kCards) {
    m_cardOperate->cards.Clear();
    m_cardOperate->CreateGrids();
  }
  m_closeBtn->clicked += {this, &TaskUI_103_UIMgr::OnCloseBtn};
  m_leftBtn->clicked += {this, &TaskUI_103_UIMgr::OnLeftBtn};
  m_rightBtn->clicked += {this, &TaskUI_103_UIMgr::OnRightBtn};
  if (const auto camp = CampCategory()) {
    // The category is reached through TaskMgr and is not owned by the window, so each handler
    // added here has to come off again in OnDestroyed.
    camp->getCampTaskCallBack += {this, &TaskUI_103_UIMgr::ExecuteSelectedTask};
    camp->UpUIDataCallBack += {this, &TaskUI_103_UIMgr::UpdateUIData};
    camp->resetUIdataCallBack += {this, &TaskUI_103_UIMgr::ReSet};
  }
  // A window that is already registered keeps its place; a second one does not take over the
  // refreshes of UpdateCardsInfo.
  if (!_script) _script = this;
  IWin::OnCreated();
}

void TaskUI_103_UIMgr::OnHidden() {
  QuickToShow();
  // Only the first showing is refreshed by the card lists.
  _script = nullptr;
  IWin::OnHidden();
}

void TaskUI_103_UIMgr::OnDestroyed() {
  if (const auto camp = CampCategory()) {
    // While this flag is set, onCampInfo skips the card lists and CanClick refuses clicks. Left
    // set by a window destroyed in mid-animation, it would block the next one too.
    camp->closeDataUpdate = false;
    camp->getCampTaskCallBack -= {this, &TaskUI_103_UIMgr::ExecuteSelectedTask};
    camp->UpUIDataCallBack -= {this, &TaskUI_103_UIMgr::UpdateUIData};
    camp->resetUIdataCallBack -= {this, &TaskUI_103_UIMgr::ReSet};
  }
  if (m_closeBtn) m_closeBtn->clicked -= {this, &TaskUI_103_UIMgr::OnCloseBtn};
  if (m_leftBtn) m_leftBtn->clicked -= {this, &TaskUI_103_UIMgr::OnLeftBtn};
  if (m_rightBtn) m_rightBtn->clicked -= {this, &TaskUI_103_UIMgr::OnRightBtn};
  // The delayed start may still be pending, and it must not call into a destroyed window.
  GameTimer::Inst().DelCallBack({this, &TaskUI_103_UIMgr::PlayCrownAnimation});
  // Only its own registration is cleared, since another window may hold it by now.
  if (_script.Get() == this) _script = nullptr;
  IWin::OnDestroyed();
}

// Every showing follows the task updates: a showing after the first would otherwise keep buttons that no longer fit
// the held task.
void TaskUI_103_UIMgr::Register() { Listen(enumGameEvent::Task_Update, {this, &TaskUI_103_UIMgr::UpdateBtns}); }

bool TaskUI_103_UIMgr::Init() {
  ReSet();
  return true;
}

bool TaskUI_103_UIMgr::UnInit() {
  ReSet();
  return true;
}

void TaskUI_103_UIMgr::ReSet() {
  // -1 stands for no card; Open starts no crowns while it is set.
  if (const auto camp = CampCategory()) camp->selectedDynamicId = -1;
  m_collectBar->SetFillAmount(0);
  m_collectFullEffect->SetActive(false);
}

void TaskUI_103_UIMgr::Open(const Ptr<IWinParam>& param) {
  const auto camp = CampCategory();
  if (!camp) return IWin::Open(param);
  camp->needOpenWindow = false;
  // After a new login the hand-in that opened the window belongs to the last session: no crowns fly.
  const bool backFromLogin = camp->hasBackToLogin;
  if (backFromLogin) {
    camp->hasBackToLogin = false;
    m_cardOperate->isPlayingCompleteAnimation = false;
  }
  UpdateUIData();
  IWin::Open(param);
  // Crowns fly only when a hand-in holds the card data back and its card is known. The pending
  // call is removed before it is added, so opening twice within 0.2 s still starts one animation.
  if (!backFromLogin && camp->closeDataUpdate && camp->selectedDynamicId != -1) {
    GameTimer::Inst().DelCallBack({this, &TaskUI_103_UIMgr::PlayCrownAnimation});
    GameTimer::Inst().AddCallBack({this, &TaskUI_103_UIMgr::PlayCrownAnimation}, kCrownsAfterOpening);
  } else {
    m_cardOperate->isPlayingCompleteAnimation = false;
  }
}

void TaskUI_103_UIMgr::Close() {
  if (UIMgr::Inst().GetWinShow(WinID::HelpTips)) UIMgr::Inst().Close(WinID::HelpTips);
  AudioMgr::Inst().StopEffects();
  IWin::Close();
  PlayerAction::Reset(true);
  MainTrackerMgr::selectId(0);
  // Closing in the middle of a draw must free the dice again, because OnclickBtn ignores both
  // while this is not 0.
  selectType = 0;
  m_cardOperate->ClearAllTimer();
}

void TaskUI_103_UIMgr::ShowChest() {
  const auto camp = CampCategory();
  if (!camp) return;
  m_collectCount->SetText(Format("{0}/{1}", camp->currentBoxes, camp->maxBoxes));
  m_collectBar->SetFillAmount(ChestFill(*camp));
  m_collectFullEffect->SetActive(camp->currentBoxes >= camp->maxBoxes);
}

void TaskUI_103_UIMgr::UpdateUIData() {
  ShowChest();
  ShowCurRewards();
  m_cardOperate->UpdateCardsContent(false);
  UpdateBtns();
}

void TaskUI_103_UIMgr::ShowCurRewards() {
  const auto camp = CampCategory();
  if (!camp) return;
  List<Ptr<TaskComplex>> rewards;
  // The rewards of qualities 1 to 3 are gathered in one list, in that order. Slots beyond the list
  // show the coin icon with a blank amount, and rewards beyond the slots are not shown.
  for (int quality = 1; quality <= 3; ++quality) camp->GetTaskRewardByQuality(rewards, quality);
  for (int i = 0; i < m_rewards.Count(); ++i) {
    if (i < rewards.Count()) {
      m_rewards[i]->SetData(TaskTypeInfo::GetAwardType(rewards[i]->id_1), std::to_string(rewards[i]->finValue_2));
    } else {
      m_rewards[i]->SetData(TaskTypeInfo::GetAwardType(kAwardCoins), " ");
    }
  }
}

void TaskUI_103_UIMgr::SetButton(const Ref<Button>& button, int id) {
  button->GetNode()->SetActive(id != 0);
  if (id == 0) return;
  if (button->GetNode()->ChildCount() > 0) {
    if (const auto label = button->GetNode()->Child(0)->GetComponent<sp2dUILabel>()) label->SetText(MsgText(id));
  }
  // Each update first puts the button back into its usable state; UpdateBtns changes that
  // afterwards when the draws are used up, so the order of the two matters.
  UIUtility::SetUIItemState(button, false, true);
}

void TaskUI_103_UIMgr::UpdateBtns(const Any&) {
  const auto camp = CampCategory();
  if (!camp) return;
  // The order of the cases sets the priority: a full chest comes before a held task, so the chest
  // is offered for opening even while a task is held, and the dice appear only when neither
  // applies.
  if (camp->currentBoxes >= camp->maxBoxes) {
    leftBtnId = kOpenChest;
    rightBtnId = 0;
  } else if (camp->hasGetCampTask()) {
    leftBtnId = kGiveUp;
    rightBtnId = 0;
  } else {
    leftBtnId = kNormalDice;
    rightBtnId = kSuperDice;
  }
  // The left button stands at x 210 beside the right one and at x 300 when it is alone.
  m_leftBtn->GetNode()->SetLocalX(rightBtnId != 0 ? kLeftWithRight : kLeftAlone);
  SetButton(m_leftBtn, leftBtnId);
  SetButton(m_rightBtn, rightBtnId);

  m_cost->GetNode()->Parent()->SetActive(rightBtnId == kSuperDice);
  if (rightBtnId == kSuperDice) {
    m_cost->SetText(std::to_string(camp->diamondCost));
    // One bound diamond is enough for the bound icon, whatever the price; whether the player can
    // pay is decided in CanClick.
    const bool bound = TradeRules::Holds(CurrencyType::BindDiamond, 1);
    UIUtility::SetSprite(m_costPic,
                         CurrencyMgr::GetCurrencyIconByType(bound ? CurrencyType::BindDiamond : CurrencyType::Diamond));
  }
  // With max 20 and current 5 the text receives 15 and 20.
  m_leftTimes->SetText(Utility::getContentFromString(MsgText(kTaskMsgTimesLeft), camp->max - camp->current, camp->max));

  // Used-up draws disable the dice only: giving up a task and opening the chest cost no draw and
  // stay usable. This has to follow SetButton, which would reset the state.
  if (camp->current >= camp->max) {
    if (leftBtnId != kGiveUp && leftBtnId != kOpenChest) UIUtility::SetUIItemState(m_leftBtn, true, false);
    UIUtility::SetUIItemState(m_rightBtn, true, false);
  }
}

// The first check that fails decides the message, so a held task is reported before a running
// animation. The wait for closeDataUpdate refuses without a message. Bag space matters only for
// the chest, diamonds only for the super dice.
bool TaskUI_103_UIMgr::CanClick(int btnId) {
  const auto camp = CampCategory();
  if (!camp) return false;
  if ((btnId == kNormalDice || btnId == kSuperDice) && camp->hasGetCampTask()) {
    Float(kTaskMsgHoldsOne);
    return false;
  }
  if (m_cardOperate->isPlayingCompleteAnimation) {
    Float(kTaskMsgAnimating);
    return false;
  }
  if (camp->closeDataUpdate) return false;
  if (btnId == kOpenChest && BagMgr::Inst().LeftGridInBag() < 1) {
    Float(kTaskMsgBagFull);
    return false;
  }
  if (btnId == kSuperDice && !TradeRules::HoldsDiamonds(camp->diamondCost)) {
    AlertMgr::Inst().ShowMoneyNoEnough(static_cast<int>(CurrencyType::Diamond));
    return false;
  }
  return true;
}

void TaskUI_103_UIMgr::OnLeftBtn() { OnclickBtn(leftBtnId); }
void TaskUI_103_UIMgr::OnRightBtn() { OnclickBtn(rightBtnId); }

void TaskUI_103_UIMgr::OnclickBtn(int id) {
  if (!CanClick(id)) return;
  switch (id) {
    case kNormalDice:
      // Both dice share selectType, so a second click on either sends nothing until Close or
      // ConfirmToGiveUp, among others, sets it back to 0.
      if (selectType != 0) return;
      selectType = 1;
      TaskNet::SubmitDiceCampTask(true, 0);
      break;
    case kSuperDice:
      if (selectType != 0) return;
      selectType = 2;
      // The first card made, wherever it lies now.
      TaskNet::SubmitDiceCampTask(false, m_cardOperate->cards.IsEmpty() ? 0 : m_cardOperate->cards[0]->dynamicId);
      break;
    case kGiveUp:
      if (const auto camp = CampCategory()) {
        // Nothing is given up yet: the request goes out from ConfirmToGiveUp, which is handed over
        // as the callback.
        TaskNet::TryGiveUpTips(camp->hasGetCampTask(), {this, &TaskUI_103_UIMgr::ConfirmToGiveUp});
      }
      m_cardOperate->needAutoTaskDotracker = false;
      break;
    case kOpenChest:
      TaskNet::GetCampBox();
      m_cardOperate->needAutoTaskDotracker = false;
      break;
    default:
      break;
  }
}

void TaskUI_103_UIMgr::ConfirmToGiveUp(int dynamicId) {
  selectType = 0;
  // The timers of a draw are stopped before the request, so that its animation does not run on for
  // a task being given up.
  m_cardOperate->ClearAllTimer();
  TaskNet::TryGiveUp(dynamicId);
}

void TaskUI_103_UIMgr::ExecuteSelectedTask() { m_cardOperate->GetSelectedCamptask(); }

void TaskUI_103_UIMgr::UpdateCardsInfo() {
  // Does nothing once the registered window has been hidden, as OnHidden clears the reference.
  if (_script) _script->m_cardOperate->UpdateCardsContent(false);
}

void TaskUI_103_UIMgr::OnCloseBtn() {
  if (m_cardOperate->isPlayingCompleteAnimation) {
    Float(kTaskMsgAnimating);
    return;
  }
  UIMgr::Inst().Close(WinID::TaskUI_103);
}

void TaskUI_103_UIMgr::PlayCrownAnimation() {
  const auto camp = CampCategory();
  if (!camp || m_cardOperate->cards.IsEmpty()) return;
  // Locks the buttons and closing from here on. Both paths below must therefore end in FreshCards,
  // either by the timer or through the last crown.
  m_cardOperate->isPlayingCompleteAnimation = true;
  const List<Ref<CampTaskData>>& cards = m_cardOperate->cards;
  // The first card stands in when none carries the selected id, so the animation still has a card
  // to run on.
  Ref<CampTaskData> card = cards[0];
  for (const Ref<CampTaskData>& each : cards) {
    if (each->dynamicId == camp->selectedDynamicId) {
      card = each;
      break;
    }
  }
  // A quality beyond the crowns of the card flies the crowns it has; with none to fly, the cards are dealt anyway so
  // that the window does not stay locked.
  const int crowns = std::min(card->quality, card->m_qualitys.Count());
  // The active crowns are collected first so that the last one to fly is known. If only crowns 0
  // and 2 of quality 3 are active, they start with ids 1 and 3, and crown 2 is the last one.
  // Without such a mark no crown would ask for the new cards.
  List<int> flying;
  for (int k = 0; k < crowns; ++k) {
    if (card->m_qualitys[k]->IsActiveSelf()) flying.Add(k);
  }
  if (flying.IsEmpty()) {
    GameTimer::Inst().AddCallBack({this, &TaskUI_103_UIMgr::FreshCards}, kWaitForUpdate);
    return;
  }
  for (const int k : flying) {
    const Ref<CrownMove> move = card->m_qualitys[k]->AddComponent<CrownMove>();
    move->m_camptaskUIMgr = this;
    move->isLastOne = k == flying[flying.Count() - 1];
    move->StartMove(m_crownTogetherPoint, k + 1);
  }
}

void TaskUI_103_UIMgr::AddCampChestCollect() {
  const auto camp = CampCategory();
  if (!camp) return;
  AudioMgr::Inst().PlayAudioUI(AudioDefine::addBoxCount);
  // The count is raised here, one per crown, without waiting for the server; the cap keeps it from
  // passing the chest's size, so 10 of 10 stays 10.
  camp->currentBoxes = std::min(camp->currentBoxes + 1, camp->maxBoxes);
  ShowChest();
}

// True asks for a new deal, unlike the plain refills elsewhere in this window, which pass false.
void TaskUI_103_UIMgr::FreshCards() { m_cardOperate->UpdateCardsContent(true); }

void TaskUI_103_UIMgr::QuickToShow() {
  const auto camp = CampCategory();
  m_collectBar->SetFillAmount(0);
  // Without a category the effect is switched off. The bar is emptied in either case, and the next
  // UpdateUIData fills it again.
  m_collectFullEffect->SetActive(camp && camp->currentBoxes >= camp->maxBoxes);
}

}  // namespace kelm
