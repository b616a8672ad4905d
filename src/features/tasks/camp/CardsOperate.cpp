/*
 * Lays out the camp cards, fills them from the camp category's pool, and plays the refresh and the
 * draw. A refresh reshuffles the cards and ends in RefreshComplete. A draw goes from
 * GetSelectedCamptask, with or without random flashes, to MarkDrawnCard, then by timer to
 * RemoveSelectedEffect and CloseUI, which tracks the task. The flashes are only show: the drawn
 * card is the one whose id matches the task the category already holds. The steps share timers and
 * counters, so each start frees the old timer and resets its count.
 */
#include "features/tasks/camp/CardsOperate.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Tasktracker.h"
#include "core/motion/Transitions.h"
#include "core/time/GameTimer.h"
#include "core/utility/Collections.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/camp/CampTaskData.h"
#include "features/tasks/camp/TaskUI_103_UIMgr.h"
#include "features/tasks/categories/TaskDynamic_103_Camp.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(CardsOperate, Component, FIELDS(m_cardsParent, m_cardPrefab), OPTIONAL(m_task103_UIMgr));

namespace {

constexpr float kSlotGap = 217;
constexpr float kFirstSlotX = -434;
constexpr float kUpperRowY = 127;
constexpr float kLowerRowY = -46;
constexpr float kSlotZ = -3;
constexpr float kRefreshLasts = 0.6f;  // seconds of the refresh effect before the cards answer again
constexpr float kTimerDelay = 0.1f;
constexpr int kFlashedCards = 9;  // a flash picks among the first nine cards

}  // namespace

Vec3 CardsOperate::SlotPosition(int i) {
  // Five slots to a row, with x running -434, -217, 0, 217, 434. Slot 7 is the third of the lower
  // row: 2 * 217 - 434 = 0, at y -46.
  return {static_cast<float>(i % 5) * kSlotGap + kFirstSlotX, i < 5 ? kUpperRowY : kLowerRowY, kSlotZ};
}

void CardsOperate::CreateGrids() {
  m_cardsPositons.Clear();
  for (int i = 0; i < kCards; ++i) m_cardsPositons.Add(SlotPosition(i));
  // m_positionIndex maps a card to its slot and must hold valid slot numbers. Shuffling it moves
  // the cards about while their order in the list stays the same.
  Utility::Shuffle(m_positionIndex);
  for (int i = 0; i < kCards; ++i) {
    const Ref<Node> copy = m_cardPrefab->GetNode()->Instantiate(m_cardsParent);
    copy->SetActive(true);
    const Ref<CampTaskData> card = copy->GetComponent<CampTaskData>();
    card->m_camptaskUIMgr = m_task103_UIMgr;
    copy->SetLocalPosition(m_cardsPositons[m_positionIndex[i]]);
    // The index is the card's fixed place in the list. It ties the card to its pool entry and to
    // its entry in m_positionIndex, however often the slots are shuffled.
    card->index = i;
    cards.Add(card);
  }
}

void CardsOperate::UpdateCardsContent(bool needRefresh) {
  const auto camp = CampCategory();
  if (!camp) return;
  // Has to come before the loop, because SetContent highlights the card whose id equals the
  // selection.
  if (needRefresh) camp->selectedDynamicId = -1;
  // A list longer than the cards fills what there is; a shorter one leaves the last cards as they were.
  const int filled = std::min(camp->pools.Count(), cards.Count());
  for (int i = 0; i < filled; ++i) {
    const Ptr<TaskItemData>& task = camp->pools[i];
    const Ref<CampTaskData>& card = cards[i];
    card->RefreshEffect(false);
    std::string iconPic1;
    std::string iconPic2;
    const Ptr<TaskComplex> first = task->needConds.GetOr(0);
    // The pictures come from the tracker row of the task's first condition. With no condition, no
    // row or too few icons, the names stay empty. The card draws the second icon.
    if (const auto tracker = first ? ConfigMgr::GetTasktrackerTasktrackerCfg(first->type_0) : nullptr) {
      const auto& icons = tracker->campicon;
      if (icons.size() > 0) iconPic1 = icons[0];
      if (icons.size() > 1) iconPic2 = icons[1];
    }
    card->SetContent(iconPic1, iconPic2, task->config ? task->config->name : std::string(), task->quality,
                     task->dynamicId, task->config ? task->config->m_sub : List<Ptr<TaskComplex>>());
  }
  if (!needRefresh) return;
  // Only the slots are dealt again; each card keeps the content it was just given. All cards,
  // including those not filled above, move and show the refresh effect.
  Utility::Shuffle(m_positionIndex);
  for (const Ref<CampTaskData>& card : cards) {
    card->GetNode()->SetLocalPosition(m_cardsPositons[m_positionIndex[card->index]]);
    card->RefreshEffect(true);
  }
  GameTimer::Inst().AddCallBack({this, &CardsOperate::RefreshComplete}, kRefreshLasts);
}

void CardsOperate::RefreshComplete() {
  if (const auto camp = CampCategory()) {
    // Cleared before the list is asked for, so the flag is already down when the answer comes.
    camp->closeDataUpdate = false;
    TaskNet::GetCampTaskListFromServer();
    camp->needFreshCards = true;
  }
  isPlayingCompleteAnimation = false;
  m_task103_UIMgr->UpdateBtns();
}

void CardsOperate::GetSelectedCamptask() {
  if (m_task103_UIMgr->selectType == 1) {
    RandomSelectAnimation();
  } else {
    DirectSelectAnimation();
  }
}

