/*
 * Runs the activity window's tabs, with one panel visible at a time. Open and the tab buttons both
 * go through SetModuleType, which stores the tab and lets HandlerByModuleType hide all panels and
 * start the chosen one. mId carries the entry to select from Open to that first start and is then
 * cleared. The news flags live in GeneralActivityMgr: showing a tab clears its flag, and
 * ShowRedPoints copies two of them to the marks.
 */
#include "features/activities/windows/ActivityUI.h"

#include <algorithm>

#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/windows/ActivityCalendarUI.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/activities/windows/DailyActivityUI.h"
#include "features/activities/windows/TeamInstanceUI.h"
#include "features/guides/NewGuideManager.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/bosses/WorldBossShowUI.h"
#include "features/instances/windows/GuideUI.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/ControlExtensions.h"
#include "ui/widgets/lists/GridItemContainer.h"
#include "ui/widgets/views/sp2dUIGridView.h"

namespace kelm {

COMPONENT(ActivityUI, IWin,
          FIELDS(dailyUI, instanceGuideUI, bossUI, teamInst, m_ButtonGroup, redPointObj, instance_redPointObj),
          HANDLERS(ClosedUI, OnclickDaily, OnclickTime, OnclickInstance, OnclickTeamInstance, OnclickWolrdBoss));

namespace {

constexpr int kTabs = 5;

}  // namespace

void ActivityUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  WorldBossMgr::Inst().RequestBossInfo();
  instanceGuideUI->Reset();
  bossUI->Reset();
  if (const auto param = As<ActivityParam>(winParam)) {
    // Must be set before SetModuleType, which hands it to the panel and resets it.
    mId = param->id;
    const auto type = static_cast<ModuleType>(param->m_Type);
    // Button indexes are one below the module types: Daily, 1, selects index 0. The clamp keeps
    // the index within 0 to 4 whatever type the caller passes.
    m_ButtonGroup->SetSelectedIndex(std::clamp(param->m_Type - 1, 0, kTabs - 1));
    SetModuleType(type);
    if (param->isShowCalendar) dailyUI->calendarUI->InitData();
  } else {
    mId = 0;
    m_ButtonGroup->SetSelectedIndex(0);
    SetModuleType(ModuleType::Daily);
  }
  Lock();
  // Comes after SetModuleType, so a flag cleared by the tab just shown no longer lights its mark.
  ShowRedPoints();
}

void ActivityUI::OnCreated() {
  IWin::OnCreated();
  LockCo();
}

// Lock does nothing while the list has no grid view, so this later call gives it another chance
// besides the one in Open.
void ActivityUI::LockCo() { GameTimer::Inst().AddCallBack({this, &ActivityUI::Lock}, 1); }

void ActivityUI::Lock() {
  const auto rows = As<GridItemContainer>(dailyUI->container);
  const auto view = rows ? rows->gridView() : nullptr;
  if (!view) return;
  const NewGuideManager& guide = NewGuideManager::Instance();
  // During a forced guide the list is put at its start and held there, so the player cannot scroll
  // it away from that position. The other branch is needed to free a list that an earlier call
  // locked.
  if (guide.IsRun && guide.IsForcible) {
    view->SetValue(0);
    sp2dUIScrollableAreaExtensions::DisableScroll(*view);
  } else {
    sp2dUIScrollableAreaExtensions::EnableScroll(*view);
  }
}

// Refreshes only the daily and timed tabs; the other panels are left as they are. The id is 0
// because a requested entry was already used when the window opened.
void ActivityUI::ReShow() {
  IWin::ReShow();
  GeneralActivityMgr& activity = GeneralActivityMgr::Inst();
  if (m_CurModuleType == ModuleType::Time) activity.SetNewOpen(false);
  if (m_CurModuleType == ModuleType::Daily) activity.SetNewGift(false);
  if (m_CurModuleType == ModuleType::Daily || m_CurModuleType == ModuleType::Time) {
    dailyUI->InitData(m_CurModuleType == ModuleType::Daily, 0);
  }
}

void ActivityUI::Register() {
  IWin::Register();
  Listen(enumGameEvent::UI_Activity, {this, &ActivityUI::ActivityCallback});
}

void ActivityUI::SetModuleType(ModuleType type) {
  m_CurModuleType = type;
  HandlerByModuleType();
}

void ActivityUI::HandlerByModuleType() {
  // Everything is hidden first, so the switch only has to turn on one panel. Daily and Time share
  // dailyUI and differ in the flag given to InitData, so that panel is hidden and started again
  // even when changing between those two.
  dailyUI->SetEnabled(false);
  instanceGuideUI->GetNode()->SetActive(false);
  bossUI->GetNode()->SetActive(false);
  teamInst->GetNode()->SetActive(false);
  GeneralActivityMgr& activity = GeneralActivityMgr::Inst();
  switch (m_CurModuleType) {
    case ModuleType::Daily:
      activity.SetNewGift(false);
      dailyUI->InitData(true, mId);
      break;
    case ModuleType::Time:
      activity.SetNewOpen(false);
      dailyUI->InitData(false, mId);
      break;
    case ModuleType::InstanceGroup:
      activity.SetHasNewInstance(false);
      // Set before the node is activated, so whatever the panel does on being shown already sees
      // the id.
      instanceGuideUI->instanceid = mId;
      instanceGuideUI->GetNode()->SetActive(true);
      break;
    case ModuleType::TeamInstance:
      teamInst->GetNode()->SetActive(true);
      // Binding follows activation here, as Show does for the bosses.
      teamInst->BindData();
      break;
    case ModuleType::WorldBoss:
      bossUI->GetNode()->SetActive(true);
      bossUI->Show(0);
      break;
    case ModuleType::None:
      break;
  }
  // The id counts for one showing only. Opened on the timed tab with id 7, the window passes 7
  // there; a click on another tab then passes 0.
  mId = 0;
}

void ActivityUI::ActivityCallback(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  if (!news) return;
  // Other kinds of news, such as the ActivityOpen used by the main screen's banner, do not touch
  // the marks.
  if (news->type == ActivityMgr::ActivityRetnType::New) ShowRedPoints();
}

// Only new openings and new instances have a mark here; the gift flag cleared by the daily tab is
// not shown.
void ActivityUI::ShowRedPoints() {
  redPointObj->SetActive(GeneralActivityMgr::Inst().newOpen());
  instance_redPointObj->SetActive(GeneralActivityMgr::Inst().hasNewInstance());
}

void ActivityUI::ClosedUI() { UIMgr::Inst().Close(WinID::Activity); }

void ActivityUI::OnclickDaily() { SetModuleType(ModuleType::Daily); }

void ActivityUI::OnclickTime() { SetModuleType(ModuleType::Time); }

void ActivityUI::OnclickInstance() { SetModuleType(ModuleType::InstanceGroup); }

void ActivityUI::OnclickTeamInstance() { SetModuleType(ModuleType::TeamInstance); }

void ActivityUI::OnclickWolrdBoss() { SetModuleType(ModuleType::WorldBoss); }

}  // namespace kelm
