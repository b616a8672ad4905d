/*
 * Controls an entry of the main screen that is hidden until the function with its id is unlocked.
 * OnStarted sets the first visibility and, if the function is locked, subscribes CheckEntry to
 * level-ups and unlocks; once it opens, CheckEntry unsubscribes and shows the entry, directly or
 * through MainEntryUnlockEffect. The welfare mall's entry also depends on UIWelfaremallBtnMgr, so
 * it follows mall notices and, once unlocked, further level-ups.
 */
#include "hud/entries/MainDynamicEntry.h"

#include "core/events/GameEvent.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Random.h"
#include "engine/scene/Registration.h"
#include "features/trade/UIMallMgr.h"
#include "features/welfare/UIWelfaremallBtnMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/badges/EntryNotifications.h"
#include "hud/entries/MainEntryUnlockEffect.h"
#include "protocol/Attributes.h"
#include "ui/widgets/layout/UIGrid.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(MainDynamicEntry, Component, FIELDS(id, enableEffect));

constexpr float kArrivalRadius = 100;  // Around the middle of the screen.
constexpr float kArrivalPause = 1;
constexpr float kFlightSeconds = 1;
// The mall's notices that concern the welfare mall.

bool MainDynamicEntry::IsOpen() const { return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE(id), false); }

bool MainDynamicEntry::IsWelfareMall() const {
  return FunctionUnlock_ID_TYPE(id) == FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WELFARESHOP;
}

void MainDynamicEntry::OnStarted() {
  isOpened = IsOpen();
  Signal<>& levelUp = GameData::playerProperty()->OnLevelUp;
  if (IsWelfareMall()) {
    GameEvent::Inst().AddEventListener(enumGameEvent::UI_Mall_Event, {this, &MainDynamicEntry::RefreshData});
    // Added here only if the function is already open; otherwise CheckEntry adds it on the unlock,
    // so it is subscribed once on either path.
    if (isOpened) levelUp += {this, &MainDynamicEntry::UpDataEvent};
    RefrshWelfareBtn();
  } else if (FunctionUnlock_ID_TYPE(id) == FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WEAL_ACT) {
    SetActive(isOpened && WelfareData::Instance().OperateIconShow());
  } else {
    SetActive(isOpened);
  }
  // Comes after the visibility is set, so that the grid is arranged with the entry's new state.
  RepositionGrid();
  if (isOpened) return;
  levelUp += {this, &MainDynamicEntry::CheckEntry};
  GameData::Inst().onFuncUnlock += {this, &MainDynamicEntry::CheckEntry};
}

void MainDynamicEntry::CheckEntry() {
  if (!IsOpen()) return;
  isOpened = true;
  Signal<>& levelUp = GameData::playerProperty()->OnLevelUp;
  // Either source may report the unlock first. Both are dropped, or the next level-up or unlock
  // would run this again and show the entry a second time.
  levelUp -= {this, &MainDynamicEntry::CheckEntry};
  GameData::Inst().onFuncUnlock -= {this, &MainDynamicEntry::CheckEntry};
  if (IsWelfareMall()) levelUp += {this, &MainDynamicEntry::UpDataEvent};
  // A closed notice component holds the entry back, although the unlock is already recorded; an
  // entry without such components goes on.
  if (HasClosedNotice()) return;

  if (const auto arrivals = Parent()->GetComponent<MainEntryUnlockEffect>()) {
    arrivals->AddEffect(this);
  } else {
    SetActive(true);
  }
}

bool MainDynamicEntry::HasClosedNotice() const {
  const auto todayLimit = GetComponent<UITodayLimitNotification>();
  const auto firstRecharge = GetComponent<UIFirstRechargeNotification>();
  return (todayLimit && !todayLimit->isopen) || (firstRecharge && !firstRecharge->isopen);
}

// False if the entry is in no grid.
bool MainDynamicEntry::RepositionGrid() {
  const auto grid = Parent()->GetComponent<UIGrid>();
  if (grid) grid->Reposition();
  return static_cast<bool>(grid);
}

void MainDynamicEntry::PlayEffect() {
  SetActive(true);
  // RepositionGrid stands first in the test so that the grid is arranged even with enableEffect
  // off. Without a grid or the effect, the arrival counts as done at once.
  if (!RepositionGrid() || !enableEffect) {
    onComplete();
    return;
  }
  const Ref<Node> entry = GetNode();
  // Read after the grid has placed the entry, because this is where the flight has to end.
  const Vec3 place = entry->LocalPosition();
  // Starts at a random point at most 100 units from the middle; z is kept, so the entry's depth
  // does not change.
  entry->SetPosition({Random::InsideUnitCircle() * kArrivalRadius, entry->Position().z});
  // One second of pause and one of flight: effectDone is set about two seconds after the call.
  Tween::MoveTo(entry, place,
                {.time = kFlightSeconds,
                 .delay = kArrivalPause,
                 .local = true,
                 .onComplete = {this, &MainDynamicEntry::onComplete}});
}

void MainDynamicEntry::StopEffect() { Tween::Stop(GetNode()); }

void MainDynamicEntry::onComplete() { effectDone = true; }

// While the function is locked, the entry is hidden without asking the manager to refresh, because
// && stops at isOpened.
void MainDynamicEntry::RefrshWelfareBtn() { SetActive(isOpened && UIWelfaremallBtnMgr::Inst().Refresh()); }

void MainDynamicEntry::RefreshData(const Any& notice) {
  const auto news = As<UIMallMgr::MallRetnObj>(notice);
  if (news && (news->m_Type == UIMallMgr::MallRetnType::welfareMallSuccess ||
               news->m_Type == UIMallMgr::MallRetnType::refreshByMallType))
    RefrshWelfareBtn();
}

void MainDynamicEntry::UpDataEvent() {
  if (!IsOpen()) return;
  UIMallMgr::Inst().GetWelfareMallDateAtInit();
  RefrshWelfareBtn();
  if (UIWelfaremallBtnMgr::Inst().IsHadWelfareMall()) return;
  GameData::playerProperty()->OnLevelUp -= {this, &MainDynamicEntry::UpDataEvent};
  GameEvent::Inst().RemoveListenersOf(this);
}

}  // namespace kelm