void CardsOperate::RandomSelectAnimation() {
  // The number of ticks that fit in the animation time: 3 seconds at 0.5 give 6. An interval of 0
  // or less gives 0 rather than a division by zero.
  maxCountRa = randomInterval > 0 ? static_cast<int>(randomAnimationTime / randomInterval) : 0;
  randomPoint.Clear();
  for (int i = 0; i < maxCountRa; ++i) {
    const auto fraction = static_cast<float>(maxCountRa);
    // The curve is cut to whole ticks, and early steps that land on the same number are kept once.
    // RandomSelect uses only the last point, as the tick on which the flashing ends.
    const int point = static_cast<int>(Transitions::expo_easeIn(static_cast<float>(i), 0, fraction, fraction));
    if (!randomPoint.Contains(point)) randomPoint.Add(point);
  }
  // The test switch replaces the computed points with the manager's own list.
  if (m_task103_UIMgr->testRandim) randomPoint = m_task103_UIMgr->randmonPoints;
  GameTimer::Inst().FreeTimer(m_randomSelectTimer);
  countRa = 0;
  m_randomSelectTimer = GameTimer::Inst().CreateTimer({this, &CardsOperate::RandomSelect}, kTimerDelay, randomInterval);
}

void CardsOperate::RandomSelect() {
  const int a = Random::Range(0, kFlashedCards);
  // With no points the end is tick 0, so the first tick marks the card without a flash. With a
  // last point of 3, ticks 0 to 2 flash and tick 3 marks.
  const int last = randomPoint.IsEmpty() ? 0 : randomPoint[randomPoint.Count() - 1];
  if (countRa != last) {
    // Every card is set on each tick, which also takes the highlight off the card flashed before.
    for (const Ref<CampTaskData>& card : cards) card->SetSelect(card->index == a);
  } else {
    GameTimer::Inst().FreeTimer(m_randomSelectTimer);
    MarkDrawnCard();
  }
  ++countRa;
}

void CardsOperate::DirectSelectAnimation() { MarkDrawnCard(); }

void CardsOperate::MarkDrawnCard() {
  const auto camp = CampCategory();
  // When no camp task is held, all cards lose both highlight and effect, but the closing steps
  // still run.
  const Ptr<TaskItemData> held = camp ? camp->hasGetCampTask() : nullptr;
  for (const Ref<CampTaskData>& card : cards) {
    const bool drawn = held && card->dynamicId == held->dynamicId;
    card->SetSelect(drawn);
    card->SelectedEffect(drawn);
  }
  GameTimer::Inst().FreeTimer(m_removeSelectedEffectTimer);
  countR = 0;
  m_task103_UIMgr->UpdateBtns();
  // RemoveSelectedEffect reads this flag to decide whether the window closes by itself.
  needAutoTaskDotracker = true;
  m_removeSelectedEffectTimer =
      GameTimer::Inst().CreateTimer({this, &CardsOperate::RemoveSelectedEffect}, kTimerDelay, timeR);
}

void CardsOperate::RemoveSelectedEffect() {
  // The first tick only counts; the work is done on the second, so the effect stays visible for
  // the timer's interval in between.
  if (countR == 1) {
    for (const Ref<CampTaskData>& card : cards) card->SelectedEffect(false);
    GameTimer::Inst().FreeTimer(m_removeSelectedEffectTimer);
    if (const auto camp = CampCategory()) camp->closeDataUpdate = false;
    m_task103_UIMgr->selectType = 0;
    // In test mode the window stays open and the task isn't tracked.
    if (!m_task103_UIMgr->isTest) {
      GameTimer::Inst().FreeTimer(m_closeUITimer);
      if (needAutoTaskDotracker) {
        countC = 0;
        m_closeUITimer = GameTimer::Inst().CreateTimer({this, &CardsOperate::CloseUI}, kTimerDelay, timeC);
      }
    }
  }
  ++countR;
}

void CardsOperate::CloseUI() {
  // Waits for the second tick, as RemoveSelectedEffect does. The held task is read from the
  // category after the window is closed, so tracking doesn't depend on the window or on its having
  // been open.
  if (countC == 1) {
    GameTimer::Inst().FreeTimer(m_closeUITimer);
    if (UIMgr::Inst().GetWinShow(WinID::TaskUI_103)) UIMgr::Inst().Close(WinID::TaskUI_103);
    const auto camp = CampCategory();
    if (const Ptr<TaskItemData> held = camp ? camp->hasGetCampTask() : nullptr) held->DoTracker(-1);
  }
  ++countC;
}

// Ends a draw midway. The freed timers would have taken off the effects and cleared
// closeDataUpdate, so both are done here before the window's data is updated.
void CardsOperate::ClearAllTimer() {
  GameTimer::Inst().FreeTimer(m_randomSelectTimer);
  GameTimer::Inst().FreeTimer(m_removeSelectedEffectTimer);
  for (const Ref<CampTaskData>& card : cards) card->SelectedEffect(false);
  if (const auto camp = CampCategory()) camp->closeDataUpdate = false;
  GameTimer::Inst().FreeTimer(m_closeUITimer);
  m_task103_UIMgr->UpdateUIData();
}

// These timers call methods of this object and must stop with it. Cards and manager are left alone
// here, unlike in ClearAllTimer.
void CardsOperate::OnDestroyed() {
  GameTimer::Inst().FreeTimer(m_randomSelectTimer);
  GameTimer::Inst().FreeTimer(m_removeSelectedEffectTimer);
  GameTimer::Inst().FreeTimer(m_closeUITimer);
}

}  // namespace kelm
