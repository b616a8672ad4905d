/*
 * Fills the encounter window from the chapter id in an EncounterTaskParam and passes the player's
 * answer to TaskEncounter::net_get. Either answer closes the window at once, without waiting for
 * the server; the adventure is cleared later, in net_getrsp, unless the server refuses.
 */
#include "features/tasks/encounters/EncounterTaskUIMgr.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/tasks/encounters/EncounterTaskBtnControl.h"
#include "features/tasks/encounters/TaskEncounter.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EncounterTaskUIMgr, IWin, FIELDS(m_name, m_describe, m_rewards, m_refuseBtn, m_acceptBtn));

void EncounterTaskUIMgr::OnCreated() {
  IWin::OnCreated();
  m_acceptBtn->clicked += {this, &EncounterTaskUIMgr::OnAcceptBtn};
  m_refuseBtn->clicked += {this, &EncounterTaskUIMgr::OnRefuseBtn};
}

void EncounterTaskUIMgr::OnDestroyed() {
  if (m_acceptBtn) m_acceptBtn->clicked -= {this, &EncounterTaskUIMgr::OnAcceptBtn};
  if (m_refuseBtn) m_refuseBtn->clicked -= {this, &EncounterTaskUIMgr::OnRefuseBtn};
  IWin::OnDestroyed();
}

void EncounterTaskUIMgr::Open(const Ptr<IWinParam>& winParam) {
  // The texts are set before the base class opens the window. A parameter of another type leaves
  // them as they were.
  if (const auto param = As<EncounterTaskParam>(winParam)) UpdateInfo(param->chapterId);
  IWin::Open(winParam);
}

void EncounterTaskUIMgr::UpdateInfo(int chapterId) {
  const auto chapter = ConfigMgr::Inst().Task.taskChapter.GetData(chapterId);
  // A chapter id without a row also keeps the former contents.
  if (!chapter) return;
  m_name->SetText(chapter->name);
  m_describe->SetText(chapter->desc);
  TaskTypeInfo::RenderAllReward(m_rewards, chapter->m_award);
}

void EncounterTaskUIMgr::OnAcceptBtn() {
  // The argument means giving up, so accepting passes false and refusing passes true.
  TaskEncounter::Inst().net_get(false);
  UIMgr::Inst().Close(WinID::EncounterTask);
}

void EncounterTaskUIMgr::OnRefuseBtn() {
  TaskEncounter::Inst().net_get(true);
  UIMgr::Inst().Close(WinID::EncounterTask);
}

}  // namespace kelm
